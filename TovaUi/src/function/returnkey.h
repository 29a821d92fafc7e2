#ifndef RETURNKEY_H
#define RETURNKEY_H

#include <QObject>
#include <QPointer>
#include <QQuickItem>

// Makes Shift+Return and Shift+Enter reach a text item as Return and Enter.
// Qt's text editing types a line separator (U+2028) for them: a break on the
// screen that a plain-text file holds as no line end, and that skips what the
// editor does on Enter. A writer still holding Shift after a capital or a
// question mark means Enter.
class ReturnKey : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickItem* item READ item WRITE setItem NOTIFY itemChanged)
public:
    explicit ReturnKey(QObject* parent = nullptr);

    QQuickItem* item() const { return m_item; }
    void setItem(QQuickItem* item);

signals:
    void itemChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QQuickItem> m_item;
};

#endif
