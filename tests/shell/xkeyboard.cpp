#include "xkeyboard.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QProcess>
#include <QTest>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <xkbcommon/xkbcommon.h>
// Xlib names event types as macros.
#undef KeyRelease

XKeyboard::XKeyboard(int group)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    // The program is connected, so the server keeps the map until it ends.
    if (QProcess::execute(QStringLiteral("setxkbmap"), { QStringLiteral("-layout"), QStringLiteral("us,ru,ara") }) != 0)
        return;
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    XkbLockGroup(display, XkbUseCoreKbd, unsigned(group));
    XSync(display, False);
    m_display = display;
    QCoreApplication::instance()->installEventFilter(this);
}

XKeyboard::~XKeyboard()
{
    if (auto* display = static_cast<Display*>(m_display)) {
        XkbLockGroup(display, XkbUseCoreKbd, 0);
        XCloseDisplay(display);
    }
}

bool XKeyboard::press(unsigned modifierCode, unsigned keyCode)
{
    // The modifier is let go only once the program has had the key, as a hand does.
    auto* display = static_cast<Display*>(m_display);
    for (const auto& [code, down] : { std::pair { modifierCode, True }, { keyCode, True }, { keyCode, False }, { modifierCode, False } }) {
        XTestFakeKeyEvent(display, code, down, CurrentTime);
        XSync(display, False);
        m_waitingFor = code;
        if (!down && !QTest::qWaitFor([this] { return m_waitingFor == 0; }, 5000))
            return false;
    }
    return true;
}

unsigned XKeyboard::keysymOf(unsigned ucs)
{
    return xkb_utf32_to_keysym(ucs);
}

bool XKeyboard::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyRelease && static_cast<QKeyEvent*>(event)->nativeScanCode() == m_waitingFor)
        m_waitingFor = 0;
    return false;
}
