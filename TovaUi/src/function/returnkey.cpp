/*
 * Turns Shift+Return and Shift+Enter, pressed or released on one watched item, into the same key
 * without Shift, sent back to that item. Setting a new item moves the filter from the old one to
 * it.
 */
#include "returnkey.h"

#include <QCoreApplication>
#include <QKeyEvent>

ReturnKey::ReturnKey(QObject* parent)
    : QObject(parent)
{
}

void ReturnKey::setItem(QQuickItem* item)
{
    // Setting the same item again returns early, so the filter is never installed twice.
    if (item == m_item)
        return;
    if (m_item)
        m_item->removeEventFilter(this);
    m_item = item;
    if (m_item)
        m_item->installEventFilter(this);
    emit itemChanged();
}

bool ReturnKey::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // Only Shift is dropped, so any other modifier stays: Ctrl+Shift+Return reaches the item as
    // Ctrl+Return.
    if ((key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) || !(key->modifiers() & Qt::ShiftModifier))
        return false;
    // The same key without Shift, sent on to the item (this filter lets it
    // pass); its answer is the answer to the original.
    QKeyEvent plain(type, key->key(), key->modifiers() & ~Qt::ShiftModifier, key->nativeScanCode(),
                    key->nativeVirtualKey(), key->nativeModifiers() & ~quint32(Qt::ShiftModifier), key->text(),
                    key->isAutoRepeat(), ushort(key->count()));
    // The event starts out unaccepted, so its accepted flag afterwards shows only what the item
    // did with it.
    plain.setAccepted(false);
    QCoreApplication::sendEvent(watched, &plain);
    event->setAccepted(plain.isAccepted());
    return true;
}
