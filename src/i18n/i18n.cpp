/*
 * Keeps the interface language. A fixed table of display names, catalogue codes and QLocale
 * languages drives the list QML shows, the .qm resource for each name, and the locale used for
 * figures. The constructor reads the stored choice (else the system's), falls back to English,
 * sets the index and installs. reTrans() stores a new choice, reinstalls and re-sets the first
 * window. install() swaps both translators on the application, sets the layout direction and
 * retranslates the engine. CountTranslator fills in %n itself with the locale's digits.
 */
#include "i18n.h"

#include "data/settingsfile.h"
#include "support/log.h"
#include "TovaUi/tovaui.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QSettings>

namespace {
// QSettings key in the "Language" group; the value is a display name from the table.
const char* const languageKey = "Language/language";

struct Language {
    const char* name;
    const char* code;
    QLocale::Language language;
};

// In list order; the position is the language's index.
const Language languages[] = {
    { "中文简体", "zh_CN", QLocale::Chinese },
    { "繁體中文", "zh_TW", QLocale::Chinese },
    { "English", "en", QLocale::English },
    { "日本語", "ja", QLocale::Japanese },
    { "한국어", "ko", QLocale::Korean },
    { "Français", "fr", QLocale::French },
    { "Español", "es", QLocale::Spanish },
    { "Portugués", "pt", QLocale::Portuguese },
    { "In Italiano", "it", QLocale::Italian },
    { "русский язык", "ru", QLocale::Russian },
    { "Deutsch", "de", QLocale::German },
    { "عربي", "ar", QLocale::Arabic },
};
// Must stay the row of "English" in the table above.
const int englishIndex = 2;
} // namespace

void CountTranslator::setLocale(const QLocale& locale)
{
    m_locale = locale;
    // Without group separators, 12345 shows as "12345" rather than "12,345".
    m_locale.setNumberOptions(QLocale::OmitGroupSeparator);
}

QString CountTranslator::translate(const char* context, const char* source, const char* disambiguation,
                                   int n) const
{
    QString text = QTranslator::translate(context, source, disambiguation, n);
    // n is -1 when no count is given, and then the text is returned untouched.
    if (n >= 0)
        text.replace(QLatin1String("%n"), m_locale.toString(n));
    return text;
}

I18n::I18n(QObject* app, QObject* engine)
    : QObject(nullptr)
    , m_app(qobject_cast<QCoreApplication*>(app))
    , m_engine(qobject_cast<QQmlEngine*>(engine))
{
    for (const Language& row : languages) {
        const QString name = QString::fromUtf8(row.name);
        m_languageList.append(name);
        // For example, zh_CN maps to ":ts/writer_zh_CN.qm".
        m_catalogues.insert(name, QStringLiteral(":ts/writer_") + QLatin1String(row.code) + QStringLiteral(".qm"));
    }

    m_lang = QSettings().value(QLatin1String(languageKey), QString()).toString();
    // The stored codes zh_cn and zh_tw are mapped to the two Chinese display names.
    if (m_lang == QLatin1String("zh_cn"))
        m_lang = m_languageList.at(0);
    else if (m_lang == QLatin1String("zh_tw"))
        m_lang = m_languageList.at(1);
    else if (m_lang.isEmpty())
        m_lang = getLocalLanguage();

    // An unknown stored name falls back to English. setIndex is called directly because
    // selectIndexOf would find no row.
    if (!m_languageList.contains(m_lang)) {
        m_lang = m_languageList.at(englishIndex);
        setIndex(englishIndex);
    } else {
        selectIndexOf(m_lang);
    }
    install();
}

QString I18n::getLocalLanguage()
{
    const QLocale locale;
    // Two rows share QLocale::Chinese, so the script picks between them. A Chinese locale with
    // neither script gets English.
    if (locale.language() == QLocale::Chinese) {
        if (locale.script() == QLocale::SimplifiedHanScript)
            return QString::fromUtf8(languages[0].name);
        if (locale.script() == QLocale::TraditionalHanScript)
            return QString::fromUtf8(languages[1].name);
        return QString::fromUtf8(languages[englishIndex].name);
    }
    // The first row with the locale's language wins.
    for (const Language& row : languages)
        if (row.language == locale.language())
            return QString::fromUtf8(row.name);
    return QString::fromUtf8(languages[englishIndex].name);
}

QString I18n::catalogue(const QString& displayName)
{
    for (const Language& row : languages)
        if (displayName == QString::fromUtf8(row.name))
            return QStringLiteral(":ts/writer_") + QLatin1String(row.code) + QStringLiteral(".qm");
    return QString();
}

QString I18n::localeName() const
{
    for (const Language& row : languages)
        if (m_lang == QString::fromUtf8(row.name))
            return QLatin1String(row.code);
    // An unknown m_lang gives "en", matching the fallback in the constructor.
    return QStringLiteral("en");
}

QString I18n::figure(double value, int decimals) const
{
    return m_translator.locale().toString(value, 'f', decimals);
}

QString I18n::digits(const QString& text) const
{
    // For the ar locale the zero is U+0660, so "7" becomes U+0667. For a locale with ASCII digits
    // the text is unchanged.
    const ushort zero = m_translator.locale().zeroDigit().unicode();
    QString shown = text;
    for (QChar& ch : shown) {
        if (ch >= QLatin1Char('0') && ch <= QLatin1Char('9'))
            ch = QChar(ushort(zero + (ch.unicode() - '0')));
    }
    return shown;
}

Qt::LayoutDirection I18n::textDirection(const QString& displayName)
{
    for (const Language& row : languages)
        if (displayName == QString::fromUtf8(row.name))
            return QLocale(row.language).textDirection();
    return Qt::LeftToRight;
}

void I18n::reTrans(const QString& lang)
{
    // The same name stores nothing, reinstalls nothing and emits nothing.
    if (lang == m_lang)
        return;
    logDebug(lcApp) << "m_lang" << m_lang;
    logDebug(lcApp) << "lang" << lang;
    // Stored as the display name, which the constructor accepts as is.
    SettingsFile::store(QLatin1String(languageKey), lang);
    m_lang = lang;
    selectIndexOf(lang);
    install();
    if (m_engine) {
        // Only a QQmlApplicationEngine whose first root object is a QQuickWindow gets that window
        // passed to TovaUi::setupWindow.
        if (auto* engine = qobject_cast<QQmlApplicationEngine*>(m_engine)) {
            const QList<QObject*> roots = engine->rootObjects();
            if (!roots.isEmpty())
                if (auto* window = qobject_cast<QQuickWindow*>(roots.first()))
                    TovaUi::setupWindow(window);
        }
    }
    // Also serves as the NOTIFY signal of localeName.
    emit reTransed();
}

void I18n::selectIndexOf(const QString& lang)
{
    // A name not in the list leaves the index as it is.
    const int row = m_languageList.indexOf(lang);
    if (row >= 0)
        setIndex(row);
}

// Reloads the translators with the current language's catalogues and
// retranslates the scene. An unknown name or a catalogue that fails to load
// leaves the program's translator empty, so the source texts show; Qt's
// own catalogue (qt_<code>, which loads qtbase_<code> and the others) is
// installed first, so the program's texts come before it.
void I18n::install()
{
    if (m_app) {
        // Both are removed before reloading, so they are put back in the order set below.
        m_app->removeTranslator(&m_translator);
        m_app->removeTranslator(&m_qtTranslator);
    }
    // Looks up the qt_ catalogue for the locale in Qt's translations folder; "de", for example,
    // looks for qt_de.qm.
    if (!m_qtTranslator.load(QLocale(localeName()), QStringLiteral("qt"), QStringLiteral("_"),
                             QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        logWarning(lcApp) << "Qt's catalogue not loaded for" << localeName();
    if (m_app)
        m_app->installTranslator(&m_qtTranslator);
    const QString file = m_catalogues.value(m_lang);
    // load() empties the translator first, so a failed load leaves it empty.
    if (!m_translator.load(file) && !file.isEmpty())
        logWarning(lcApp) << "catalogue not loaded:" << file;
    // Set even when the load failed, so counts and figures still use the language's digits.
    m_translator.setLocale(QLocale(localeName()));
    if (m_app)
        m_app->installTranslator(&m_translator);
    // Windows mirror their layout from this (Qt.application.layoutDirection).
    QGuiApplication::setLayoutDirection(textDirection(m_lang));
    if (m_engine)
        m_engine->retranslate();
}

void I18n::setIndex(int index)
{
    // No signal when the value is unchanged; setLanguageList below follows the same rule.
    if (m_index == index)
        return;
    m_index = index;
    emit indexChanged(m_index);
}

void I18n::setLanguageList(const QStringList& languageList)
{
    if (m_languageList == languageList)
        return;
    m_languageList = languageList;
    emit languageListChanged(m_languageList);
}
