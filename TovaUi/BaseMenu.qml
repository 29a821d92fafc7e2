import QtQuick 2.15
import QtQuick.Controls 2.15 as C
import TovaUi 0.1

// A menu in the theme's colours with a border in the accent colour; at
// least 200 wide, wider when an entry needs more room.
C.Menu {
    id: menu
    implicitWidth: {
        var widest = 200
        for (var i = 0; i < count; ++i) {
            var entry = itemAt(i)
            if (entry)
                widest = Math.max(widest, entry.implicitWidth)
        }
        return widest + leftPadding + rightPadding
    }
    font.pixelSize: 12
    // The menu's own item, or its list when opened again, takes the
    // keyboard as it opens: each is told to a screen reader as the menu, by
    // its title (else Qt Quick tells of the unnamed menu bar holding it).
    Component.onCompleted: {
        for (const item of [background.parent, contentItem])
            menuState.createObject(item, { name: Qt.binding(function() { return menu.title }) })
    }
    Component {
        id: menuState
        AccessibleState { role: Accessible.PopupMenu }
    }
    // Opened from the keyboard: the first entry that acts takes the
    // keyboard, so a screen reader hears where it is.
    function focusFirst() {
        for (var i = 0; i < count; ++i) {
            var entry = itemAt(i)
            if (entry && entry.enabled && entry.text !== undefined && entry.visible) {
                currentIndex = i
                return
            }
        }
    }
    // Offered Left and Right first (Right, or Left when mirrored, only on
    // an entry that opens no menu of its own); it answers whether it took
    // the key. A menu bar walks to the neighbouring menu with it.
    property var sideKey: null
    delegate: BaseMenuItem {}
    background: Rectangle {
        implicitWidth: 200
        color: g_theme.popupColor
        border.color: g_theme.accentColor
        radius: 4
    }
}
