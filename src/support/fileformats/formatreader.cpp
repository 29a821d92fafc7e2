/*
 * Shared part of every reader: each text and paragraph insertion passes the meter before it
 * reaches the cursor, and ReadSession brackets readData so the meter starts, undo history is off
 * and a limit the meter met becomes the error. Static helpers keep paragraph-ending characters out
 * of inline text, merge a style over its base, and read heading levels and alignment edges from
 * block formats.
 */
#include "formatreader.h"

#include <QTextBlock>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>

#include <algorithm>

FormatReader::FormatReader() = default;
FormatReader::~FormatReader() = default;

int FormatReader::type() const
{
    return 0;
}

FormatReader::ReadSession::ReadSession(FormatReader* reader)
    : m_reader(reader)
    , m_document(reader->m_cursor.document())
{
    // The meter starts with the limits set at this moment, so setLimits must come before readData.
    reader->m_meter.start(reader->m_limits);
    if (m_document) {
        m_undo = m_document->isUndoRedoEnabled();
        m_document->setUndoRedoEnabled(false);
    }
}

FormatReader::ReadSession::~ReadSession()
{
    // A reader's own error wins; the meter's message is used only when none was set.
    if (m_reader->m_error.isEmpty() && m_reader->m_meter.failed())
        m_reader->m_error = m_reader->m_meter.errorString();
    if (m_document && m_undo)
        m_document->setUndoRedoEnabled(true);
}

bool FormatReader::insertText(const QString& text, const QTextCharFormat& format)
{
    // The meter counts the characters first; when it refuses, the cursor is left untouched.
    if (!m_meter.addCharacters(text.size()))
        return false;
    m_cursor.insertText(inlineText(text), format);
    return true;
}

QString FormatReader::inlineText(const QString& text)
{
    const auto endsParagraph = [](QChar c) {
        const ushort u = c.unicode();
        return u == '\n' || u == '\r' || u == 0x2029 || u == 0xFDD0 || u == 0xFDD1;
    };
    if (std::none_of(text.cbegin(), text.cend(), endsParagraph))
        return text;
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // A "\r\n" pair yields a single U+2028: the '\r' is dropped as a paragraph end and the
        // '\n' becomes the separator, so "a\r\nb" and "a\rb" both give "a", U+2028, "b".
        const bool crBeforeLf = c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n');
        if (c == QLatin1Char('\n') || (c == QLatin1Char('\r') && !crBeforeLf))
            result += QChar(0x2028);
        else if (!endsParagraph(c))
            result += c;
    }
    return result;
}

bool FormatReader::leaveCell()
{
    // A block length of 1 is just its terminator, so this tells the meter whether the cell ends
    // empty.
    return m_meter.closeCell(m_cursor.block().length() <= 1);
}

bool FormatReader::insertBlock(const QTextBlockFormat& blockFormat, const QTextCharFormat& charFormat)
{
    if (!m_meter.addParagraph(m_cursor.block().length() <= 1))
        return false;
    m_cursor.insertBlock(blockFormat, charFormat);
    return true;
}

bool FormatReader::read(QIODevice* device, QTextDocument* document)
{
    m_cursor = QTextCursor(document);
    // Placing the cursor at the end makes read() append after any existing content.
    m_cursor.movePosition(QTextCursor::End);
    readData(device);
    return m_error.isEmpty();
}

void FormatReader::inherit(QTextBlockFormat& block, QTextCharFormat& chars, const QTextBlockFormat& baseBlock,
                           const QTextCharFormat& baseChars)
{
    QTextBlockFormat mergedBlock = baseBlock;
    mergedBlock.merge(block);
    QTextCharFormat mergedChars = baseChars;
    mergedChars.merge(chars);
    block = mergedBlock;
    chars = mergedChars;
}

namespace FormatHeading {

int level(const QTextBlockFormat& format)
{
    return format.intProperty(QTextFormat::UserProperty);
}

void setLevel(QTextBlockFormat& format, int level)
{
    format.setProperty(QTextFormat::UserProperty, level);
}

int levelFromStyleName(const QString& name, int digitAt)
{
    if (!name.startsWith(QLatin1String("Head")))
        return 0;
    // With "Heading 2" and digitAt 0 the index is the last character, giving 2; a non-digit there
    // gives -1, which qBound raises to 1, as does a name too short for digitAt.
    const int index = name.size() - 1 - digitAt;
    if (index < 0)
        return 1;
    const int digit = name.at(index).digitValue();
    return qBound(1, digit, 6);
}

}

namespace FormatAlignment {

Edge edge(const QTextBlockFormat& format)
{
    const Qt::Alignment alignment = format.alignment();
    if (alignment & (Qt::AlignHCenter | Qt::AlignVCenter))
        return Centre;
    if (alignment & Qt::AlignJustify)
        return Justify;
    // In a right-to-left paragraph without AlignAbsolute the sides swap, so AlignLeft or no
    // alignment at all gives RightEdge, the start of such a line.
    bool left = !(alignment & Qt::AlignRight);
    if (format.layoutDirection() == Qt::RightToLeft && !(alignment & Qt::AlignAbsolute))
        left = !left;
    return left ? LeftEdge : RightEdge;
}

}
