#ifndef KEYSKEEPER_H
#define KEYSKEEPER_H

#include <QList>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

// One rule for a window: the keys never rest on what the writer cannot see.
// Watches the item holding the window's keys; when it is hidden, switched
// off or destroyed (the keys then fall to an unseen item or to a bare scope
// around it), or when the keys rest on the window itself, it looks again
// once Qt's own focus handling has settled. Inside an open popup the keys
// go to the popup's first control; elsewhere the window is told where they
// were (`stranded`) and gives them a home of its own. A menu the keys left
// for something else closes.
class KeysKeeper : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
public:
    explicit KeysKeeper(QObject* parent = nullptr);

    QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);

signals:
    void windowChanged();
    // The keys rest on nothing the writer sees; `place` is the nearest item
    // still shown around where they were, null when there is none.
    void stranded(QQuickItem* place);

private:
    void takeHolder();
    void check();
    void give(QQuickItem* place);
    void closeMenusLeft(QQuickItem* now);
    bool bare(QQuickItem* item) const;
    static bool shown(const QQuickItem* item, const QQuickWindow* window);

    QPointer<QQuickWindow> m_window;
    // what holds the keys, and the items around it when it took them
    QPointer<QQuickItem> m_holder;
    QList<QPointer<QQuickItem>> m_around;
    // the holder the keys fell from to a scope around it, and its surroundings
    QPointer<QQuickItem> m_fellFrom;
    QList<QPointer<QQuickItem>> m_fellFromAround;
    bool m_fell = false;
    bool m_placing = false;
    QTimer m_later;
};

#endif
