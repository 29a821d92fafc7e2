// The settings object: every key's default, write and single change signal,
// the setters with rules of their own, the fitted window rectangle, chapter
// patterns, daily sign-in, and the sensitive-word list and pattern.
#include "testenvironment.h"

#include "data/global.h"
#include "data/sensitivewords.h"
#include "data/settings.h"
#include "users/userdatas.h"
#include "users/users.h"
#include "TovaUi/function/function.h"
#include "TovaUi/function/message.h"
#include "filebytes.h"
#include "smalldisk.h"

#include <QApplication>
#include <QMetaProperty>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>

#include <memory>

namespace {
// One row of the key table that keys() walks: the Q_PROPERTY name, the INI key it is kept under,
// the value a file without that key reads as, a different value to set, and the text the file must
// then hold.
struct Row {
    // Passed to QMetaObject::indexOfProperty, so it must match the Q_PROPERTY name exactly.
    const char* property;
    const char* key;
    QVariant defaultValue;
    // Must differ from defaultValue, or keys() would see no change signal and fail its count of
    // one.
    QVariant newValue;
    QString stored;   // the INI text of newValue
};
} // namespace

// Qt Test class: QTest runs each private slot as one test, and a slot with the _data suffix feeds
// its rows to the slot of the same name, which reads them with QFETCH.
class TestSettings : public QObject
{
    Q_OBJECT

private:
    // A settings object over an empty INI file, or over the given keys.
    static std::unique_ptr<Settings> fresh(const QVariantMap& keys = QVariantMap())
    {
        // A default-constructed QSettings addresses the same store that the Settings object reads
        // and writes; every check through stored() and QSettings() below relies on that.
        QSettings s;
        // Wiping every key makes each test start from defaults; without it a value set by an
        // earlier row or test would leak into the next.
        s.clear();
        for (auto it = keys.cbegin(); it != keys.cend(); ++it)
            s.setValue(it.key(), it.value());
        // Flushed to disk before the reload, so the reload sees the keys just written.
        s.sync();
        // The global singleton is asked to reload only after the sync and before the Settings
        // object is built, so both start from the same freshly written keys.
        global::instance()->reloadSetting();
        return std::make_unique<Settings>();
    }

    // Reads through the in-process QSettings, which may answer from its cache; fromFile below
    // reads a disk copy instead.
    static QVariant stored(const QString& key) { return QSettings().value(key); }

    // The value as another process would read it from the INI file (a copy,
    // so that no in-process cache answers).
    static QVariant fromFile(const QString& key)
    {
        // Pushes pending writes to disk before the file is copied; without it the copy could lag
        // behind the last change.
        QSettings().sync();
        const QString copy = QDir::tempPath() + QStringLiteral("/settings-copy.ini");
        // QFile::copy does not overwrite an existing target, so a copy left by an earlier call is
        // removed first.
        QFile::remove(copy);
        // When the file cannot be copied, for example because it does not exist, the result is an
        // invalid QVariant, whose string form is empty; privateLinkMadeAgain compares against
        // exactly that.
        if (!QFile::copy(global::settingsFileName(), copy))
            return QVariant();
        // Opened by explicit path and INI format, so this object shares no cache with the default
        // QSettings.
        QSettings other(copy, QSettings::IniFormat);
        return other.value(key);
    }

    // The documents folder is looked up at run time because fileDialogPath defaults to it and the
    // folder differs between machines.
    static QList<Row> rows()
    {
        const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        // Stored texts are what the INI file holds, not always the value's own text: booleans are
        // kept as "true" or "false", but isPageStyle false is kept as "0", and whole doubles such
        // as 2.0 are kept as "2".
        return {
            { "keysName", "App/keysName", "default", "xhw", "xhw" },
            { "isShowPointsMessage", "Message/isShowPointsMessage", true, false, "false" },
            { "isThroughing", "Through/isThroughing", false, true, "true" },
            { "throughType", "Through/throughType", "", "words", "words" },
            { "throughNumber", "Through/throughNumber", 0, 3, "3" },
            { "throughRoomId", "Through/roomId", 0, 42, "42" },
            { "isShowStatusWord", "Chapter/ShowStatusWord", true, false, "false" },
            { "isShowCursorWord", "Chapter/ShowCursorWord", true, false, "false" },
            { "isAutoAddChapterName", "Chapter/AutoAddChapterName", false, true, "true" },
            { "isFirstLogin", "Setting/isFirstLogin", true, false, "false" },
            { "isWordCountChart", "WordCount/Chart", false, true, "true" },
            { "isWordCountWordResult", "WordCount/WordResult", false, true, "true" },
            { "isMakeupFirstLineIndentation", "makeup/firstLineIndentation", true, false, "false" },
            { "isMakeupParagraphSpacing", "makeup/paragraphSpacing", true, false, "false" },
            { "isMakeupAppendEmptyLineAtEnd", "makeup/appendEmptyLineAtEnd", true, false, "false" },
            { "isMakeupRemoveEmptyLines", "makeup/removeEmptyLines", true, false, "false" },
            { "isMakeupSpacesAtFront", "makeup/spacesAtFront", true, false, "false" },
            { "isMakeupRemoveSpaces", "makeup/removeSpaces", false, true, "true" },
            { "isTypewriter", "Typewriter/Typewriter", false, true, "true" },
            { "typewriterFocusedText", "Typewriter/FocusedText", 2, 1, "1" },
            { "typewriterFixedRolling", "Typewriter/FixedRolling", 4, 0, "0" },
            { "isTypewriterMarkCurrentLine", "Typewriter/markCurrentLine", true, false, "false" },
            { "isPageStyle", "Edit/WidthModel", true, false, "0" },
            { "pageWidth", "Edit/WidthPixel", 600, 700, "700" },
            { "pageWidthChineseCharacters", "Edit/WidthChineseCharacters", 30, 35, "35" },
            { "pageWidthType", "Edit/WidthType", 0, 1, "1" },
            { "pageSideMargin", "Edit/SideMargin", 40, 20, "20" },
            { "pageLineSpacing", "Edit/LineSpacing", 0.2, 0.75, "0.75" },
            { "pageParagraphSpacing", "Edit/ParagraphSpacing", 0.5, 1.25, "1.25" },
            { "pageTextIndent", "Edit/TextIndent", 0.0, 2.0, "2" },
            { "cursorLine", "Edit/CursorLine", 0, 12, "12" },
            { "cursorPosition", "Edit/CursorPostion", 0, 99, "99" },
            { "soundOpen", "sound/open", false, true, "true" },
            { "roomName", "Server/roomKey", "", "room-1", "room-1" },
            { "currentFile", "Save/CurrentFile", "", "/books/第1章.txt", "/books/第1章.txt" },
            { "layoutLefttoRight", "Layout/LeftToRight", true, false, "false" },
            { "autochapterIsMin", "Layout/minAutochapter", false, true, "true" },
            { "wordcountIsMin", "Layout/minWordCount", false, true, "true" },
            { "rankingIsMin", "Layout/minRanking", false, true, "true" },
            { "isHideToolBar", "ToolBar/isHideToolBar", false, true, "true" },
            { "minimalistModel", "App/minimalistModel", false, true, "true" },
            // the default 920 x 600 shrunk to the 800 x 600 test screen
            { "mainWidth", "Window/width", 800, 700, "700" },
            { "mainHeight", "Window/hight", 600, 500, "500" },
            { "mainX", "Window/x", 0, 10, "10" },
            { "mainY", "Window/y", 0, 30, "30" },
            { "mainVisibility", "Window/visibility", 2, 5, "5" },
            { "mainIsFullScreen", "Window/isFullScreen", false, true, "true" },
            { "useLoginPassword", "LoginPassword/Check", false, true, "true" },
            { "loginPassword", "LoginPassword/password", "", "甲乙", "甲乙" },
            { "useTouchId", "LoginPassword/touchid", false, true, "true" },
            { "currentFunction", "HomeWidget/Current", "files", "notes", "notes" },
            { "searchMode", "Find/SearchMode", 0, 2, "2" },
            { "matchCaseSensitive", "Find/MatchCaseSensitive", false, true, "true" },
            { "editFontName", "Edit/Font", QApplication::font("QMenu").family(), "Serif", "Serif" },
            { "editFontSize", "Edit/FontSize", 12.0, 14.5, "14.5" },
            { "editFontColor", "Edit/FontColor", "black", "#333333", "#333333" },
            { "wordCountFontSize", "WordCount/FontSize", 12.0, 16.0, "16" },
            { "historyTime", "File/HistoryTime", 10, 5, "5" },
            { "subtleType", "Subtle/Type", 0, 2, "2" },
            { "subtleLevel", "Subtle/Level", 0, 2, "2" },
            { "subtleAutoMark", "Subtle/AutoMark", true, false, "false" },
            { "royalties", "Count/Royalty", 0, 30, "30" },
            { "editGlobalCenter", "Edit/GlobalCenter", false, true, "true" },
            { "TitleColorSame", "Edit/TitleColorSame", true, false, "false" },
            { "TitleMultiple", "Edit/TitleMultiple", 1.5, 2.0, "2" },
            { "TitleColor", "Edit/TitleColor", "black", "red", "red" },
            { "useCloud", "Cloud/UseCloud", true, false, "false" },
            { "cloudOnQuit", "Cloud/CloudOnQuit", false, true, "true" },
            { "miniTipsX", "miniTips/x", -1, 100, "100" },
            { "miniTipsY", "miniTips/y", -1, 200, "200" },
            { "fileDialogPath", "fileDialog/path", docs, "/somewhere", "/somewhere" },
            { "isShowNotesList", "Notes/ShowNotesList", true, false, "false" },
        };
    }

private slots:
    // The offscreen screen is 800 x 600: a 920-pixel window is centred at
    // x -60, y 0 (the table's mainX and mainY).
    void initTestCase() { QCOMPARE(QGuiApplication::screens().first()->geometry(), QRect(0, 0, 800, 600)); }

    // Each row is named after its property, so a failure report names the property at once.
    void keys_data()
    {
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("defaultValue");
        QTest::addColumn<QVariant>("newValue");
        QTest::addColumn<QString>("storedText");
        for (const Row& row : rows())
            QTest::newRow(row.property) << row.property << row.key << row.defaultValue << row.newValue << row.stored;
    }

    // Drives one row through the property's meta-object rather than a named getter and setter, so
    // every key goes through the same checks: default, one notify per change, in-memory and
    // on-disk text, no write on a repeated value, and reading back by a new object.
    void keys()
    {
        QFETCH(QString, property);
        QFETCH(QString, key);
        QFETCH(QVariant, defaultValue);
        QFETCH(QVariant, newValue);
        QFETCH(QString, storedText);

        auto settings = fresh();
        const QMetaObject* meta = settings->metaObject();
        // indexOfProperty takes a Latin-1 name and returns -1 when no Q_PROPERTY of that name
        // exists.
        const int index = meta->indexOfProperty(property.toLatin1().constData());
        QVERIFY2(index >= 0, "no such property");
        const QMetaProperty prop = meta->property(index);
        // Without a notify signal the spy below could not be attached to the property's change.
        QVERIFY(prop.hasNotifySignal());

        // A fresh file gives the default and the constructor writes nothing.
        QCOMPARE(settings->property(prop.name()), defaultValue);
        // Reading the default must not put the key into the file; only a change writes.
        QVERIFY(!QSettings().contains(key));

        QSignalSpy spy(settings.get(), prop.notifySignal());
        // QObject::setProperty returns false when the property is missing or the value cannot be
        // converted, so this also checks that the QVariant's type is accepted.
        QVERIFY(settings->setProperty(prop.name(), newValue));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(settings->property(prop.name()), newValue);
        // stored() checks the in-process view, fromFile() that the same text reached the disk.
        QCOMPARE(stored(key).toString(), storedText);
        QCOMPARE(fromFile(key).toString(), storedText);

        // The same value again writes nothing and emits nothing.
        QSettings().remove(key);
        QVERIFY(settings->setProperty(prop.name(), newValue));
        QCOMPARE(spy.count(), 1);
        QVERIFY(!QSettings().contains(key));

        // A new object reads the stored value back (with a window that fits
        // the 800-pixel screen, so the stored size is kept).
        QSettings().setValue(key, storedText);
        // Only the height row needs the extra key: the height is fitted together with the width,
        // and a 700 by 500 window fits the 800 by 600 screen, so 500 is kept.
        if (key == QLatin1String("Window/hight"))
            QSettings().setValue(QStringLiteral("Window/width"), 700);
        // Built without fresh(), so the store keeps the value just written and the constructor
        // reads it.
        Settings again;
        QCOMPARE(again.property(prop.name()), newValue);
    }

    // A temporary-folder cleaner removes or replaces the private link
    // through which the run writes the settings file (or its whole folder):
    // the next change still reaches the file. Where the link cannot be made
    // again, the change is told as not saved and the next one reaches the file.
    void privateLinkMadeAgain_data()
    {
        // Names the damage done to the link before the change; each row is one kind.
        QTest::addColumn<QString>("done");
        QTest::newRow("link removed") << "removed";
        QTest::newRow("folder removed") << "folder";
        QTest::newRow("link replaced by a file") << "file";
        QTest::newRow("link led elsewhere") << "elsewhere";
        QTest::newRow("link removed, its folder read-only") << "read-only";
    }
    void privateLinkMadeAgain()
    {
        QFETCH(QString, done);
        auto settings = fresh();
        // Collects every message shown through the shared message object, so the read-only row can
        // check its notice.
        QSignalSpy notices(function::instance()->getMessage(), &Message::showMessage);
        // The run is expected to have made exactly one private temporary folder whose name starts
        // with penlark-settings-.
        const QStringList made = QDir(QDir::tempPath()).entryList({ QStringLiteral("penlark-settings-*") }, QDir::Dirs);
        QCOMPARE(made.size(), 1);
        const QString folder = QDir::tempPath() + QLatin1Char('/') + made.first() + QStringLiteral("/Unknown Organization");
        const QString link = folder + QStringLiteral("/Penlark.ini");
        // Before any damage the settings file path is a symbolic link; the last check requires the
        // same after the change.
        QVERIFY(QFileInfo(link).isSymLink());
        // For "folder" the parent of folder, the whole private temporary folder, is removed; every
        // other row removes just the link.
        QVERIFY(done == QLatin1String("folder") ? QDir(QFileInfo(folder).absolutePath()).removeRecursively() : QFile::remove(link));
        if (done == QLatin1String("file"))
            QVERIFY(putFileBytes(link, "[Edit]\nFontSize=99\n"));
        const QString other = QDir::tempPath() + QStringLiteral("/other.ini");
        if (done == QLatin1String("elsewhere"))
            QVERIFY(putFileBytes(other, "") && QFile::link(other, link));
        // Only the read-only row holds a ReadOnlyFolder over the settings folder; it lives until
        // the reset below.
        std::unique_ptr<ReadOnlyFolder> readOnly(done == QLatin1String("read-only") ? new ReadOnlyFolder(folder) : nullptr);
        // The row fails, not skips, when the folder could not be made read-only.
        QVERIFY2(!readOnly || readOnly->isActive(), "the test needs to mount (run as root)");
        // The change under test; every row expects it, or for the read-only row the retry after
        // that state ends, to reach the file.
        QVERIFY(settings->setProperty("editFontSize", 16.5));
        if (readOnly) {
            // QTRY_COMPARE keeps processing events until the count matches or it times out, so a
            // notice sent later through the event loop is still caught.
            QTRY_COMPARE(notices.count(), 1);
            const QString notice = notices.first().first().toString();
            // The notice must start with a fixed prefix and then the settings file name wrapped in
            // U+2066 and U+2069, the Unicode isolate marks that keep a path's direction apart from
            // the surrounding text.
            QVERIFY2(notice.startsWith(QStringLiteral("无法保存设置：") + QChar(0x2066) + global::settingsFileName() + QChar(0x2069)), qPrintable(notice));
            // Nothing reached the disk: either no file exists or it lacks the key, and both read
            // as an invalid QVariant.
            QCOMPARE(fromFile(QStringLiteral("Edit/FontSize")), QVariant());
            // Ending the read-only state before the second change shows the failure does not block
            // later writes: 17.5 must arrive.
            readOnly.reset();
            QVERIFY(settings->setProperty("editFontSize", 17.5));
        }
        // The read-only row ends with 17.5 on disk, every other row with the first change, 16.5.
        QCOMPARE(fromFile(QStringLiteral("Edit/FontSize")).toString(), done == QLatin1String("read-only") ? "17.5" : "16.5");
        QVERIFY(QFileInfo(link).isSymLink());
    }

    // These three values live only in memory: setting them must leave the store's key list exactly
    // as it was.
    void memoryOnlyProperties()
    {
        auto settings = fresh();
        const QStringList before = QSettings().allKeys();
        for (const char* name : { "lumoModel", "addEmptyLineAtEndByEnter" }) {
            // Both start false on a fresh store.
            QCOMPARE(settings->property(name), QVariant(false));
            QVERIFY(settings->setProperty(name, true));
            QCOMPARE(settings->property(name), QVariant(true));
        }
        QSignalSpy spy(settings.get(), &Settings::tmpMainXChanged);
        settings->setTmpMainX(5);
        // Repeating an equal value emits nothing, leaving the count at one.
        settings->setTmpMainX(5);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(QSettings().allKeys(), before);
    }

    // Checks that editFont, the combined font, follows both the size and the name, and the order
    // in which the two change signals arrive.
    void fontSizeAndName()
    {
        auto settings = fresh();
        QStringList order;
        connect(settings.get(), &Settings::editFontChanged, this, [&] { order << "font"; });
        connect(settings.get(), &Settings::editFontSizeChanged, this, [&] { order << "size"; });
        // 12 is the default size, so nothing is emitted and nothing written.
        settings->setEditFontSize(12);
        QVERIFY(order.isEmpty());
        QVERIFY(!QSettings().contains(QStringLiteral("Edit/FontSize")));
        settings->setEditFontSize(14);
        // editFontChanged comes before editFontSizeChanged, so a listener to the size signal
        // already finds the new font.
        QCOMPARE(order, QStringList({ "font", "size" }));
        QCOMPARE(settings->editFont().pointSizeF(), 14.0);

        // An empty name falls back to the QMenu font family, which is also the default, so nothing
        // is written.
        settings->setEditFontName(QString());
        QCOMPARE(settings->editFontName(), QApplication::font("QMenu").family());
        QVERIFY(!QSettings().contains(QStringLiteral("Edit/Font")));
        settings->setEditFontName(QStringLiteral("Serif"));
        QCOMPARE(settings->editFont().family(), QStringLiteral("Serif"));
        // Changing the name keeps the size set before.
        QCOMPARE(settings->editFont().pointSizeF(), 14.0);
    }

    // Setters that refuse, clamp or compare with a tolerance rather than taking any value as
    // given.
    void setterRules()
    {
        auto settings = fresh();
        QSignalSpy visibility(settings.get(), &Settings::mainvisibilityChanged);
        // 3 and 0 are both refused: the value stays 2, no signal, no write. By contrast 1, 4 and 5
        // are taken, as visibilitySetterRefusesNonValues and outOfRangeReadsAsDefault show.
        settings->setMainvisibility(3);
        settings->setMainvisibility(0);
        QCOMPARE(settings->mainVisibility(), 2);
        QCOMPARE(visibility.count(), 0);
        QVERIFY(!QSettings().contains(QStringLiteral("Window/visibility")));

        settings->setRoyalties(5);
        // A negative royalty is clamped to 0 and that 0 is written, replacing the 5.
        settings->setRoyalties(-5);
        QCOMPARE(settings->royalties(), 0);
        QCOMPARE(stored(QStringLiteral("Count/Royalty")).toInt(), 0);

        QSignalSpy spacing(settings.get(), &Settings::pageLineSpacingChanged);
        // 0.2 is the default; a value off by 1e-14 counts as equal, so neither call emits.
        settings->setPageLineSpacing(0.2);
        settings->setPageLineSpacing(0.20000000000001);
        QCOMPARE(spacing.count(), 0);
        QVERIFY(Settings::fuzzyEqual(0.2, 0.20000000000001));
        // The tolerance is not absolute near zero: 1e-300 differs from 0, while 0 equals 0.
        QVERIFY(!Settings::fuzzyEqual(0.0, 1e-300));
        QVERIFY(Settings::fuzzyEqual(0.0, 0.0));

        // Font size and title multiple compare exactly.
        QSignalSpy multiple(settings.get(), &Settings::TitleMultipleChanged);
        // The next double above 1.5 already differs, so the title multiple emits where line
        // spacing would not.
        settings->setTitleMultiple(1.5000000000000002);
        QCOMPARE(multiple.count(), 1);
    }

    // Minimalist mode forces the left-to-right layout and hides the toolbar; leaving it shows the
    // toolbar again but leaves the layout as it is.
    void minimalistModel()
    {
        auto settings = fresh();
        settings->setLayoutLefttoRight(false);
        settings->setMinimalistModel(true);
        QVERIFY(settings->layoutLefttoRight());
        QVERIFY(settings->isHideToolBar());
        settings->setMinimalistModel(false);
        QVERIFY(!settings->isHideToolBar());
        QVERIFY(settings->layoutLefttoRight());

        // At start-up the minimalist layout forces the fixed layout in memory.
        auto again = fresh({ { "App/minimalistModel", true }, { "Layout/LeftToRight", false } });
        QVERIFY(again->layoutLefttoRight());
        QCOMPARE(stored(QStringLiteral("Layout/LeftToRight")).toBool(), false);
    }

    // Language names and codes map to a lang key; a name not listed and the empty string both give
    // "en".
    void language_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("langKey");
        QTest::newRow("Deutsch") << "Deutsch" << "de";
        QTest::newRow("中文简体") << "中文简体" << "zh_CN";
        QTest::newRow("عربي") << "عربي" << "ar";
        QTest::newRow("zh_tw") << "zh_tw" << "zh_TW";
        QTest::newRow("zh_cn") << "zh_cn" << "zh_CN";
        QTest::newRow("unknown") << "Klingon" << "en";
        QTest::newRow("empty") << "" << "en";
    }
    void language()
    {
        QFETCH(QString, language);
        QFETCH(QString, langKey);
        // The store starts at another language, so every row, the empty one included, is a change
        // and emits once.
        auto settings = fresh({ { "language/language", "Français" } });
        QCOMPARE(settings->langKey(), QStringLiteral("fr"));
        QSignalSpy spy(settings.get(), &Settings::languageChanged);
        settings->setLanguage(language);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(settings->langKey(), langKey);
        // The stored value is the text as given, not the key: "zh_tw" is kept as "zh_tw" while
        // langKey reads "zh_TW".
        QCOMPARE(stored(QStringLiteral("language/language")).toString(), language);
    }

    // At start-up stored codes are normalised in language() as well as in langKey(), unlike
    // setLanguage, which keeps the text as given.
    void languageCodesAtStartUp()
    {
        auto tw = fresh({ { "language/language", "zh_tw" } });
        QCOMPARE(tw->language(), QStringLiteral("zh_TW"));
        QCOMPARE(tw->langKey(), QStringLiteral("zh_TW"));
        // "zn_cn" as stored also reads as zh_CN.
        auto cn = fresh({ { "language/language", "zn_cn" } });
        QCOMPARE(cn->language(), QStringLiteral("zh_CN"));
        QCOMPARE(cn->langKey(), QStringLiteral("zh_CN"));
    }

    // Value forms other than those the setters write: the text "true" reads as page style, and 0
    // further down as not.
    void storedForms()
    {
        auto settings = fresh({ { "Edit/WidthModel", "true" },
                                { "Edit/TextIndent", "1.5" },
                                { "Window/visibility", 3 },
                                { "fileDialog/path", "file:///no/such/folder" } });
        QVERIFY(settings->isPageStyle());
        // 1.5 is not an accepted indent and reads as the default 0, while 2.0 from the key table
        // is accepted.
        QCOMPARE(settings->pageTextIndent(), 0.0);
        QCOMPARE(settings->mainVisibility(), 2);
        // A file URL to a folder that does not exist falls back to the documents folder, and here,
        // unlike the out-of-range numbers, the stored key is emptied.
        QCOMPARE(settings->fileDialogPath(), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
        QCOMPARE(stored(QStringLiteral("fileDialog/path")).toString(), QString());

        // A file URL to an existing folder, the home folder, is kept in its URL form.
        auto other = fresh({ { "Edit/WidthModel", 0 }, { "fileDialog/path", QUrl::fromLocalFile(QDir::homePath()).toString() } });
        QVERIFY(!other->isPageStyle());
        QCOMPARE(other->fileDialogPath(), QUrl::fromLocalFile(QDir::homePath()).toString());
    }

    // Numbers in the file that the program cannot work with (a damaged or
    // hand-edited file) read as their defaults; the edges of each range
    // still read as stored.
    void outOfRangeReadsAsDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        // Helper that adds one row; the key and property are passed as Latin-1 text.
        auto row = [](const char* name, const char* key, const QVariant& stored, const char* property, const QVariant& expected) {
            QTest::newRow(name) << QString::fromLatin1(key) << stored << QString::fromLatin1(property) << expected;
        };
        // Visibility: 77, -1 and text fall back to 2, while 1 and 5 are kept.
        row("visibility 77", "Window/visibility", 77, "mainVisibility", 2);
        row("visibility -1", "Window/visibility", -1, "mainVisibility", 2);
        row("visibility text", "Window/visibility", "full", "mainVisibility", 2);
        row("visibility 5 kept", "Window/visibility", 5, "mainVisibility", 5);
        row("visibility 1 kept", "Window/visibility", 1, "mainVisibility", 1);
        row("rolling 5", "Typewriter/FixedRolling", 5, "typewriterFixedRolling", 4);
        row("focus -1", "Typewriter/FocusedText", -1, "typewriterFocusedText", 2);
        // Page width edges: 0 and 199 fall back to 600, 1200 is kept, and 2000000000 is refused
        // too.
        row("page width 0", "Edit/WidthPixel", 0, "pageWidth", 600);
        row("page width 199", "Edit/WidthPixel", 199, "pageWidth", 600);
        row("page width 1200 kept", "Edit/WidthPixel", 1200, "pageWidth", 1200);
        row("page width huge", "Edit/WidthPixel", 2000000000, "pageWidth", 600);
        row("characters 9", "Edit/WidthChineseCharacters", 9, "pageWidthChineseCharacters", 30);
        row("width type 2", "Edit/WidthType", 2, "pageWidthType", 0);
        row("margin -1", "Edit/SideMargin", -1, "pageSideMargin", 40);
        // Line spacing 3 is kept but 50 is not; the text "nan" also gives the default.
        row("line spacing 50", "Edit/LineSpacing", 50, "pageLineSpacing", 0.2);
        row("line spacing nan", "Edit/LineSpacing", "nan", "pageLineSpacing", 0.2);
        row("line spacing 3 kept", "Edit/LineSpacing", 3, "pageLineSpacing", 3.0);
        row("paragraph spacing -0.5", "Edit/ParagraphSpacing", -0.5, "pageParagraphSpacing", 0.5);
        row("indent 99", "Edit/TextIndent", 99, "pageTextIndent", 0.0);
        row("cursor line -3", "Edit/CursorLine", -3, "cursorLine", 0);
        row("cursor -1", "Edit/CursorPostion", -1, "cursorPosition", 0);
        row("search mode 3", "Find/SearchMode", 3, "searchMode", 0);
        row("font size 0", "Edit/FontSize", 0, "editFontSize", 12.0);
        // "inf" as text is refused like 0.
        row("font size inf", "Edit/FontSize", "inf", "editFontSize", 12.0);
        row("count font size 500", "WordCount/FontSize", 500, "wordCountFontSize", 12.0);
        // The snapshot interval must be positive: 0 and -5 both give 10 minutes.
        row("snapshot every 0 minutes", "File/HistoryTime", 0, "historyTime", 10);
        row("snapshot every -5 minutes", "File/HistoryTime", -5, "historyTime", 10);
        row("royalty -5", "Count/Royalty", -5, "royalties", 0);
        row("title multiple 10", "Edit/TitleMultiple", 10, "TitleMultiple", 1.5);
        // -20 falls back to 800, the default width shrunk to the 800-pixel test screen rather than
        // 920.
        row("window width -20", "Window/width", -20, "mainWidth", 800);
    }

    void outOfRangeReadsAsDefault()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        auto settings = fresh({ { key, stored } });
        const QVariant value = settings->property(property.toLatin1().constData());
        // Compared as text so that 3 and 3.0, or an int and a double, count the same.
        QCOMPARE(value.toString(), expected.toString());
        // What the file holds is left to the user's next change.
        QCOMPARE(QSettings().value(key).toString(), stored.toString());
    }

    void visibilitySetterRefusesNonValues()
    {
        auto settings = fresh();
        QSignalSpy visibility(settings.get(), &Settings::mainvisibilityChanged);
        // 77 and -1 are refused without signal or write; 4 is taken.
        settings->setMainvisibility(77);
        settings->setMainvisibility(-1);
        QCOMPARE(visibility.count(), 0);
        QVERIFY(!QSettings().contains(QStringLiteral("Window/visibility")));
        settings->setMainvisibility(4);
        QCOMPARE(settings->mainVisibility(), 4);
    }

    // Pure checks of fitWindowRect, which takes the screen rectangles as a list, so any layout can
    // be tried without real screens.
    void windowRect_data()
    {
        QTest::addColumn<QList<QRect>>("screens");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<QVariant>("x");
        QTest::addColumn<QVariant>("y");
        QTest::addColumn<QRect>("rect");
        const QList<QRect> hd { QRect(0, 0, 1920, 1080) };
        const QList<QRect> two { QRect(0, 0, 1920, 1080), QRect(1920, 0, 1280, 1024) };
        // Centred on 1920 by 1080: x = (1920 - 920) / 2 = 500, y = (1080 - 600) / 2 = 240.
        QTest::newRow("centred") << hd << 920 << 600 << QVariant() << QVariant() << QRect(500, 240, 920, 600);
        // A stored size larger than the screen is replaced by the default 920 by 600, while the
        // stored position 10, 20 is kept.
        QTest::newRow("too wide") << hd << 2000 << 700 << QVariant(10) << QVariant(20) << QRect(10, 20, 920, 600);
        // Too high also resets both sides to the default and, with no position, centres it.
        QTest::newRow("too high") << hd << 800 << 1200 << QVariant() << QVariant() << QRect(500, 240, 920, 600);
        QTest::newRow("x -400 stays") << hd << 920 << 600 << QVariant(-400) << QVariant(100) << QRect(-400, 100, 920, 600);
        QTest::newRow("x -612 stays") << hd << 920 << 600 << QVariant(-612) << QVariant(100) << QRect(-612, 100, 920, 600);
        // At x -612, 308 of 920 pixels remain on screen and the window stays; at -613 only x is
        // re-centred to 500 and y 100 is kept.
        QTest::newRow("x -613 centred") << hd << 920 << 600 << QVariant(-613) << QVariant(100) << QRect(500, 100, 920, 600);
        // y 14 is re-centred to 240 while 15 stays; x is untouched in both.
        QTest::newRow("y 14 centred") << hd << 920 << 600 << QVariant(0) << QVariant(14) << QRect(0, 240, 920, 600);
        QTest::newRow("y 15 stays") << hd << 920 << 600 << QVariant(0) << QVariant(15) << QRect(0, 15, 920, 600);
        QTest::newRow("right edge stays") << hd << 920 << 600 << QVariant(1614) << QVariant(100) << QRect(1614, 100, 920, 600);
        // At x 1614, 306 pixels remain left of the screen's right edge and the window stays; at
        // 1615 x is re-centred.
        QTest::newRow("past right edge") << hd << 920 << 600 << QVariant(1615) << QVariant(100) << QRect(500, 100, 920, 600);
        // At y 881 only 199 pixels remain above the bottom edge, so y is re-centred and x kept.
        QTest::newRow("past bottom edge") << hd << 920 << 600 << QVariant(100) << QVariant(881) << QRect(100, 240, 920, 600);
        // x 2500 lies on the second screen, which spans x 1920 to 3200, so the position is kept.
        QTest::newRow("second screen") << two << 920 << 600 << QVariant(2500) << QVariant(100) << QRect(2500, 100, 920, 600);
        // A 640 by 400 logical screen is smaller than the default size; with no stored size the
        // window takes the whole screen.
        QTest::newRow("200 % on 1280 x 800") << QList<QRect> { QRect(0, 0, 640, 400) } << 0 << 0 << QVariant() << QVariant() << QRect(0, 0, 640, 400);
        // 1000 by 500 is wider than 853, so the window again takes the whole screen.
        QTest::newRow("150 % on 1280 x 800, too wide") << QList<QRect> { QRect(0, 0, 853, 533) } << 1000 << 500 << QVariant() << QVariant() << QRect(0, 0, 853, 533);
        // With no screen there is nothing to fit against: the stored position and size are kept.
        QTest::newRow("no screen") << QList<QRect>() << 920 << 600 << QVariant(7) << QVariant(8) << QRect(7, 8, 920, 600);
        // Below the window's minimum (300 x 200): raised to it; no size at
        // all: the default one.
        QTest::newRow("too narrow") << hd << 299 << 600 << QVariant() << QVariant() << QRect(810, 240, 300, 600);
        // A negative height counts as no size and gives the default 920 by 600, centred.
        QTest::newRow("negative height") << hd << 800 << -5 << QVariant() << QVariant() << QRect(500, 240, 920, 600);
        // The stored position 40, 40 is kept while the size is raised.
        QTest::newRow("200 x 100") << hd << 200 << 100 << QVariant(40) << QVariant(40) << QRect(40, 40, 300, 200);
        QTest::newRow("smallest kept") << hd << 300 << 200 << QVariant(40) << QVariant(40) << QRect(40, 40, 300, 200);
        QTest::newRow("no screen, zero size") << QList<QRect>() << 0 << 0 << QVariant(7) << QVariant(8) << QRect(7, 8, 920, 600);
        // Without a screen the minimum still applies: 100 by 50 becomes 300 by 200.
        QTest::newRow("no screen, 100 x 50") << QList<QRect>() << 100 << 50 << QVariant(7) << QVariant(8) << QRect(7, 8, 300, 200);
    }
    void windowRect()
    {
        QFETCH(QList<QRect>, screens);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(QVariant, x);
        QFETCH(QVariant, y);
        QFETCH(QRect, rect);
        // Static, so no Settings object or real screen is involved.
        QCOMPARE(Settings::fitWindowRect(screens, width, height, x, y), rect);
    }

    // At start-up the stored rectangle is fitted in memory: y 14 is below the 15 that windowRect
    // keeps, so it becomes (600 - 500) / 2 = 50 on the 800 by 600 screen, while x 20 and the size
    // are kept.
    void windowRectAtStartUp()
    {
        auto settings = fresh({ { "Window/width", 700 }, { "Window/hight", 500 }, { "Window/x", 20 }, { "Window/y", 14 } });
        QCOMPARE(QRect(settings->mainX(), settings->mainY(), settings->mainWidth(), settings->mainHeight()),
                 QRect(20, 50, 700, 500));
        // The tmp copies start from the same fitted rectangle.
        QCOMPARE(QRect(settings->tmpMainX(), settings->tmpMainY(), settings->tmpMainWidth(), settings->tmpMainHeight()),
                 QRect(20, 50, 700, 500));
        // The file still holds 14; fitting at start-up does not write.
        QCOMPARE(stored(QStringLiteral("Window/y")).toInt(), 14);
    }

    // Chapter patterns: the text form has one pattern per line, each ended by a newline, while the
    // file keeps them each ended by a semicolon.
    void chapterKeys()
    {
        auto settings = fresh();
        QCOMPARE(settings->autoChapterKeysList(), global::defaultChapterKeys());
        // 13 newlines in the text form, one after each default pattern.
        QCOMPARE(settings->autoChapterKeys().count(QLatin1Char('\n')), 13);

        QSignalSpy own(settings.get(), &Settings::autoChapterKeysChanged);
        QSignalSpy mirrored(global::instance(), &global::autoChapterKeysChanged);
        settings->setAutoChapterKeys(QStringLiteral("第*章\nChapter"));
        // Each pattern in the file is followed by ';', the last one included.
        QCOMPARE(stored(QStringLiteral("Chapter/AutoChapterKeys")).toString(), QStringLiteral("第*章;Chapter;"));
        QCOMPARE(settings->autoChapterKeysList(), QStringList({ "第*章", "Chapter" }));
        QCOMPARE(own.count(), 1);
        // The global singleton's own signal fires too, once per change.
        QCOMPARE(mirrored.count(), 1);

        // A blank line does not put an empty pattern among the others.
        settings->setAutoChapterKeys(QStringLiteral("第*卷\n\n  \n第*章\n"));
        QCOMPARE(stored(QStringLiteral("Chapter/AutoChapterKeys")).toString(), QStringLiteral("第*卷;第*章;"));
        QCOMPARE(settings->autoChapterKeysList(), QStringList({ "第*卷", "第*章" }));

        // A new object turns the stored "第*卷;第*章;" back into one line per pattern.
        Settings again;
        QCOMPARE(again.autoChapterKeys(), QStringLiteral("第*卷\n第*章\n"));
    }

    // The daily sign-in flag is worked out from the stored time on each call: changing the store
    // by hand changes the getter's answer with no signal.
    void dailySignIn()
    {
        auto settings = fresh();
        // With no stored time the flag reads true.
        QVERIFY(settings->isDailyLogined());
        QSignalSpy spy(settings.get(), &Settings::isDailyLoginedChanged);
        // Setting false emits but stores no time.
        settings->setIsDailyLogined(false);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!QSettings().contains(QStringLiteral("Setting/dailyLoginTime")));
        // Setting true emits, and the getter then reads false until the stored time is moved one
        // day back.
        settings->setIsDailyLogined(true);
        QCOMPARE(spy.count(), 2);
        QVERIFY(!settings->isDailyLogined());
        // Written straight into the store, bypassing the setter.
        QSettings().setValue(QStringLiteral("Setting/dailyLoginTime"),
                             QDateTime::currentDateTime().addDays(-1).toSecsSinceEpoch());
        QVERIFY(settings->isDailyLogined());
    }

    // Room passwords are kept per signed-in account under RoomPasswordOf/<login>/<room>; cursor
    // saving writes the file without touching the property.
    void roomPasswordsAndCursor()
    {
        auto settings = fresh();
        const QString digest = QStringLiteral("e10adc3949ba59abbe56e057f20f883e");
        // A room password is the signed-in account's: none is kept or read
        // with nobody signed in, nor one kept for the whole computer by an
        // earlier version, nor another account's.
        UserDatas* user = Users::instance()->getUserData();
        // A value under the account-less key RoomPassword/r1 is put in place, to show it is never
        // read.
        QSettings().setValue(QStringLiteral("RoomPassword/r1"), digest);
        // With nobody signed in the setter keeps nothing and the getter returns empty.
        settings->setRoomPassword(QStringLiteral("r1"), digest);
        QCOMPARE(settings->roomPassword(QStringLiteral("r1")), QString());
        user->setLogin(QStringLiteral("ann"));
        user->setLogined(true);
        // Signed in as ann, the account-less value is still ignored.
        QCOMPARE(settings->roomPassword(QStringLiteral("r1")), QString());
        settings->setRoomPassword(QStringLiteral("r1"), digest);
        QCOMPARE(settings->roomPassword(QStringLiteral("r1")), digest);
        QCOMPARE(stored(QStringLiteral("RoomPasswordOf/ann/r1")).toString(), digest);
        user->setLogin(QStringLiteral("bob"));
        // Switching the login to bob hides ann's password.
        QCOMPARE(settings->roomPassword(QStringLiteral("r1")), QString());
        // Signing out returns the shared user object to its signed-out state.
        user->setLogined(false);

        QSignalSpy spy(settings.get(), &Settings::cursorPositionChanged);
        // 0 equals the current value, so nothing is written.
        settings->saveCursorPosition(0);
        QVERIFY(!QSettings().contains(QStringLiteral("Edit/CursorPostion")));
        settings->saveCursorPosition(57);
        QCOMPARE(stored(QStringLiteral("Edit/CursorPostion")).toInt(), 57);
        // The overload taking a file URL writes the same key.
        settings->saveCursorPosition(QUrl::fromLocalFile(QStringLiteral("/b/1.txt")), 58);
        QCOMPARE(stored(QStringLiteral("Edit/CursorPostion")).toInt(), 58);
        // Neither call changes the in-memory property or emits its signal.
        QCOMPARE(settings->cursorPosition(), 0);
        QCOMPARE(spy.count(), 0);
    }

    // ---- sensitive words ----

    void builtInList()
    {
        // The built-in list is one string of words separated by '|'.
        const QStringList words = SensitiveWords::builtInList().split(QLatin1Char('|'));
        QCOMPARE(words.size(), 523);
        // A set of the words is as large as the list, so no word repeats.
        QCOMPARE(QSet<QString>(words.begin(), words.end()).size(), words.size());
        int ascii = 0;
        for (const QString& word : words) {
            QVERIFY2(word.size() >= 1 && word.size() <= 8, qPrintable(word));
            // escapeWord must leave every built-in word unchanged, so none holds a character it
            // would escape.
            QCOMPARE(SensitiveWords::escapeWord(word), word);
            if (QRegularExpression(QStringLiteral("^[A-Za-z0-9]+$")).match(word).hasMatch())
                ++ascii;
        }
        // 15 words are plain ASCII letters and digits; the rest contain other characters.
        QCOMPARE(ascii, 15);
        QVERIFY(SensitiveWords::heavyList().isEmpty());
    }

    // A fresh store gives level 0, type 0, auto-mark on, no user words, and the built-in list as
    // pattern.
    void freshSensitiveWords()
    {
        auto settings = fresh();
        QCOMPARE(settings->subtleLevel(), 0);
        QCOMPARE(settings->subtleType(), 0);
        QVERIFY(settings->subtleAutoMark());
        // With no user words the text form is a lone CRLF.
        QCOMPARE(settings->subtleUserKeyString(), QStringLiteral("\r\n"));
        QCOMPARE(settings->sensitiveWords(), SensitiveWords::builtInList());
    }

    void userWords()
    {
        auto settings = fresh();
        QSignalSpy text(settings.get(), &Settings::subtleUserKeyStringChanged);
        QSignalSpy pattern(settings.get(), &Settings::sensitiveWordsChanged);
        // Spaces are trimmed, the blank line and the repeated word are dropped, order is kept, and
        // both LF and CRLF separate words.
        settings->setSubtleUserKeyString(QStringLiteral(" 龙傲天 \n\n凤傲天\r\n龙傲天"));
        QCOMPARE(text.count(), 1);
        QCOMPARE(pattern.count(), 1);
        // Stored as a string list, not as the text.
        QCOMPARE(stored(QStringLiteral("Subtle/Keys")).toStringList(), QStringList({ "龙傲天", "凤傲天" }));
        // Read back, each word is ended by CRLF.
        QCOMPARE(settings->subtleUserKeyString(), QStringLiteral("龙傲天\r\n凤傲天\r\n"));
        // At level 0 the user words follow the built-in list, joined by '|'.
        QCOMPARE(settings->sensitiveWords(), SensitiveWords::builtInList() + QStringLiteral("|龙傲天|凤傲天"));

        // The same text again: nothing written, nothing emitted.
        QSettings().remove(QStringLiteral("Subtle/Keys"));
        // Feeding the normalised text back is no change, so nothing is emitted and the removed key
        // stays absent.
        settings->setSubtleUserKeyString(settings->subtleUserKeyString());
        QCOMPARE(text.count(), 1);
        QVERIFY(!QSettings().contains(QStringLiteral("Subtle/Keys")));
    }

    void levels()
    {
        auto settings = fresh();
        const QString light = settings->sensitiveWords();
        settings->setSubtleLevel(1);
        // Level 1 drops the built-in list; with no user words the pattern is empty.
        QCOMPARE(settings->sensitiveWords(), QString());
        settings->setSubtleLevel(2);
        // Level 2 gives the same pattern as level 0.
        QCOMPARE(settings->sensitiveWords(), light);
        settings->setSubtleLevel(7);
        // Level 7 with no user words also gives the empty pattern.
        QCOMPARE(settings->sensitiveWords(), QString());
        settings->setSubtleUserKeyString(QStringLiteral("甲\n乙"));
        settings->setSubtleLevel(1);
        // Level 1 then yields just the user words.
        QCOMPARE(settings->sensitiveWords(), QStringLiteral("甲|乙"));

        QSignalSpy mark(settings.get(), &Settings::subtleAutoMarkChanged);
        settings->setSubtleAutoMark(false);
        // Auto-mark has its own signal and leaves the pattern as it was.
        QCOMPARE(mark.count(), 1);
        QCOMPARE(settings->sensitiveWords(), QStringLiteral("甲|乙"));
    }

    // Each row gives user text, a text to search and the first match expected, or an empty match
    // when no pattern should exist.
    void patternIsAlwaysSafe_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("matched");
        QTest::newRow("open paren") << "(" << "a(b" << "(";
        QTest::newRow("star") << "a*" << "baa*" << "a*";
        // "x|y" is split at the bar into two words, so "y" matches inside "zzy".
        QTest::newRow("bar in word") << "x|y" << "zzy" << "y";
        QTest::newRow("brackets") << "[abc]" << "b[abc]" << "[abc]";
        QTest::newRow("backslash") << "c:\\d" << "c:\\d" << "c:\\d";
        // Special characters are matched literally: "a.b" finds "a.b" and not "axb".
        QTest::newRow("dot") << "a.b" << "axb a.b" << "a.b";
        QTest::newRow("anchors") << "^$" << "x^$" << "^$";
        // Blank text gives no words.
        QTest::newRow("blank") << "   " << "a b" << "";
    }
    void patternIsAlwaysSafe()
    {
        QFETCH(QString, words);
        QFETCH(QString, text);
        QFETCH(QString, matched);
        // Level 1 keeps the built-in list out, so the pattern holds only the row's words.
        auto settings = fresh({ { "Subtle/Level", 1 } });
        settings->setSubtleUserKeyString(words);
        const QString pattern = settings->sensitiveWords();
        if (matched.isEmpty()) {
            // No words: the empty pattern, which every consumer skips.
            QCOMPARE(pattern, QString());
            return;
        }
        // The pattern must compile as a regular expression for every row.
        const QRegularExpression re(pattern);
        QVERIFY2(re.isValid(), qPrintable(re.errorString()));
        // Empty text never matches, and no match anywhere is empty.
        QVERIFY(!re.match(QString()).hasMatch());
        // Every match over the text is visited, not just the first.
        auto it = re.globalMatch(text);
        QString first;
        while (it.hasNext()) {
            const QRegularExpressionMatch m = it.next();
            QVERIFY(m.capturedLength() > 0);
            if (first.isEmpty())
                first = m.captured();
        }
        QCOMPARE(first, matched);
        // Consumers that split the pattern at "|" get valid, non-empty words.
        for (const QString& word : pattern.split(QLatin1Char('|'))) {
            // Each piece must be non-empty and compile on its own, which holds only if no word is
            // left with a bare '|' or an unbalanced part.
            QVERIFY(!word.isEmpty());
            QVERIFY(QRegularExpression(word).isValid());
        }
    }
};

PENLARK_TEST_MAIN(TestSettings)
#include "tst_settings.moc"
