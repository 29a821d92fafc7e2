/*
 * Checks a Qt Quick window for layout and accessibility faults, and records what Qt tells a screen
 * reader. `check` walks the drawn item tree from the content item. It reports items that take
 * input but have no accessible role or name, and rows, check boxes, modal popups, a "homeBar" item
 * and "figure" pairs placed against the reading direction. `readerCheck` flattens the
 * accessibility tree into short strings and compares them with the expected caret, open tree row
 * and menu count. `listen` records each accessibility event as text while an action runs. Faults
 * come back as readable strings that locate the item through `describe`.
 */
#include "layoutcheck.h"

#include "screencheck.h"

#include <QAccessible>
#include <algorithm>
#include <QQuickItem>
#include <QQuickWindow>

#include <private/qguiapplication_p.h>
#include <private/qquickaccessibleattached_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

// An item counts as drawn only with effective visibility, some opacity and a non-zero width and
// height, so zero-sized containers are skipped along with their children.
bool shown(const QQuickItem* item)
{
    return item->isVisible() && item->opacity() > 0.0 && item->width() > 0 && item->height() > 0;
}

QString describe(const QQuickItem* item)
{
    // The item's top-left corner in scene coordinates, its "text" cut to 30 characters, and its
    // parent's objectName, which is empty when there is no parent.
    const QPointF at = item->mapToScene(QPointF(0, 0));
    return QStringLiteral("%1 \"%2\" at %3,%4 in %5")
        .arg(QLatin1String(item->metaObject()->className()), item->property("text").toString().left(30))
        .arg(qRound(at.x())).arg(qRound(at.y()))
        .arg(item->parentItem() ? item->parentItem()->objectName() : QString());
}

// Takes a click, a tap, keys or typed text; items a screen reader is told to
// pass over (the window frame's move and resize areas) do not count.
bool actsOnInput(const QQuickItem* item)
{
    // Disabled items, and items whose Accessible attached property "ignored" is set, never count
    // as taking input.
    if (!item->isEnabled() || QQuickAccessibleAttached::property(item, "ignored").toBool())
        return false;
    // A MouseArea counts only if it accepts at least one button.
    if (item->inherits("QQuickMouseArea"))
        return item->property("acceptedButtons").toInt() != Qt::NoButton;
    if (item->inherits("QQuickTextInput"))
        return !item->property("readOnly").toBool();
    // Any other item counts if one of its QObject children is an enabled TapHandler, or if it is a
    // button or combo box.
    for (const QObject* child : item->children())
        if (child->inherits("QQuickTapHandler") && child->property("enabled").toBool())
            return true;
    return item->inherits("QQuickAbstractButton") || item->inherits("QQuickComboBox");
}

// The nearest item, itself included, that a screen reader offers as
// something to act on (a menu bar's titles are menus of their own).
QAccessibleInterface* actionOwner(QQuickItem* item)
{
    // Only these roles count as something to act on; a text or pane role higher up is passed over.
    static const QList<QAccessible::Role> roles {
        QAccessible::Button, QAccessible::CheckBox, QAccessible::RadioButton, QAccessible::ComboBox,
        QAccessible::EditableText, QAccessible::MenuItem, QAccessible::PageTab, QAccessible::ListItem,
        QAccessible::Link, QAccessible::SpinBox, QAccessible::Slider, QAccessible::ScrollBar,
        QAccessible::Tree, QAccessible::TreeItem, QAccessible::List, QAccessible::PopupMenu
    };
    // Walks up the parent items, so a MouseArea inside a button is credited to the button's
    // interface; the nearest matching ancestor wins.
    for (QQuickItem* p = item; p; p = p->parentItem())
        if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(p))
            if (roles.contains(face->role()))
                return face;
    return nullptr;
}

// A name needs a letter or a digit: a glyph ("+", "☁") is no name. Qt 5
// hides the name of a password field, which is spoken by its description.
bool named(QAccessibleInterface* face)
{
    const QString name = face->text(face->state().passwordEdit ? QAccessible::Description : QAccessible::Name);
    // "+" fails and "A+" passes: at least one character must be a letter or a digit.
    return std::any_of(name.begin(), name.end(), [](QChar ch) { return ch.isLetterOrNumber(); });
}

// Only the horizontal centre is compared. An item at scene x 100 with width 40 gives 120.
qreal centre(const QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, 0)).x(); }

void walk(QQuickItem* item, bool rtl, QStringList* faults)
{
    // The root item is walked even when not drawn, so that its children are reached.
    if (!shown(item) && !item->inherits("QQuickRootItem"))
        return;
    if (actsOnInput(item)) {
        QAccessibleInterface* owner = actionOwner(item);
        // The fault says "role" when no ancestor has an actionable role, and "name" when one does
        // but is unnamed.
        if (!owner || !named(owner))
            *faults << QStringLiteral("no accessible %1: %2").arg(owner ? "name" : "role", describe(item));
    }
    // `kids` keeps only drawn children in childItems order, and leaves out Repeaters, so positions
    // compare the visible siblings.
    QList<QQuickItem*> kids;
    for (QQuickItem* child : item->childItems())
        if (shown(child) && !child->inherits("QQuickRepeater"))
            kids << child;
    const qreal middle = item->window()->width() / 2.0;
    const QString name = item->objectName();
    if ((item->inherits("QQuickRow") || item->inherits("QQuickRowLayout")) && kids.size() >= 2) {
        // In left-to-right, first-child centres of 50 and 150 give false, which equals rtl, so
        // there is no fault; in Arabic the same order is a fault.
        if ((centre(kids.at(0)) > centre(kids.at(1))) != rtl)
            *faults << QStringLiteral("row runs the wrong way: %1").arg(describe(item));
    } else if ((item->inherits("QQuickCheckBox") || item->inherits("QQuickRadioButton"))
               && !item->property("text").toString().isEmpty()) {
        auto* box = item->property("indicator").value<QQuickItem*>();
        auto* label = item->property("contentItem").value<QQuickItem*>();
        // The indicator must lie left of the label in left-to-right and right of it in
        // right-to-left; a hidden indicator is skipped.
        if (box && label && shown(box) && (centre(box) > centre(label)) != rtl)
            *faults << QStringLiteral("box on the wrong side: %1").arg(describe(item));
    } else if (item->inherits("QQuickPopupItem") && item->parent() && item->parent()->property("modal").toBool()) {
        // A window 800 wide has its middle at 400, so a modal popup centred at 403 is a fault,
        // with 2 pixels allowed.
        if (qAbs(centre(item) - middle) > 2)
            *faults << QStringLiteral("sheet not centred: %1").arg(describe(item));
    } else if (name == QLatin1String("homeBar") && (centre(item) > middle) != rtl) {
        *faults << QStringLiteral("navigation bar on the wrong side: %1").arg(describe(item));
    } else if (name == QLatin1String("figure") && kids.size() >= 2) {
        // caption, then value: their first lines start at the same edge
        const QRectF caption = kids.at(0)->mapRectToScene(ScreenCheck::textRect(kids.at(0)));
        const QRectF value = kids.at(1)->mapRectToScene(ScreenCheck::textRect(kids.at(1)));
        // Left edges are compared in left-to-right and right edges in right-to-left, using each
        // text's first-line rectangle.
        if (qAbs(rtl ? caption.right() - value.right() : caption.left() - value.left()) > 2)
            *faults << QStringLiteral("value not under its caption: %1").arg(describe(kids.at(1)));
    }
    // Recurses into every child, not only `kids`; children that are not drawn return at the top.
    for (QQuickItem* child : item->childItems())
        walk(child, rtl, faults);
}

void reach(QAccessibleInterface* face, int depth, QList<QAccessibleInterface*>* found)
{
    // Pre-order; invisible interfaces and their whole subtrees are dropped, and depth is capped at
    // 60 levels.
    if (face && face->isValid() && !face->state().invisible && depth < 60) {
        *found << face;
        for (int i = 0; i < face->childCount(); ++i)
            reach(face->child(i), depth + 1, found);
    }
}
} // namespace

QStringList LayoutCheck::check(QQuickWindow* window, bool rightToLeft)
{
    QStringList faults;
    walk(window->contentItem(), rightToLeft, &faults);
    return faults;
}

QStringList LayoutCheck::readerCheck(QQuickWindow* window, const QString& text, int caret, const QString& openBook, int menus)
{
    QList<QAccessibleInterface*> found;
    reach(QAccessible::queryAccessibleInterface(window), 0, &found);
    QStringList have;
    for (QAccessibleInterface* face : qAsConst(found)) {
        QAccessibleTextInterface* t = face->textInterface();
        int start = -1, end = -1;
        // Only the edit field whose full text contains `text` is summarised; `t` is checked before
        // use.
        if (face->role() == QAccessible::EditableText && t && t->text(0, t->characterCount()).contains(text)) {
            t->selection(0, &start, &end);
            // A caret at 3 with the first three characters selected gives "text 3 0-3", the form
            // expected below.
            have << QStringLiteral("text %1 %2-%3").arg(t->cursorPosition()).arg(start).arg(end);
        } else if (face->role() == QAccessible::TreeItem && named(face)) {
            have << (face->state().expanded ? QStringLiteral("open row ") : QStringLiteral("row ")) + face->text(QAccessible::Name);
        } else if (face->role() == QAccessible::PopupMenu && named(face) && face->parent()->role() == QAccessible::MenuBar) {
            have << QStringLiteral("menu");
        }
    }
    QStringList faults;
    for (const QString& w : { QStringLiteral("text %1 0-%1").arg(caret), QStringLiteral("open row ") + openBook })
        if (!have.contains(w))
            faults << QStringLiteral("screen reader: no %1 in %2").arg(w, have.join(QLatin1Char(',')));
    // The filter matches substrings, so "open row" entries count toward the three rows too.
    if (have.count(QStringLiteral("menu")) != menus || have.filter(QStringLiteral("row ")).size() < 3)
        faults << QStringLiteral("screen reader: menus or rows missing in %1").arg(have.join(QLatin1Char(',')));
    return faults;
}

namespace {
// Non-null only while `listen` runs; `overhear` records nothing otherwise.
QStringList* heard = nullptr;

// The words the notes use for events and roles; others by their number.
const QHash<int, QString> eventWords { { QAccessible::Focus, "focus" }, { QAccessible::ObjectShow, "shown" }, { QAccessible::NameChanged, "renamed" } };
const QHash<int, QString> roleWords { { QAccessible::TreeItem, "row" }, { QAccessible::MenuItem, "menu entry" },
    { QAccessible::ListItem, "list entry" }, { QAccessible::AlertMessage, "alert" }, { QAccessible::EditableText, "text" },
    { QAccessible::Dialog, "dialog" }, { QAccessible::Button, "button" } };
QString said(const QHash<int, QString>& words, int value, const QString& other)
{
    // Unknown values are written in hexadecimal, so 43 becomes "role-2b".
    return words.value(value, QStringLiteral("%1-%2").arg(other).arg(value, 0, 16));
}

// Every event Qt sends towards the screen reader, noted as "<event>
// <role> <name>" ("focus row Novel (open)"), then passed on to the
// platform's bridge as Qt does.
void overhear(QAccessibleEvent* event)
{
    QAccessibleInterface* face = event->accessibleInterface();
    // Events without a valid interface are not recorded, but they are still forwarded below.
    if (heard && face && face->isValid()) {
        const QAccessible::State s = face->state();
        const QString name = face->text(QAccessible::Name);
        *heard << QStringLiteral("%1 %2 %3%4").arg(said(eventWords, event->type(), "event"), said(roleWords, face->role(), "role"), name,
                                                   s.expandable ? (s.expanded ? QStringLiteral(" (open)") : QStringLiteral(" (closed)")) : QString());
    }
    // The installed handler replaces Qt's own, so the event is passed to the platform bridge here
    // to keep native accessibility updated.
    if (QPlatformAccessibility* bridge = QGuiApplicationPrivate::platformIntegration()->accessibility())
        bridge->notifyAccessibilityUpdate(event);
}
} // namespace

QStringList LayoutCheck::listen(const std::function<void()>& action)
{
    QStringList events;
    // `heard` is set before the handler is installed and cleared after it is removed, so no event
    // reaches a dangling list.
    heard = &events;
    QAccessible::installUpdateHandler(overhear);
    action();
    QAccessible::installUpdateHandler(nullptr);
    heard = nullptr;
    return events;
}
