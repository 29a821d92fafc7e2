import QtQuick 2.15

// One row of a settings-style table: title on the left, the row's control
// on the right, a separator inset 20; rounded on top or bottom when it is
// the first or last row. A click anywhere emits click(). A row too narrow
// for its title beside its controls (a large scale on a small screen) puts
// them under the title, one above the other, so that all stay whole.
Item {
    id: row
    property string title: ""
    // what a screen reader hears the row by: its title, unless that alone
    // is shared with a row elsewhere
    property string spokenTitle: title
    property url imageSource: ""
    property alias content: controlArea.data
    property real baseWidth: 400
    property Item subWidget: null
    property bool onTop: false
    property bool onBottom: false
    property bool showLine: !onBottom
    signal click()

    width: baseWidth
    // the height the row has while its title and control stand side by side
    property real rowHeight: 44
    // (the widths side by side, which stacking does not change: the title
    // on one line, the shown controls in a row)
    readonly property real controlsWidth: {
        var shown = 0, sum = 0
        for (var i = 0; i < controlArea.children.length; ++i) {
            var control = controlArea.children[i]
            if (control.visible) {
                sum += control.width
                ++shown
            }
        }
        return sum + Math.max(0, shown - 1) * controlArea.spacing
    }
    readonly property bool stacked: titleWidth.advanceWidth + controlsWidth + titleText.anchors.leftMargin
                                    + (icon.visible ? icon.width + 12 : 0) + 20 > width
    height: stacked ? Math.max(rowHeight, titleText.height + controlArea.height + 22) : rowHeight
    TextMetrics {
        id: titleWidth
        font: titleText.font
        text: row.title
    }

    // A screen reader speaks the row by its title, and so a control in it
    // that carries no text of its own (a bare check box, a field, a combo
    // box, a spin box).
    Accessible.role: Accessible.ListItem
    Accessible.name: spokenTitle
    Accessible.onPressAction: row.click()
    function nameControls() {
        for (var i = 0; i < controlArea.children.length; ++i) {
            var control = controlArea.children[i]
            if (control.accessibleName === "")
                control.accessibleName = row.spokenTitle
            else if (control.focusPolicy !== undefined && (control.icon === undefined || control.text === ""))
                control.Accessible.name = row.spokenTitle
        }
    }
    onSpokenTitleChanged: nameControls()
    Component.onCompleted: nameControls()

    RadiusRectangle {
        anchors.fill: parent
        topRadius: row.onTop ? 8 : 0
        bottomRadius: row.onBottom ? 8 : 0
        color: area.containsMouse ? g_theme.lightHoverdColor : g_theme.primaryColor
    }

    MouseArea {
        id: area
        anchors.fill: parent
        hoverEnabled: true
        onClicked: row.click()
    }
    Image {
        id: icon
        anchors.left: parent.left
        anchors.leftMargin: 12
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? 20 : 0
        height: 20
        visible: row.imageSource.toString() !== ""
        source: row.imageSource
        fillMode: Image.PreserveAspectFit
    }
    Text {
        id: titleText
        anchors.left: icon.visible ? icon.right : parent.left
        anchors.leftMargin: icon.visible ? 8 : 20
        anchors.top: parent.top
        anchors.topMargin: row.stacked ? 8 : (row.height - height) / 2
        // a long title gives way to the control: two lines, then elided
        anchors.right: parent.right
        anchors.rightMargin: row.stacked ? 12 : controlArea.width + 20
        text: row.title
        color: g_theme.foregroundColor
        font.pixelSize: 13
        wrapMode: Text.Wrap
        // (stacked, it has the row's width and all the lines it needs)
        maximumLineCount: row.stacked ? 6 : 2
        elide: row.stacked ? Text.ElideNone : Text.ElideRight
    }
    Grid {
        id: controlArea
        columns: row.stacked ? 1 : Math.max(1, children.length)
        horizontalItemAlignment: Grid.AlignRight
        anchors.right: parent.right
        anchors.rightMargin: 12
        anchors.top: parent.top
        anchors.topMargin: row.stacked ? titleText.height + 14 : (row.height - height) / 2
        spacing: 6
    }
    Rectangle {
        visible: row.showLine
        anchors.left: parent.left
        anchors.leftMargin: 20
        anchors.bottom: parent.bottom
        width: parent.width - 20
        height: 1
        color: g_theme.lineColor
    }
}
