#ifndef XKEYBOARD_H
#define XKEYBOARD_H

#include <QObject>

// The X server's keyboard with the layouts us, ru and ara: keys pressed
// through XTest in a locked group, as a writer's keyboard sends them. Only
// under the xcb platform; `active()` is false elsewhere.
class XKeyboard : public QObject
{
public:
    explicit XKeyboard(int group);
    ~XKeyboard() override;
    bool active() const { return m_display != nullptr; }
    // Holds the modifier key down, presses the key, and waits until the
    // program has had each release.
    bool press(unsigned modifierCode, unsigned keyCode);

    // The keysym X gives a character (the test's copy of X's own table).
    static unsigned keysymOf(unsigned ucs);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void* m_display = nullptr;
    unsigned m_waitingFor = 0;
};

#endif
