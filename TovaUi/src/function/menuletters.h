#ifndef MENULETTERS_H
#define MENULETTERS_H

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QStringList>

class QInputMethodEvent;
class QKeyEvent;

// Alt and a letter. A key has two spellings under X: the letter its layout
// types and the Latin letter X offers with it to shortcuts (Alt+Ф is also
// Alt+A under us,ru). A press opens the menu whose letter it types, else the
// menu of its Latin letter; a matching press is taken before any shortcut
// sees it and announced as `chosen(index)`. Every other Alt and letter that
// no shortcut takes goes no further, so it never types its letter. Watches
// the whole application while it exists.
class MenuLetters : public QObject, public QAbstractNativeEventFilter
{
    Q_OBJECT
    // One upper-case letter per menu, in the bar's order; "" for none.
    Q_PROPERTY(QStringList letters READ letters WRITE setLetters NOTIFY lettersChanged)
    // Off while the menus are; the letters still type nothing.
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
public:
    explicit MenuLetters(QObject* parent = nullptr);
    ~MenuLetters() override;

    QStringList letters() const { return m_letters; }
    void setLetters(const QStringList& letters);
    bool enabled() const { return m_enabled; }
    void setEnabled(bool enabled);

    // The menu an event with Alt opens, -1 for none.
    int menuOf(QKeyEvent* event) const;
    // Alt (without Ctrl or Meta) and a key that types letters.
    static bool isAltLetter(const QKeyEvent* event);

signals:
    void lettersChanged();
    void enabledChanged();
    // Every press of Alt and a letter that reaches the focused item, before
    // it opens a menu or is dropped.
    void pressed();
    void chosen(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Notes the X key code of the key held, the only trace of a key whose
    // text X's compose table makes before any key event.
    bool nativeEventFilter(const QByteArray& eventType, void* message, long* result) override;

private:
    bool takeComposed(QInputMethodEvent* event);

    quint32 m_heldKeyCode = 0;

    QStringList m_letters;
    bool m_enabled = true;
};

#endif
