import QtQuick 2.15
import QtQuick.Controls 2.15
import QtQuick.Layouts 1.15
import com.velmora.folderlistmodel 1.0

// The copies the program keeps, oldest first: the history snapshots and the
// copies of unsaved text the history could not take, all of them
// (`everyCopy`) or those of one document (the copies noted as its; none
// while there is no document, nor until they are known). A click shows
// a copy's text; 恢复 puts it back into the document it came from, whose
// current text is kept as a snapshot first. An open document is restored
// in its tab and saved from there.
Item {
    id: page

    // The document whose copies are listed; empty lists none.
    property url document: ""
    // Lists the copies of every document instead (the whole history).
    property bool everyCopy: false
    readonly property alias count: historyModel.count
    readonly property alias model: historyModel
    readonly property alias keptModel: keptModel
    readonly property bool loaded: found === 2 && historyModel.loaded && keptModel.loaded

    signal restored(url document)

    // The copy whose text the preview shows; empty shows none (nor one of
    // another document).
    property url chosen: ""
    onDocumentChanged: {
        chosen = ""
        findFilters()
    }
    readonly property string preview: String(chosen) === "" ? "" : files.historyPreview(chosen)
    // Counts the copies made while the page shows (a restore keeps one).
    property int revision: 0
    onRevisionChanged: findFilters()
    Component.onCompleted: findFilters()
    // The names of the document's copies in the two folders, found off the
    // interface thread (thousands of copies take a while); nothing is
    // listed until they are.
    property var filters: ["\u0001"]
    property var keptFilters: ["\u0001"]
    property int ticket: 0
    property int found: 0
    function findFilters() {
        ticket++
        found = 0
        // Nothing of what was listed before stays while the new rows are found.
        filters = keptFilters = ["\u0001"]
        if (page.everyCopy || String(page.document) === "") {
            if (page.everyCopy)
                filters = keptFilters = ["*---*.txt", "*---*.md"]
            found = 2
            return
        }
        files.findHistoryFilters(page.document, files.historyPath, ticket)
        files.findHistoryFilters(page.document, files.keptCopiesPath(), ticket)
    }
    Connections {
        target: files
        function onHistoryFiltersFound(document, folder, ticket, filters) {
            // Another page's answer, or one for a document shown before.
            if (ticket !== page.ticket || page.everyCopy || String(document) !== String(page.document))
                return
            if (String(folder) === String(files.historyPath))
                page.filters = filters
            else
                page.keptFilters = filters
            page.found++
        }
        function onHistoryPathChanged() { page.findFilters() }
    }

    // The tab that holds the document, if one does.
    function editorOf(url) {
        var tabs = typeof applicationWindow !== "undefined" && applicationWindow ? applicationWindow.documentPage : null
        var open = tabs && typeof tabs.indexOf === "function" ? tabs.indexOf(String(url)) : -1
        return open >= 0 ? tabs.pages[open] : null
    }

    // Whether copy is a row of the lists as they stand for the document.
    function listed(copy) {
        if (!page.loaded)
            return false
        for (var m of [historyModel, keptModel]) {
            var row = m.indexOf(copy)
            if (row >= 0 && String(m.get(row, "fileUrl")) === String(copy))
                return true
        }
        return false
    }

    function restore(copy) {
        if (!listed(copy))
            return false
        // The document the copy came from; never another one by default.
        var target = files.historyDocument(copy, page.document)
        if (String(target) === "")
            return false
        // One document's history puts back only its own copies.
        if (!page.everyCopy && String(target) !== String(page.document)) {
            message.show(qsTr("“%1”不是“%2”的历史记录，未恢复。").arg(functions.getNameFromUrl(copy), functions.getNameFromUrl(page.document)), 64)
            return false
        }
        var editor = editorOf(target)
        // Whether there is a text to keep before it is replaced.
        var had = editor && editor.document ? editor.document.allText.trim() !== ""
                                            : functions.isFileExist(target) && files.historyPreview(target).trim() !== ""
        if (editor && editor.document) {
            if (editor.loading || editor.readOnly) {
                message.show(qsTr("文档正在载入或不能修改，未恢复。"), 64)
                return false
            }
            var text = files.historyText(copy)
            if (text === undefined || !editor.document.restoreText(text))
                return false
            page.revision++
            // A tab whose file is gone writes it anew, its book too.
            if (!(functions.isFileExist(target) ? editor.save() : files.historyPlace(target) && editor.document.saveAs(target)))
                return false
        } else {
            var restored = files.restoreHistory(copy, target)
            page.revision++
            if (!restored)
                return false
        }
        if (typeof applicationWindow !== "undefined" && applicationWindow)
            applicationWindow.openFile(String(target))
        message.show(had ? qsTr("已恢复“%1”，恢复前的内容已存入历史记录。").arg(functions.getNameFromUrl(target))
                         : qsTr("已恢复“%1”。").arg(functions.getNameFromUrl(target)), 16)
        page.restored(target)
        return true
    }

    FolderListModel {
        id: historyModel
        folder: files.historyPath
        nameFilters: page.filters
        sortField: FolderListModel.Time
        sortReversed: true
        showDirs: false
    }
    FolderListModel {
        id: keptModel
        folder: files.keptCopiesPath()
        // Without the program's own folder, nothing (not the working folder).
        nameFilters: String(folder) === "" ? ["\u0000"] : page.keptFilters
        sortField: FolderListModel.Time
        sortReversed: true
        showDirs: false
    }

    Component {
        id: copyRow
        ItemDelegate {
            width: ListView.view.width
            highlighted: String(page.chosen) === String(fileUrl)
            // (its own text is empty: the row draws its lines itself)
            Accessible.name: fileHistoryName + ", " + fileHistoryTime
            // A click shows the copy's text below the lists.
            onClicked: page.chosen = fileUrl
            contentItem: RowLayout {
                Column {
                    Layout.fillWidth: true
                    Label {
                        width: parent.width
                        text: fileHistoryName
                        elide: Text.ElideRight
                    }
                    // The copy's document, where it is known: copies of
                    // documents of one name are told apart by it.
                    Label {
                        objectName: "copySource"
                        width: parent.width
                        visible: text !== ""
                        text: page.revision >= 0 ? files.historySource(fileUrl) : ""
                        elide: Text.ElideMiddle
                        color: g_theme.secondaryTextColor
                        font.pixelSize: 11
                    }
                    Label {
                        text: fileHistoryTime
                        color: g_theme.secondaryTextColor
                        font.pixelSize: 11
                    }
                }
                Button {
                    objectName: "restoreButton"
                    text: qsTr("恢复")
                    onClicked: page.restore(fileUrl)
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Label {
            Layout.fillWidth: true
            Layout.margins: 6
            font.bold: true
            text: qsTr("历史记录")
        }

        ListView {
            id: list
            objectName: "historyList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 2
            clip: true
            model: historyModel
            delegate: copyRow
        }

        Label {
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 12
            visible: page.loaded && historyModel.count === 0 && keptModel.count === 0
            text: qsTr("没有历史记录")
        }

        Label {
            objectName: "historyReading"
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 12
            visible: !page.loaded && (page.everyCopy || String(page.document) !== "")
            text: qsTr("正在读取历史记录…")
        }

        Label {
            Layout.fillWidth: true
            Layout.margins: 6
            visible: keptModel.count > 0
            font.bold: true
            text: qsTr("未能保存的内容")
        }

        ListView {
            id: keptList
            objectName: "keptList"
            visible: keptModel.count > 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 1
            clip: true
            model: keptModel
            delegate: copyRow
        }

        ScrollView {
            id: previewView
            objectName: "historyPreview"
            visible: String(page.chosen) !== ""
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: 3
            clip: true
            contentWidth: availableWidth
            TextArea {
                objectName: "historyPreviewText"
                width: previewView.availableWidth
                readOnly: true
                selectByMouse: true
                wrapMode: TextEdit.Wrap
                textFormat: TextEdit.PlainText
                text: page.preview
            }
        }
    }
}
