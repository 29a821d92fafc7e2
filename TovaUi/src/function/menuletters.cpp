#include "menuletters.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <private/qkeymapper_p.h>
#include <xcb/xcb.h>

#include <algorithm>

MenuLetters::MenuLetters(QObject* parent)
    : QObject(parent)
{
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

MenuLetters::~MenuLetters()
{
    if (QCoreApplication::instance()) {
        QCoreApplication::instance()->removeEventFilter(this);
        QCoreApplication::instance()->removeNativeEventFilter(this);
    }
}

void MenuLetters::setLetters(const QStringList& letters)
{
    if (letters == m_letters)
        return;
    m_letters = letters;
    emit lettersChanged();
}

void MenuLetters::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    emit enabledChanged();
}

bool MenuLetters::isAltLetter(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers mods = event->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier);
    const QString text = event->text();
    if (mods != Qt::AltModifier)
        return false;
    if (text.isEmpty()) {
        const int key = event->key();
        return key > 0 && key < 0x10000 && QChar(key).isLetter();
    }
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetter() || c.isMark(); });
}

int MenuLetters::menuOf(QKeyEvent* event) const
{
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (!m_enabled || mods != Qt::AltModifier)
        return -1;
    // The letter typed first, then the Latin letters the platform offers
    // with the key (under X: its letter in the first layout).
    QStringList spellings { event->text().toUpper() };
    if (event->key() > 0 && event->key() < 0x10000)
        spellings << QString(QChar(event->key())).toUpper();
    for (const int combined : QKeyMapper::possibleKeys(event)) {
        const int key = combined & ~Qt::KeyboardModifierMask;
        if ((combined & Qt::KeyboardModifierMask) == int(Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
            spellings << QString(QChar(key));
    }
    for (const QString& letter : spellings) {
        if (letter.size() == 1 && letter.at(0).isLetter() && m_letters.contains(letter))
            return m_letters.indexOf(letter);
    }
    return -1;
}

bool MenuLetters::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::InputMethod)
        return takeComposed(static_cast<QInputMethodEvent*>(event));
    if (type != QEvent::ShortcutOverride && type != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (!isAltLetter(key))
        return false;
    const int index = menuOf(key);
    if (type == QEvent::ShortcutOverride) {
        // Taking the override keeps the shortcuts from a menu's letter; any
        // other letter is left to them (Alt+A selects the chapter).
        if (index >= 0)
            key->accept();
        return index >= 0;
    }
    // The press itself opens the menu, or does nothing, and goes no further.
    key->accept();
    emit pressed();
    if (index >= 0)
        emit chosen(index);
    return true;
}

bool MenuLetters::nativeEventFilter(const QByteArray& eventType, void* message, long*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & ~0x80;
    if (type == XCB_KEY_PRESS)
        m_heldKeyCode = static_cast<const xcb_key_press_event_t*>(message)->detail;
    else if (type == XCB_KEY_RELEASE && static_cast<const xcb_key_release_event_t*>(message)->detail == m_heldKeyCode)
        m_heldKeyCode = 0;
    return false;
}

bool MenuLetters::takeComposed(QInputMethodEvent* event)
{
    // X's compose table turns some keys into text before any key event (the
    // lam-alef key of the Arabic layout types "لا"): with Alt held, that text
    // is the letter typed, and no Latin letter comes with it. The text comes
    // ahead of the queued key events, Alt's own press among them, so the
    // keyboard itself is asked.
    const QString text = event->commitString();
    if (text.isEmpty()
        || (QGuiApplication::queryKeyboardModifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier)) != Qt::AltModifier)
        return false;
    event->accept();
    emit pressed();
    QKeyEvent held(QEvent::KeyPress, 0, Qt::AltModifier, m_heldKeyCode, 0, 0, text);
    const int index = menuOf(&held);
    if (index >= 0)
        emit chosen(index);
    return true;
}
