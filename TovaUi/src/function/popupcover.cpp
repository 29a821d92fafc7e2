#include "popupcover.h"

#include <QQuickItem>
#include <QTimer>

PopupCover::PopupCover(QObject* parent)
    : QObject(parent)
{
}

void PopupCover::setWindow(QQuickWindow* window)
{
    if (window == m_window)
        return;
    if (m_window)
        disconnect(m_window->contentItem(), nullptr, this, nullptr);
    if (m_overlay)
        disconnect(m_overlay, nullptr, this, nullptr);
    m_overlay = nullptr;
    m_window = window;
    if (m_window)
        connect(m_window->contentItem(), &QQuickItem::childrenChanged, this, &PopupCover::watch);
    watch();
    emit windowChanged();
}

void PopupCover::watch()
{
    if (m_window && !m_overlay) {
        for (QQuickItem* item : m_window->contentItem()->childItems()) {
            if (item->inherits("QQuickOverlay")) {
                m_overlay = item;
                connect(item, &QQuickItem::childrenChanged, this, &PopupCover::watch);
                break;
            }
        }
    }
    if (m_overlay) {
        // Each popup item shows while its popup is open.
        for (QQuickItem* item : m_overlay->childItems())
            connect(item, &QQuickItem::visibleChanged, this, &PopupCover::update, Qt::UniqueConnection);
    }
    update();
}

void PopupCover::update()
{
    const bool covered = anyModalShown();
    // Covering waits until the popup has taken the keyboard: the page below
    // goes still only then, so the keyboard passes from the page straight
    // into the popup, never through the unnamed pane holding the page,
    // which a screen reader would name on the way.
    if (covered && !m_covered) {
        QQuickItem* focused = m_window ? m_window->activeFocusItem() : nullptr;
        if (!focused || !m_overlay->isAncestorOf(focused))
            m_opener = focused;
        QTimer::singleShot(0, this, [this] { setCovered(anyModalShown()); });
        return;
    }
    setCovered(covered);
}

bool PopupCover::anyModalShown() const
{
    if (!m_overlay)
        return false;
    for (QQuickItem* item : m_overlay->childItems()) {
        // A popup's item is its child object; the dimmers have no parent.
        const QObject* popup = item->parent();
        if (item->isVisible() && popup && item->inherits("QQuickPopupItem") && popup->property("modal").toBool())
            return true;
    }
    return false;
}

void PopupCover::setCovered(bool covered)
{
    if (covered == m_covered)
        return;
    m_covered = covered;
    if (!covered)
        keepKeyboardShown();
    emit coveredChanged();
}

void PopupCover::keepKeyboardShown()
{
    // Qt gives the keyboard back to what had it before, right after this;
    // when that was hidden meanwhile (a sign-in hides the button that opened
    // its sheet), the first control shown around it takes it instead.
    QQuickItem* opener = m_opener;
    m_opener = nullptr;
    if (!opener || opener->isVisible())
        return;
    for (QQuickItem* around = opener->parentItem(); around; around = around->parentItem()) {
        if (QQuickItem* first = around->isVisible() ? firstControl(around) : nullptr) {
            first->forceActiveFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// The first item below `item`, in Tab's order, that Tab stops at.
QQuickItem* PopupCover::firstControl(QQuickItem* item)
{
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible() || !child->isEnabled())
            continue;
        if (child->activeFocusOnTab())
            return child;
        if (QQuickItem* inside = firstControl(child))
            return inside;
    }
    return nullptr;
}
