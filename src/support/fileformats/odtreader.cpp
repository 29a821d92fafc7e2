/*
 * Reads OpenDocument text, either a zip package whose styles.xml and content.xml are parsed in
 * turn or a single flat XML file, into the cursor's document. Paragraph-family and text-family
 * styles are collected into two StyleChains and resolved only when a paragraph or span names them.
 * The body is walked without recursion through sections, lists and tables, and each text:p or
 * text:h fills one block, with nested span formats kept on a stack. A grid per open table tracks
 * row spans, so a covered cell that holds no paragraph still adds the empty paragraphs it stands
 * for.
 */
#include "odtreader.h"

#include "zippackage.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QRegularExpression>
#include <QSet>
#include <QTextDocument>
#include <QVector>

#include <algorithm>
#include <climits>
#include <utility>

namespace {

// A "text:s" may name any count; more spaces than this in one element are
// not inserted (the total is bounded by the read limits).
const int MaxSpaces = 65536;

QString attribute(const QXmlStreamAttributes& attributes, const char* name)
{
    return attributes.value(QLatin1String(name)).toString();
}

// Elements of the body text that hold paragraphs: sections, lists and
// tables at any depth.
bool holdsParagraphs(const QStringRef& name)
{
    static const QSet<QString> names = {
        QStringLiteral("text:section"), QStringLiteral("text:list"), QStringLiteral("text:list-item"),
        QStringLiteral("text:list-header"), QStringLiteral("table:table"), QStringLiteral("table:table-header-rows"),
        QStringLiteral("table:table-rows"), QStringLiteral("table:table-row-group"), QStringLiteral("table:table-row"),
        QStringLiteral("table:table-cell"), QStringLiteral("table:covered-table-cell")};
    return names.contains(name.toString());
}

bool isCell(const QStringRef& name)
{
    return name == QLatin1String("table:table-cell") || name == QLatin1String("table:covered-table-cell");
}

// A weight or style given for Western, East Asian and complex text alike:
// any of them that says "bold" (or italic) wins, since a paragraph of
// Chinese text carries its emphasis in the East Asian attribute only.
enum class Switch { Unchanged, On, Off };

// The three attributes are checked in order. A match with onValue, or with a null onValue any
// value but "normal" such as "italic" or "oblique", returns On at once. "normal" only records Off,
// so a later "bold" can still win, and a weight of "700" leaves the result as it is.
Switch fontSwitch(const QXmlStreamAttributes& attributes, const char* const names[3], const char* onValue)
{
    Switch result = Switch::Unchanged;
    for (int i = 0; i < 3; ++i) {
        const QStringRef v = attributes.value(QLatin1String(names[i]));
        if (v.isEmpty())
            continue;
        if (onValue ? v == QLatin1String(onValue) : v != QLatin1String("normal"))
            return Switch::On;
        if (v == QLatin1String("normal"))
            result = Switch::Off;
    }
    return result;
}

// Character data of a paragraph as text. A line break in it is white
// space, never a new paragraph: it reads as a space, and the line breaks and
// indentation between the elements inside a picture's frame or a
// footnote's body (LibreOffice lays its flat ODT out so) are dropped.
QString paragraphText(const QStringRef& data, bool inElement)
{
    // Text with no line end is returned as it stands.
    if (!data.contains(QLatin1Char('\n')) && !data.contains(QLatin1Char('\r')))
        return data.toString();
    // Only whitespace with a line end, inside a non-span element, is layout between elements and
    // is dropped.
    if (inElement && data.trimmed().isEmpty())
        return QString();
    // Spaces and tabs before a line end, plus all whitespace after it, collapse into one space, so
    // "a  \n   b" becomes "a b".
    static const QRegularExpression lineBreak(QStringLiteral("[ \\t]*[\\r\\n][ \\t\\r\\n]*"));
    return data.toString().replace(lineBreak, QStringLiteral(" "));
}

}

OdtReader::OdtReader()
{
    m_xml.setMeter(&m_meter);
}

bool OdtReader::canRead(QIODevice* device)
{
    if (!device)
        return false;
    // A zip local header is 30 bytes, followed here by the 8-byte name "mimetype" and the 39-byte
    // media type stored uncompressed, 77 bytes in all.
    const QByteArray head = device->peek(77);
    if (ZipPackage::canRead(device) && head.size() == 77
        && head.mid(30) == "mimetypeapplication/vnd.oasis.opendocument.text")
        return true;
    // Otherwise a flat file: an XML declaration, then a root office:document. Both must fall
    // within the 77 peeked bytes, so a longer declaration or anything before the root fails the
    // test.
    const QByteArray trimmed = head.trimmed();
    if (!trimmed.startsWith("<?xml"))
        return false;
    const int end = trimmed.indexOf("?>");
    if (end < 0)
        return false;
    const int open = trimmed.indexOf('<', end + 2);
    return open >= 0 && trimmed.mid(open).startsWith("<office:document");
}

int OdtReader::type() const
{
    return 3;
}

void OdtReader::readData(QIODevice* device)
{
    ReadSession session(this);
    // A QTextDocument always has at least one block, so with a document bound the first paragraph
    // fills the block at the cursor instead of adding another.
    m_inBlock = m_cursor.document() && m_cursor.document()->blockCount() > 0;
    m_tables.clear();
    if (ZipPackage::canRead(device)) {
        m_error = ZipPackage::readMembers(device, {QStringLiteral("styles.xml"), QStringLiteral("content.xml")},
                                          QCoreApplication::translate("OdtReader", "Unable to open archive."),
                                          [this](QIODevice* member) {
                                              // Each member goes through the same readDocument;
                                              // the returned string, empty when the XML parsed, is
                                              // that member's error.
                                              m_xml.setDevice(member, true);
                                              readDocument();
                                              const QString error = m_xml.hasError() ? m_xml.errorString() : QString();
                                              m_xml.setDevice(nullptr);
                                              return error;
                                          });
    } else {
        m_xml.setDevice(device);
        readDocument();
        if (m_xml.hasError())
            m_error = m_xml.errorString();
        m_xml.setDevice(nullptr);
    }
    QCoreApplication::processEvents();
}

void OdtReader::readDocument()
{
    // This consumes the root element; only its direct children are examined.
    if (!m_xml.readNextStartElement())
        return;
    while (m_xml.readNextStartElement()) {
        const QStringRef name = m_xml.qualifiedName();
        // Both groups feed the same tables, so automatic styles in content.xml sit beside the
        // common styles of styles.xml.
        if (name == QLatin1String("office:styles") || name == QLatin1String("office:automatic-styles"))
            readStyleGroup();
        else if (name == QLatin1String("office:body"))
            readBody();
        else
            m_xml.skipCurrentElement();
    }
}

void OdtReader::readStyleGroup()
{
    while (m_xml.readNextStartElement()) {
        if (m_xml.qualifiedName() == QLatin1String("style:style"))
            readStyle();
        else
            m_xml.skipCurrentElement();
    }
}

void OdtReader::readStyle()
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    const QString name = attribute(attributes, "style:name");
    const QString family = attribute(attributes, "style:family");
    StyleChain* table = nullptr;
    if (family == QLatin1String("paragraph"))
        table = &m_paragraphStyles;
    else if (family == QLatin1String("text"))
        table = &m_textStyles;
    // Families other than paragraph and text, such as table or graphic styles, are skipped whole.
    if (!table) {
        m_xml.skipCurrentElement();
        return;
    }

    Style style;
    // A name such as "Heading_20_2" gives level 2 from its last character; "Heading" ends in a
    // non-digit and so gives level 1.
    const int level = FormatHeading::levelFromStyleName(name);
    if (level > 0)
        FormatHeading::setLevel(style.blockFormat, level);

    while (m_xml.readNextStartElement()) {
        const QStringRef element = m_xml.qualifiedName();
        if (element == QLatin1String("style:paragraph-properties"))
            readParagraphProperties(style.blockFormat);
        else if (element == QLatin1String("style:text-properties"))
            readTextProperties(style.charFormat);
        // The property readers only look at attributes, so this consumes each child's content and
        // end tag, leaving the loop at the next sibling.
        m_xml.skipCurrentElement();
    }
    // A new definition replaces an earlier one of the same name; parents
    // are found when a style is used, so they may come later.
    table->define(name, style, attribute(attributes, "style:parent-style-name"));
}

void OdtReader::readParagraphProperties(QTextBlockFormat& format)
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    // LibreOffice lays "start" and "end" out at the left and right edges
    // also in right-to-left paragraphs, and writes them so.
    const QString align = attribute(attributes, "fo:text-align");
    if (align == QLatin1String("start") || align == QLatin1String("left"))
        format.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (align == QLatin1String("end") || align == QLatin1String("right"))
        format.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    else if (align == QLatin1String("center"))
        format.setAlignment(Qt::AlignHCenter);
    else if (align == QLatin1String("justify"))
        format.setAlignment(Qt::AlignJustify);

    const QString mode = attribute(attributes, "style:writing-mode");
    if (mode == QLatin1String("rl-tb") || mode == QLatin1String("rl"))
        format.setLayoutDirection(Qt::RightToLeft);
    else if (mode == QLatin1String("lr-tb") || mode == QLatin1String("lr"))
        format.setLayoutDirection(Qt::LeftToRight);

    // Indent counts half-inch steps: 1in is 2, and 1.27cm, 12.7mm, 36pt, 3pc and 48px are one
    // each; "2.54cm" gives 2. An unknown unit gives 0 and a negative margin is raised to 0.
    const QString margin = attribute(attributes, "fo:margin-left");
    if (!margin.isEmpty()) {
        const QString unit = margin.right(2);
        const double number = margin.left(margin.size() - 2).toDouble();
        double steps = 0;
        if (unit == QLatin1String("in"))
            steps = number * 2;
        else if (unit == QLatin1String("cm"))
            steps = number / 1.27;
        else if (unit == QLatin1String("mm"))
            steps = number / 12.7;
        else if (unit == QLatin1String("pt"))
            steps = number / 36;
        else if (unit == QLatin1String("pc"))
            steps = number / 3;
        else if (unit == QLatin1String("px"))
            steps = number / 48;
        // Bounded before rounding: a huge margin must not overflow an int.
        format.setIndent(qRound(qBound(0.0, steps, 1000.0)));
    }

    // This overrides a level taken from the style's name; a value that is not a number reads as 0
    // and is raised to 1.
    const QString outline = attribute(attributes, "style:default-outline-level");
    if (!outline.isEmpty())
        FormatHeading::setLevel(format, qBound(1, outline.toInt(), 6));
}

void OdtReader::readTextProperties(QTextCharFormat& format)
{
    const QXmlStreamAttributes attributes = m_xml.attributes();
    static const char* const weights[3] = {"fo:font-weight", "style:font-weight-asian", "style:font-weight-complex"};
    // Numeric weights leave the weight as it is.
    const Switch bold = fontSwitch(attributes, weights, "bold");
    if (bold != Switch::Unchanged)
        format.setFontWeight(bold == Switch::On ? QFont::Bold : QFont::Normal);
    static const char* const styles[3] = {"fo:font-style", "style:font-style-asian", "style:font-style-complex"};
    // With a null onValue any non-"normal" style counts as italic.
    const Switch italic = fontSwitch(attributes, styles, nullptr);
    if (italic != Switch::Unchanged)
        format.setFontItalic(italic == Switch::On);
    const QString underline = attribute(attributes, "style:text-underline-style");
    if (!underline.isEmpty())
        format.setFontUnderline(underline != QLatin1String("none"));
    const QString strike = attribute(attributes, "style:text-line-through-type");
    if (!strike.isEmpty())
        format.setFontStrikeOut(strike != QLatin1String("none"));
    const QString position = attribute(attributes, "style:text-position");
    if (!position.isEmpty()) {
        // "super" or "sub", or a percentage, each optionally followed by
        // the font size ("super 58%", "33% 58%").
        QString word = position.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
        // "super 58%" is superscript; in "33% 58%" the first word loses its '%' and 33 gives
        // superscript, -33 subscript, 0 normal, and an unparsable word changes nothing.
        if (word == QLatin1String("super")) {
            format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
        } else if (word == QLatin1String("sub")) {
            format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
        } else {
            word.chop(1);
            bool ok = false;
            const double value = word.toDouble(&ok);
            if (ok && value > 0)
                format.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            else if (ok && value < 0)
                format.setVerticalAlignment(QTextCharFormat::AlignSubScript);
            else if (ok)
                format.setVerticalAlignment(QTextCharFormat::AlignNormal);
        }
    }
}

void OdtReader::readBody()
{
    m_xml.countMarkup();
    // All body insertions form a single edit block on the cursor.
    m_cursor.beginEditBlock();
    while (m_xml.readNextStartElement()) {
        if (m_xml.qualifiedName() == QLatin1String("office:text"))
            readBodyText();
        else
            m_xml.skipCurrentElement();
    }
    m_cursor.endEditBlock();
}

// Paragraphs of "office:text" and of the sections, lists and tables inside
// it, at any depth; followed without recursion so deep nesting cannot
// exhaust the stack.
void OdtReader::readBodyText()
{
    // Depth counts open containers, office:text itself included. Paragraphs and other elements are
    // consumed whole, so each end tag seen here closes a container, and office:text's own end tag
    // brings depth to 0.
    int depth = 1;
    while (depth > 0 && !m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            --depth;
            const QStringRef name = m_xml.qualifiedName();
            // The owed paragraphs of a covered cell are inserted before leaveCell, so the meter
            // closes the cell on the block they leave.
            if (name == QLatin1String("table:covered-table-cell"))
                endCoveredCell();
            if (isCell(name)) {
                leaveCell();
            } else if (name == QLatin1String("table:table")) {
                leaveTable();
                if (!m_tables.empty())
                    m_tables.pop_back();
            }
        } else if (token == QXmlStreamReader::StartElement) {
            const QStringRef name = m_xml.qualifiedName();
            // Cells, tables and rows are recorded first and then fall through to holdsParagraphs,
            // which descends into them.
            if (isCell(name)) {
                enterCell();
                startCell(name == QLatin1String("table:covered-table-cell"));
            } else if (name == QLatin1String("table:table")) {
                enterTable();
                m_tables.emplace_back();
            } else if (name == QLatin1String("table:table-row")) {
                startRow();
            }
            if (name == QLatin1String("text:p") || name == QLatin1String("text:h")) {
                readParagraph();
            } else if (name == QLatin1String("text:tracked-changes")) {
                // The records of tracked changes, which LibreOffice writes
                // before the first paragraph; the text keeps the document
                // as changed, so none of them is read.
                m_xml.setMarkupAhead(true);
                m_xml.skipCurrentElement();
                m_xml.setMarkupAhead(false);
            } else if (holdsParagraphs(name))
                ++depth;
            else
                m_xml.skipCurrentElement();
        }
    }
}

namespace {
// Columns beyond this are not followed for row spans (no real table has
// them), so a hostile table costs no memory for them.
const int MaxSpanColumns = 1024;

// A missing, zero, negative or non-numeric count reads as 1.
int count(const QXmlStreamAttributes& attributes, const char* name)
{
    return qMax(1, attributes.value(QLatin1String(name)).toInt());
}
}

void OdtReader::startRow()
{
    if (m_tables.empty())
        return;
    TableGrid& table = m_tables.back();
    // A row repeated 4 times starting at row 3 makes the next row 7; the sum is clamped to INT_MAX
    // so it cannot overflow.
    table.row = table.nextRow;
    table.nextRow = int(qMin<qint64>(qint64(table.row) + count(m_xml.attributes(), "table:number-rows-repeated"), INT_MAX));
    table.column = 0;
}

void OdtReader::startCell(bool covered)
{
    if (m_tables.empty())
        return;
    TableGrid& table = m_tables.back();
    const QXmlStreamAttributes attributes = m_xml.attributes();
    const qint64 column = table.column;
    table.column += count(attributes, "table:number-columns-repeated");
    // A covered cell owes one empty paragraph for each column it spans whose spanning cell reaches
    // this row. For example, a cell in column 2 of row 0 spanning 3 rows sets coveredUntil[2] to
    // 2, so a covered cell there in row 1 owes 1. paragraphsBefore lets endCoveredCell see whether
    // the cell held paragraphs of its own.
    if (covered) {
        table.owed = 0;
        table.paragraphsBefore = m_paragraphsRead;
        for (qint64 c = column; c < qMin<qint64>(table.column, qint64(table.coveredUntil.size())); ++c)
            table.owed += table.coveredUntil[std::size_t(c)] >= table.row ? 1 : 0;
        return;
    }
    const int rows = count(attributes, "table:number-rows-spanned");
    // Columns from MaxSpanColumns on never enter coveredUntil, so no covered cell there owes
    // anything.
    if (column >= MaxSpanColumns)
        return;
    if (table.coveredUntil.size() <= std::size_t(column))
        table.coveredUntil.resize(std::size_t(column) + 1, -1);
    // -1 marks a column with no span reaching past this row, including a span of one row.
    table.coveredUntil[std::size_t(column)] = rows > 1 ? int(qMin<qint64>(qint64(table.row) + rows - 1, INT_MAX)) : -1;
}

void OdtReader::endCoveredCell()
{
    // A covered cell that held a paragraph of its own owes nothing.
    if (m_tables.empty() || m_paragraphsRead != m_tables.back().paragraphsBefore)
        return;
    // owed is reset before the loop, so no paragraph is owed twice. An unused current block pays
    // the first one, and the loop stops when the meter refuses a block.
    for (int i = std::exchange(m_tables.back().owed, 0); i > 0; --i) {
        if (!m_inBlock && !insertBlock(QTextBlockFormat(), QTextCharFormat()))
            return;
        m_inBlock = false;
    }
}

void OdtReader::readParagraph()
{
    // Compared with paragraphsBefore to tell whether a covered cell held paragraphs.
    ++m_paragraphsRead;
    const bool heading = m_xml.qualifiedName() == QLatin1String("text:h");
    const QXmlStreamAttributes attributes = m_xml.attributes();
    QTextBlockFormat blockFormat;
    QTextCharFormat charFormat;
    if (attributes.hasAttribute(QLatin1String("text:style-name"))) {
        const Style style = m_paragraphStyles.resolved(attribute(attributes, "text:style-name"));
        blockFormat = style.blockFormat;
        charFormat = style.charFormat;
    }

    const int styleLevel = FormatHeading::level(blockFormat);
    int level = 0;
    if (heading) {
        const QString outline = attribute(attributes, "text:outline-level");
        // A text:h takes its explicit outline level first, then its style's, and is at least level
        // 1; a text:p is a heading only through its style.
        level = outline.isEmpty() ? qBound(1, styleLevel, 6) : qBound(1, outline.toInt(), 6);
    } else if (styleLevel >= 1) {
        level = qMin(styleLevel, 6);
    }
    if (level > 0) {
        FormatHeading::setLevel(blockFormat, level);
        // A heading keeps only its level: the style's character format is dropped, though spans
        // inside still apply.
        charFormat = QTextCharFormat();
    }

    // An unused block is filled by merging formats into it; otherwise a new block is inserted, and
    // only a successful insertion marks the block in use.
    if (m_inBlock) {
        m_cursor.mergeBlockFormat(blockFormat);
        m_cursor.mergeBlockCharFormat(charFormat);
    } else if (insertBlock(blockFormat, charFormat)) {
        m_inBlock = true;
    }

    // Paragraph content; spans nest, so the formats in force are kept on a
    // stack (one entry per open element; spans restore theirs on close).
    struct Open {
        bool span;
        QTextCharFormat saved;
    };
    QVector<Open> open;
    QTextCharFormat current = charFormat;
    while (!m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::Characters) {
            // Text counts as inside an element when any open entry is not a span, for example a
            // note or a frame.
            const bool inElement = std::any_of(open.cbegin(), open.cend(), [](const Open& o) { return !o.span; });
            insertText(paragraphText(m_xml.text(), inElement), current);
        } else if (token == QXmlStreamReader::StartElement) {
            const QStringRef name = m_xml.qualifiedName();
            const QXmlStreamAttributes element = m_xml.attributes();
            if (name == QLatin1String("text:span")) {
                open.append({true, current});
                if (element.hasAttribute(QLatin1String("text:style-name")))
                    current.merge(m_textStyles.resolved(attribute(element, "text:style-name")).charFormat);
                if (element.hasAttribute(QLatin1String("text:class-names"))) {
                    const QStringList names = attribute(element, "text:class-names").split(QLatin1Char(' '), Qt::SkipEmptyParts);
                    for (const QString& className : names)
                        current.merge(m_textStyles.resolved(className).charFormat);
                }
                continue;
            }
            if (name == QLatin1String("office:annotation") || name == QLatin1String("office:binary-data")) {
                // A comment, with its author and date, and the Base64 bytes
                // of a picture or object kept in the file (flat ODT): not
                // text of the document.
                m_xml.skipCurrentElement();
                continue;
            }
            // Every other element, empty ones like text:s included, pushes an entry without a
            // saved format, so its end tag pops it and leaves the format unchanged.
            open.append({false, QTextCharFormat()});
            if (name == QLatin1String("text:s")) {
                // A missing text:c reads as 0 and gives one space; a huge count is capped at
                // MaxSpaces.
                const int count = qBound(1, element.value(QLatin1String("text:c")).toInt(), MaxSpaces);
                insertText(QString(count, QLatin1Char(' ')), current);
            } else if (name == QLatin1String("text:tab")) {
                insertText(QString(QChar(0x0009)), current);
            } else if (name == QLatin1String("text:line-break")) {
                insertText(QString(QChar(0x2028)), current);
            }
        } else if (token == QXmlStreamReader::EndElement) {
            // An end tag with nothing open is the paragraph's own, which ends the loop.
            if (open.isEmpty())
                break;
            const Open closed = open.takeLast();
            if (closed.span)
                current = closed.saved;
        }
    }
    // The next paragraph then inserts a block of its own.
    m_inBlock = false;
    QCoreApplication::processEvents();
}
