/*
 * Typesets plain text line by line, either on its own thread through run() or by a direct makeup()
 * call. The lines come from the set document, split on every \r or \n, or else from the list
 * given. Each line passes through the enabled rules in a fixed order: spaces removed, blank lines
 * marked with deleteKey, then two ideographic spaces put in front. makeupFinished hands back the
 * kept lines with, for each one, the index of the input line it came from. The object deletes
 * itself once its thread finishes.
 */
#include "makeuper.h"

#include "support/log.h"

#include <QRegularExpression>
#include <QSettings>
#include <QTextDocument>

const QString makeuper::deleteKey = QString(QChar(0x2423));

namespace {
const QChar kIdeographicSpace(0x3000);

bool isBlank(const QString& line) { return line.trimmed().isEmpty(); }
}

makeuper::makeuper(QObject* parent)
    : QThread(parent)
{
    QSettings settings;
    m_appendEmptyLineAtEnd = settings.value(QStringLiteral("makeup/appendEmptyLineAtEnd"), true).toBool();
    m_removeEmptyLines = settings.value(QStringLiteral("makeup/removeEmptyLines"), true).toBool();
    m_spacesAtFront = settings.value(QStringLiteral("makeup/spacesAtFront"), true).toBool();
    m_removeSpaces = settings.value(QStringLiteral("makeup/removeSpaces"), false).toBool();
    // After the thread ends the object is gone, so each request needs a new one.
    connect(this, &QThread::finished, this, &QObject::deleteLater);
}

void makeuper::setRules(bool appendEmptyLineAtEnd, bool removeEmptyLines, bool spacesAtFront, bool removeSpaces)
{
    m_appendEmptyLineAtEnd = appendEmptyLineAtEnd;
    m_removeEmptyLines = removeEmptyLines;
    m_spacesAtFront = spacesAtFront;
    m_removeSpaces = removeSpaces;
}

void makeuper::setTextList(const QStringList& textList)
{
    // Setting an equal list emits no textListChanged.
    if (m_textList == textList)
        return;
    m_textList = textList;
    emit textListChanged(m_textList);
}

void makeuper::run()
{
    makeup();
}

void makeuper::makeup()
{
    if (m_document)
        makeupDocument();
    else
        makeupText();
}

void makeuper::makeupDocument()
{
    logDebug(lcEditor) << "makeup document";
    // Each \r and \n splits on its own, so "a\r\nb" gives "a", "", "b".
    setTextList(m_document->toPlainText().split(QRegularExpression(QStringLiteral("[\r\n]"))));
    makeupText();
}

// Leading spaces go, spaces after non-ASCII text or after a space go; the
// first space after an ASCII character stays.
QString makeuper::removeSpaces(const QString& line)
{
    if (!line.contains(QLatin1Char(' ')) && !line.contains(kIdeographicSpace))
        return line;
    QString out;
    out.reserve(line.size());
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        const bool space = c == QLatin1Char(' ') || c == kIdeographicSpace;
        if (space) {
            if (i == 0)
                continue;
            const QChar before = line.at(i - 1);
            // Example: "  ab  c" becomes "ab c": leading spaces go, the space after 'b' stays, the
            // one after it goes.
            if (before.unicode() > 0x7f || before == QLatin1Char(' '))
                continue;
        }
        out.append(c);
        // Sleeps one microsecond every 512 characters on long lines.
        if (i > 0 && i % 512 == 0)
            QThread::usleep(1);
    }
    return out;
}

QString makeuper::removeEmptyLines(const QString& line)
{
    // A whitespace-only line becomes deleteKey, which makeupText() drops.
    if (line == deleteKey || isBlank(line))
        return deleteKey;
    return line;
}

QString makeuper::spacesAtFront(const QString& line)
{
    if (line == deleteKey)
        return deleteKey;
    const QString trimmed = line.trimmed();
    // A blank line is left empty rather than indented.
    if (trimmed.isEmpty())
        return QString();
    return QString(2, kIdeographicSpace) + trimmed;
}

QStringList makeuper::appendEmptyLineAtEnd(const QString& line)
{
    if (line == deleteKey)
        return { deleteKey };
    return { QString(), line };
}

void makeuper::makeupText()
{
    emit typesetStarted();
    const QStringList lines = m_textList;
    const int count = lines.size();
    QStringList result;
    QVector<int> sources;
    QString previous;
    for (int number = 1; number <= count; ++number) {
        emit blockSetted(number);
        QString line = lines.at(number - 1);
        if (m_removeSpaces)
            line = removeSpaces(line);
        if (m_removeEmptyLines)
            line = removeEmptyLines(line);
        if (m_spacesAtFront)
            line = spacesAtFront(line);

        // previous changes only on the plain path below, so for input "a", "b", "c" every line
        // after the first gets an empty line in front: "a", "", "b", "", "c".
        if (m_appendEmptyLineAtEnd && !isBlank(previous) && !isBlank(line) && line != deleteKey) {
            result << appendEmptyLineAtEnd(line);
            // The empty line takes the source of the output line before it, so "a", "b" gives
            // sources 0, 0, 1.
            sources << (sources.isEmpty() ? number - 1 : sources.last()) << number - 1;
            continue;
        }
        if (line == deleteKey)
            continue;
        // A blank last input line is dropped.
        if (number == count && isBlank(line))
            continue;
        previous = line;
        result << line;
        sources << number - 1;
    }
    emit makeupFinished(result, sources);
}
