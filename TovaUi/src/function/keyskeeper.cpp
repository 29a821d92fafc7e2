#include "keyskeeper.h"

#include "support/log.h"

#include <algorithm>

KeysKeeper::KeysKeeper(QObject* parent)
    : QObject(parent)
{
    // Qt moves the keys in steps (a closing popup hides its item, then gives
    // the keys back): the holder is judged once the steps are done.
    m_later.setSingleShot(true);
    m_later.setInterval(0);
    connect(&m_later, &QTimer::timeout, this, &KeysKeeper::check);
}

void KeysKeeper::setWindow(QQuickWindow* window)
{
    if (window == m_window)
        return;
    if (m_window)
        disconnect(m_window, nullptr, this, nullptr);
    m_window = window;
    if (m_window)
        connect(m_window, &QQuickWindow::activeFocusItemChanged, this, &KeysKeeper::takeHolder);
    takeHolder();
    emit windowChanged();
}

void KeysKeeper::takeHolder()
{
    if (m_holder)
        disconnect(m_holder, nullptr, this, nullptr);
    QQuickItem* now = m_window ? m_window->activeFocusItem() : nullptr;
    // A holder being destroyed gives its keys to a scope around it: of the
    // old holder only its guard and the items around it are read here.
    const bool toScopeAround = now && std::any_of(m_around.cbegin(), m_around.cend(),
                                                  [now](const QPointer<QQuickItem>& up) { return up == now; });
    if (toScopeAround) {
        m_fellFrom = m_holder;
        m_fellFromAround = m_around;
        m_fell = true;
    } else if (now != m_holder) {
        m_fellFrom = nullptr;
        m_fellFromAround.clear();
        m_fell = false;
    }
    m_holder = now;
    m_around.clear();
    for (QQuickItem* up = now ? now->parentItem() : nullptr; up; up = up->parentItem())
        m_around << up;
    if (now) {
        connect(now, &QQuickItem::visibleChanged, this, [this] { m_later.start(); });
        connect(now, &QQuickItem::enabledChanged, this, [this] { m_later.start(); });
    }
    if (!m_placing)
        m_later.start();
}

void KeysKeeper::check()
{
    m_later.stop();
    // (a window closing takes its items down with it)
    if (!m_window || !m_window->isVisible() || m_placing)
        return;
    QQuickItem* now = m_window->activeFocusItem();
    closeMenusLeft(now);
    bool lost = !now || bare(now) || !shown(now, m_window) || !now->isEnabled();
    if (!lost && m_fell && now == m_holder)
        lost = !m_fellFrom || !shown(m_fellFrom, m_window) || !m_fellFrom->isEnabled();
    if (!lost)
        return;
    QPointer<QQuickItem> place;
    for (const QPointer<QQuickItem>& up : m_fell ? m_fellFromAround : m_around) {
        if (up && shown(up, m_window)) {
            place = up;
            break;
        }
    }
    logDebug(lcUi) << "the keys rested on" << now << "; the nearest item shown is" << place;
    m_placing = true;
    give(place);
    // A hidden or switched-off item keeps no claim on the keys of the scope
    // around it; when that claim brought them straight back, they are given
    // again without it.
    QPointer<QQuickItem> left = now && !bare(now) && (!shown(now, m_window) || !now->isEnabled()) ? now : nullptr;
    if (left) {
        const bool back = m_window->activeFocusItem() == left;
        left->setFocus(false);
        if (back)
            give(place);
    }
    m_placing = false;
    m_fell = false;
}

void KeysKeeper::give(QQuickItem* place)
{
    QQuickItem* popup = place;
    while (popup && !popup->inherits("QQuickPopupItem"))
        popup = popup->parentItem();
    if (!popup) {
        emit stranded(place);
        return;
    }
    // A popup keeps the keys: its first control takes them.
    QQuickItem* first = popup->nextItemInFocusChain(true);
    (first && popup->isAncestorOf(first) ? first : popup)->forceActiveFocus(Qt::TabFocusReason);
}

// A menu whose keys went elsewhere (a shortcut opened a sheet or a page
// over it) closes: it would stay drawn over what took them, its entries
// still acting, and get the keys back once that closes.
void KeysKeeper::closeMenusLeft(QQuickItem* now)
{
    for (QQuickItem* up = now; up; up = up->parentItem()) {
        if (up->inherits("QQuickMenuBar") || (up->inherits("QQuickPopupItem") && up->parent() && up->parent()->inherits("QQuickMenu")))
            return;
    }
    QQuickItem* overlay = nullptr;
    for (QQuickItem* item : m_window->contentItem()->childItems())
        overlay = item->inherits("QQuickOverlay") ? item : overlay;
    for (QQuickItem* item : overlay ? overlay->childItems() : QList<QQuickItem*>()) {
        QObject* menu = item->parent();
        if (item->isVisible() && item->inherits("QQuickPopupItem") && menu && menu->inherits("QQuickMenu") && menu->property("focus").toBool())
            QMetaObject::invokeMethod(menu, "close");
    }
}

// The window itself, or the application window's content around the pages:
// scopes that take no key of their own.
bool KeysKeeper::bare(QQuickItem* item) const
{
    return item == m_window->contentItem() || item == m_window->property("contentItem").value<QQuickItem*>();
}

bool KeysKeeper::shown(const QQuickItem* item, const QQuickWindow* window)
{
    return item->isVisible() && item->window() == window;
}
