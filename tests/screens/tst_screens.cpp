// Every page, sheet and menu of the real main window, in each of the seven
// themes and in Chinese, English, German and Arabic: each screen is
// rendered and every drawn text is checked (readable against what lies
// behind it, not elided, not wider than its box, not cut off, not
// overlapping another text, and in translations not left in Chinese).
// Every item a writer can act on must have an accessible name, a screen
// reader walking the window finds the text, the tree's rows and the menus,
// and is told where the keys move the keyboard and of each notice as it
// shows; the layout must run the language's way (mirrored in Arabic).
//
// Each language runs in a process of its own, started like the program (the
// language is read at start-up), three at a time. With PENLARK_SCREENS_DIR
// set, every screen is also saved there as
// <language>/<theme>-<screen>.png for a person to look at.
#include "testenvironment.h"

#include "data/global.h"
#include "TovaUi/function/qmlkey.h"
#include "i18n/i18n.h"
#include "registertype/registertype.h"
#include "TovaUi/function/function.h"
#include "TovaUi/function/message.h"
#include "TovaUi/theme/lumotheme.h"

#include "layoutcheck.h"
#include "screencheck.h"
#include "penlarkserver.h"
#include "smalldisk.h"

#include <QAccessible>
#include <QApplication>
#include <algorithm>
#include <functional>
#include <random>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>
#include <QPixmap>
#include <QRegularExpression>
#include <QTimer>
#include <QRandomGenerator>
#include <QSet>
#include <QSettings>
#include <QTextStream>

#include <private/qabstractanimation_p.h>
#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

const char* const themeNames[] = { "0-follow", "1-white", "2-black", "3-pink", "4-green", "5-blue", "6-paper" };

struct Language {
    const char* code;
    const char* name;
};
// The languages checked by default come first; PENLARK_SCREENS_LANGUAGES
// ("all", or codes separated by commas) chooses others.
const Language languages[] = { { "zh_CN", "中文简体" }, { "en", "English" }, { "de", "Deutsch" }, { "ar", "عربي" },
                               { "zh_TW", "繁體中文" }, { "ja", "日本語" }, { "ko", "한국어" },
                               { "fr", "Français" }, { "es", "Español" }, { "pt", "Portugués" },
                               { "it", "In Italiano" }, { "ru", "русский язык" } };
const int defaultLanguages = 4;

QList<int> chosenLanguages()
{
    const QString wanted = qEnvironmentVariable("PENLARK_SCREENS_LANGUAGES");
    QList<int> chosen;
    const int count = int(sizeof(languages) / sizeof(languages[0]));
    for (int i = 0; i < count; ++i) {
        const bool asked = wanted == QLatin1String("all")
                           || wanted.split(QLatin1Char(',')).contains(QLatin1String(languages[i].code));
        if (wanted.isEmpty() ? i < defaultLanguages : asked)
            chosen << i;
    }
    return chosen;
}

bool hasChinese(const QString& text)
{
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
        if ((u >= 0x4e00 && u <= 0x9fff) || (u >= 0x3400 && u <= 0x4dbf))
            return true;
    }
    return false;
}

// Texts in Chinese on an English or German screen.
QStringList untranslated(QQuickItem* item)
{
    QStringList found;
    if (!item->isVisible() || item->opacity() <= 0.0)
        return found;
    if (item->inherits("QQuickText") && hasChinese(item->property("text").toString()))
        found << item->property("text").toString().simplified().left(40);
    for (QQuickItem* child : item->childItems())
        found << untranslated(child);
    return found;
}

// Waits until nothing moves: popups and pages fade or slide in and out.
// (A spinner runs for ever; the wait ends after two seconds at most.)
void settle()
{
    QElapsedTimer timer;
    timer.start();
    do {
        QTest::qWait(20);
    } while (QUnifiedTimer::instance()->runningAnimationCount() > 0 && timer.elapsed() < 2000);
}

// The window as it was last drawn, after a fresh frame. (The software
// renderer's own grab needs a backing store that can hand out its image,
// which the offscreen platform's cannot; its screen can.)
QImage grab(QQuickWindow* window)
{
    QSignalSpy swapped(window, &QQuickWindow::frameSwapped);
    window->update();
    swapped.wait(1000);
    return window->screen()->grabWindow(window->winId()).toImage();
}

// What a screen reader is told: where each key moved the keyboard, and each notice and save error.
QStringList heardCheck(QQuickWindow* window)
{
    auto keys = [window](QList<int> presses) { // a letter outside ASCII (a Cyrillic one) with its text
        return [window, presses] {
            for (const int k : presses) {
                const int code = k & ~Qt::KeyboardModifierMask;
                const QString text = code < 0x10000 && QChar(code).isLetter() ? QString(QChar(code)).toLower() : QString();
                QTest::sendKeyEvent(QTest::Click, window, Qt::Key(code), text, Qt::KeyboardModifiers(k & Qt::KeyboardModifierMask));
                settle();
            }
        };
    };
    QObject* editor = window->property("documentPage").value<QObject*>()->property("currentEditor").value<QObject*>();
    QObject* document = editor->property("document").value<QObject*>();
    const QString notice = QCoreApplication::translate("main", "窗口已置顶");
    const QString chapter = global::documentPath() + QStringLiteral("/Novel/chapter-1.txt");
    // The open chapter made immutable (root too), a word typed and Enter: its own save fails.
    auto lockedSave = [&] {
        ImmutableFile locked(chapter);
        QSignalSpy told(function::instance()->getMessage(), &Message::showMessage);
        keys({ Qt::CTRL | Qt::Key_End, Qt::Key_X, Qt::Key_Return })();
        // (its kept copy is written first, which a busy disk may take seconds over)
        QTest::qWaitFor([&] { return !told.isEmpty() && told.last().value(0).toString().contains(chapter); }, 60000);
        settle();
    };
    QObject* account = qmlEngine(window)->rootContext()->contextProperty(QStringLiteral("userdata")).value<QObject*>();
    const QUrl nowhere = QUrl::fromLocalFile(global::documentPath() + QStringLiteral("/no/such/book/chapter.txt"));
    // The File menu's letter: its title's own, or F after a title in Chinese, Japanese, Korean or Arabic.
    QObject* menuBar = window->findChild<QObject*>(QStringLiteral("windowsMenuBar"));
    const QString letter = menuBar->property("mnemonics").toMap().value(QStringLiteral("fileMenu")).toString();
    const QString title = QCoreApplication::translate("WindowsMenuBar", "文件");
    const bool cased = std::any_of(title.begin(), title.end(), [](QChar c) { return c.toUpper() != c.toLower(); });
    const struct { const char* what; std::function<void()> act; QString told; } steps[] = {
        { "Ctrl+1", keys({ Qt::CTRL | Qt::Key_1 }), QStringLiteral("focus row chapter-1.txt") },
        { "Down", keys({ Qt::Key_Down }), QStringLiteral("focus row chapter-2.txt") },
        { "Up to the book", keys({ Qt::Key_Up, Qt::Key_Up }), QStringLiteral("focus row Novel (open)") },
        { "Down to the open chapter", keys({ Qt::Key_Down }), QStringLiteral("focus row chapter-1.txt") },
        { "F2 and Escape in the tree", keys({ Qt::Key_F2, Qt::Key_Escape }), QStringLiteral("focus row chapter-1.txt") },
        { "Escape", keys({ Qt::Key_Escape }), QStringLiteral("focus text") },
        { "Alt and the File menu's letter", keys({ int(Qt::ALT) | letter.at(0).unicode() }), QStringLiteral("focus menu entry ") },
        { "Escape from the menu", keys({ Qt::Key_Escape }), QStringLiteral("focus text") },
        { "F10", keys({ Qt::Key_F10 }), QStringLiteral("focus menu entry ") },
        { "Right to the Edit menu", keys({ Qt::Key_Right }), QStringLiteral("focus menu entry ") },
        { "Escape from the Edit menu", keys({ Qt::Key_Escape }), QStringLiteral("focus text") },
        { "Ctrl+2", keys({ Qt::CTRL | Qt::Key_2 }), QStringLiteral("focus list entry Chapter 1") },
        { "Down in the chapters", keys({ Qt::Key_Down }), QStringLiteral("focus list entry Chapter 2") },
        { "Escape from the chapters", keys({ Qt::Key_Escape }), QStringLiteral("focus text") },
        { "F2", keys({ Qt::Key_F2 }), QStringLiteral("focus dialog ") + QCoreApplication::translate("CountChartWindow", "统计卡片") },
        { "Escape from the card", keys({ Qt::Key_Escape }), QStringLiteral("focus text") },
        { "the chapter's own failed save", lockedSave, QStringLiteral("shown alert %1\u2066%2\u2069")
              .arg(QCoreApplication::translate("LazyTextDocument", "Cannot save: "), chapter) },
        { "a notice", [&] { message::show(Message::Tips, notice); settle(); }, QStringLiteral("shown alert ") + notice },
        { "another notice over it", [&] { message::show(Message::Tips, notice + QStringLiteral(" 2")); settle(); }, QStringLiteral("renamed alert ") + notice + QStringLiteral(" 2") },
        { "a save error", [&] { QMetaObject::invokeMethod(document, "saveAs", Q_ARG(QUrl, nowhere)); settle(); },
          QStringLiteral("shown alert ") + QCoreApplication::translate("LazyTextDocument", "Cannot save: ") },
        { "Enter on the account page's Sign in", [&] { auto* me = window->findChild<QQuickItem*>(QStringLiteral("homeButton_me"));
              me->forceActiveFocus(Qt::TabFocusReason); keys({ Qt::Key_Return, Qt::Key_Return })(); },
          QStringLiteral("focus text ") + QCoreApplication::translate("LoginPage", "用户名或邮箱") },
        // signed in as the sheet does: the button that opened it is hidden now
        { "the sheet accepted", [&] { account->setProperty("logined", true); QObject* sheet = window->findChild<QObject*>(QStringLiteral("loginLoader"))->property("item").value<QObject*>();
              QMetaObject::invokeMethod(sheet, "close"); QMetaObject::invokeMethod(sheet, "destroyWindow"); settle(); },
          QStringLiteral("focus button ") + QCoreApplication::translate("MePage", "头像设置") },
        { "Tab on the account page", keys({ Qt::Key_Tab }), QStringLiteral("focus button ") },
        { "the sign-in sheet", [&] { account->setProperty("logined", false); QMetaObject::invokeMethod(window, "showLogin"); settle(); },
          QStringLiteral("focus text ") + QCoreApplication::translate("LoginPage", "用户名或邮箱") },
        { "Tab to the password", keys({ Qt::Key_Tab }), QStringLiteral("focus text ") + QCoreApplication::translate("LoginPage", "密码") },
    };
    QStringList faults;
    if (letter.size() != 1 || (cased ? !title.contains(letter, Qt::CaseInsensitive) : letter != QLatin1String("F")))
        faults << QStringLiteral("File menu \"%1\" has the letter \"%2\"").arg(title, letter);
    for (const auto& step : steps) {
        const QStringList heard = LayoutCheck::listen(step.act);
        const auto told = std::count_if(heard.begin(), heard.end(), [&](const QString& h) { return h.startsWith(step.told) && !h.endsWith(QLatin1Char(' ')) && h.count(chapter) < 2; });
        // a notice is one named alert, and nothing unnamed shows with it
        const bool alert = step.told.startsWith(QLatin1String("shown alert"));
        // and the keyboard passes through nothing unnamed on the way
        const bool unnamed = std::any_of(heard.begin(), heard.end(), [](const QString& h) { return h.startsWith(QLatin1String("focus ")) && h.endsWith(QLatin1Char(' ')); });
        if (told == 0 || unnamed || (alert && (told > 1 || heard.contains(QStringLiteral("shown dialog ")))))
            faults << QStringLiteral("screen reader not told of %1: no \"%2\" (or more) in %3").arg(QLatin1String(step.what), step.told, heard.join(QStringLiteral(" | ")));
    }
    // the password field says it is the password, and never what is typed in it
    for (const char typed : { 'k', 'u', '8' })
        QTest::keyClick(window, typed);
    QAccessibleInterface* password = QAccessible::queryAccessibleInterface(window->activeFocusItem());
    const QString read = password->text(QAccessible::Value) + password->textInterface()->text(0, password->textInterface()->characterCount());
    if (!password->state().passwordEdit || password->text(QAccessible::Name) != QCoreApplication::translate("LoginPage", "密码") || read.contains(QLatin1String("ku8")))
        faults << QStringLiteral("the password field reads \"%1\" named \"%2\"").arg(read, password->text(QAccessible::Name));
    for (int typed = 0; typed < 3; ++typed)
        QTest::keyClick(window, Qt::Key_Backspace);
    // and nothing unnamed stands between the sheet's field and the window
    for (QAccessibleInterface* up = QAccessible::queryAccessibleInterface(window->activeFocusItem()); up && up->role() != QAccessible::Window; up = up->parent())
        if ((up->role() == QAccessible::Dialog || up->role() == QAccessible::Pane) && up->text(QAccessible::Name).isEmpty())
            faults << QStringLiteral("an unnamed dialog or panel (role %1) around the sign-in sheet's field").arg(up->role());
    for (const char* name : { "noticePopup", "tipPopup" })
        QMetaObject::invokeMethod(window->findChild<QObject*>(QLatin1String(name)), "close");
    window->findChild<QObject*>(QStringLiteral("loginLoader"))->setProperty("active", false);
    settle();
    return faults;
}

// A row whose control is off (blur without an image) is no key.
bool hasDisabledPart(QQuickItem* item)
{
    const QList<QQuickItem*> parts = item->findChildren<QQuickItem*>();
    return std::any_of(parts.cbegin(), parts.cend(), [](QQuickItem* part) { return !part->isEnabled(); });
}

// At 200 % on a 1024×768 screen the window is 512×384: every control of
// Preferences that Tab reaches, up to its last, is scrolled into the window.
QStringList smallWindowCheck(QQuickWindow* window)
{
    auto* flick = window->findChild<QQuickItem*>(QStringLiteral("preferencesView"));
    auto* first = flick ? flick->findChild<QQuickItem*>(QStringLiteral("languageBox")) : nullptr;
    if (!first)
        return { QStringLiteral("no Preferences page") };
    QQuickItem* page = flick->parentItem();
    const QSize size = window->size();
    window->resize(512, 384);
    settle();
    first->forceActiveFocus(Qt::TabFocusReason);
    QStringList faults;
    QSet<QQuickItem*> reached;
    for (QQuickItem* at = window->activeFocusItem(); at && page->isAncestorOf(at) && !reached.contains(at); at = window->activeFocusItem()) {
        reached << at;
        const QRectF box = at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
        const QRectF view = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height())) & QRectF(0, 0, 512, 384);
        if (!view.adjusted(-1, -1, 1, 1).contains(box))
            faults << QStringLiteral("at 512×384, %1 reached by Tab lies at %2,%3 outside the view").arg(QLatin1String(at->metaObject()->className())).arg(box.x()).arg(box.y());
        QTest::keyClick(window, Qt::Key_Tab);
        settle();
    }
    // Whatever a click or a spin box's step works, Tab reaches too: the item or one inside it.
    for (QQuickItem* item : flick->findChildren<QQuickItem*>()) {
        QList<QQuickItem*> keys;
        if (item->inherits("QQuickMouseArea"))
            keys << item->parentItem();
        else if (QObject* up = item->property("up").value<QObject*>())
            keys << up->property("indicator").value<QQuickItem*>() << item->property("down").value<QObject*>()->property("indicator").value<QQuickItem*>();
        for (QQuickItem* key : qAsConst(keys))
            if (item->isVisible() && item->isEnabled() && !hasDisabledPart(key)
                && std::none_of(reached.cbegin(), reached.cend(), [key](QQuickItem* at) { return at == key || key->isAncestorOf(at); }))
                faults << QStringLiteral("Tab never reaches %1 '%2'").arg(QLatin1String(key->metaObject()->className()), key->property("title").toString());
    }
    window->resize(size);
    settle();
    return faults;
}

// Enter in the Create-room sheet's name field confirms the sheet, as OK does.
QStringList createByEnter(QQuickWindow* window)
{
    QObject* sheet = window->findChild<QObject*>(QStringLiteral("createRoomSheet"));
    QSignalSpy accepted(sheet, SIGNAL(accepted()));
    const bool inField = window->activeFocusItem() && window->activeFocusItem()->objectName() == QLatin1String("roomNameField");
    for (const char c : { 'R', 'o', 'o', 'm' })
        QTest::keyClick(window, c);
    QTest::keyClick(window, Qt::Key_Return);
    settle();
    for (const char* name : { "noticePopup", "tipPopup" })
        QMetaObject::invokeMethod(window->findChild<QObject*>(QLatin1String(name)), "close");
    if (inField && accepted.count() == 1 && !sheet->property("visible").toBool())
        return {};
    return { QStringLiteral("Enter in the Create-room sheet: keyboard in its name field %1, confirmed %2 times").arg(inField).arg(accepted.count()) };
}

void writeFile(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
}

// The main window as the program builds it, in one language, with the
// first chapter open and its text holding the keyboard.
QQuickWindow* loadWindow(QQmlApplicationEngine& engine, const QString& name, QStringList* warnings)
{
    QQuickStyle::setStyle(QStringLiteral("Default"));
    QFont font(function::systemFont());
    font.setPixelSize(13);
    QApplication::setFont(font);
    QSettings().setValue(QStringLiteral("Language/language"), name);
    // As when a screen reader is running: the controls name themselves.
    QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);

    const QString books = global::documentPath();
    writeFile(books + QStringLiteral("/Novel/chapter-1.txt"),
              QStringLiteral("Chapter 1 The road\n  It was raining.\nChapter 2 The house\n  The door was open.\n"));
    writeFile(books + QStringLiteral("/Novel/chapter-2.txt"), QStringLiteral("Chapter 3\n  Morning.\n"));
    writeFile(books + QStringLiteral("/Notes.txt"), QStringLiteral("notes\n"));

    auto* qmlKey = new QmlKey(&engine);
    qmlKey->registerTypes(&engine);
    engine.rootContext()->setContextProperty(QStringLiteral("i18n"), new I18n(QCoreApplication::instance(), &engine));
    engine.addImportPath(QStringLiteral("qrc:///"));
    RegisterType::Register(&engine);
    global::instance()->setEngine(&engine);
    QObject::connect(&engine, &QQmlEngine::warnings, [warnings](const QList<QQmlError>& list) {
        for (const QQmlError& e : list)
            *warnings << e.toString();
    });
    engine.load(QUrl(QStringLiteral("qrc:/qml/main.qml")));
    if (engine.rootObjects().isEmpty())
        return nullptr;
    auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
    if (!QTest::qWaitFor([window] { return window->property("documentPage").value<QObject*>() != nullptr; }, 10000))
        return nullptr;
    QMetaObject::invokeMethod(window, "openFile",
                              Q_ARG(QString, QUrl::fromLocalFile(books + QStringLiteral("/Novel/chapter-1.txt")).toString()));
    QTest::qWait(300);
    QTest::qWaitFor([window] { return window->activeFocusItem() && window->activeFocusItem()->inherits("QQuickTextEdit"); }, 10000);
    return window;
}

// One language: every screen of the main window.
int runLanguage(const QString& code, const QString& name)
{
    QQmlApplicationEngine engine;
    QStringList warnings;
    QQuickWindow* window = loadWindow(engine, name, &warnings);
    if (!window)
        return 2;
    const QString books = global::documentPath();
    // The writer selects the first three letters: a screen reader follows.
    QTest::keyClick(window, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window, Qt::Key_Right, Qt::ShiftModifier);

    QQmlComponent component(&engine, QUrl::fromLocalFile(QStringLiteral(TEST_SOURCE_DIR "/ScreenDriver.qml")));
    QObject* driver = component.create(engine.rootContext());
    if (!driver) {
        fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 2;
    }
    driver->setProperty("win", QVariant::fromValue<QObject*>(window));
    driver->setProperty("documentFolder", books);
    auto* theme = qobject_cast<LumoTheme*>(engine.rootContext()->contextProperty(QStringLiteral("g_theme")).value<QObject*>());

    const QString saveRoot = qEnvironmentVariable("PENLARK_SCREENS_DIR");
    if (!saveRoot.isEmpty())
        QDir().mkpath(saveRoot + QLatin1Char('/') + code);
    // Chinese is the source language; in Traditional Chinese and Japanese
    // Han characters are the translation.
    const bool source = code == QLatin1String("zh_CN") || code == QLatin1String("zh_TW") || code == QLatin1String("ja");
    const bool rightToLeft = code == QLatin1String("ar");

    int faults = 0;
    QTextStream out(stdout);
    const int count = driver->property("count").toInt();
    for (int scene = 0; scene < count; ++scene) {
        QVariant sceneName;
        QMetaObject::invokeMethod(driver, "sceneName", Q_RETURN_ARG(QVariant, sceneName), Q_ARG(QVariant, scene));
        QMetaObject::invokeMethod(driver, "openScene", Q_ARG(QVariant, scene));
        settle();
        for (int t = 0; t < 7; ++t) {
            theme->setCurrentTheme(t);
            QTest::qWait(0);
            // The main window and any window the screen opened beside it.
            QList<QQuickWindow*> shown { window };
            for (QWindow* w : QGuiApplication::topLevelWindows()) {
                auto* quick = qobject_cast<QQuickWindow*>(w);
                if (quick && quick != window && quick->isVisible())
                    shown << quick;
            }
            for (int w = 0; w < shown.size(); ++w) {
                const QImage picture = grab(shown.at(w));
                QStringList found = ScreenCheck::check(shown.at(w), picture, { theme->secondaryTextColor(), theme->foregroundColor() });
                if (!source && t == 0) {
                    for (const QString& text : untranslated(shown.at(w)->contentItem()))
                        found << QStringLiteral("untranslated \"%1\"").arg(text);
                }
                if (t == 0)
                    found << LayoutCheck::check(shown.at(w), rightToLeft);
                if (t == 0 && w == 0 && scene == 0) {
                    found << LayoutCheck::readerCheck(window, QStringLiteral("It was raining."), 3, QStringLiteral("Novel"), 5);
                    QTest::keyClick(window, Qt::Key_Left); // the screens are checked without a selection
                    found << heardCheck(window);
                }
                if (t == 0 && w == 0 && sceneName.toString() == QLatin1String("tab-preferences"))
                    found << smallWindowCheck(window);
                if (t == 6 && w == 0 && sceneName.toString() == QLatin1String("sheet-create-room"))
                    found << createByEnter(window);
                const QString label = QStringLiteral("%1 %2 %3%4").arg(code, QLatin1String(themeNames[t]), sceneName.toString(),
                                                                      w == 0 ? QString() : QStringLiteral(" window %1").arg(w));
                for (const QString& f : qAsConst(found))
                    out << "FAULT " << label << ": " << f << "\n";
                faults += found.size();
                if (!saveRoot.isEmpty())
                    picture.save(QStringLiteral("%1/%2/%3-%4%5.png").arg(saveRoot, code, QLatin1String(themeNames[t]), sceneName.toString(),
                                                                         w == 0 ? QString() : QStringLiteral("-window%1").arg(w)));
            }
        }
        QMetaObject::invokeMethod(driver, "closeScene", Q_ARG(QVariant, scene));
        settle();
    }
    for (const QString& w : qAsConst(warnings))
        out << "QML WARNING " << code << ": " << w << "\n";
    out << code << ": " << count << " screens, " << faults << " faults\n";
    out.flush();
    delete driver;
    return faults == 0 && warnings.isEmpty() ? 0 : 1;
}

// ---- the roads the writer's keys take ------------------------------------

QQuickItem* textOf(QQuickWindow* window)
{
    QObject* editor = window->property("documentPage").value<QObject*>()->property("currentEditor").value<QObject*>();
    QObject* area = editor ? editor->property("textArea").value<QObject*>() : nullptr;
    return area ? area->property("textEdit").value<QQuickItem*>() : nullptr;
}

void clickOn(QQuickWindow* window, QQuickItem* item)
{
    QTest::mouseClick(window, Qt::LeftButton, {}, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
    settle();
}

void typeText(QQuickWindow* window, const QString& text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier);
    settle();
}

QString focusName(QQuickWindow* window)
{
    QQuickItem* at = window->activeFocusItem();
    QAccessibleInterface* face = at ? QAccessible::queryAccessibleInterface(at) : nullptr;
    return at ? QStringLiteral("%1 \"%2\"").arg(QLatin1String(at->metaObject()->className()), face ? face->text(QAccessible::Name) : QString())
              : QStringLiteral("nothing");
}

// Where a letter typed now lands: the open chapter's text, a field that
// shows it, or nowhere (what has the keyboard then). The letter is taken
// back.
QString letterLands(QQuickWindow* window, QChar letter)
{
    QQuickItem* text = textOf(window);
    const int before = text ? text->property("length").toInt() : -1;
    const QString at = focusName(window);
    typeText(window, letter);
    QQuickItem* focused = window->activeFocusItem();
    const bool inText = text && focused == text && text->property("length").toInt() == before + 1;
    const bool inField = focused && focused != text && focused->isVisible()
                         && (focused->inherits("QQuickTextInput") || focused->inherits("QQuickTextEdit"))
                         && focused->property("text").toString().contains(letter);
    if (!inText && !inField)
        return QStringLiteral("lost (the keyboard on %1)").arg(at);
    QTest::keyClick(window, Qt::Key_Backspace);
    settle();
    return inText ? QStringLiteral("text") : QStringLiteral("field");
}

// Whether a sheet, a dialog or a menu is open over the window (tool tips
// and notices are not).
bool popupShown(QQuickWindow* window)
{
    for (QQuickItem* item : window->findChildren<QQuickItem*>()) {
        if (!item->inherits("QQuickPopupItem") || !item->isVisible())
            continue;
        QObject* popup = item->parent();
        if (popup && (popup->inherits("QQuickMenu") || popup->property("modal").toBool()))
            return true;
    }
    return false;
}

// Shift+Return between two lines of a chapter whose lines end in CR LF: a
// line end of that kind, Enter's empty line and indent, saved, and the line
// after it a chapter of its own.
QStringList shiftReturn(QQuickWindow* window)
{
    const QString path = global::documentPath() + QStringLiteral("/Novel/chapter-4.txt");
    writeFile(path, QStringLiteral("Chapter 1 One\r\n  It was one.\r\nChapter 2 Two\r\n  Was it two?Chapter 3 Three\r\n  Three.\r\n"));
    QMetaObject::invokeMethod(window, "openFile", Q_ARG(QString, QUrl::fromLocalFile(path).toString()));
    QQuickItem* text = nullptr;
    QTest::qWaitFor([&] { text = textOf(window); return text && window->activeFocusItem() == text && text->property("length").toInt() > 50; }, 10000);
    settle();
    QObject* chapters = window->findChild<QObject*>(QStringLiteral("chapterList"));
    if (!text || !chapters)
        return { QStringLiteral("Shift+Return: the chapter did not open") };
    QTest::keyClick(window, Qt::Key_Home, Qt::ControlModifier);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(window, Qt::Key_Down);
    QTest::keyClick(window, Qt::Key_Home);
    for (int i = 0; i < 13; ++i)
        QTest::keyClick(window, Qt::Key_Right);
    QTest::keyClick(window, Qt::Key_Return, Qt::ShiftModifier);
    const QByteArray wanted("  Was it two?\r\n\r\n\xe3\x80\x80\xe3\x80\x80" "Chapter 3 Three\r\n");
    QByteArray bytes;
    QTest::qWaitFor([&] { QFile f(path); bytes = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(); return bytes.contains(wanted); }, 10000);
    QTest::qWaitFor([&] { return chapters->property("count").toInt() == 3; }, 10000);
    QStringList faults;
    if (!bytes.contains(wanted) || bytes.contains("\xe2\x80\xa8"))
        faults << QStringLiteral("Shift+Return: the file holds %1").arg(QString::fromUtf8(bytes.toPercentEncoding(" ?")));
    if (chapters->property("count").toInt() != 3)
        faults << QStringLiteral("Shift+Return: %1 chapters, not 3").arg(chapters->property("count").toInt());
    return faults;
}

// The buttons of a side page's title bar (its top 44 pixels), of the
// status bar (the document page's bottom 24) and of the find bar.
QList<QQuickItem*> barButtons(QQuickItem* page, QQuickItem* documents)
{
    const QRectF pageBox = page->mapRectToScene(QRectF(0, 0, page->width(), 44));
    const QRectF statusBox = documents->mapRectToScene(QRectF(0, documents->height() - 24, documents->width(), 24));
    QList<QQuickItem*> found;
    for (QQuickItem* root : { page, documents }) {
        for (QQuickItem* item : root->findChildren<QQuickItem*>()) {
            const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            bool inFind = false;
            for (QQuickItem* up = item; up && !inFind; up = up->parentItem())
                inFind = up->objectName() == QLatin1String("findWidget");
            bool shown = item->isEnabled() && item->width() > 0;
            for (QQuickItem* up = item; up && shown; up = up->parentItem())
                shown = up->isVisible() && up->opacity() > 0;
            if (item->inherits("QQuickAbstractButton") && shown && !item->inherits("QQuickTabButton")
                && (inFind || (root == page ? pageBox : statusBox).contains(middle)))
                found << item;
        }
    }
    return found;
}

// Every button of every side page's title bar, of the status bar, of the
// find bar and of the navigation bar, clicked from the text in an order the seed gives, then a letter
// typed: it reaches the text, or a field the button opened. A sheet or a
// menu the button opened is closed with Escape first, as a writer does.
QStringList buttonSweep(QQuickWindow* window, quint32 seed)
{
    QRandomGenerator random(seed);
    QObject* pcMain = window->property("pcMain").value<QObject*>();
    auto* documents = window->property("documentPage").value<QQuickItem*>();
    QStringList pages { QStringLiteral("files"), QStringLiteral("wordCount"), QStringLiteral("notes"), QStringLiteral("ranking"),
                        QStringLiteral("autoChapter"), QStringLiteral("through"), QStringLiteral("me") };
    std::shuffle(pages.begin(), pages.end(), std::default_random_engine(random.generate()));
    QStringList faults;
    int pressed = 0;
    for (const QString& name : pages) {
        QMetaObject::invokeMethod(window, "showTab", Q_ARG(QString, name));
        QObject* editor = documents->property("currentEditor").value<QObject*>();
        QMetaObject::invokeMethod(editor, "showFind", Q_ARG(QVariant, false));
        settle();
        QVariant page;
        QMetaObject::invokeMethod(pcMain, "page", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, name));
        QList<QQuickItem*> buttons = barButtons(page.value<QQuickItem*>(), documents);
        if (auto* own = window->findChild<QQuickItem*>(QStringLiteral("homeButton_") + name))
            buttons << own;
        std::shuffle(buttons.begin(), buttons.end(), std::default_random_engine(random.generate()));
        for (QQuickItem* button : qAsConst(buttons)) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
            const QString what = QStringLiteral("%1 \"%2\" of %3").arg(button->objectName(), face ? face->text(QAccessible::Name) : QString(), name);
            // (a new book's row takes the keyboard so that a screen reader names it)
            if (button->objectName() == QLatin1String("newDirButton") || !button->isVisible())
                continue;
            textOf(window)->forceActiveFocus(Qt::MouseFocusReason);
            // a question the program asks in a dialog of its own is answered
            // by Escape, and the window manager activates the window again
            QTimer answer;
            bool asked = false;
            QObject::connect(&answer, &QTimer::timeout, [&asked] {
                if (QWidget* dialog = QApplication::activeModalWidget())
                    QTest::keyClick(dialog, Qt::Key_Escape), asked = true;
            });
            answer.start(200);
            clickOn(window, button);
            answer.stop();
            if (asked)
                window->requestActivate(), QTest::qWaitForWindowActive(window), settle();
            ++pressed;
            if (popupShown(window) && !window->activeFocusItem()->inherits("QQuickTextInput")) {
                QTest::keyClick(window, Qt::Key_Escape);
                settle();
            }
            const QString landed = letterLands(window, QChar(QLatin1Char('a' + random.bounded(26))));
            if (landed.startsWith(QLatin1String("lost")))
                faults << QStringLiteral("a letter typed after a click on %1 was %2 (seed %3)").arg(what, landed).arg(seed);
            for (int i = 0; i < 3 && popupShown(window); ++i) {
                QTest::keyClick(window, Qt::Key_Escape);
                settle();
            }
        }
    }
    if (pressed < 20)
        faults << QStringLiteral("only %1 buttons in the title bars, the status bar and the find bar").arg(pressed);
    return faults;
}

// What a screen reader hears as `keys` are pressed: faults when the
// keyboard passes anything unnamed, comes to nothing, or (with `wanted`, a
// row) never comes to that row or passes another.
QStringList heardKeys(QQuickWindow* window, const QList<int>& keys, const QString& wanted, const QString& what)
{
    const QStringList heard = LayoutCheck::listen([&] {
        for (const int k : keys)
            QTest::keyClick(window, Qt::Key(k & ~Qt::KeyboardModifierMask), Qt::KeyboardModifiers(k & Qt::KeyboardModifierMask));
        settle();
    });
    const QStringList moves = heard.filter(QRegularExpression(QStringLiteral("^focus ")));
    const QStringList rows = moves.filter(QRegularExpression(QStringLiteral("^focus row ")));
    // (a book's row is the same row when heard opening)
    const int atWanted = rows.filter(QRegularExpression(QStringLiteral("^%1( \\(.*\\))?$").arg(QRegularExpression::escape(wanted)))).size();
    const bool unnamed = std::any_of(moves.begin(), moves.end(), [](const QString& h) { return h.endsWith(QLatin1Char(' ')); });
    if (unnamed || moves.isEmpty() || (!wanted.isEmpty() && (!rows.contains(wanted) || atWanted != rows.size())))
        return { QStringLiteral("%1: the keyboard's moves heard %2").arg(what, moves.join(QStringLiteral(" | "))) };
    return {};
}

// Signs in on the sheet that has the keyboard (showing the name last used).
bool signIn(QQuickWindow* window, QObject* account)
{
    for (const QString& typed : { QStringLiteral("ann"), QStringLiteral("secret") }) {
        QTest::keyClick(window, Qt::Key_A, Qt::ControlModifier);
        typeText(window, typed);
        QTest::keyClick(window, typed == QLatin1String("ann") ? Qt::Key_Tab : Qt::Key_Return);
    }
    const bool in = QTest::qWaitFor([&] { return account->property("logined").toBool(); }, 10000);
    QTest::qWait(500);
    settle();
    return in;
}

// Signed in from the status bar's cloud button while the text has the
// keyboard: a letter typed next reaches the text, Tab a named control.
// Signed out from the account page's button: the keyboard stays on a named
// control there, and Tab goes on to another.
QStringList signInAndOut(QQuickWindow* window)
{
    QObject* account = qmlEngine(window)->rootContext()->contextProperty(QStringLiteral("userdata")).value<QObject*>();
    QMetaObject::invokeMethod(window, "showTab", Q_ARG(QString, QStringLiteral("files")));
    textOf(window)->forceActiveFocus(Qt::MouseFocusReason);
    clickOn(window, window->findChild<QQuickItem*>(QStringLiteral("cloudIcon")));
    if (!signIn(window, account))
        return { QStringLiteral("sign-in from the cloud button failed") };
    QStringList faults;
    // (Tab in the text is typed too)
    for (const QChar typed : { QChar(QLatin1Char('q')), QChar(QLatin1Char('\t')) }) {
        const QString landed = letterLands(window, typed);
        if (landed != QLatin1String("text"))
            faults << QStringLiteral("after signing in from the cloud button \"%1\" was %2").arg(typed, landed);
    }

    QMetaObject::invokeMethod(window, "showTab", Q_ARG(QString, QStringLiteral("me")));
    settle();
    clickOn(window, window->findChild<QQuickItem*>(QStringLiteral("logoutButton")));
    if (!QTest::qWaitFor([&] { return !account->property("logined").toBool(); }, 10000))
        return faults << QStringLiteral("sign-out from the account page failed");
    settle();
    QQuickItem* at = window->activeFocusItem();
    QAccessibleInterface* face = at ? QAccessible::queryAccessibleInterface(at) : nullptr;
    if (!at || !at->isVisible() || !face || face->text(QAccessible::Name).isEmpty() || at == window->contentItem())
        faults << QStringLiteral("after signing out the keyboard is on %1").arg(focusName(window));
    faults << heardKeys(window, { Qt::Key_Tab }, QString(), QStringLiteral("Tab after signing out"));

    // Signed in again on the account page's sheet, the keyboard on a control
    // there: a click on the cloud button gives it to the text, where a typed
    // space lands instead of opening the avatar chooser.
    clickOn(window, window->findChild<QQuickItem*>(QStringLiteral("showLoginButton")));
    if (!signIn(window, account))
        return faults << QStringLiteral("sign-in from the account page failed");
    const QString signedInAt = focusName(window);
    clickOn(window, window->findChild<QQuickItem*>(QStringLiteral("cloudIcon")));
    const QString landed = letterLands(window, QLatin1Char(' '));
    if (landed != QLatin1String("text") || QApplication::activeModalWidget())
        faults << QStringLiteral("signed in on the account page (the keyboard on %1), the cloud button clicked: a space was %2").arg(signedInAt, landed);
    while (QWidget* dialog = QApplication::activeModalWidget())
        dialog->close(), settle();
    return faults;
}

QQuickItem* itemNamed(QQuickItem* root, const QString& name)
{
    for (QQuickItem* child : root->childItems())
        if (QQuickItem* hit = child->objectName() == name ? child : itemNamed(child, name))
            return hit;
    return nullptr;
}

// From the text by a key (or a call, as the menu makes it), to a control by
// Tab or a click, then a key: signing in from either cloud button, a
// navigation button clicked from the tree, a sheet closed by Escape or its
// buttons. A screen reader hears the keys come back to the text; a letter lands.
QStringList keysComeBack(QQuickWindow* window)
{
    QObject* account = qmlEngine(window)->rootContext()->contextProperty(QStringLiteral("userdata")).value<QObject*>();
    auto press = [window](int k) { QTest::keyClick(window, Qt::Key(k & ~Qt::KeyboardModifierMask), Qt::KeyboardModifiers(k & Qt::KeyboardModifierMask)); settle(); };
    const int tree = Qt::CTRL | Qt::Key_1, lock = Qt::CTRL | Qt::Key_7;
    const struct { int key; const char* call; int tab; const char* control; int then; } roads[] = {
        { tree, nullptr, Qt::Key_Tab, "cloudIcon", Qt::Key_Space }, { tree, nullptr, Qt::Key_Backtab, "cloudSyncButton", Qt::Key_Space },
        { tree, nullptr, 0, "homeButton_wordCount", 0 }, { tree, nullptr, 0, "homeButton_notes", 0 },
        { tree, nullptr, 0, "homeButton_ranking", 0 }, { tree, nullptr, 0, "homeButton_through", 0 },
        { lock, nullptr, 0, nullptr, Qt::Key_Escape }, { lock, nullptr, 0, "sheetCancelButton", 0 },
        { lock, nullptr, Qt::Key_Tab, "sheetCancelButton", Qt::Key_Space }, { 0, "showSubtle", 0, "sheetOkButton", 0 },
    };
    QStringList faults;
    for (const auto& road : roads) {
        bool done = true;
        const QStringList moves = LayoutCheck::listen([&] {
            QMetaObject::invokeMethod(window, "showTab", Q_ARG(QString, QStringLiteral("files")));
            textOf(window)->forceActiveFocus(Qt::MouseFocusReason);
            road.call ? QMetaObject::invokeMethod(window, road.call), settle() : press(road.key);
            for (int tabs = 0; road.tab && tabs < 40 && window->activeFocusItem()->objectName() != QLatin1String(road.control); ++tabs)
                press(road.tab);
            QQuickItem* control = road.control ? itemNamed(window->contentItem(), QLatin1String(road.control)) : nullptr;
            done = !road.control || (control && (road.tab ? window->activeFocusItem() == control : (clickOn(window, control), true)));
            if (road.then)
                press(road.then);
            if (window->findChild<QObject*>(QStringLiteral("loginLoader"))->property("active").toBool())
                done = done && signIn(window, account);
        }).filter(QRegularExpression(QStringLiteral("^focus ")));
        const QString landed = letterLands(window, QChar(0x0444)); // (a Cyrillic letter, with its text)
        if (!done || landed != QLatin1String("text") || moves.isEmpty() || !moves.last().startsWith(QLatin1String("focus text "))
            || !moves.filter(QRegularExpression(QStringLiteral(" $"))).isEmpty())
            faults << QStringLiteral("keys %1, %2 %3, then %4: a letter was %5, the keys heard %6").arg(road.key).arg(road.tab).arg(QLatin1String(road.control)).arg(road.then).arg(landed, moves.join(QStringLiteral(" | ")));
        QMetaObject::invokeMethod(qmlEngine(window)->rootContext()->contextProperty(QStringLiteral("user")).value<QObject*>(), "logout");
        QTest::qWaitFor([&] { return !account->property("logined").toBool(); }, 10000);
    }
    // A shortcut closes the open menu, its sheet then gives the keys to the
    // text; the last tab closed leaves them on a named control in view.
    QQuickItem* file = nullptr;
    QMetaObject::invokeMethod(window->findChild<QObject*>(QStringLiteral("windowsMenuBar")), "itemAt", Q_RETURN_ARG(QQuickItem*, file), Q_ARG(int, 0));
    clickOn(window, file);
    const bool menu = popupShown(window);
    press(lock), press(Qt::Key_Escape);
    if (!menu || popupShown(window) || letterLands(window, QChar(0x0444)) != QLatin1String("text"))
        faults << QStringLiteral("a menu (%1) over which a sheet opened: the keys on %2").arg(menu).arg(focusName(window));
    for (int n = 0; n < 20 && window->property("documentPage").value<QObject*>()->property("count").toInt() > 0; ++n)
        press(Qt::CTRL | Qt::Key_W);
    if (!window->activeFocusItem()->isVisible() || focusName(window).endsWith(QLatin1String("\"\"")))
        faults << QStringLiteral("the last tab closed: the keys on %1").arg(focusName(window));
    return faults << heardKeys(window, { Qt::Key_Tab }, QString(), QStringLiteral("Tab after the last tab closed"));
}

// The open chapter renamed in the tree, ended by Enter: the keyboard stays
// on its row, which is heard by its new name, and Tab goes on from there.
QStringList renameByEnter(QQuickWindow* window)
{
    QMetaObject::invokeMethod(window, "openFile", Q_ARG(QString, QUrl::fromLocalFile(global::documentPath() + QStringLiteral("/Novel/chapter-1.txt")).toString()));
    QMetaObject::invokeMethod(window, "showTab", Q_ARG(QString, QStringLiteral("files")));
    settle();
    textOf(window)->forceActiveFocus(Qt::MouseFocusReason);
    QTest::keyClick(window, Qt::Key_1, Qt::ControlModifier);
    QTest::keyClick(window, Qt::Key_F2);
    settle();
    typeText(window, QStringLiteral("renamed"));
    QStringList faults = heardKeys(window, { Qt::Key_Return }, QStringLiteral("focus row renamed.txt"), QStringLiteral("Enter ending a rename"));
    QTest::qWait(500);
    settle();
    auto* tree = window->findChild<QObject*>(QStringLiteral("filesPage"))->property("treeView").value<QQuickItem*>();
    if (!tree->hasActiveFocus())
        faults << QStringLiteral("after a rename by Enter the keyboard is on %1").arg(focusName(window));
    faults << heardKeys(window, { Qt::Key_Tab }, QString(), QStringLiteral("Tab after a rename"));

    // The book holding the open chapter, renamed by a double click and
    // Enter: the keyboard stays on the book's row, while the current
    // document (what History acts on) stays the open chapter.
    QQuickItem* book = nullptr;
    std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
        for (QQuickItem* child : item->childItems())
            book = child->isVisible() && child->property("text").toString() == QLatin1String("Novel") ? child : (find(child), book);
    };
    find(tree);
    if (!book)
        return faults << QStringLiteral("the book's row is not shown");
    QTest::mouseDClick(window, Qt::LeftButton, {}, book->mapToScene(QPointF(book->width() / 2, book->height() / 2)).toPoint());
    settle();
    typeText(window, QStringLiteral("Saga"));
    faults << heardKeys(window, { Qt::Key_Return }, QStringLiteral("focus row Saga"), QStringLiteral("Enter ending a book's rename"));
    QTest::qWait(500);
    settle();
    const QString current = qmlEngine(window)->rootContext()->contextProperty(QStringLiteral("files")).value<QObject*>()->property("currentFile").toUrl().toLocalFile();
    if (!tree->hasActiveFocus() || !current.endsWith(QLatin1String("/Saga/renamed.txt")))
        faults << QStringLiteral("after a book's rename by Enter the keyboard is on %1, the current document %2").arg(focusName(window), current);
    return faults << heardKeys(window, { Qt::Key_Tab }, QString(), QStringLiteral("Tab after a book's rename"));
}

// The Preferences keywords box, opened by Enter on its row: a screen reader
// names it, and Tab leaves it, typing nothing into it.
QStringList keywordsByTab(QQuickWindow* window)
{
    QMetaObject::invokeMethod(window, "openPerferences");
    if (QQuickItem* opener = (settle(), itemNamed(window->contentItem(), QStringLiteral("keywordOpener"))))
        opener->forceActiveFocus(Qt::TabFocusReason), QTest::keyClick(window, Qt::Key_Return), settle();
    QQuickItem* box = window->activeFocusItem();
    const QVariant keywords = box->property("text");
    QStringList faults = heardKeys(window, { Qt::Key_Tab }, QString(), QStringLiteral("Tab from the keywords box"));
    const QString name = QAccessible::queryAccessibleInterface(box)->text(QAccessible::Name);
    if (box->objectName() != QLatin1String("keywordArea") || name.isEmpty() || box->property("text") != keywords)
        faults << QStringLiteral("the keywords box %1 \"%2\" holds \"%3\" after Tab").arg(box->objectName(), name, box->property("text").toString());
    QTest::keyClick(window, Qt::Key_Escape);
    return faults;
}

// Down, Up and End on the language box, given the keyboard by Ctrl+,: the
// list opens and its highlight moves, the language stays; Home and Enter
// choose the first.
QStringList languageByEnter(QQuickWindow* window)
{
    QObject* i18n = qmlEngine(window)->rootContext()->contextProperty(QStringLiteral("i18n")).value<QObject*>();
    const QString language = QSettings().value(QStringLiteral("Language/language")).toString();
    const int index = i18n->property("index").toInt();
    QMetaObject::invokeMethod(window, "openFile", Q_ARG(QString, QUrl::fromLocalFile(global::documentPath() + QStringLiteral("/Notes.txt")).toString()));
    settle();
    QStringList faults = heardKeys(window, { int(Qt::CTRL) | Qt::Key_Comma }, QString(), QStringLiteral("Ctrl+, opening Preferences"));
    QQuickItem* box = window->activeFocusItem();
    if (!box || box->objectName() != QLatin1String("languageBox"))
        return faults << QStringLiteral("Ctrl+, gives the keyboard to %1, not the language box").arg(focusName(window));
    const int last = box->property("count").toInt() - 1;
    const struct { Qt::Key key; int highlighted; } moves[] = { { Qt::Key_Down, index }, { Qt::Key_Up, qMax(0, index - 1) }, { Qt::Key_End, last } };
    for (const auto& move : moves) {
        QTest::keyClick(window, move.key);
        settle();
        if (i18n->property("index").toInt() != index || QSettings().value(QStringLiteral("Language/language")).toString() != language
            || !box->property("popup").value<QObject*>()->property("visible").toBool() || box->property("highlightedIndex").toInt() != move.highlighted)
            faults << QStringLiteral("key %1 on the language box: language %2, list open %3, highlight %4 (wanted %5)")
                          .arg(move.key, 0, 16).arg(i18n->property("index").toInt())
                          .arg(box->property("popup").value<QObject*>()->property("visible").toBool())
                          .arg(box->property("highlightedIndex").toInt()).arg(move.highlighted);
    }
    QTest::keyClick(window, Qt::Key_Home);
    QTest::keyClick(window, Qt::Key_Return);
    settle();
    if (i18n->property("index").toInt() != 0 || QSettings().value(QStringLiteral("Language/language")).toString() == language)
        faults << QStringLiteral("Home and Enter on the language box: language %1").arg(i18n->property("index").toInt());
    return faults;
}

// Qt's Open dialog (Ctrl+O) closed by Escape: the window manager activates
// the window again, nothing unnamed is heard, and the next letter reaches
// the text.
QStringList openDialogClosed(QQuickWindow* window)
{
    textOf(window)->forceActiveFocus(Qt::MouseFocusReason);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [] {
        if (QWidget* dialog = QApplication::activeModalWidget())
            QTest::keyClick(dialog, Qt::Key_Escape);
    });
    answer.start(200);
    const QStringList heard = LayoutCheck::listen([&] {
        QTest::keyClick(window, Qt::Key_O, Qt::ControlModifier);
        QTest::qWaitFor([] { return !QApplication::activeModalWidget(); }, 5000);
        window->requestActivate();
        QTest::qWaitForWindowActive(window);
        settle();
    });
    QStringList faults = heard.filter(QRegularExpression(QStringLiteral("^focus .* $")));
    const QString landed = letterLands(window, QLatin1Char('o'));
    if (landed != QLatin1String("text"))
        faults << QStringLiteral("after the Open dialog a letter was %1").arg(landed);
    return faults.isEmpty() ? faults : QStringList { QStringLiteral("the Open dialog closed: %1").arg(faults.join(QStringLiteral(" | "))) };
}

// At 200 % on a 1024×768 screen (a 512×384 window), each row of
// Preferences scrolled into view: its title lies inside the window and the
// page's view, under no other panel.
QStringList preferencesAt200(QQuickWindow* window)
{
    QMetaObject::invokeMethod(window, "showTab", Q_ARG(QString, QStringLiteral("files")));
    QMetaObject::invokeMethod(window, "openPerferences");
    const QSize size = window->size();
    window->resize(512, 384);
    settle();
    auto* flick = window->findChild<QQuickItem*>(QStringLiteral("preferencesView"));
    QList<QQuickItem*> panels;
    for (const char* name : { "leftStack", "rightBox", "homeBar", "drawer" })
        if (auto* panel = window->findChild<QQuickItem*>(QLatin1String(name)))
            panels << panel;
    QStringList faults;
    QHash<QString, bool> named;
    const QRectF view = flick->mapRectToScene(QRectF(0, 0, flick->width(), flick->height())) & QRectF(0, 0, 512, 384);
    for (QQuickItem* row : flick->findChildren<QQuickItem*>()) {
        // (a settings row: a TableWidget)
        if (!row->isVisible() || row->metaObject()->indexOfProperty("baseWidth") < 0 || row->metaObject()->indexOfProperty("subWidget") < 0)
            continue;
        QMetaObject::invokeMethod(flick, "reveal", Q_ARG(QVariant, QVariant::fromValue(row)));
        settle();
        const QString spoken = QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name);
        if (spoken.isEmpty() || std::exchange(named[spoken], true))
            faults << QStringLiteral("a screen reader tells a row as \"%1\", as another").arg(spoken);
        for (QQuickItem* title : row->childItems()) {
            if (!title->inherits("QQuickText") || title->property("text").toString() != row->property("title").toString())
                continue;
            const QRectF drawn = title->mapRectToScene(ScreenCheck::textRect(title));
            if (title->property("truncated").toBool())
                faults << QStringLiteral("at 512×384 \"%1\" is elided").arg(title->property("text").toString());
            if (!view.adjusted(-1, -1, 1, 1).contains(drawn))
                faults << QStringLiteral("at 512×384 \"%1\" is drawn at %2,%3 %4×%5, outside the view").arg(title->property("text").toString())
                              .arg(drawn.x()).arg(drawn.y()).arg(drawn.width()).arg(drawn.height());
            for (QQuickItem* panel : qAsConst(panels))
                if (panel->isVisible() && panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height())).intersects(drawn))
                    faults << QStringLiteral("at 512×384 \"%1\" lies under %2").arg(title->property("text").toString(), panel->objectName());
        }
    }
    if (!qEnvironmentVariableIsEmpty("PENLARK_SCREENS_DIR"))
        grab(window).save(qEnvironmentVariable("PENLARK_SCREENS_DIR") + QStringLiteral("/preferences-200.png"));
    window->resize(size);
    settle();
    return faults;
}

// One language: the roads the keys take, each check in turn.
int runRoads(const QString& name)
{
    QQmlApplicationEngine engine;
    QStringList warnings;
    QQuickWindow* window = loadWindow(engine, name, &warnings);
    if (!window)
        return 2;
    QStringList faults;
    faults << shiftReturn(window);
    // PENLARK_SCREENS_SEED replays another order
    const quint32 seed = qEnvironmentVariableIsSet("PENLARK_SCREENS_SEED") ? qEnvironmentVariableIntValue("PENLARK_SCREENS_SEED") : qHash(name);
    faults << keysComeBack(window);
    faults << renameByEnter(window);
    faults << signInAndOut(window);
    faults << buttonSweep(window, seed);
    faults << openDialogClosed(window);
    faults << preferencesAt200(window);
    faults << keywordsByTab(window);
    faults << languageByEnter(window);
    faults << warnings;
    QTextStream out(stdout);
    for (const QString& f : qAsConst(faults))
        out << "FAULT " << f << "\n";
    out.flush();
    return faults.isEmpty() ? 0 : 1;
}

} // namespace

class TestScreens : public QObject
{
    Q_OBJECT
    QList<QProcess*> m_runs;

    // Three languages run at a time, each in a process of its own.
    static constexpr int atOnce = 3;
    QSet<int> m_started;
    // A run's faults and warnings (QtTest cuts long messages short), or how it ended.
    static QString faultsIn(const QString& output)
    {
        const QStringList lines = output.split(QLatin1Char('\n'));
        const QStringList faults = lines.filter(QRegularExpression(QStringLiteral("^(FAULT|QML WARNING) ")));
        return (faults.isEmpty() ? QStringList(lines.mid(lines.size() - 8)) : faults).join(QLatin1Char('\n'));
    }
    void startRun(int run)
    {
        if (run < m_runs.size() && !m_started.contains(run) && (m_started << run, true))
            m_runs.at(run)->start(QCoreApplication::applicationFilePath(),
                                  { QStringLiteral("--language"), m_runs.at(run)->objectName() });
    }

private slots:

    void initTestCase()
    {
        for (int i : chosenLanguages()) {
            auto* run = new QProcess(this);
            run->setObjectName(QLatin1String(languages[i].code));
            run->setProcessChannelMode(QProcess::MergedChannels);
            m_runs << run;
        }
    }

    void everyScreen_data()
    {
        QTest::addColumn<int>("run");
        const QList<int> chosen = chosenLanguages();
        for (int i = 0; i < chosen.size(); ++i)
            QTest::newRow(languages[chosen.at(i)].code) << i;
    }
    void everyScreen()
    {
        QFETCH(int, run);
        QProcess* process = m_runs.at(run);
        for (int next = run; next < run + atOnce; ++next) // (started with the first language checked)
            startRun(next);
        const bool finished = process->waitForFinished(240000);
        startRun(run + atOnce);
        QVERIFY(finished);
        const QString output = QString::fromUtf8(process->readAll());
        QVERIFY2(process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0, qPrintable(faultsIn(output)));
        qInfo().noquote() << output.trimmed().section(QLatin1Char('\n'), -1);
    }

    // Keys after a click, a sheet, a sign-in or sign-out, a rename, in a
    // choice box and at 200 %, against a real server.
    void keyboardRoads_data()
    {
        QTest::addColumn<QString>("language");
        for (const char* code : { "en", "ru", "ar" })
            QTest::newRow(code) << QString::fromLatin1(code);
    }
    void keyboardRoads()
    {
        QFETCH(QString, language);
        PenlarkServer server;
        QVERIFY(server.start());
        QVERIFY(server.createAccount(QStringLiteral("ann"), QStringLiteral("secret"), QStringLiteral("ann@example.org")) > 0);
        QProcess run;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PENLARK_SERVER"), server.url());
        run.setProcessEnvironment(environment);
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(QCoreApplication::applicationFilePath(), { QStringLiteral("--roads"), language });
        const bool finished = run.waitForFinished(240000);
        if (!finished)
            run.kill();
        QVERIFY2(finished && run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(faultsIn(QString::fromUtf8(run.readAll()))));
    }
};

int main(int argc, char** argv)
{
    TestEnvironment environment;
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    app.setQuitOnLastWindowClosed(false);
    const bool roads = argc == 3 && qstrcmp(argv[1], "--roads") == 0;
    if (argc == 3 && (roads || qstrcmp(argv[1], "--language") == 0)) {
        for (const Language& language : languages) {
            if (qstrcmp(argv[2], language.code) == 0)
                return roads ? runRoads(QString::fromUtf8(language.name))
                             : runLanguage(QString::fromLatin1(language.code), QString::fromUtf8(language.name));
        }
        return 2;
    }
    TestScreens test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_screens.moc"
