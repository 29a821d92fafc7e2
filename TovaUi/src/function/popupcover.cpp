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
    emit coveredChanged();
}
