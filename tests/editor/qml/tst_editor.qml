import QtQuick 2.15
import QtTest 1.15

// The document tabs and the editor page with the real document, counting
// handler and settings: opening, typing to disk, counts, find and replace,
// closing, and the typewriter line.
TestCase {
    id: testCase
    name: "Editor"
    when: windowShown
    width: 800
    height: 600

    // The main window's command signals the tab page answers.
    QtObject {
        id: mainWindow
        signal openFile(string file)
        signal closeDocument()
        signal saveAll()
        signal find()
        signal replace()
    }

    Component {
        id: tabPageComponent
        Loader {
            width: testCase.width
            height: testCase.height
            source: "qrc:/qml/page/DocumentTabPage.qml"
            onLoaded: item.window = mainWindow
        }
    }

    SignalSpy { id: notices; target: message; signalName: "showMessage" }

    // The newest notice holding part, or "".
    function noticeWith(part) {
        for (var i = notices.count - 1; i >= 0; --i) {
            var text = String(notices.signalArguments[i][0])
            if (text.indexOf(part) >= 0)
                return text
        }
        return ""
    }

    property var loader: null
    property var tabs: loader ? loader.item : null
    property int fileNumber: 0

    function cleanup() {
        fixture.holdWrites(false) // a failed test must not leave the writer held
        fixture.releaseRead()
        fixture.stepLoading(4 * 1024 * 1024, 1 << 20)
    }

    function init() {
        csettings.currentFile = ""
        csettings.isTypewriter = false
        csettings.searchMode = 0
        csettings.isAutoAddChapterName = false
        // The test case itself is never visible: the page goes into the
        // window's content item.
        loader = createTemporaryObject(tabPageComponent, testCase.parent)
        tryVerify(function() { return loader.status === Loader.Ready })
    }

    function newFile(text) {
        fileNumber += 1
        return fixture.write("docs" + fileNumber + "/doc" + fileNumber + ".txt", text)
    }

    // Opens a file through the main window's signal and waits for its text.
    function openLoaded(url) {
        mainWindow.openFile(url)
        var page = tabs.currentEditor
        verify(page, "editor page")
        tryVerify(function() { return page.textLoaded && !page.loading }, 3000)
        page.textArea.textEdit.forceActiveFocus()
        return page
    }

    function typeText(text) {
        for (var i = 0; i < text.length; ++i)
            keyClick(text[i])
    }

    function test_openActivatesOpenTab() {
        var first = newFile("first\n")
        var second = newFile("second\n")
        var a = openLoaded(first)
        compare(tabs.count, 1)
        compare(a.textArea.textEdit.getText(0, 5), "first")
        compare(String(csettings.currentFile), first)
        compare(String(wordCountModel.currentFile), first)
        verify(cglobal.isCurrentEdit)
        openLoaded(second)
        compare(tabs.count, 2)
        compare(tabs.currentIndex, 1)
        mainWindow.openFile(first)
        compare(tabs.count, 2)
        compare(tabs.currentIndex, 0)
        compare(tabs.currentEditor, a)
        // A click on the tab in front gives the keyboard back to its text.
        findChild(tabs, "tabBar").forceActiveFocus()
        wait(0)
        mouseClick(findChild(tabs, "tab_0"))
        tryVerify(function() { return a.textArea.textEdit.activeFocus })
        typeText("q")
        compare(a.textArea.textEdit.getText(0, 6), "qfirst")
        // A missing file opens nothing.
        mainWindow.openFile(first.replace("doc", "missing"))
        compare(tabs.count, 2)
    }

    function test_widgetPagesAsTabs() {
        var plain = fixture.write("pages/Plain.qml", "import QtQuick 2.15\nItem {}\n")
        var titled = fixture.write("pages/Titled.qml", "import QtQuick 2.15\nItem { property string title: \"Own\" }\n")
        tabs.openWidget(plain, "历史记录")
        tabs.openWidget(titled, "ignored")
        compare(tabs.count, 2)
        compare(tabs.tabTitle(tabs.pages[0]), "历史记录")
        compare(tabs.tabTitle(tabs.pages[1]), "Own")
        verify(!cglobal.isCurrentEdit)
        tabs.openWidget(plain, "历史记录")
        compare(tabs.count, 2)
        compare(tabs.currentIndex, 0)
        mainWindow.closeDocument()
        compare(tabs.count, 1)
        compare(tabs.tabTitle(tabs.pages[0]), "Own")
    }

    function test_typingReachesDisk() {
        var url = newFile("abc\n")
        var page = openLoaded(url)
        // A click behind the end of the first line puts the cursor there.
        var edit = page.textArea.textEdit
        var r = edit.positionToRectangle(1)
        mouseClick(edit, edit.width - 30, r.y + r.height / 2)
        compare(page.document.allCursorPostion, 3)
        typeText("xy")
        // Enter writes the file (line break, blank line, indentation) on
        // the writer thread.
        keyClick(Qt.Key_Return)
        tryVerify(function() { return fixture.read(url) === "abcxy\n\n\u3000\u3000\n" }, 2000)
        tryCompare(page, "isModified", false, 2000)
        // Plain typing is written by the save timer.
        findChild(page, "saveTimer").interval = 50
        typeText("z")
        verify(page.isModified)
        tryCompare(page, "isModified", false, 2000)
        compare(fixture.read(url), "abcxy\n\n\u3000\u3000z\n")
    }

    // Files as writers have them, one line edited ("xy" typed at the end
    // of the first) and saved: every other byte stays, the encoding, the
    // mark and the line ends included (a file without a final line end
    // gets one, in its own form). A file whose bytes would change opens
    // read-only with a notice naming its encoding and is never written.
    function test_fileKeepsItsBytes_data() {
        function hex(text, codec) { return fixture.hex(text, codec || "UTF-8") }
        function row(tag, bytes) { return { tag: tag, bytes: bytes(""), saved: bytes("xy") } }
        var lines = "\n山河远阔，人间烟火。\n第三行\n"
        var gbk = hex("第一行" + lines, "GBK")
        // 250 LF, 100 CR LF and 50 CR lines, as from several machines.
        var mixed = ""
        for (var i = 1; i < 400; ++i)
            mixed += "第" + i + "行" + ["\n", "\n", "\r\n", "\n", "\r", "\n", "\r\n", "\n"][i % 8]
        return [
            row("mixed line ends", x => hex("第一行" + x + "\r\n" + mixed)),
            { tag: "mixed line ends, typed at the very end", bytes: hex("第一行\r\n" + mixed), end: "Qz", saved: hex("第一行\r\n" + mixed + "Qz") },
            { tag: "mixed line ends, two far-apart edits saved together", bytes: hex("第一行\r\n" + mixed), far: "第15行",
              saved: hex("第一行xy\r\n" + mixed.replace("第15行", "第15行Qz")) },
            { tag: "mixed line ends, replace all on 40 lines", bytes: hex("第一行\r\n" + mixed), replace: ["9行", "9列"],
              saved: hex("第一行\r\n" + mixed.replace(/9行/g, "9列")) },
            { tag: "mixed line ends, typeset", bytes: hex("Chapter 1\r\naaa\rbbb\n\n\nccc\r\nddd\r"), typeset: true,
              saved: hex("　　Chapter 1\r\n\r\n　　aaa\r\r　　bbb\n\n　　ccc\r\n\r\n　　ddd\r") },
            { tag: "paragraph separators, typed in the line between", bytes: hex("one\u2029\u2029two\n"), at: 4, shown: "one\n\ntwo\n",
              saved: hex("one\u2029xy\u2029two\n") },
            { tag: "paragraph separators, one removed", bytes: hex("one\u2029mid\u2029two\n"), at: 9, keys: [Qt.Key_Home, Qt.Key_Backspace],
              saved: hex("one\u2029midtwo\n") },
            { tag: "paragraph separators, one removed and put back", bytes: hex("one\u2029mid\u2029two\n"), at: 9, keys: [Qt.Key_Home, Qt.Key_Backspace],
              undo: true, saved: hex("one\u2029mid\u2029two\n") },
            row("utf-8", x => hex("第一行" + x + lines)),
            row("utf-8, a stray byte", x => hex("第一") + "ff" + hex("行" + x + lines)),
            row("utf-8, a stray byte ending the line", x => hex("第一行") + "ff" + hex(x + lines)),
            { tag: "utf-8, last character cut short", bytes: hex("第一行" + lines + "尾").slice(0, -2),
              saved: hex("第一行xy" + lines + "尾").slice(0, -2) + "0a" },
            row("utf-8 mark, crlf", x => "efbbbf" + hex("第一行" + x + lines.replace(/\n/g, "\r\n"))),
            row("lone cr", x => hex("第一行" + x + lines.replace(/\n/g, "\r"))),
            row("gbk, crlf", x => hex("第一行" + x + lines.replace(/\n/g, "\r\n"), "GBK")),
            row("utf-16 mark", x => "fffe" + hex("第一行" + x + lines, "UTF-16LE")),
            { tag: "gbk, an undefined byte", bytes: gbk.slice(0, 6) + "ff" + gbk.slice(6), readOnly: true },
            { tag: "utf-16, an odd byte", bytes: "feff" + hex("第一行" + lines, "UTF-16BE") + "20", readOnly: true },
        ]
    }

    function test_fileKeepsItsBytes(row) {
        var url = fixture.writeBytes("forms/" + row.tag + ".txt", row.bytes)
        notices.clear()
        var page = openLoaded(url)
        var edit = page.textArea.textEdit
        if (row.shown)
            compare(edit.text, row.shown)
        var r = edit.positionToRectangle(row.at || 1)
        mouseClick(edit, edit.width - 30, r.y + r.height / 2)
        findChild(page, "saveTimer").interval = row.far ? 100000 : 50
        if (row.keys) {
            row.keys.forEach(k => keyClick(k))
            if (row.undo) {
                tryVerify(function() { return fixture.readHex(url) !== row.bytes }, 3000)
                keyClick(Qt.Key_Z, Qt.ControlModifier)
            }
        } else if (row.replace) {
            mainWindow.replace()
            page.findWidget.findField.text = row.replace[0]
            page.findWidget.replaceField.text = row.replace[1]
            page.findWidget.askReplaceAll()
            page.findWidget.confirmSheet.accept()
        } else if (row.typeset) {
            // The history copy taken first holds the text with its own line ends.
            verify(fixture.sh("cp \"$1\" \"$1.x\"", url))
            keyClick(Qt.Key_9, Qt.ControlModifier)
            verify(fixture.sh("find \"$HOME\" -path '*History*' -type f -exec cmp -s {} \"$1.x\" \\; -print | grep -q .", url))
        } else if (row.far) {
            typeText("xy")
            r = edit.positionToRectangle(edit.text.indexOf(row.far))
            mouseClick(edit, edit.width - 30, r.y + r.height / 2)
            typeText("Qz")
            mainWindow.saveAll()
        } else {
            if (row.end)
                keyClick(Qt.Key_End, Qt.ControlModifier)
            typeText(row.end || "xy")
        }
        if (!row.readOnly) {
            tryVerify(function() { return fixture.readHex(url) === row.saved }, 3000)
            tryCompare(page, "isModified", false, 2000)
            return
        }
        verify(page.readOnly)
        verify(edit.text.indexOf("xy") < 0)
        verify(noticeWith(row.tag.indexOf("gbk") === 0 ? "GBK" : "UTF-16") !== "", "notice naming the encoding")
        keyClick(Qt.Key_Return)
        mainWindow.saveAll()
        verify(!page.isModified)
        compare(fixture.readHex(url), row.bytes)
    }

    // Typing on without Enter keeps being saved: a save that finds edits
    // made after its text was handed over starts the timer again.
    function test_typingWithoutEnterKeepsBeingSaved() {
        var url = newFile("abc\n")
        var page = openLoaded(url)
        var edit = page.textArea.textEdit
        var r = edit.positionToRectangle(1)
        mouseClick(edit, edit.width - 30, r.y + r.height / 2)
        findChild(page, "saveTimer").interval = 50
        fixture.holdWrites(true)
        typeText("x")
        tryVerify(function() { return fixture.writesWaiting() === 1 }, 2000)
        typeText("y")
        fixture.holdWrites(false)
        tryVerify(function() { return fixture.read(url) === "abcxy\n" }, 3000)
        tryCompare(page, "isModified", false, 2000)
    }

    function test_countsAndChaptersFollowTyping() {
        var url = newFile(fixture.book(250))
        var page = openLoaded(url)
        var counts = wordCountModel.currentCountClass
        tryVerify(function() { return counts.All > 0 }, 5000)
        var chapters = wordCountModel.currentAutoChapterModel
        tryCompare(chapters, "count", 3, 5000)
        var before = counts.All
        page.document.gotoEnd()
        typeText("abc")
        tryCompare(counts, "All", before + 1, 5000)
        keyClick(Qt.Key_Return)
        // Chinese text arrives as an input-method commit would.
        var edit = page.textArea.textEdit
        edit.insert(edit.cursorPosition, "第九章 归来")
        keyClick(Qt.Key_Return)
        tryCompare(chapters, "count", 4, 5000)
    }

    function test_findBarReplaceAll() {
        var url = newFile("ababab\nab\n")
        var page = openLoaded(url)
        mainWindow.replace()
        var bar = page.findWidget
        verify(bar.visible)
        verify(bar.replaceMode)
        compare(bar.findField.text, "")
        bar.findField.text = "ab"
        bar.replaceField.text = "x"
        compare(page.document.selectedText, "ab")
        bar.askReplaceAll()
        verify(bar.confirmSheet.opened || bar.confirmSheet.visible)
        bar.confirmSheet.accept()
        tryVerify(function() { return fixture.read(url) === "xxx\nx\n" }, 2000)
        compare(page.textArea.textEdit.getText(0, 3), "xxx")
        // Escape in the editor hides the bar.
        page.textArea.textEdit.forceActiveFocus()
        keyClick(Qt.Key_Escape)
        verify(!bar.visible)
    }

    function test_findBarSearchesWithWrap() {
        var url = newFile("foo bar foo\n")
        var page = openLoaded(url)
        mainWindow.find()
        var bar = page.findWidget
        verify(bar.visible)
        verify(!bar.replaceMode)
        bar.findField.text = "foo"
        bar.searchDown()
        compare(page.document.allSelectionStart, 0)
        bar.searchDown()
        compare(page.document.allSelectionStart, 8)
        compare(page.textArea.selectedText, "foo")
        bar.searchDown()
        compare(page.document.allSelectionStart, page.document.allSelectionEnd)
        bar.searchDown()
        compare(page.document.allSelectionStart, 0)
        // The regular-expression toggle follows the setting both ways.
        findChild(bar, "regexToggle").toggle()
        findChild(bar, "regexToggle").toggled()
        compare(csettings.searchMode, 2)
        compare(page.document.searchMode, 2)
    }

    function test_enterInFindBarKeepsSearching() {
        var url = newFile("ab\nab\n")
        var page = openLoaded(url)
        page.document.gotoEnd()
        mainWindow.find()
        var bar = page.findWidget
        tryVerify(function() { return bar.findField.activeFocus })
        bar.findField.text = "ab"
        // Past the last match: the first Enter restarts at the top, the
        // next ones select the matches; none of them reaches the text.
        for (var i = 0; i < 3; ++i) {
            keyClick(Qt.Key_Return)
            verify(bar.findField.activeFocus, "focus after Enter " + (i + 1))
        }
        compare(page.document.allSelectionStart, 3)
        compare(page.document.allText, "ab\nab\n")
        verify(!page.isModified)
    }

    // After select all the text area's cursor already stands at the end, so
    // Ctrl+End moves nothing; paste and Enter must still act there.
    function test_selectAllCopyEndPaste() {
        var url = newFile("xyz\nabc\n")
        var page = openLoaded(url)
        page.document.gotoPostionByAll(3)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_C, Qt.ControlModifier)
        keyClick(Qt.Key_End, Qt.ControlModifier)
        compare(page.document.allSelectionStart, page.document.allSelectionEnd)
        keyClick(Qt.Key_V, Qt.ControlModifier)
        compare(page.document.allText, "xyz\nabc\nxyz\nabc\n")
        page.document.gotoPostionByAll(3)
        keyClick(Qt.Key_A, Qt.ControlModifier)
        keyClick(Qt.Key_End, Qt.ControlModifier)
        keyClick(Qt.Key_Return)
        compare(page.document.allText.indexOf("xyz\nabc\nxyz\nabc\n"), 0)
    }

    // The context menu's "mark" opens the mark editor for the selected word.
    function test_markSelectionOpensEditor() {
        var url = newFile("hello world\n")
        var page = openLoaded(url)
        page.document.gotoPostionByAll(0)
        for (var i = 0; i < 5; ++i)
            keyClick(Qt.Key_Right, Qt.ShiftModifier)
        compare(page.trimmedSelection, "hello")
        verify(page.isMarkAvailable)
        var editor = findChild(page, "markTextWidget")
        verify(editor, "mark editor")
        page.markSelection()
        tryVerify(function() { return editor.visible })
        compare(editor.markText, "hello")
        editor.close()
    }

    function test_fifthEnterAddsChapterName() {
        csettings.isAutoAddChapterName = true
        var url = newFile("第3章 开始\n正文\n")
        var page = openLoaded(url)
        page.document.gotoEnd()
        for (var i = 0; i < 5; ++i)
            keyClick(Qt.Key_Return)
        compare(page.document.seriseEnterNumber, 0)
        compare(page.document.cursorLinePreText, "\u3000\u3000第4章")
        keyClick(Qt.Key_Return)
        compare(page.document.seriseEnterNumber, 1)
    }

    function test_escapeAlternatesEndAndStart() {
        var url = newFile("one\ntwo\nthree\n")
        var page = openLoaded(url)
        page.document.gotoPostionByAll(2)
        keyClick(Qt.Key_Escape)
        compare(page.document.cursorLineNumber, page.document.lineCount - 1)
        verify(page.document.allCursorPostion > 10)
        keyClick(Qt.Key_Escape)
        compare(page.document.allCursorPostion, 0)
    }

    function test_closeKeepsUnsavableTab() {
        var url = newFile("keep me\n")
        var page = openLoaded(url)
        page.document.gotoEnd()
        typeText("!")
        verify(fixture.sh("rm \"$1\"", url))
        tryCompare(page, "deleted", true, 3000)
        verify(tabs.tabTitle(page).indexOf(" (已删除)") > 0)
        // Nor does the quit's save write it back.
        verify(!tabs.saveAllNoTips())
        // The question says where the text is kept; No keeps the tab, Yes closes it.
        for (var answer = 0; answer < 2; ++answer) {
            mainWindow.closeDocument()
            var question = findChild(tabs, "closeDeletedQuestion")
            tryVerify(function() { return question && question.opened }, 5000, "question")
            var kept = question.text.substring(question.text.indexOf("：") + 1, question.text.indexOf("\n"))
            compare(fixture.readPath(kept), page.document.allText)
            mouseClick(findChild(question.contentItem, answer === 0 ? "sheetCancelButton" : "sheetOkButton"))
            tryVerify(function() { return findChild(tabs, "closeDeletedQuestion") === null })
            compare(tabs.count, 1 - answer)
        }
        // Closing and quitting wrote no file back.
        verify(fixture.sh("! test -e \"$1\"", url))
        // A writable file closes after its save.
        var other = newFile("fine\n")
        var second = openLoaded(other)
        second.document.gotoEnd()
        typeText("?")
        mainWindow.closeDocument()
        compare(tabs.count, 0)
        compare(fixture.read(other), "fine\n?")
    }

    // The tab names a document outside the library as such, follows a
    // change of the document folder at once, and marks unsaved edits.
    function test_tabTitleFollowsLibrary() {
        var url = newFile("abc\n")
        var page = openLoaded(url)
        var tab = findChild(tabs, "tab_0")
        verify(tab, "tab button")
        compare(tab.text, page.title + " (外部文档)")
        var folder = decodeURIComponent(url.replace(/^file:\/\//, "")).replace(/\/[^\/]*$/, "")
        files.documentPath = folder
        try {
            compare(tab.text, page.title)
            page.document.gotoEnd()
            typeText("x")
            compare(tab.text, page.title + " \u2022")
            keyClick(Qt.Key_Return)
            tryCompare(page, "isModified", false, 2000)
            compare(tab.text, page.title)
        } finally {
            files.documentPath = ""
        }
        compare(tab.text, page.title + " (外部文档)")
        typeText("y")
        compare(tab.text, page.title + " (外部文档) \u2022")
    }

    // The pointer over a marked word shows a pointing hand; the position
    // under the pointer is only followed while the folder has marks.
    function test_pointerOverMarkedWord() {
        var url = newFile("甲乙丙丁戊\n")
        var page = openLoaded(url)
        var area = page.textArea
        var edit = area.textEdit
        verify(!area.followsPointer)
        var marked = edit.positionToRectangle(2)
        mouseMove(edit, marked.x + 2, marked.y + marked.height / 2)
        compare(area.hoveredPosition, -1)
        verify(!area.hoveredMarkText)
        page.markModel.setMark("乙丙", "#f44336", "")
        verify(area.followsPointer)
        compare(area.hoveredPosition, 2)
        verify(area.hoveredMarkText)
        var plain = edit.positionToRectangle(4)
        mouseMove(edit, plain.x + 2, plain.y + plain.height / 2)
        compare(area.hoveredPosition, 4)
        verify(!area.hoveredMarkText)
        mouseMove(edit, marked.x + 2, marked.y + marked.height / 2)
        verify(area.hoveredMarkText)
        page.markModel.deleteMark("乙丙")
        verify(!area.followsPointer)
        verify(!area.hoveredMarkText)
    }

    // The mark button shows beside the start of a selection and follows it.
    function test_markButtonBesideSelection() {
        var url = newFile("甲乙丙丁戊\n己庚辛壬癸\n")
        var page = openLoaded(url)
        var area = page.textArea
        var edit = area.textEdit
        var button = findChild(page, "markButton")
        var paper = findChild(page, "paper")
        verify(!button.visible)
        var expected = function(position) {
            var r = edit.positionToRectangle(position)
            return Qt.point(Math.max(0, Math.min(page.width - button.width, paper.x + area.x + r.x + 20)),
                            Math.max(0, Math.min(page.height - button.height, paper.y + area.y + r.y - area.contentY - button.height - 4)))
        }
        edit.cursorPosition = 1
        keyClick(Qt.Key_Right, Qt.ShiftModifier)
        keyClick(Qt.Key_Right, Qt.ShiftModifier)
        verify(button.visible)
        compare(Qt.point(button.x, button.y), expected(1))
        edit.cursorPosition = 8
        keyClick(Qt.Key_Right, Qt.ShiftModifier)
        verify(button.visible)
        compare(Qt.point(button.x, button.y), expected(8))
        keyClick(Qt.Key_Right)
        verify(!button.visible)
    }

    function test_typewriterKeepsLineFixed() {
        csettings.isTypewriter = true
        csettings.typewriterFixedRolling = 2
        var url = newFile(fixture.book(40))
        var page = openLoaded(url)
        var area = page.textArea
        compare(area.fixedCorsurPostion, Math.round(area.height / 2))
        page.document.gotoEnd()
        var lineY = function() { return area.cursorRectangle.y - area.contentY }
        keyClick(Qt.Key_Return)
        var fixedY = lineY()
        for (var i = 0; i < 5; ++i) {
            typeText("typing")
            keyClick(Qt.Key_Return)
            compare(lineY(), fixedY)
        }
        // Without the focus backdrop the cursor line is not published.
        csettings.typewriterFocusedText = 0
        cglobal.typerRect = Qt.rect(0, 0, 0, 0)
        typeText("x")
        compare(cglobal.typerRect.height, 0)
        // The backdrop gets the cursor line in window coordinates, at once
        // when switched on and then as the cursor moves.
        csettings.typewriterFocusedText = 1
        compare(cglobal.typerRect.height, Math.round(area.cursorRectangle.height + 2))
        cglobal.typerRect = Qt.rect(0, 0, 0, 0)
        typeText("x")
        compare(cglobal.typerRect.height, Math.round(area.cursorRectangle.height + 2))
        compare(cglobal.typerRect.y, Math.round(area.mapToItem(null, 0, fixedY - 1).y))
        // The line is held half the view above the bottom.
        verify(Math.abs(area.height - (fixedY + area.cursorRectangle.height) - area.fixedCorsurPostion - area.textMargin) <= 1)
        // The mark around the cursor line exists only while it is shown,
        // and then frames the line the cursor is on.
        csettings.isTypewriterMarkCurrentLine = false
        tryVerify(function() { return findChild(page, "lineMark") === null })
        csettings.isTypewriterMarkCurrentLine = true
        var mark = findChild(page, "lineMark")
        verify(mark && mark.visible)
        page.document.gotoStart()
        var lineTop = area.cursorRectangle.y - area.contentY
        verify(lineTop !== fixedY)
        tryVerify(function() { return Math.abs(mark.mapToItem(area, 0, 0).y - (lineTop - 3)) < 0.5 }, 3000)
        compare(mark.height, area.cursorRectangle.height + 6)
        csettings.isTypewriter = false
        compare(area.fixedCorsurPostion, 0)
        tryVerify(function() { return findChild(page, "lineMark") === null })
    }

    // Another program works on the open file meanwhile: its line survives
    // a load and a save it lands in (reloaded, with a notice), and the
    // writer's words typed before its file or folder went are kept in the
    // history, named by the notice, the tab marked, nothing written back.
    function test_otherProgramMeanwhile_data() {
        return [
            { tag: "append during a stepped load", how: "load" },
            { tag: "append just after a save", how: "save" },
            { tag: "book folder moved away", how: "move" },
            { tag: "book folder deleted", how: "delete" },
            { tag: "chapter made unwritable", how: "lock" },
            { tag: "chapter made unwritable, Ctrl+S then a timed save", how: "lock", asked: true },
            { tag: "chapter touched", how: "touch" },
            { tag: "same bytes renamed over", how: "same" },
            { tag: "same-size rewrite, time put back", how: "timeback" },
            { tag: "book folder unreadable", how: "unreadable" },
            { tag: "typing after a reload", how: "place" },
            { tag: "appending while Enter is pressed", how: "appending" },
            // The writer's next keys: never inside another program's line or before its indentation.
            { tag: "the writer's line deleted", how: "deleted", change: "sed -i '/第5行/d' \"$1\"", line: 5, gone: true },
            { tag: "a line inserted and one removed above", how: "deleted", change: "sed -i '2d;3i\\新的一行' \"$1\"", line: 5 },
            { tag: "no final line end, the top changed", how: "deleted", change: "sed -i 's/第1章/新1章/' \"$1\"", line: 20 },
            // Typed after the last line end and saved, then the other program's version written back.
            { tag: "saved typing removed by another program", how: "written back", change: "sed -i '$d' \"$1\"" },
            { tag: "saved typing, the file emptied", how: "written back", change: ": >\"$1\"", empty: true },
            // The writer's place in a line another program changed: in that line's successor; nothing unsaved, no line made.
            { tag: "git stash then pop, the word at a line's end", how: "own line", change: "git stash -q", back: "git stash pop -q", saved: true },
            { tag: "line 1 retitled, nothing unsaved", how: "own line", change: "sed -i '1s/第1章 远行/第一章 远行/' \"$1\"", line: 0 },
            { tag: "the writer's line rewritten", how: "own line", change: "sed -i 's/第5行，山河远阔/第5行，江山如画/' \"$1\"", mid: true },
            { tag: "the writer's line rewritten, unsaved typing in it", how: "own line", change: "sed -i 's/第5行，山河远阔/第5行，江山如画/' \"$1\"", mid: true, unsaved: true },
            { tag: "the writer's line deleted, nothing unsaved", how: "own line", change: "sed -i '/第5行/d' \"$1\"", gone: true },
            // Through a version another program wrote on the way and back (the writer idle): the place where it was.
            { tag: "the file emptied, then written back", how: "own line", change: "cp \"$1\" \"$1.s\" && : >\"$1\"", back: "cat \"$1.s\" >\"$1\"", mid: true },
            { tag: "the file emptied, then written back, unsaved typing", how: "own line", change: "cp \"$1\" \"$1.s\" && : >\"$1\"", back: "cat \"$1.s\" >\"$1\"", mid: true, unsaved: true },
            { tag: "one line written, then the rest", how: "own line", change: "cp \"$1\" \"$1.s\" && head -n 1 \"$1.s\" >\"$1\"", back: "cat \"$1.s\" >\"$1\"", mid: true, unsaved: true },
            { tag: "git stash then pop twice, the word before the line's last", how: "own line", change: "git stash -q", back: "git stash pop -q", saved: true, last: true, twice: true },
            { tag: "the writer's line shortened, then undone by a rename", how: "own line", mid: true,
              change: "cp \"$1\" \"$1.s\" && sed 's/第5行，山河远阔，人间烟火。/第5/' \"$1\" >\"$1.t\" && mv \"$1.t\" \"$1\"", back: "cp \"$1.s\" \"$1.t\" && mv \"$1.t\" \"$1\"" },
            // Keys typed into the emptied chapter (the cursor was on line 5), then its text written back.
            { tag: "the file emptied, keys typed, written back in place", how: "emptied", back: "cat \"$1.s\" >\"$1\"" },
            { tag: "the file emptied, keys typed, written back by a rename", how: "emptied", back: "cp \"$1.s\" \"$1.t\" && mv \"$1.t\" \"$1\"" },
            // Saved there meanwhile (a timed save or an Enter, "\n" is one), what was typed is still the writer's own.
            { tag: "emptied, a timed save, more keys", how: "emptied", keys: "QzEMP", saved: "QzEMP", after: "AB", mine: "QzEMPAB", back: "cat \"$1.s\" >\"$1\"" },
            { tag: "emptied, a timed save, nothing more", how: "emptied", keys: "QzEMP", saved: "QzEMP", after: "", mine: "QzEMP", back: "cat \"$1.s\" >\"$1\"" },
            { tag: "emptied, a timed save, emptied again", how: "emptied", keys: "QzEMP", saved: "QzEMP", after: "", again: true, mine: "QzEMP", back: "cat \"$1.s\" >\"$1\"" },
            { tag: "emptied, Enter inside the typing", how: "emptied", keys: "QzEMP\n", saved: "QzEMP\n\n\u3000\u3000", after: "Line2", mine: "QzEMP\n\n\u3000\u3000Line2", back: "cat \"$1.s\" >\"$1\"" },
            { tag: "emptied, Enter first, by a rename", how: "emptied", keys: "\n", saved: "\n\n\u3000\u3000", after: "QzEMP", mine: "\n\n\u3000\u3000QzEMP", back: "cp \"$1.s\" \"$1.t\" && mv \"$1.t\" \"$1\"" },
            // Saved text another program removed stays removed, whatever comes while its version is read.
            { tag: "saved typing removed, keys during the reload", how: "removed while held", keys: "type" },
            { tag: "saved typing removed, a paste during the reload", how: "removed while held", keys: "paste" },
            { tag: "saved typing removed, an input method's commit during the reload", how: "removed while held", keys: "commit" },
            { tag: "Replace All while the reload reads", how: "removed while held", keys: "replace all" },
            { tag: "keys typed while the reload reads", how: "held" },
            { tag: "keys typed in two places while the reload reads", how: "held", elsewhere: true },
            { tag: "three appends after one unsaved word", how: "steady", once: true },
            { tag: "typing while appended every 0.25 s", how: "steady", every: 0.25 },
            { tag: "typing while appended every 1 s", how: "steady", every: 1 },
            { tag: "typing in the line appended to every 0.25 s", how: "steady", every: 0.25, own: true },
            { tag: "book folder deleted and made again", how: "remade" }
        ]
    }

    function test_otherProgramMeanwhile(data) {
        var outside = "另一个程序写的一行\n"
        // The unwritable chapter holds a stray byte, which its kept copy keeps.
        var stray = fixture.hex("第一", "UTF-8") + "ff" + fixture.hex("行\n", "UTF-8")
        var url = data.how === "lock" ? fixture.writeBytes("locked/chapter.txt", stray + fixture.hex(fixture.book(20), "UTF-8"))
                                      : newFile(fixture.book(data.how === "load" ? 400 : 20))
        notices.clear()
        // Reloaded with the other program's line, told, and typed on at the end.
        function reloadedAndTyped(page, word) {
            tryVerify(function() { return fixture.appended() }, 5000)
            tryVerify(function() { return !page.loading && page.document.allText.indexOf(outside) > 0 }, 5000)
            verify(noticeWith("已重新载入") !== "")
            page.textArea.textEdit.forceActiveFocus()
            page.document.gotoEnd()
            typeText(word)
            keyClick(Qt.Key_Return)
            tryVerify(function() { return fixture.read(url).indexOf(outside + word) > 0 }, 3000, JSON.stringify([fixture.read(url).slice(-80), page.document.allText.slice(-80)]))
        }
        if (data.how === "load") {
            fixture.stepLoading(1000, 400)
            mainWindow.openFile(url)
            fixture.appendDuringLoad(tabs.currentEditor.document, url, outside)
            reloadedAndTyped(tabs.currentEditor, "mine")
            return
        }
        if (data.how === "timeback")
            verify(fixture.sh("touch -d '1 minute ago' \"$1\"", url))
        var page = openLoaded(url)
        if (data.how === "place") {
            // 30 letters typed inside line 5, then another program's line: they stay, and so does the cursor.
            var book = fixture.book(20), at = book.indexOf("第5行") + 2, letters = "abcdefghijklmnopqrstuvwxyzabcd"
            page.document.gotoPostionByAll(at)
            typeText(letters)
            verify(fixture.append(url, outside))
            tryVerify(function() { return page.document.allText === book.substring(0, at) + letters + book.substring(at) + outside }, 5000)
            page.textArea.textEdit.forceActiveFocus()
            typeText("QzNEXT")
            compare(page.document.allText, book.substring(0, at) + letters + "QzNEXT" + book.substring(at) + outside)
            return
        }
        if (data.how === "deleted") {
            // Typed at the end of a line (unsaved, or saved with no final line end), then another program's command.
            var lines = fixture.book(20).split("\n")
            var mark = data.line < 20 ? lines[data.line] + "QzCUR" : "QzCUR"
            page.document.gotoPostionByAll(lines.slice(0, data.line + 1).join("\n").length)
            typeText("QzCUR")
            if (data.line === 20) {
                mainWindow.saveAll()
                compare(fixture.read(url), fixture.book(20) + "QzCUR")
            }
            verify(fixture.sh(data.change, url))
            var theirs = fixture.read(url)
            tryVerify(function() { return page.document.allText.replace(/\n?QzCUR/, "") === theirs.replace(/\n?QzCUR/, "") }, 5000)
            page.textArea.textEdit.forceActiveFocus()
            typeText("QzNEXT")
            keyClick(Qt.Key_Return)
            typeText("QzLINE")
            mainWindow.saveAll()
            var saved = fixture.read(url)
            // Gone: the writer's typing whole in a line of its own after the line before it; else where the writer was.
            var before = data.gone ? lines[data.line - 1] + "\nQzCUR" : mark
            verify(saved.indexOf(before + "QzNEXT\n") >= 0, saved)
            compare(saved.replace(/QzNEXT\n\n?\u3000*QzLINE/, "").replace(/\n?QzCUR/, ""), theirs.replace(/\n?QzCUR/, ""))
            return
        }
        if (data.how === "written back") {
            // Reloaded as it is, unmodified; nothing of the saved typing is written over it.
            if (data.empty) {
                verify(fixture.sh(data.change, url))
                tryVerify(function() { return !page.loading && page.document.allText.indexOf("第") < 0 }, 5000)
            }
            var theirs = fixture.read(url)
            page.textArea.textEdit.forceActiveFocus()
            page.document.gotoEnd()
            typeText("ZZ")
            mainWindow.saveAll()
            verify(fixture.read(url).indexOf("ZZ") >= 0)
            verify(fixture.sh(data.change, url))
            compare(fixture.read(url), theirs)
            tryVerify(function() { return !page.loading && page.document.allText.indexOf("ZZ") < 0 && !page.isModified }, 5000, page.document.allText.slice(-20))
            mainWindow.saveAll()
            compare(fixture.read(url), theirs)
            return
        }
        if (data.how === "own line") {
            // Typed at a line's end (or mid-line) and saved or not, another program's command; the next keys stay in
            // the changed line's successor, and the file gains no line of the writer's but theirs.
            var book = fixture.book(20), lines = book.split("\n"), line = data.line === undefined ? 5 : data.line
            var at = lines.slice(0, line).join("\n").length + (line ? 1 : 0) + (data.mid ? lines[line].indexOf("，") : lines[line].length - (data.last ? 1 : 0))
            if (data.saved) {
                verify(fixture.sh("cd \"$(dirname \"$1\")\" && git init -q && git add . && git -c user.name=w -c user.email=w@x commit -qm base", url))
                page.document.gotoPostionByAll(at)
                typeText("WORD")
                at += 4
                mainWindow.saveAll()
            }
            page.document.gotoPostionByAll(at)
            findChild(page, "saveTimer").interval = 100000
            if (data.unsaved) typeText("Qu")
            var mine = page.document.allText, theirs = ""
            var change = function(command) {
                verify(fixture.sh((data.saved ? "cd \"$(dirname \"$1\")\" && " : "") + command, url))
                theirs = fixture.read(url)
                // The writer's unsaved typing carried, on a line of its own where its line is gone.
                tryVerify(function() {
                    var shown = page.document.allText.replace("Qu", "")
                    return !page.loading && [shown, shown.replace(/^\n/, ""), shown.replace(/\n$/, ""), shown.replace(/^\u3000\u3000$/, "")].indexOf(theirs) >= 0
                }, 5000, page.document.allText.slice(0, 80))
            }
            for (var round = data.twice ? 2 : 1; round > 0; --round) {
                change(data.change)
                if (data.back) { // a stash's pop: as it was
                    verify(theirs.indexOf(data.saved ? "WORD" : "第5行，山河远阔") < 0)
                    change(data.back)
                    compare(theirs, mine.replace("Qu", ""))
                }
            }
            page.textArea.textEdit.forceActiveFocus()
            typeText("NEXT")
            mainWindow.saveAll()
            var saved = fixture.read(url), typed = (data.unsaved ? "Qu" : "") + "NEXT"
            var changed = theirs.split("\n")[data.gone ? line - 1 : line]
            if (data.gone) { // a line of its own after the line before it
                compare(saved, theirs.replace(changed + "\n", changed + "\n" + typed + "\n"))
            } else {
                var column = data.mid ? changed.indexOf("，") : changed.length - (data.last ? 1 : 0)
                compare(saved, theirs.replace(changed, changed.slice(0, column) + typed + changed.slice(column)))
            }
            return
        }
        if (data.how === "emptied") { // a line of its own in front, without the indentation shown; the copy told holds just it
            var book = fixture.book(20)
            page.document.gotoPostionByAll(book.indexOf("第5行"))
            findChild(page, "saveTimer").interval = data.saved ? 50 : 100000
            verify(fixture.sh("cp \"$1\" \"$1.s\" && : >\"$1\"", url))
            tryVerify(function() { return !page.loading && page.document.allText.indexOf("第") < 0 }, 5000)
            page.textArea.textEdit.forceActiveFocus()
            var keys = function(text) { text.split("").forEach(function(key) { if (key === "\n") keyClick(Qt.Key_Return); else keyClick(key) }) }
            keys(data.keys || "QzEMP")
            if (data.saved) { // written as typed, nothing shown in the empty text with it
                tryVerify(function() { return fixture.read(url) === data.saved }, 5000)
                keys(data.after)
            }
            if (data.again) { // as a write in place may show it first
                verify(fixture.sh(": >\"$1\"", url))
                tryVerify(function() { return !page.loading && page.document.allText === "" }, 5000)
            }
            var mine = data.mine || "QzEMP"
            verify(fixture.sh(data.back, url))
            tryVerify(function() { return !page.loading && page.document.allText.indexOf("第5行") > 0 }, 5000)
            mainWindow.saveAll()
            var told = noticeWith("未保存的修改已存入：")
            compare([fixture.readHex(url), fixture.readHex("file://" + told.substring(told.indexOf("已存入：") + 4))], [fixture.hex(mine + "\n" + book, "UTF-8"), fixture.hex(mine, "UTF-8")])
            return
        }
        if (data.how === "removed while held") {
            // Typed "xy" at a line's end and saved; another program's version without it is read slowly, while the
            // writer's keys, a paste, a commit or a Replace All come; "xy" stays removed, and the editor shows what
            // the file holds or is marked modified and saves it.
            var text = fixture.book(20), end3 = text.indexOf("\n", text.indexOf("第3行"))
            page.document.gotoPostionByAll(end3)
            typeText("xy")
            mainWindow.saveAll()
            verify(fixture.read(url).indexOf("xy") > 0)
            verify(fixture.sh("sed 's/xy$//' \"$1\" >\"$1.new\" && echo 另一个程序写的一行 >>\"$1.new\"", url) && fixture.holdRead(url + ".new"))
            verify(fixture.sh("mv \"$1.new\" \"$1\"", url))
            tryVerify(function() { return fixture.readWaiting() }, 5000)
            page.textArea.textEdit.forceActiveFocus()
            if (data.keys === "type") typeText("k")
            else if (data.keys === "commit") fixture.commit("好")
            else if (data.keys === "paste") { fixture.setClipboard("贴"); keyClick(Qt.Key_V, Qt.ControlModifier) }
            else { page.document.selectedText = "山河"; page.document.replaceText = "江山"; page.document.doReplaceAll() }
            var key = { type: "k", commit: "好", paste: "贴" }[data.keys]
            verify(page.document.allText.indexOf(key ? "xy" + key : "江山") > 0, page.document.allText.slice(0, 200))
            fixture.releaseRead()
            tryVerify(function() { return !page.loading && page.document.allText.indexOf("另一个程序写的一行") > 0 }, 5000)
            verify(page.document.allText.indexOf("xy") < 0, page.document.allText.slice(0, 200))
            if (!page.isModified) compare(page.document.allText, fixture.read(url))
            mainWindow.saveAll()
            compare(fixture.read(url), page.document.allText)
            verify(fixture.read(url).indexOf("xy") < 0)
            if (key) compare(fixture.read(url), text.replace("第3行，山河远阔，人间烟火。", "第3行，山河远阔，人间烟火。" + key) + "另一个程序写的一行\n")
            return
        }
        if (data.how === "held") {
            // The other program's version is renamed over the chapter with a lease on it, so the reload waits to
            // read it; keys typed meanwhile are taken, and land in the writer's line (or, after an Enter, in a copy).
            var text = fixture.book(20), end3 = text.indexOf("\n", text.indexOf("第3行"))
            page.document.gotoPostionByAll(end3)
            typeText("Qu")
            verify(fixture.sh("{ cat \"$1\"; echo 另一个程序写的一行; } >\"$1.new\"", url) && fixture.holdRead(url + ".new"))
            verify(fixture.sh("mv \"$1.new\" \"$1\"", url))
            tryVerify(function() { return noticeWith("重新载入") !== "" }, 5000)
            typeText("QzDURING")
            if (data.elsewhere) {
                page.document.gotoPostionByAll(page.document.allText.indexOf("第10行"))
                typeText("QzELSE")
            }
            verify(page.document.allText.indexOf("QzDURING") > 0)
            if (!data.elsewhere) { // a save waits for the read a while, then says why it cannot
                mainWindow.saveAll()
                verify(noticeWith("文件正在重新载入") !== "")
            }
            fixture.releaseRead()
            if (data.elsewhere) { // the line the writer is in keeps its typing; all of it is in a copy named
                tryVerify(function() { return page.document.allText === text.replace("第10行", "QzELSE第10行") + "另一个程序写的一行\n" }, 5000)
                var copy = noticeWith("载入时输入的内容已存入：")
                verify(fixture.readPath(copy.substring(copy.indexOf("：") + 1)).indexOf("QzDURING") > 0, copy)
                return
            }
            var mine = text.substring(0, end3) + "QuQzDURING" + text.substring(end3) + "另一个程序写的一行\n"
            mainWindow.saveAll() // the read is put in first
            compare(page.document.allText, mine)
            compare(fixture.read(url), mine)
            return
        }
        if (data.how === "steady") {
            // A writer at ten keys a second, Enter after each word: every word whole in the chapter or in a copy named.
            findChild(page, "saveTimer").interval = data.once ? 100000 : 50
            if (data.once) { // one copy names the word, however many reloads carry it
                page.document.gotoEnd()
                typeText("QzONCE")
                for (var i = 1; i <= 3; ++i) {
                    verify(fixture.sh("echo 另一个程序写的第" + i + "行 >>\"$1\"", url))
                    tryVerify(function() { return !page.loading && page.document.allText.indexOf("写的第" + i + "行") > 0 }, 5000)
                }
                var named = notices.signalArguments.map(function(told) { return String(told[0]) }).filter(function(told) { return told.indexOf("已存入：") >= 0 })
                verify(named.length > 1 && named.every(function(told) { return told === named[0] }), JSON.stringify(named))
                verify(fixture.readPath(named[0].substring(named[0].indexOf("已存入：") + 4)).indexOf("QzONCE") >= 0)
                return
            }
            // Own: the other program appends to the line the writer types at the end of, words between spaces.
            var last = (data.own ? " 另" : "另一个程序的第") + Math.round(8 / data.every) + (data.own ? "" : "行")
            if (data.own)
                page.document.gotoEnd()
            verify(fixture.sh("for i in $(seq 1 " + Math.round(8 / data.every) + "); do sleep " + data.every + "; "
                              + (data.own ? "printf ' 另%d' $i" : "echo 另一个程序的第$i行") + " >>\"$1\"; done &", url))
            var words = []
            for (var w = 0; w < 8; ++w) {
                words.push("Qz" + w + "word")
                for (var c = 0; c < words[w].length; ++c, wait(100)) keyClick(words[w][c])
                keyClick(data.own ? Qt.Key_Space : Qt.Key_Return)
            }
            tryVerify(function() { return fixture.read(url).indexOf(last) > 0 && !page.isModified }, 10000)
            var places = [fixture.read(url)]
            for (var n = 0; n < notices.count; ++n) {
                var told = String(notices.signalArguments[n][0])
                if (told.indexOf("已存入：") >= 0) places.push(fixture.readPath(told.substring(told.indexOf("已存入：") + 4)))
            }
            var found = function(part) { return places.some(function(text) { return text.indexOf(part) >= 0 }) }
            // In its own line a word's saved parts may stay before the other program's words, the rest following
            // the carried place at the line's end: whole once their words are taken out.
            var theirsOut = places[0]
            for (var o = 1, from = 0; o <= Math.round(8 / data.every); ++o) {
                from = theirsOut.indexOf(" 另" + o, from)
                if (from >= 0) theirsOut = theirsOut.slice(0, from) + theirsOut.slice(from + (" 另" + o).length)
                else from = 0
            }
            var split = function(word) { return theirsOut.indexOf(word) >= 0 }
            for (w = 0; w < words.length; ++w)
                verify(found(words[w]) || (data.own && split(words[w])), words[w] + " in " + JSON.stringify(places.map(function(t) { return t.slice(-120) })))
            return
        }
        page.document.gotoEnd()
        typeText("mine")
        var folder = "\"$(dirname \"$1\")\""
        function savedAsShown(ms) { tryVerify(function() { return fixture.read(url) === page.document.allText }, ms || 3000) }
        if (data.how === "touch" || data.how === "same") {
            // No change: no reload, no copy, the text and the save go on.
            verify(fixture.sh(data.how === "touch" ? "touch \"$1\"" : "cp -p \"$1\" \"$1.new\" && mv \"$1.new\" \"$1\"", url))
            wait(300)
            keyClick(Qt.Key_Return)
            savedAsShown()
            verify(page.document.allText.indexOf(fixture.book(20) + "mine\n") === 0)
            compare(noticeWith("其他程序修改"), "")
            return
        }
        if (data.how === "timeback") {
            verify(fixture.sh("cp -p \"$1\" \"$1.x\" && sed -i s/第1章/新1章/ \"$1.x\" && touch -r \"$1\" \"$1.x\" && cp -p \"$1.x\" \"$1\"", url))
            var theirs = fixture.read(url)
            // The writer's typing in a line the other program left alone stays in it.
            tryVerify(function() { return !page.loading && page.document.allText === theirs + "mine" }, 5000)
            verify(theirs.indexOf("新1章") === 0 && noticeWith("未保存的修改已存入：") !== "")
            return
        }
        if (data.how === "unreadable") {
            // Told once; nothing copied or written until it can be read.
            verify(fixture.sh("{ [ $(id -u) != 0 ] || chown -R nobody " + folder + "; } && chmod o+x \"$HOME\" \"$HOME/..\"", url) && fixture.asNobody(true))
            try {
                verify(fixture.sh("chmod 000 " + folder, url))
                for (var i = 0; i < 5; ++i) {
                    keyClick(Qt.Key_Return)
                    tryVerify(function() { return noticeWith("无法读取文件") !== "" }, 3000)
                    compare(notices.count, 1)
                }
            } finally {
                verify(fixture.sh("chmod 755 " + folder, url) && fixture.asNobody(false))
            }
            verify(fixture.read(url).indexOf("mine") < 0)
            keyClick(Qt.Key_Return)
            savedAsShown()
            return
        }
        if (data.how === "appending") {
            // Another program's 6 lines stay whole (indentation aside) in the file and the editor, each starting a
            // line (one glued to the writer's indented line ends with the words the writer typed on there); the
            // writer's words are in the file or in a copy named.
            findChild(page, "saveTimer").interval = 50
            verify(fixture.sh("for i in 1 2 3 4 5 6; do sleep 0.2; echo 另一个程序的第$i行 >>\"$1\"; done &", url))
            for (var k = 0; k < 8; ++k, wait(150)) { typeText("word" + k); keyClick(Qt.Key_Return) }
            tryVerify(function() { return fixture.read(url).indexOf("第6行\n") > 0 && !page.loading && !page.isModified }, 5000)
            savedAsShown(5000)
            var lines = fixture.read(url).replace(/^\u3000+/mg, "").split("\n")
            var starts = function(part) { return lines.some(function(line) { return line.indexOf(part) === 0 }) }
            for (var n = 1; n <= 6; ++n) verify(starts("另一个程序的第" + n + "行"), n + JSON.stringify(lines.slice(-20)))
            var copies = notices.signalArguments.map(function(told) { return String(told[0]) }).filter(function(told) { return told.indexOf("已存入：") >= 0 })
                                 .map(function(told) { return fixture.readPath(told.substring(told.indexOf("已存入：") + 4)) })
            for (k = 0; k < 8; ++k) verify([fixture.read(url)].concat(copies).some(function(text) { return text.indexOf("word" + k) >= 0 }), k)
            return
        }
        if (data.how === "remade") {
            // Ctrl+S says why it cannot write, then writes once it can.
            verify(fixture.removeFolderOf(url))
            tryCompare(page, "deleted", true, 3000)
            mainWindow.saveAll()
            verify(noticeWith("Cannot save: ") !== "")
            verify(fixture.sh("mkdir " + folder, url))
            mainWindow.saveAll()
            compare(fixture.read(url), page.document.allText)
            verify(fixture.read(url).indexOf("mine") > 0 && !page.deleted && noticeWith("Saved successfully") !== "")
            return
        }
        if (data.how === "save") {
            fixture.appendAfterNextWrite(url, outside)
            keyClick(Qt.Key_Return)
            reloadedAndTyped(page, "more")
            verify(page.document.allText.indexOf("mine\n") > 0)
            verify(fixture.read(url).indexOf("mine\n") > 0)
            return
        }
        if (data.how === "lock") {
            var before = fixture.read(url)
            verify(fixture.lockFile(url, true))
            try {
                if (data.asked)
                    mainWindow.saveAll()
                keyClick(Qt.Key_Return)
                tryVerify(function() { return noticeWith("未保存的修改已存入：") !== "" }, 3000)
                if (data.asked)
                    wait(500) // the timed save's failure is back
                compare(fixture.read(url), before)
            } finally {
                fixture.lockFile(url, false)
            }
            var failed = noticeWith("未保存的修改已存入：")
            verify(failed.indexOf("Cannot save: ") === 0, failed)
            // one notice, which names the chapter once
            compare(notices.count, 1)
            compare(failed.split("\u2066" + decodeURIComponent(String(url).replace(/^file:\/\//, "")) + "\u2069").length, 2, failed)
            var kept = failed.substring(failed.indexOf("：") + 1)
            verify(/^\u2066.*\u2069$/.test(kept), kept) // in front also inside right-to-left words
            kept = kept.slice(1, -1)
            verify(fixture.readPath(kept).indexOf("mine") > 0)
            compare(fixture.readHex("file://" + kept).indexOf(stray), 0)
            verify(page.isModified)
            return
        }
        verify(data.how === "move" ? fixture.moveFolderOf(url) : fixture.removeFolderOf(url))
        tryCompare(page, "deleted", true, 3000)
        var notice = noticeWith("未保存的修改已存入：")
        verify(notice !== "", "a notice naming the copy")
        var copy = notice.substring(notice.indexOf("未保存的修改已存入：") + 10)
        verify(fixture.readPath(copy).indexOf("mine") > 0, copy)
        verify(copy.indexOf("/.History/") > 0, copy)
        verify(tabs.tabTitle(page).indexOf(" (已删除)") > 0)
        // Enter and the save timer bring nothing back.
        findChild(page, "saveTimer").interval = 50
        typeText("x")
        keyClick(Qt.Key_Return)
        wait(200)
        compare(fixture.read(url), "")
    }

    // Keys that would edit a text still loading (the text area hidden, the
    // page holding the keyboard) tell that the file is still loading; none
    // of them reaches the text.
    function test_keysWhileLoadingAreTold() {
        var url = newFile("正文\n")
        verify(fixture.holdRead(url))
        notices.clear()
        mainWindow.openFile(url)
        var page = tabs.currentEditor
        tryVerify(function() { return findChild(page, "loadingKeys").activeFocus }, 3000)
        verify(page.loading && !page.textArea.visible)
        keyClick("a")
        compare(notices.count, 1)
        compare(String(notices.signalArguments[0][0]), "文件正在载入")
        // Told once in a while only (every key of a writer typing on would
        // tell it), and refused all the same.
        keyClick(Qt.Key_Return)
        keyClick(Qt.Key_Backspace)
        keyClick(Qt.Key_V, Qt.ControlModifier)
        keyClick("b")
        compare(notices.count, 1)
        fixture.releaseRead()
        tryVerify(function() { return page.textLoaded && !page.loading }, 5000)
        tryVerify(function() { return page.textArea.textEdit.activeFocus }, 3000)
        compare(page.document.allText, "正文\n")
        compare(fixture.read(url), "正文\n")
    }
}
