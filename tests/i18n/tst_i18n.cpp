// Identifier translation and interface languages: the start-up choice, the
// switch at run time and the catalogues compiled into the resources.
#include "testenvironment.h"

#include "TovaUi/function/t.h"
#include "i18n/i18n.h"
#include "TovaUi/theme/lumotheme.h"
#include "TovaUi/theme/thememodel.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QDomDocument>
#include <QLibraryInfo>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QGuiApplication>
#include <QSettings>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>

namespace {
// Settings key that holds the chosen interface language by its display name; init() removes it so
// each test function starts with nothing stored.
const char* const key = "Language/language";

// Probe for whichever catalogue is installed: it translates one message from the "update" context,
// so the startLanguage rows can tell zh_CN, zh_TW, English, German and Russian apart by the text
// it returns.
QString latest() { return QCoreApplication::translate("update", "恭喜，已经是最新版了"); }

// Codes used to build the glossary rows; zh_CN is not among them because it is the source language
// that lupdate is given in catalogues().
const char* const catalogueCodes[] = { "en", "zh_TW", "de", "fr", "es", "it", "pt", "ru", "ja", "ko", "ar" };

// The concepts of tools/ts/glossary.json by name.
QJsonObject glossary()
{
    // The path is resolved from the test's source directory; if the file is missing, open() fails,
    // the empty object is returned and the QVERIFY in glossaryTerms_data stops the test.
    QFile file(QStringLiteral(TEST_SOURCE_DIR "/../../tools/ts/glossary.json"));
    // Keyed by each concept's "name"; if two concepts share a name, insert() keeps only the later
    // one.
    QJsonObject byName;
    if (file.open(QIODevice::ReadOnly))
        for (const QJsonValue concept : QJsonDocument::fromJson(file.readAll())[QLatin1String("concepts")].toArray())
            byName.insert(concept[QLatin1String("name")].toString(), concept);
    return byName;
}

// Whether a text holds one of a concept's words ("terms" or "avoid") in a language.
bool holds(const QJsonValue& concept, const char* list, const QString& code, const QString& text)
{
    // A missing "caseSensitive" reads as false, so matching is case-insensitive unless the
    // glossary asks otherwise; the Unicode option lets classes such as \w match non-Latin letters.
    const auto options = QRegularExpression::UseUnicodePropertiesOption
        | (concept[QLatin1String("caseSensitive")].toBool() ? QRegularExpression::NoPatternOption : QRegularExpression::CaseInsensitiveOption);
    // A missing list or a language with no entry yields an empty array, and any_of over it returns
    // false, so such a concept neither requires nor forbids any word.
    const QJsonArray words = concept[QLatin1String(list)][code].toArray();
    return std::any_of(words.begin(), words.end(), [&](const QJsonValue& word) {
        // Each word is a regular expression, compiled again on every call and searched anywhere in
        // the text, so it can match inside a longer word unless the pattern anchors itself.
        return QRegularExpression(word.toString(), options).match(text).hasMatch();
    });
}

// The <message> elements of a .ts catalogue.
QDomNodeList readCatalogue(const QString& path)
{
    // If the file cannot be opened or parsed, an empty list comes back; callers detect this
    // through their "more than 500 messages" checks rather than through an error.
    QFile file(path);
    QDomDocument document;
    return file.open(QIODevice::ReadOnly) && document.setContent(&file) ? document.elementsByTagName(QStringLiteral("message"))
                                                                       : QDomNodeList();
}
// Builds the identity of a message as "[context] source", adding " (plural)" for numerus entries,
// for example "[WordCountPage] %n 字 (plural)"; it serves both as a set key and as the label in
// fault reports.
QString where(const QDomElement& message)
{
    return QStringLiteral("[%1] %2%3").arg(message.parentNode().firstChildElement(QStringLiteral("name")).text(),
                                           message.firstChildElement(QStringLiteral("source")).text(),
                                           message.attribute(QStringLiteral("numerus")) == QLatin1String("yes") ? " (plural)" : "");
}

// Source and translation of every finished message of a catalogue (the
// forms of a numerus entry run together).
QVector<QPair<QString, QString>> catalogueTexts(const QString& code)
{
    // Reads ts/writer_<code>.ts two levels above the test's source directory.
    const QDomNodeList messages = readCatalogue(QStringLiteral(TEST_SOURCE_DIR "/../../ts/writer_%1.ts").arg(code));
    QVector<QPair<QString, QString>> texts;
    for (int i = 0; i < messages.size(); ++i) {
        // For a numerus message, text() concatenates every numerusform, which is why the plural
        // forms run together.
        const QDomElement translation = messages.at(i).firstChildElement(QStringLiteral("translation"));
        // A translation without a type attribute gives an empty string, which differs from
        // "unfinished", so it counts as finished.
        if (translation.attribute(QStringLiteral("type")) != QLatin1String("unfinished"))
            texts.append({ messages.at(i).firstChildElement(QStringLiteral("source")).text(), translation.text() });
    }
    return texts;
}
} // namespace

// Test functions run in declaration order, and init() runs before each one; identifierTable relies
// on running first, because the identifier table is built only once per process.
class TestI18n : public QObject
{
    Q_OBJECT

private slots:
    // This resets state shared across tests: it clears the stored language and sets the default
    // locale to en_US, so the system-language fallback yields English unless a test changes the
    // locale.
    void init()
    {
        QSettings().remove(QLatin1String(key));
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

    // Runs first: the table is built once, in the language installed then.
    void identifierTable()
    {
        // The component library takes the instance before the language is
        // installed, as at start-up.
        t::instance();
        // With "English" stored, constructing I18n installs the English catalogue, as these
        // comparisons expect.
        QSettings().setValue(QLatin1String(key), QStringLiteral("English"));
        I18n i18n(QCoreApplication::instance(), nullptr);

        // Known identifiers map to their English texts, while unknown identifiers, free sentences
        // and the empty string come back unchanged.
        QCOMPARE(t::r(QStringLiteral("fileSave")), QStringLiteral("Save"));
        QCOMPARE(t::r(QStringLiteral("showSetting")), QStringLiteral("Preferences"));
        QCOMPARE(t::r(QStringLiteral("主机需要验证")), QStringLiteral("Wrong user name or password"));
        QCOMPARE(t::r(QStringLiteral("General")), QStringLiteral("General"));
        QCOMPARE(t::r(QStringLiteral("第九关")), QStringLiteral("Level 9"));
        QCOMPARE(t::r(QStringLiteral("zh_cn")), QStringLiteral("简体中文"));
        QCOMPARE(t::r(QStringLiteral("en_us")), QStringLiteral("English"));
        QCOMPARE(t::r(QStringLiteral("showMe")), QStringLiteral("showMe"));
        QCOMPARE(t::r(QStringLiteral("server said: no")), QStringLiteral("server said: no"));
        QCOMPARE(t::r(QString()), QString());
        QCOMPARE(t::instance()->get(QStringLiteral("fileSave")), QStringLiteral("Save"));
        // The document card's total is the word count the status bar shows.
        QCOMPARE(QCoreApplication::translate("WordCountPage", "总字数"), QStringLiteral("Total words"));

        // A later switch does not change the table.
        i18n.reTrans(QStringLiteral("Français"));
        // The switch to French does reach QCoreApplication::translate, yet t::r keeps the text
        // captured when the table was built.
        QCOMPARE(QCoreApplication::translate("QObject", "保存"), QStringLiteral("Enregistrer"));
        QCOMPARE(t::r(QStringLiteral("fileSave")), QStringLiteral("Save"));
    }

    // Each row gives the stored name, the index I18n is expected to pick in languageList(), and
    // latest() in that language; an unrecognised name such as "Klingon" falls back to English at
    // index 2.
    void startLanguage_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("zh_tw") << "zh_tw" << 1 << "恭喜，已經是最新版了";
        QTest::newRow("zh_cn") << "zh_cn" << 0 << "恭喜，已经是最新版了";
        QTest::newRow("English") << "English" << 2 << "Congratulations, this is the latest version";
        QTest::newRow("Deutsch") << "Deutsch" << 10 << "Glückwunsch, dies ist die neueste Version";
        QTest::newRow("русский язык") << "русский язык" << 9 << "Поздравляем, это последняя версия";
        QTest::newRow("unknown name") << "Klingon" << 2 << "Congratulations, this is the latest version";
    }
    // Beyond the index, this checks that language() agrees with languageList() at that index, and
    // that start-up only reads the setting and never rewrites it.
    void startLanguage()
    {
        QFETCH(QString, stored);
        QFETCH(int, index);
        QFETCH(QString, text);
        QSettings().setValue(QLatin1String(key), stored);
        I18n i18n(QCoreApplication::instance(), nullptr);
        QCOMPARE(i18n.index(), index);
        QCOMPARE(i18n.languageList().at(index), i18n.language());
        QCOMPARE(latest(), text);
        // The stored choice is never rewritten at start-up.
        QCOMPARE(QSettings().value(QLatin1String(key)).toString(), stored);
    }

    // With nothing stored, the choice comes from the default locale: German yields "Deutsch" at
    // index 10, and the setting is still not written.
    void systemLanguageWhenNothingStored()
    {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        I18n i18n(QCoreApplication::instance(), nullptr);
        QCOMPARE(i18n.language(), QStringLiteral("Deutsch"));
        QCOMPARE(i18n.index(), 10);
        QCOMPARE(latest(), QStringLiteral("Glückwunsch, dies ist die neueste Version"));
        QVERIFY(!QSettings().contains(QLatin1String(key)));
    }

    // Each row maps a locale to the language name getLocalLanguage() returns; a locale without a
    // catalogue, such as Dutch, falls back to "English".
    void localLanguage_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("name");
        QTest::newRow("en") << QLocale(QLocale::English, QLocale::UnitedKingdom) << "English";
        QTest::newRow("zh_Hans") << QLocale(QLocale::Chinese, QLocale::SimplifiedHanScript, QLocale::China) << "中文简体";
        QTest::newRow("zh_Hant") << QLocale(QLocale::Chinese, QLocale::TraditionalHanScript, QLocale::Taiwan) << "繁體中文";
        QTest::newRow("ja") << QLocale(QLocale::Japanese) << "日本語";
        QTest::newRow("pt_BR") << QLocale(QLocale::Portuguese, QLocale::Brazil) << "Portugués";
        QTest::newRow("ar") << QLocale(QLocale::Arabic, QLocale::Egypt) << "عربي";
        QTest::newRow("nl") << QLocale(QLocale::Dutch) << "English";
    }
    void localLanguage()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, name);
        // The locale set here is undone by init() before the next test function.
        QLocale::setDefault(locale);
        QCOMPARE(I18n::getLocalLanguage(), name);
    }

    // I18n is given the engine so that a switch also retranslates the QML already created in it.
    void switchRetranslatesTheScene()
    {
        QSettings().setValue(QLatin1String(key), QStringLiteral("English"));
        QQmlEngine engine;
        I18n i18n(QCoreApplication::instance(), &engine);
        QQmlComponent component(&engine);
        // Giving the component the URL of AboutPage.qml makes qsTr use "AboutPage" as its
        // translation context, since qsTr derives the context from the file name.
        component.setData("import QtQuick 2.15\nText { text: qsTr(\"立即更新\") }", QUrl(QStringLiteral("qrc:/qml/page/AboutPage.qml")));
        QScopedPointer<QObject> text(component.create());
        QVERIFY2(text, qPrintable(component.errorString()));
        QCOMPARE(text->property("text").toString(), QStringLiteral("Update now"));

        // Every real switch emits indexChanged once and reTransed once, and stores the new name;
        // French lands at index 5.
        QSignalSpy index(&i18n, &I18n::indexChanged);
        QSignalSpy done(&i18n, &I18n::reTransed);
        i18n.reTrans(QStringLiteral("Français"));
        QCOMPARE(text->property("text").toString(), QStringLiteral("Mettre à jour"));
        QCOMPARE(i18n.index(), 5);
        QCOMPARE(index.count(), 1);
        QCOMPARE(done.count(), 1);
        QCOMPARE(QSettings().value(QLatin1String(key)).toString(), QStringLiteral("Français"));

        // The same language again does nothing at all.
        QSettings().setValue(QLatin1String(key), QStringLiteral("marker"));
        i18n.reTrans(QStringLiteral("Français"));
        QCOMPARE(done.count(), 1);
        QCOMPARE(QSettings().value(QLatin1String(key)).toString(), QStringLiteral("marker"));

        // Arabic turns the application right to left, and back.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        // Selecting Arabic sets the application layout right to left; a later switch to a
        // left-to-right language sets it back.
        i18n.reTrans(QStringLiteral("عربي"));
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::RightToLeft);
        // A count (%n) and a figure beside it are both in Arabic digits.
        QCOMPARE(QCoreApplication::translate("WordCountPage", "%n 分钟", nullptr, 12), QStringLiteral("١٢ دقيقة"));
        // figure() formats 4.5 with one decimal, using Arabic-Indic digits and the Arabic decimal
        // separator.
        QCOMPARE(i18n.figure(4.5, 1), QStringLiteral("٤٫٥"));
        // Qt's own dialogs follow (the file dialog's Open button).
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("افتح"));

        // An unknown name is stored and shows the source texts.
        i18n.reTrans(QStringLiteral("Klingon"));
        // "Klingon" is a third real switch, so reTransed has fired three times by now; at run time
        // the unknown name gets index 11 and is stored, unlike at start-up where it falls back to
        // English.
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        QCOMPARE(done.count(), 3);
        QCOMPARE(i18n.index(), 11);
        QCOMPARE(QSettings().value(QLatin1String(key)).toString(), QStringLiteral("Klingon"));
        QCOMPARE(text->property("text").toString(), QStringLiteral("立即更新"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Open"), QStringLiteral("Open"));
    }

    // The theme list is built before the interface language is installed;
    // its names are still shown in that language, and in the next one after
    // a switch.
    void themeNamesFollowTheLanguage()
    {
        // The theme object is created before I18n installs any language, which is the order this
        // test exercises.
        LumoTheme theme;
        QSettings().setValue(QLatin1String(key), QStringLiteral("English"));
        I18n i18n(QCoreApplication::instance(), nullptr);
        QStandardItemModel* list = theme.themes();
        // The lambda reads NameRole on every call, so names() reflects whatever the model holds
        // after a switch.
        auto names = [list] {
            QStringList shown;
            for (int row = 0; row < list->rowCount(); ++row)
                shown << list->index(row, 0).data(ThemeModel::NameRole).toString();
            return shown;
        };
        QCOMPARE(names(), QStringList({ "Follow the system", "Default white", "Default black", "Pink theme",
                                        "Soft green theme", "Blue theme", "E-paper theme" }));
        QCOMPARE(theme.getThemeName(QStringLiteral("电纸书")), QStringLiteral("E-paper theme"));
        QCOMPARE(theme.getThemeName(QStringLiteral("my own")), QStringLiteral("my own"));

        // After the switch to German, the model must emit dataChanged at least once, and the last
        // emission must span every row, from 0 to rowCount() - 1.
        QSignalSpy changed(list, &QAbstractItemModel::dataChanged);
        i18n.reTrans(QStringLiteral("Deutsch"));
        QVERIFY(changed.count() >= 1);
        QCOMPARE(changed.last().at(0).value<QModelIndex>().row(), 0);
        QCOMPARE(changed.last().at(1).value<QModelIndex>().row(), list->rowCount() - 1);
        QCOMPARE(names().at(0), QStringLiteral("System folgen"));
        QCOMPARE(names().at(3), QStringLiteral("Puderrosa"));
    }

    // lupdate over the sources, run as tools/ts/update_catalogues.sh runs
    // it, finds no text the catalogue lacks and none it no longer has. Every
    // text has a translation with its source's placeholders. A count (%n) is
    // a numerus message with the language's number of forms, each with %n;
    // only Arabic's zero, one and two may write the number out ("كلمة
    // واحدة"), each standing for one number. A placeholder before a counter
    // word is a count that must be %n (not 第%1章, an ordinal; hours are left
    // out: they show a decimal).
    void catalogues_data()
    {
        // "forms" is the number of plural forms each language's numerus messages must carry; zh_CN
        // is listed only for the lupdate comparison, because the checking loop skips it.
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("forms");
        for (const char* code : { "en", "de", "fr", "es", "it", "pt" })
            QTest::newRow(code) << QString::fromLatin1(code) << 2;
        QTest::newRow("ru") << "ru" << 3;
        QTest::newRow("ar") << "ar" << 6;
        for (const char* code : { "zh_TW", "ja", "ko", "zh_CN" })
            QTest::newRow(code) << QString::fromLatin1(code) << 1;
    }
    void catalogues()
    {
        QFETCH(QString, code);
        QFETCH(int, forms);
        // The repository root, where lupdate runs and from which the relative source paths are
        // resolved.
        const QString root = QStringLiteral(TEST_SOURCE_DIR "/../..");
        const QString committed = QStringLiteral("%1/ts/writer_%2.ts").arg(root, code);
        QTemporaryDir dir;
        // lupdate updates a copy inside a temporary directory, so the committed catalogue is never
        // touched, and the directory is removed when the function returns.
        QVERIFY(QFile::copy(committed, dir.filePath("refreshed.ts")));
        QProcess lupdate;
        lupdate.setWorkingDirectory(root);
        // lupdate is taken from Qt's own binaries path; -no-obsolete drops messages that are gone
        // from the sources, so the two set differences below show both texts that were added and
        // texts that were removed.
        lupdate.start(QLibraryInfo::location(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate"),
                      { "-silent", "-locations", "none", "-no-obsolete", "-source-language", "zh_CN", "-target-language", code,
                        "main.cpp", "src", "TovaUi", "qml", "-ts", dir.filePath("refreshed.ts") });
        // The run may take up to two minutes; on failure or a non-zero exit code, lupdate's
        // standard error becomes the failure message.
        QVERIFY2(lupdate.waitForFinished(120000) && lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
        // Messages are compared by where() keys in sets, so order and duplicate entries do not
        // matter.
        QSet<QString> before, after;
        const QDomNodeList messages = readCatalogue(committed), refreshed = readCatalogue(dir.filePath("refreshed.ts"));
        for (int i = 0; i < messages.size(); ++i)
            before << where(messages.at(i).toElement());
        for (int i = 0; i < refreshed.size(); ++i)
            after << where(refreshed.at(i).toElement());
        // Guards against an unreadable or empty catalogue, which would otherwise pass with nothing
        // to compare.
        QVERIFY(messages.size() > 500);
        QStringList faults;
        for (const QString& key : after - before)
            faults << QStringLiteral("not in the catalogue: ") + key;
        for (const QString& key : before - after)
            faults << QStringLiteral("no longer in the sources: ") + key;
        // Matches single-digit placeholders %1 to %9; %n is deliberately not matched, and it is
        // checked separately.
        const QRegularExpression placeholder(QStringLiteral("%\\d"));
        // Flags a positional placeholder directly before a counter word, for example "%1 个文件", but
        // not after 第, as in "第%1章"; "%1 files" is caught as well.
        const QRegularExpression counted(QStringLiteral("(?<!第)%\\d ?(个|字|章|段|层|秒|分钟|积分|次|人)|%\\d files"));
        // The placeholders are sorted so that a translation may reorder them: "%2 … %1" still
        // matches a source with "%1 … %2".
        auto placeholders = [&placeholder](const QString& text) {
            QStringList found;
            for (auto it = placeholder.globalMatch(text); it.hasNext();)
                found << it.next().captured();
            found.sort();
            return found;
        };
        // texts.json is keyed by "context|source" or by the source alone, and each entry holds
        // per-language values; an array stands for plural forms.
        QFile tableFile(root + QStringLiteral("/tools/ts/texts.json"));
        QVERIFY(tableFile.open(QIODevice::ReadOnly));
        const QJsonObject table = QJsonDocument::fromJson(tableFile.readAll()).object();
        // The zh_CN check sits in the loop condition, so that catalogue skips every check below.
        for (int i = 0; i < messages.size() && code != QLatin1String("zh_CN"); ++i) {
            const QDomElement message = messages.at(i).toElement(), translation = message.firstChildElement("translation");
            const QString source = message.firstChildElement(QStringLiteral("source")).text();
            const bool numerus = message.attribute(QStringLiteral("numerus")) == QLatin1String("yes");
            // Numerus messages contribute one text per numerusform, and other messages contribute
            // their single translation text.
            const QDomNodeList plural = translation.elementsByTagName(QStringLiteral("numerusform"));
            QStringList texts;
            for (int form = 0; form < plural.size(); ++form)
                texts << plural.at(form).toElement().text();
            if (!numerus)
                texts << translation.text();
            // As the table gives it (for this context first): a table
            // changed without the catalogues refreshed is caught.
            const QString context = message.parentNode().firstChildElement(QStringLiteral("name")).text();
            // The context-specific entry is tried first; only when it is missing does the lookup
            // fall back to the bare source.
            QJsonValue wanted = table.value(context + QLatin1Char('|') + source)[code];
            if (wanted.isUndefined())
                wanted = table.value(source)[code];
            // Unfinished messages are exempt from this comparison and are reported below as "no
            // translation" instead.
            if (translation.attribute(QStringLiteral("type")) != QLatin1String("unfinished")
                && texts != (wanted.isArray() ? wanted.toVariant().toStringList() : QStringList(wanted.toString())))
                faults << QStringLiteral("not as tools/ts/texts.json gives it: ") + where(message);
            // This fails when a count is written with %1 instead of %n, when the numerus flag and
            // the presence of %n disagree, or when the number of forms is wrong, for example
            // Russian with 2 forms instead of 3.
            if (source.contains(counted) || numerus != source.contains(QLatin1String("%n")) || (numerus && texts.size() != forms))
                faults << QStringLiteral("a count needs %n and %1 plural forms: ").arg(forms) + where(message);
            // A numerus message with no forms skips this loop; it is already reported by the forms
            // check above.
            for (int form = 0; form < texts.size(); ++form) {
                // Each form needs its source's positional placeholders, and numerus forms need %n,
                // except Arabic forms 0 to 2, which may spell the number out.
                if (translation.attribute(QStringLiteral("type")) == QLatin1String("unfinished") || texts.at(form).isEmpty())
                    faults << QStringLiteral("no translation: ") + where(message);
                else if (placeholders(texts.at(form)) != placeholders(source)
                         || (numerus && !texts.at(form).contains(QLatin1String("%n")) && (code != QLatin1String("ar") || form > 2)))
                    faults << QStringLiteral("placeholders differ: %1 -> %2").arg(where(message), texts.at(form));
            }
        }
        // All faults are gathered into one message, so a single run lists every problem in the
        // catalogue.
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))
                                              + QStringLiteral("\nrun tools/ts/update_catalogues.sh, which lists what is missing")));
    }

    // Every catalogue names each concept with the one word its glossary
    // gives: each text whose source names the concept says it with that word
    // and not with a concept it must not be taken for, and no text of the
    // catalogue uses a variant the glossary rules out.
    void glossaryTerms_data()
    {
        // One row is created per pair of concept and language code, for concepts whose "source" is
        // a string.
        QTest::addColumn<QString>("concept");
        QTest::addColumn<QString>("code");
        const QJsonObject concepts = glossary();
        QVERIFY(!concepts.isEmpty());
        for (auto concept = concepts.begin(); concept != concepts.end(); ++concept)
            for (const char* code : catalogueCodes)
                if (concept.value()[QLatin1String("source")].isString()) // the others only lend their words to "notIn"
                    QTest::addRow("%s %s", qPrintable(concept.key()), code) << concept.key() << QString::fromLatin1(code);
    }
    void glossaryTerms()
    {
        QFETCH(QString, concept);
        QFETCH(QString, code);
        const QJsonObject concepts = glossary();
        const QJsonValue entry = concepts.value(concept);
        // The source pattern is matched case-sensitively against the Chinese source texts.
        const QRegularExpression source(entry[QLatin1String("source")].toString());
        const auto texts = catalogueTexts(code);
        // Guards against a missing or unreadable catalogue, which would otherwise pass with no
        // texts.
        QVERIFY(texts.size() > 500);
        QStringList faults;
        int naming = 0;
        for (const auto& text : texts) {
            // Ruled-out variants are looked for in every translated text, not only in texts whose
            // source names the concept.
            if (holds(entry, "avoid", code, text.second))
                faults << QStringLiteral("a variant ruled out: %1 -> %2").arg(text.first, text.second);
            if (!source.match(text.first).hasMatch())
                continue;
            // Counts texts whose source names the concept; each of them must use a glossary term
            // and none of the terms of the concepts listed in "notIn".
            ++naming;
            if (!holds(entry, "terms", code, text.second))
                faults << QStringLiteral("not the glossary's word: %1 -> %2").arg(text.first, text.second);
            for (const QJsonValue other : entry[QLatin1String("notIn")].toArray())
                if (holds(concepts.value(other.toString()), "terms", code, text.second))
                    faults << QStringLiteral("the word for %1: %2 -> %3").arg(other.toString(), text.first, text.second);
        }
        // A concept whose source pattern matches nothing fails, so a stale pattern cannot pass
        // silently.
        QVERIFY2(naming > 0, "no source text names this concept");
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Each language's rules pick the plural form for 0, 1, 2, 5, 11, 21 and 101.
    void pluralForms_data()
    {
        // "shown" lists the expected text for the counts 0, 1, 2, 5, 11, 21 and 101, separated by
        // '|'; empty entries are not checked, so "en files" checks only 0, 1 and 2.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("shown");
        QTest::newRow("en words") << "English" << "WordCountPage" << "%n 字" << "0 words|1 word|2 words|5 words|11 words|21 words|101 words";
        QTest::newRow("en files") << "English" << "files" << "已将 %n 个文件导入到 %1"
                                  << "Imported 0 files into %1|Imported 1 file into %1|Imported 2 files into %1|||||";
        QTest::newRow("de chapters") << "Deutsch" << "AutoChapterPage" << "%n 章" << "0 Kapitel|1 Kapitel||||||";
        QTest::newRow("de minutes") << "Deutsch" << "CountChartWindow" << "%n 分钟" << "0 Minuten|1 Minute|2 Minuten|||21 Minuten|";
        QTest::newRow("ru words") << "русский язык" << "WordCountPage" << "%n 字" << "0 слов|1 слово|2 слова|5 слов|11 слов|21 слово|101 слово";
        QTest::newRow("ru chapters") << "русский язык" << "AutoChapterPage" << "%n 章" << "0 глав|1 глава|2 главы|5 глав|11 глав|21 глава|";
        QTest::newRow("ru points") << "русский язык" << "ThroughPage" << "确定花费%n积分，进入该闯关模式吗？"
                                   << "|Потратить 1 балл, чтобы начать это испытание?|Потратить 2 балла, чтобы начать это испытание?|"
                                      "Потратить 5 баллов, чтобы начать это испытание?|||";
        QTest::newRow("ar words") << "عربي" << "WordCountPage" << "%n 字" << "لا كلمات|كلمة واحدة|كلمتان|5 كلمات|11 كلمة|21 كلمة|101 كلمة";
    }
    void pluralForms()
    {
        QFETCH(QString, language);
        QFETCH(QString, context);
        QFETCH(QString, source);
        QFETCH(QString, shown);
        QTranslator translator; // removes itself when the row ends
        // I18n::catalogue() maps a language name to its catalogue file, the same path
        // everyCatalogueIsInTheResources checks.
        QVERIFY(translator.load(I18n::catalogue(language)));
        QCoreApplication::installTranslator(&translator);
        const QStringList expected = shown.split(QLatin1Char('|'));
        // 21 and 101 separate rules such as Russian's, where numbers ending in 1 but not 11 take
        // the singular form.
        const int counts[] = { 0, 1, 2, 5, 11, 21, 101 };
        // value(i) returns an empty string past the end of the list, so a shorter "shown" simply
        // skips the missing counts.
        for (int i = 0; i < 7; ++i)
            if (!expected.value(i).isEmpty())
                QCOMPARE(QCoreApplication::translate(qPrintable(context), source.toUtf8().constData(), nullptr, counts[i]),
                         expected.at(i));
    }

    // Every name I18n offers must have a catalogue file that exists and that QTranslator can load.
    void everyCatalogueIsInTheResources()
    {
        I18n i18n(QCoreApplication::instance(), nullptr);
        for (const QString& name : i18n.languageList()) {
            const QString file = I18n::catalogue(name);
            QVERIFY2(QFile::exists(file), qPrintable(file));
            QTranslator translator;
            QVERIFY2(translator.load(file), qPrintable(file));
        }
    }
};

PENLARK_TEST_MAIN(TestI18n)
#include "tst_i18n.moc"
