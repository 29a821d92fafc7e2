#include "function/accessiblestate.h"

#include <QQuickItem>

#include <private/qaccessiblequickitem_p.h>
#include <private/qquickaccessibleattached_p.h>
#include <private/qquickitem_p.h>
#include <private/qquicktextinput_p.h>

namespace {

AccessibleState* stateOf(const QObject* item)
{
    return item ? item->findChild<AccessibleState*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

class StatedItem : public QAccessibleQuickItem
{
public:
    using QAccessibleQuickItem::QAccessibleQuickItem;

    QAccessible::Role role() const override
    {
        const AccessibleState* own = stateOf(object());
        return own && own->role() != QAccessible::NoRole ? own->role() : QAccessibleQuickItem::role();
    }
    QString text(QAccessible::Text t) const override
    {
        const AccessibleState* own = stateOf(object());
        if (t == QAccessible::Name && own && !own->name().isEmpty())
            return own->name();
        // Qt keeps a password field's declared name from a screen reader
        // and would read it the typed text: it is named by the words shown
        // in it while empty, and read as the dots it shows.
        const auto* field = qobject_cast<const QQuickTextInput*>(object());
        if (field && field->echoMode() != QQuickTextInput::Normal) {
            if (t == QAccessible::Name)
                return object()->property("placeholderText").toString();
            if (t == QAccessible::Value)
                return field->echoMode() == QQuickTextInput::NoEcho ? QString() : field->passwordCharacter().repeated(field->text().size());
        }
        return QAccessibleQuickItem::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleQuickItem::state();
        if (const AccessibleState* own = stateOf(object())) {
            s.expandable = own->expandable();
            s.expanded = own->expandable() && own->expanded();
            s.collapsed = own->expandable() && !own->expanded();
            if (own->current()) {
                s.focusable = true;
                s.focused = true;
            }
        }
        return s;
    }
};

QAccessibleInterface* statedFactory(const QString&, QObject* object)
{
    auto* item = qobject_cast<QQuickItem*>(object);
    if (item && QQuickItemPrivate::get(item)->isAccessible && (stateOf(item) || qobject_cast<QQuickTextInput*>(item)))
        return new StatedItem(item);
    return nullptr;
}

// Asked before Qt Quick's own factory, which answers for every item: the
// factory installed last is asked first, and Qt Quick installs its own when
// its module is first imported, before any of these exists.
void installFactory()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(statedFactory);
}

} // namespace

AccessibleState::AccessibleState(QObject* parent)
    : QObject(parent)
{
    installFactory();
}

void AccessibleState::setRole(QAccessible::Role role)
{
    if (m_role == role)
        return;
    m_role = role;
    restate();
    emit changed();
}

// An item whose interface Qt made before this state was given to it (a
// popup's own item) gets one that tells the state.
void AccessibleState::restate()
{
    auto* item = qobject_cast<QQuickItem*>(parent());
    if (!item)
        return;
    // With a role, the item is the one a reader is told of as the keyboard
    // comes to it, not the nearest declared one around it (a popup's own
    // item, about which Qt Quick would tell of the menu bar holding it).
    if (m_role != QAccessible::NoRole)
        qmlAttachedPropertiesObject<QQuickAccessibleAttached>(item, true);
    if (!QAccessible::isActive())
        return;
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(parent());
    if (face && !dynamic_cast<StatedItem*>(face))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}

void AccessibleState::setName(const QString& name)
{
    if (m_name == name)
        return;
    m_name = name;
    restate();
    emit changed();
    // A reader keeps the names it was told: a notice shown again with
    // another text would be read with the old one.
    if (QAccessible::isActive() && parent()) {
        QAccessibleEvent event(parent(), QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
}

void AccessibleState::setExpandable(bool expandable)
{
    if (m_expandable == expandable)
        return;
    m_expandable = expandable;
    announce();
}

void AccessibleState::setExpanded(bool expanded)
{
    if (m_expanded == expanded)
        return;
    m_expanded = expanded;
    announce();
}

void AccessibleState::announce()
{
    emit changed();
    if (!QAccessible::isActive() || !parent())
        return;
    QAccessible::State states;
    states.expanded = true;
    states.collapsed = true;
    QAccessibleStateChangeEvent event(parent(), states);
    QAccessible::updateAccessibility(&event);
}

void AccessibleState::setCurrent(bool current)
{
    if (m_current == current)
        return;
    m_current = current;
    emit changed();
    if (!m_current || !QAccessible::isActive() || !parent())
        return;
    QAccessibleEvent event(parent(), QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}

void AccessibleState::announceShown()
{
    if (!QAccessible::isActive() || !parent())
        return;
    QAccessibleEvent event(parent(), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&event);
}
