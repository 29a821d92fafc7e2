#ifndef CTRLLETTERS_H
#define CTRLLETTERS_H

#include <QObject>
#include <QSet>
#include <QStringList>

class QKeyEvent;

// Ctrl and a letter edit only what a name says: a key that the active
// shortcut scheme or the editor's own key table names passes, any other that
// no shortcut took goes no further. Qt's text items on X would otherwise run
// their own keys (Ctrl+K deletes to the end of the line, also as Ctrl+Л under
// a Russian layout, where X offers the key's Latin letter). Watches the whole
// application while it exists.
class CtrlLetters : public QObject
{
    Q_OBJECT
    // Key texts in the portable form ("Ctrl+Shift+Z").
    Q_PROPERTY(QStringList named READ named WRITE setNamed NOTIFY namedChanged)
public:
    explicit CtrlLetters(QObject* parent = nullptr);
    ~CtrlLetters() override;

    QStringList named() const { return m_named; }
    void setNamed(const QStringList& named);

    // Ctrl (without Alt or Meta) and a letter that nothing names.
    bool isUnnamed(const QKeyEvent* event) const;

signals:
    void namedChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QStringList m_named;
    QSet<QString> m_namedSet;
};

#endif
