// Document formats: reader choice, plain text, DOCX, ODT, flat ODT and RTF
// reading and writing, and damaged input.
#include "testenvironment.h"
#include "testfiles.h"

#include "support/fileformats/docxreader.h"
#include "support/fileformats/docxwriter.h"
#include "support/fileformats/documentwriter.h"
#include "support/fileformats/formatmanager.h"
#include "support/fileformats/formatreader.h"
#include "support/fileformats/gzip.h"
#include "support/fileformats/odtreader.h"
#include "support/fileformats/odtwriter.h"
#include "support/fileformats/rtfreader.h"
#include "support/fileformats/rtfwriter.h"
#include "support/fileformats/txtreader.h"
#include "ranking/rankingxml.h"

#include <private/qzipreader_p.h>
#include <private/qzipwriter_p.h>

#include <QBuffer>
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QStandardPaths>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextDocument>
#include <QImage>
#include <QTextFragment>
#include <QtEndian>

#include <malloc.h>
#include <functional>
#include <limits>
#include <memory>

namespace {

// Packs the members, in the order given, into a ZIP held in memory. A member named "mimetype" is
// stored uncompressed and every other member is deflated. When "mimetype" comes first, its bytes
// therefore sit at a fixed place near the start of the archive, where the ODT checks look for
// them.
QByteArray makeZip(const QList<QPair<QString, QByteArray>>& members)
{
    QByteArray data;
    // The buffer writes straight into `data`, so the finished archive is returned with no copy out
    // of the device.
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QZipWriter zip(&buffer);
    for (const auto& member : members) {
        // The policy is set before each addFile because it applies to the next member added.
        // Setting it once would leave every member stored the same way.
        zip.setCompressionPolicy(member.first == QLatin1String("mimetype") ? QZipWriter::NeverCompress
                                                                          : QZipWriter::AlwaysCompress);
        zip.addFile(member.first, member.second);
    }
    // close() writes the central directory at the end of the archive. The readers look members up
    // there, so an archive left unclosed could not be opened.
    zip.close();
    return data;
}

// Reads one member of an in-memory ZIP by name. The tests treat the empty array QZipReader gives
// for an unknown name as a missing member.
QByteArray zipMember(const QByteArray& zip, const QString& name)
{
    QBuffer buffer;
    buffer.setData(zip);
    buffer.open(QIODevice::ReadOnly);
    QZipReader reader(&buffer);
    return reader.fileData(name);
}

QByteArray docx(const QByteArray& body, const QByteArray& styles = QByteArray())
{
    // Both roots declare the main namespace under the prefix w and the relationships namespace
    // under r, because the bodies and styles the tests pass use these prefixes. docxReader shows
    // that another prefix for the same namespace yields no text.
    const QByteArray ns = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                          "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"";
    // The parts a word processor needs to open the package.
    QList<QPair<QString, QByteArray>> members = {
        {QStringLiteral("[Content_Types].xml"), "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"><Override PartName=\"/word/document.xml\" "
                                                "ContentType=\"application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml\"/></Types>"},
        {QStringLiteral("_rels/.rels"), "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"><Relationship Id=\"rId1\" Target=\"word/document.xml\" "
                                        "Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument\"/></Relationships>"}};
    // The styles root reuses the same namespace declarations, so style markup can be passed in
    // without declaring anything itself.
    if (!styles.isEmpty())
        members.append({QStringLiteral("word/styles.xml"), "<?xml version=\"1.0\"?><w:styles " + ns + ">" + styles + "</w:styles>"});
    // The document part is appended last, after the optional styles part, so in the central
    // directory it always follows the styles entry.
    members.append({QStringLiteral("word/document.xml"),
                    "<?xml version=\"1.0\"?><w:document " + ns + "><w:body>" + body + "</w:body></w:document>"});
    return makeZip(members);
}

// A flat ODT document: one office:document root with the namespaces the tests' markup uses,
// `styles` inside office:automatic-styles and `text` inside office:body/office:text. Tests rewrite
// this exact string: fuzzSeeds inserts a doctype after "?>\n", and
// styleChainRedefinedBetweenParagraphs replaces the empty body element. Its layout must therefore
// stay as it is.
QByteArray fodt(const QByteArray& styles, const QByteArray& text)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
           "xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\" "
           "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
           "xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\" "
           "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" "
           "xmlns:dc=\"http://purl.org/dc/elements/1.1/\" office:version=\"1.3\" office:mimetype=\"application/vnd.oasis.opendocument.text\">"
           "<office:automatic-styles>" + styles + "</office:automatic-styles>"
           "<office:body><office:text>" + text + "</office:text></office:body></office:document>";
}

// The document in the encoding, without byte-order mark or declaration.
QByteArray unmarked(const char* codec, const QByteArray& xml)
{
    // Drops a leading XML declaration, everything up to its first '>', and the surrounding
    // whitespace. The bytes then begin with the doctype or the root, and the reader must tell the
    // encoding from the first bytes alone. For example, "<?xml version=\"1.0\"?>\n<x/>" becomes
    // "<x/>".
    const QString text = QString::fromUtf8(xml.mid(xml.startsWith("<?xml") ? xml.indexOf('>') + 1 : 0)).trimmed();
    // IgnoreHeader keeps the codec from writing a byte-order mark, which UTF-16 and UTF-32 would
    // otherwise put first. The result is therefore truly unmarked.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    return QTextCodec::codecForName(codec)->fromUnicode(text.constData(), text.size(), &state);
}

// A start tag's attributes, `count` of them with names from `prefix`.
QByteArray attributes(const QByteArray& prefix, int count)
{
    // Each name is the prefix plus the index in base 36, so every name differs and no attribute
    // repeats. With prefix "w:a" and count 3 the result is ` w:a0="v" w:a1="v" w:a2="v"`. 100 000
    // attributes need names of up to four base-36 digits.
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += ' ' + prefix + QByteArray::number(i, 36) + "=\"v\"";
    return out;
}

// The message the XML readers give for a start tag with too many attributes.
// manyAttributesAreRefused and fuzzSeeds compare it verbatim, so it must match the readers'
// wording character for character.
const char* const TooManyAttributes = "文档中一个元素的属性过多：超过 256 个，已停止读取。";

// What one read leaves behind. The result owns the filled document, so the document outlives the
// reader. It also holds the reader type that was used, the reader's error string (empty when
// nothing went wrong) and the encoding the reader reports.
struct ReadResult {
    std::unique_ptr<QTextDocument> document;
    // Stays -1 only until a reader reports its type; every helper below sets it.
    int type = -1;
    QString error;
    QByteArray encoding;
};

// Reads bytes through the format manager, or the given reader, into a fresh document.
ReadResult readBytes(const QByteArray& bytes, const QString& type = QString(), FormatReader* given = nullptr)
{
    // The document is created before any reader exists, so each reader starts on a fresh document
    // whose single empty block is where the first paragraph goes.
    ReadResult result;
    result.document.reset(new QTextDocument);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // With `given`, the FormatManager sniff is skipped and the unique_ptr takes ownership, so
    // callers pass a new reader and never delete it. Without it, createReader looks at the buffer
    // with `type` only as a hint. readerChoice shows the content can override the hint.
    std::unique_ptr<FormatReader> reader(given ? given : FormatManager::createReader(&buffer, type));
    result.type = reader->type();
    // The return value of read is ignored here. The tests judge success by errorString, which must
    // be empty for a clean read.
    reader->read(&buffer, result.document.get());
    result.error = reader->errorString();
    result.encoding = reader->encoding();
    return result;
}

// One string per block in document order, empty blocks included. A fresh or empty document yields
// one empty string, which is why docxReader's expected list ends with an empty QString.
QStringList blockTexts(const QTextDocument* document)
{
    QStringList texts;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
        texts.append(block.text());
    return texts;
}

// Returns the character format of the first fragment whose text contains `text`. A fragment is a
// run of one format, so the searched text must lie inside one run. When nothing matches, a default
// format comes back, and a missing text then reads as plain rather than failing outright.
QTextCharFormat formatAt(const QTextDocument* document, const QString& text)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().text().contains(text))
                return it.fragment().charFormat();
        }
    }
    return QTextCharFormat();
}

// First block whose text contains `text`. When none does, an invalid QTextBlock comes back, which
// libreOfficeCorpus checks with isValid before looking at its format.
QTextBlock blockWith(const QTextDocument* document, const QString& text)
{
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        if (block.text().contains(text))
            return block;
    }
    return QTextBlock();
}

// The heading level stored in the block format, read back through FormatHeading. The tests compare
// it with 0 for body paragraphs and with 1 to 6 for headings.
int headingLevel(const QTextBlock& block)
{
    return FormatHeading::level(block.blockFormat());
}

// A document with every format the writers carry.
void fillSample(QTextDocument* document)
{
    // The cursor starts in the one block a new document has. The heading format is set on that
    // block, and every later paragraph comes from insertBlock.
    QTextCursor cursor(document);
    QTextBlockFormat heading;
    FormatHeading::setLevel(heading, 2);
    cursor.setBlockFormat(heading);
    cursor.insertText(QStringLiteral("Chapter One"));

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    // An empty QTextCharFormat for the new block keeps it from taking on the cursor's last
    // character format. The paragraph's fragments then carry only the format each insertText
    // gives.
    cursor.insertBlock(centred, QTextCharFormat());
    // Each fragment gets exactly one character property, so roundTrip can find each one by its
    // word and check that one property alone.
    cursor.insertText(QStringLiteral("plain "));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    cursor.insertText(QStringLiteral("bold"), bold);
    QTextCharFormat italic;
    italic.setFontItalic(true);
    cursor.insertText(QStringLiteral(" italic"), italic);
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    cursor.insertText(QStringLiteral(" under"), underline);
    QTextCharFormat strike;
    strike.setFontStrikeOut(true);
    cursor.insertText(QStringLiteral(" strike"), strike);
    QTextCharFormat super;
    super.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    cursor.insertText(QStringLiteral("sup"), super);
    QTextCharFormat sub;
    sub.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    cursor.insertText(QStringLiteral("sub"), sub);

    QTextBlockFormat indented;
    // Indent 2 is two indent steps. The writers turn it into 1440 twips in DOCX and RTF and 1in in
    // ODT, as the writer tests below show for one and two steps.
    indented.setIndent(2);
    cursor.insertBlock(indented, QTextCharFormat());
    // Whitespace the writers must keep: a run of three spaces, a tab, a U+2028 line separator (a
    // line break inside the paragraph) and two trailing spaces. roundTrip compares the block texts
    // exactly, so a lost space shows up.
    cursor.insertText(QStringLiteral("a   b\tc") + QChar(0x2028) + QStringLiteral("d  "));

    QTextBlockFormat rtl;
    rtl.setLayoutDirection(Qt::RightToLeft);
    cursor.insertBlock(rtl, QTextCharFormat());
    cursor.insertText(QStringLiteral("right to left"));

    QTextBlockFormat justified;
    justified.setAlignment(Qt::AlignJustify);
    cursor.insertBlock(justified, QTextCharFormat());
    cursor.insertText(QStringLiteral("中文 and {braces} \\ é"));
}

// Reads bytes with the XML reader of the type, whatever the first bytes suggest.
ReadResult readXmlAs(const QByteArray& bytes, const QString& type)
{
    // Any type other than "docx" gets an OdtReader, which reads both packaged and flat ODT.
    // Because the reader is given, unmarked UTF-16 or UTF-32 input still reaches the XML reader
    // instead of being sniffed as plain text.
    return readBytes(bytes, type, type == QLatin1String("docx") ? static_cast<FormatReader*>(new DocxReader) : new OdtReader);
}

// Reads bytes with one reader type and the given limits.
ReadResult readWith(const QByteArray& bytes, const QString& type, const ReadLimits& limits)
{
    // Like readBytes, but the reader is chosen by sniff and hint, and setLimits runs before read,
    // so this read is measured against `limits` rather than the defaults.
    ReadResult result;
    result.document.reset(new QTextDocument);
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    std::unique_ptr<FormatReader> reader(FormatManager::createReader(&buffer, type));
    // Fields of `limits` that the caller did not change keep ReadLimits' own defaults, so a test
    // can tighten one bound and leave the others as they are.
    reader->setLimits(limits);
    result.type = reader->type();
    reader->read(&buffer, result.document.get());
    result.error = reader->errorString();
    result.encoding = reader->encoding();
    return result;
}

// The bytes the writers make of a document.
QByteArray written(const QTextDocument* document, const QString& type, const QByteArray& encoding = QByteArray())
{
    // Writes `document` into memory with the writer for `type`. RTF uses `encoding`, or CP1252
    // when none is given. Any type other than docx or rtf goes to OdtWriter, which writes flat XML
    // only for "fodt" and a ZIP package otherwise.
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    if (type == QLatin1String("docx")) {
        DocxWriter().write(&buffer, document);
    } else if (type == QLatin1String("rtf")) {
        // Text mode is switched on for the RTF output alone before the writer runs.
        buffer.setTextModeEnabled(true);
        RtfWriter(encoding.isEmpty() ? QByteArray("CP1252") : encoding).write(&buffer, document);
    } else {
        OdtWriter writer;
        // setFlatXML selects a single XML document instead of a package, so the same writer serves
        // both ODT rows.
        writer.setFlatXML(type == QLatin1String("fodt"));
        writer.write(&buffer, document);
    }
    return data;
}

// A book of numbered paragraphs, every tenth a heading, with some bold.
void fillBook(QTextDocument* document, int paragraphs)
{
    // Makes `paragraphs` blocks. Block i holds a numbered text with i in it, followed by one bold
    // word, and blocks whose index is divisible by ten are level-1 headings, so 300 paragraphs
    // give 30 headings. Every block ends with the same bold word, which readingKeepsNoUndoHistory
    // checks with endsWith.
    QTextCursor cursor(document);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (int i = 0; i < paragraphs; ++i) {
        QTextBlockFormat format;
        // Setting level 0 explicitly on body blocks gives every block a block format of its own,
        // even though it is not a heading.
        FormatHeading::setLevel(format, i % 10 == 0 ? 1 : 0);
        // The first paragraph goes into the block the document already has; the rest come from
        // insertBlock.
        if (i == 0)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format, QTextCharFormat());
        cursor.insertText(QStringLiteral("第%1段 paragraph ").arg(i));
        cursor.insertText(QStringLiteral("粗体"), bold);
    }
}

// Where a paragraph's text lines up on the page: an alignment without
// Qt::AlignAbsolute follows the direction, and none is the start.
QString visualEdge(const QTextBlockFormat& format)
{
    // Worked cases. AlignRight in a right-to-left block without AlignAbsolute: `left` starts
    // false, is flipped, and gives "left". AlignRight|AlignAbsolute in the same block: no flip, so
    // "right". No alignment at all (0) in a right-to-left block: `left` starts true, is flipped,
    // and gives "right", the start of a right-to-left line.
    const Qt::Alignment alignment = format.alignment();
    const bool rtl = format.layoutDirection() == Qt::RightToLeft;
    // Either centre bit counts, so Qt::AlignCenter, which the DOCX reader gives for a centred
    // style (docxReader), reads as centred just like AlignHCenter.
    if (alignment & (Qt::AlignHCenter | Qt::AlignVCenter))
        return QStringLiteral("centre");
    // Justify is tested after centre and before left or right. A justified paragraph therefore
    // needs no right or left bit at all to be told apart.
    if (alignment & Qt::AlignJustify)
        return QStringLiteral("justify");
    bool left = !(alignment & Qt::AlignRight);
    if (rtl && !(alignment & Qt::AlignAbsolute))
        left = !left;
    return left ? QStringLiteral("left") : QStringLiteral("right");
}

// The four rich formats that are both written and read; plain text is added by hand where a test
// needs it. The list is built once and shared by every caller.
const QStringList& readerTypes()
{
    static const QStringList types = {QStringLiteral("docx"), QStringLiteral("odt"), QStringLiteral("fodt"),
                                      QStringLiteral("rtf")};
    return types;
}

// A paragraph, with text or empty, or a table, for the randomised run of
// table shapes. A cell holds paragraphs and at most one nested table, before
// its last paragraph, as word processors save them. The cells of a `bare`
// table stand in no table (nor RTF row).
struct Shape {
    // `table` marks a table. `bare` marks a table whose cells are written with no table markup
    // around them. For a paragraph, an empty `text` means an empty paragraph.
    bool table = false, bare = false;
    QString text;
    // rows[r][c] lists the shapes of one cell in reading order. A cell drawn by ShapeDrawer always
    // ends with a paragraph, and holds at most one nested table before it.
    std::vector<std::vector<std::vector<Shape>>> rows;
};

// Shapes drawn around the bound the limits set: tables empty, with a
// heading row or a title cell, with late or scattered text, nested, cells
// outside tables, and bare paragraphs before, inside and after them, now and
// then a flood.
class ShapeDrawer
{
public:
    // The generator is seeded, so each seed always draws the same document and a seed reported by
    // tableShapesAgainstTheRule can be replayed.
    explicit ShapeDrawer(quint32 seed) : m_random(seed) {}

    // Draws 1 to 8 items, since bounded(8) gives 0 to 7. Each item is a paragraph, a run of empty
    // paragraphs, a table, or a bare table. Every table is followed by a paragraph that has text
    // half the time.
    std::vector<Shape> document()
    {
        std::vector<Shape> items;
        for (int n = 1 + m_random.bounded(8); n > 0; --n) {
            // Half the documents start with a table.
            const int kind = items.empty() && m_random.bounded(2) ? 5 : m_random.bounded(9);
            // With kind from 0 to 8: kinds 0 to 2 add a paragraph that always has text, 3 and 4
            // add runs of empty paragraphs, 5 to 7 add a table, and 8 adds a bare table. So a
            // third of the later items are text, two ninths are empty runs and four ninths are
            // tables.
            if (kind < 3) {
                items.push_back(paragraph(100));
            } else if (kind < 5) {
                // Kind 3 gives 1 to 8 empty paragraphs; kind 4 gives 10 to 129, enough to push
                // past a small allowance on its own.
                const int bare = kind == 3 ? 1 + m_random.bounded(8) : 10 + m_random.bounded(120);
                // A default Shape is an empty paragraph, so this inserts `bare` empty paragraphs
                // at once.
                items.insert(items.end(), bare, Shape());
            } else {
                items.push_back(table(0, kind == 8));
                // paragraph(50) has text half the time, so about half the tables end with an empty
                // paragraph that counts against the allowance.
                items.push_back(paragraph(50)); // what ends an RTF table
            }
        }
        return items;
    }

private:
    // bounded(100) gives 0 to 99, so 100 always draws text and 0 never does. Texts are numbered
    // "t1", "t2" and so on by one counter, so each text in a document is unique and a mismatch in
    // blockTexts shows exactly where the order went wrong.
    Shape paragraph(int textPercent)
    {
        Shape shape;
        if (int(m_random.bounded(100)) < textPercent)
            shape.text = QStringLiteral("t%1").arg(++m_texts);
        return shape;
    }

    Shape table(int depth, bool bare = false)
    {
        // The chance that a cell paragraph has text is picked per table, with 0 drawn two times in
        // five. Many tables therefore have text only where `filled` below puts it.
        static const int textPercents[] = {0, 0, 3, 30, 100};
        // Values 2 to 5 give neither a heading row nor a title cell, so four tables in six have
        // neither.
        const int heading = m_random.bounded(6); // 0: a heading row, 1: a title cell over a blank form
        // A title-cell table gets no random text, so its only text is the top-left cell: a blank
        // form.
        const int textPercent = heading == 1 ? 0 : textPercents[m_random.bounded(5)];
        // One table in four has text in its last cell alone, so its empty cells wait until the
        // very end before they are forgiven.
        const bool late = m_random.bounded(4) == 0;
        // Columns run from 1 to 5. Rows run from 1 to 6 three times in four, otherwise from 1 to
        // 45; a title-cell table always draws from 1 to 45, so blank forms can be long. The inner
        // bounded(4) is drawn before the outer bounded, so the draw order is fixed for a seed.
        const int columns = 1 + m_random.bounded(5), rows = 1 + m_random.bounded(m_random.bounded(4) && heading != 1 ? 6 : 45);
        Shape shape;
        shape.table = true;
        shape.bare = bare;
        for (int r = 0; r < rows; ++r) {
            shape.rows.emplace_back();
            for (int c = 0; c < columns; ++c) {
                std::vector<Shape> cell;
                const int kind = m_random.bounded(10);
                // Kind 7 fills the cell with copies of one drawn paragraph, usually 1 to 3 of them
                // and in one case in six 1 to 80, so they are all empty or all carry the same
                // text. Kind 8 nests a table, but only at depth 0 and not in a bare table, so
                // tables nest at most one deep.
                if (kind == 7)
                    cell.insert(cell.end(), 1 + m_random.bounded(m_random.bounded(6) ? 3 : 80), paragraph(textPercent));
                else if (kind == 8 && depth == 0 && !bare)
                    cell.push_back(table(1));
                // A cell's last paragraph is always filled in the heading row, in the title cell,
                // and in the last cell of a table drawn as `late`. Otherwise it gets text with the
                // table's chance.
                const bool filled = (r == 0 && heading == 0) || (r == 0 && c == 0 && heading == 1) || (late && r == rows - 1 && c == columns - 1);
                cell.push_back(paragraph(filled ? 100 : textPercent));
                shape.rows.back().push_back(cell);
            }
        }
        return shape;
    }

    QRandomGenerator m_random;
    // Counts texts across the whole document, tables included, so every drawn text is unique.
    int m_texts = 0;
};

// The empty-paragraph rule, walked in reading order over a shape: each
// paragraph with text licenses four empty ones beyond the allowance; an empty
// cell waits while its table (and every table around it) has no text yet, is
// forgiven once text comes, and counts as an empty paragraph if its table
// closes without; every other empty paragraph counts as it comes, those of
// cells outside any table too. `over` is
// the most the empty paragraphs ever stood beyond what was allowed, `ahead`
// the most cells ever waited, and `paragraphs` the paragraphs read by the
// time either first passed its bound by the margin.
struct EmptyParagraphRule {
    // `allowance` is the number of empty paragraphs allowed before any text, and `perText` the
    // number each paragraph with text licenses. `cellsAhead` is how many empty cells may wait at
    // once, and `margin` is how far from either bound a shape must stay to be judged.
    qint64 allowance, perText, cellsAhead, margin;
    // `over` starts at the smallest qint64 so the first check sets it. `paragraphs` stays -1 while
    // neither bound has been passed by more than the margin.
    qint64 empty = 0, texts = 0, read = 0, over = std::numeric_limits<qint64>::min(), ahead = 0, paragraphs = -1;
    // One entry per table being walked, innermost last: the count of its empty cells still
    // waiting, and whether any text has been seen in it or in a table nested in it.
    std::vector<std::pair<qint64, bool>> open = {}; // waiting empty cells, text seen

    void check()
    {
        // Only tables without text yet hold waiting cells, since a table that has seen text has
        // already forgiven its own.
        qint64 waiting = 0;
        for (const auto& table : open)
            waiting += table.second ? 0 : table.first;
        // Worked: with allowance 40, perText 4, two texts and 50 empty paragraphs, the excess is
        // 50 - 40 - 8 = 2. With margin 8, that is neither honest (it needs at most -8) nor a flood
        // (it needs more than 8).
        over = qMax(over, empty - allowance - perText * texts);
        ahead = qMax(ahead, waiting);
        // `read` is recorded the first time either bound is passed by more than the margin. A
        // refused read must stop by then, plus one paragraph for an RTF table that closes late.
        if (paragraphs < 0 && (empty - allowance - perText * texts > margin || waiting > cellsAhead + margin))
            paragraphs = read;
    }
    // `cell` is true for the items of a table's cell. An empty paragraph that is the last item of
    // such a cell is the cell's own paragraph, and it waits in the innermost open table instead of
    // counting at once.
    void walk(const std::vector<Shape>& items, bool cell, QStringList& out)
    {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const Shape& item = items[i];
            // A bare table opens no entry and walks its cells with `cell` false, so their empty
            // paragraphs count as they come, like paragraphs outside any table.
            if (item.bare) {
                for (const auto& row : item.rows)
                    for (const auto& cellItems : row)
                        walk(cellItems, false, out);
            } else if (item.table) {
                // The entry is opened before the cells are walked, so text anywhere inside,
                // including in a nested table, marks it.
                open.push_back({0, false});
                for (const auto& row : item.rows)
                    for (const auto& cellItems : row)
                        walk(cellItems, true, out);
                // When a table closes without text, its waiting cells all join `empty` at once.
                // The check after this item then sees the jump, for example a hundred at a time
                // for an empty 10 by 10 nested table.
                empty += open.back().second ? 0 : open.back().first;
                open.pop_back();
            } else {
                // `read` counts every paragraph, empty or not, in the order a reader meets them.
                // `out` gets the same texts, so it matches blockTexts of a whole read.
                ++read;
                out.append(item.text);
                if (!item.text.isEmpty()) {
                    ++texts;
                    // Text marks every open table, so an outer table is forgiven too when the text
                    // is in a table nested in one of its cells.
                    for (auto& table : open)
                        table.second = true;
                } else if (cell && i + 1 == items.size()) {
                    // A cell's empty last paragraph adds nothing when its table already has text:
                    // it is forgiven at once and never counted.
                    open.back().first += open.back().second ? 0 : 1;
                } else {
                    ++empty;
                }
            }
            // The check runs after every item, a closing table included, so `over`, `ahead` and
            // `paragraphs` see every intermediate state, not only the end.
            check();
        }
    }
    // Honest means the shape stayed at least `margin` below both bounds the whole way through, so
    // a reader should read it whole.
    bool honest() const { return over <= -margin && ahead <= cellsAhead - margin; }
    // A flood passed a bound by more than the margin at some point, so a reader should refuse it
    // by the paragraph recorded there.
    bool flood() const { return paragraphs >= 0; }
};

// The markup of shapes in one of the reader types, as word processors write it.
QByteArray shapeMarkup(const std::vector<Shape>& items, const QString& type)
{
    // `rtf` and `word` select the markup; anything else writes ODF text, which typeFile wraps as
    // either flat ODT or a package.
    const bool rtf = type == QLatin1String("rtf"), word = type == QLatin1String("docx");
    // std::function lets the lambda call itself for cell contents. `depth` counts the tables
    // around the current shapes: 0 at top level, 1 in a cell, 2 in a nested cell.
    std::function<QByteArray(const std::vector<Shape>&, int)> write = [&](const std::vector<Shape>& shapes, int depth) {
        QByteArray out;
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            const Shape& item = shapes[i];
            const QByteArray text = item.text.toUtf8();
            if (!item.table) {
                // Only the last shape in a cell ends the cell. Every other paragraph ends with
                // \par, including paragraphs in a cell that come before a nested table.
                const bool last = depth > 0 && i + 1 == shapes.size();
                // Worked RTF output: a top-level paragraph "t1" gives "\pard t1\par ". The last
                // paragraph "t3" of a depth-1 cell gives "\pard\intbl t3\cell ", and at depth 2 it
                // gives "\pard\intbl\itap2 t3\nestcell ". DOCX and ODF write an empty paragraph as
                // a self-closing element.
                out += rtf ? (depth ? "\\pard\\intbl" + QByteArray(depth > 1 ? "\\itap2 " : " ") : QByteArray("\\pard "))
                        + text + (last ? depth > 1 ? "\\nestcell " : "\\cell " : "\\par ")
                    : word ? (text.isEmpty() ? "<w:p/>" : "<w:p><w:r><w:t>" + text + "</w:t></w:r></w:p>")
                           : (text.isEmpty() ? "<text:p/>" : "<text:p>" + text + "</text:p>");
                continue;
            }
            // The column count comes from the first row; every row ShapeDrawer draws has the same
            // width.
            const int columns = int(item.rows.front().size());
            // A row definition: \trowd and one \cellx per column, for example
            // "\trowd\cellx100\cellx100" for two columns.
            const QByteArray cellx = "\\trowd" + QByteArray("\\cellx100").repeated(columns);
            // An RTF table ends with the paragraph after it, a nested one with its cell.
            QByteArray tableStart, rowStart, cellStart, cellEnd, rowEnd, tableEnd;
            if (rtf) {
                // Top-level RTF rows start with their definition. A nested row carries its
                // definition at the end, in \nesttableprops, and a bare table gets neither, so its
                // cells stand in no row.
                rowStart = depth || item.bare ? QByteArray() : cellx + ' ';
                // A top-level row ends with \row and a nested one with \nestrow inside its
                // properties group. A bare table writes no row end, so its \cell marks close cells
                // of no table.
                rowEnd = item.bare ? QByteArray() : depth ? "{\\*\\nesttableprops" + cellx + "\\nestrow}" : QByteArray("\\row ");
            } else if (word) {
                tableStart = "<w:tbl>", rowStart = "<w:tr>", cellStart = "<w:tc>", cellEnd = "</w:tc>", rowEnd = "</w:tr>", tableEnd = "</w:tbl>";
            } else {
                // ODF declares the columns with one table-column repeated `columns` times, as word
                // processors write it.
                tableStart = "<table:table table:name=\"T\"><table:table-column table:number-columns-repeated=\"" + QByteArray::number(columns) + "\"/>";
                rowStart = "<table:table-row>", cellStart = "<table:table-cell>", cellEnd = "</table:table-cell>";
                rowEnd = "</table:table-row>", tableEnd = "</table:table>";
            }
            // Only the table wrapper is dropped for a bare table. In DOCX and ODF its rows and
            // cells are still written, so the cells stand outside any table element.
            if (item.bare)
                tableStart = tableEnd = QByteArray();
            out += tableStart;
            for (const auto& row : item.rows) {
                out += rowStart;
                for (const auto& cell : row)
                    out += cellStart + write(cell, depth + 1) + cellEnd;
                out += rowEnd;
            }
            out += tableEnd;
        }
        return out;
    };
    return write(items, 0);
}

// A file of the reader type with the body.
QByteArray typeFile(const QByteArray& body, const QString& type)
{
    // Wraps a body in a complete file of the reader type. RTF gets the \rtf1\ansi header and the
    // closing brace.
    if (type == QLatin1String("rtf"))
        return "{\\rtf1\\ansi " + body + "}";
    if (type == QLatin1String("docx"))
        return docx(body);
    if (type == QLatin1String("fodt"))
        return fodt(QByteArray(), body);
    // The ODT package puts the mime type first and uses the flat document from fodt as
    // content.xml.
    return makeZip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"}, {QStringLiteral("content.xml"), fodt(QByteArray(), body)}});
}

}

// Qt Test runs the private slots in declaration order, and each _data slot feeds rows to the slot
// of the same name. m_dir is set once in initTestCase. m_sceneText is filled by the first
// sceneLogAs call of a run and read by later scene-log rows.
class TestFileFormats : public QObject
{
    Q_OBJECT

private:
    // The temporary folder that every test file and soffice output goes under.
    QString m_dir;

    QString path(const QString& name) const { return m_dir + QLatin1Char('/') + name; }

    // A file that cannot be opened gives an empty array, since readAll on an unopened file returns
    // nothing. A missing file therefore shows up as a failed comparison.
    static QByteArray fileBytes(const QString& fileName)
    {
        QFile file(fileName);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }

    // LibreOffice converts the file into the folder with --convert-to `to`; false when it could not.
    bool libreOffice(const QString& to, const QString& file, const QString& outDir) const
    {
        // When soffice is not found, only a warning is printed. The start below then fails, so the
        // method returns false.
        const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
        if (soffice.isEmpty())
            qWarning("LibreOffice is needed (Debian: libreoffice-writer-nogui, which scripts/setup.sh installs)");
        QProcess office;
        // soffice's error output goes to the test's own, so conversion messages appear in the test
        // log.
        office.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // A user installation under the test folder keeps soffice's profile out of the user's
        // home, and the conversion then depends on nothing already set up there.
        office.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + path(QStringLiteral("office")), QStringLiteral("--headless"),
                               QStringLiteral("--convert-to"), to, QStringLiteral("--outdir"), outDir, file});
        // The conversion must both finish within four minutes and exit with code 0.
        return office.waitForFinished(240000) && office.exitCode() == 0;
    }

    // LibreOffice's text export of the file, without the byte-order mark and CR LF line ends it writes.
    QString libreOfficeText(const QString& file, const QString& outDir) const
    {
        // On failure a marker text is returned instead of an empty one, so a comparison with
        // expected text shows why it failed.
        if (!libreOffice(QStringLiteral("txt:Text (encoded):UTF8"), file, outDir))
            return QStringLiteral("<no text from LibreOffice>");
        // soffice names its output after the input's complete base name with ".txt", placed in
        // `outDir`.
        QString text = QString::fromUtf8(fileBytes(outDir + QLatin1Char('/') + QFileInfo(file).completeBaseName() + QStringLiteral(".txt")));
        // After this cleanup the text compares with toPlainText followed by one final newline.
        return text.remove(QChar(0xFEFF)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }

    static qint64 statusKb(const char* field)
    {
        // Lines of /proc/self/status look like "VmRSS:     12345 kB". After the field name, the
        // first space-separated word is the number in kB, here 12345. A field that is not found
        // gives -1.
        for (const QByteArray& line : fileBytes(QStringLiteral("/proc/self/status")).split('\n'))
            if (line.startsWith(field))
                return line.mid(qstrlen(field)).trimmed().split(' ').value(0).toLongLong();
        return -1;
    }

    // A writer's scene log, 1 200 rows by 40 columns with only the first
    // filled, as LibreOffice saves it in the form (made once a run from a
    // flat ODT through its ODT); m_sceneText is LibreOffice's text export.
    QString sceneLogAs(const QString& form)
    {
        // The ODT is made only when it is missing. initTestCase removes the scenes folder, so this
        // happens once per run, on the first call.
        const QString odt = path(QStringLiteral("scenes/scenelog.odt"));
        if (!QFile::exists(odt)) {
            QByteArray rows;
            // 1 200 rows with "Scene i" in the first cell and 39 empty cells each: 48 000 cells in
            // all.
            for (int i = 1; i <= 1200; ++i)
                rows += "<table:table-row><table:table-cell><text:p>Scene " + QByteArray::number(i) + "</text:p></table:table-cell>"
                    + QByteArray("<table:table-cell><text:p/></table:table-cell>").repeated(39) + "</table:table-row>";
            const QString source = path(QStringLiteral("scenes/source/scenelog.fodt"));
            QDir().mkpath(QFileInfo(source).path());
            QFile file(source);
            // An empty string is returned when the source file cannot be written, so no conversion
            // runs on it.
            if (!file.open(QIODevice::WriteOnly)
                || !file.write(fodt(QByteArray(), "<text:p>Scene log</text:p><table:table table:name=\"Scenes\"><table:table-column "
                                                  "table:number-columns-repeated=\"40\"/>" + rows + "</table:table>")))
                return QString();
            file.close();
            // The result is not checked here; a failed conversion shows up later as a missing or
            // empty file.
            libreOffice(QStringLiteral("odt"), source, QFileInfo(odt).path());
            // m_sceneText is set only on this first call. Later rows of the run depend on it
            // having been set by an earlier call in the same run.
            m_sceneText = libreOfficeText(odt, path(QStringLiteral("scenes/text")));
        }
        // Each form is saved in a folder of its own under scenes, for example
        // scenes/docx/scenelog.docx, and is converted from the ODT once per run.
        const QString saved = path(QStringLiteral("scenes/%1/scenelog.%1").arg(form));
        if (!QFile::exists(saved))
            libreOffice(form, odt, QFileInfo(saved).path());
        return saved;
    }

    // soffice's text export of the scene log, set by the first sceneLogAs of a run. packageFlood
    // compares the scene-log rows with it.
    QString m_sceneText;

private slots:
    // Removing the scenes folder makes sceneLogAs rebuild the scene log and its conversions in
    // every run, instead of reusing files from an earlier one.
    void initTestCase()
    {
        m_dir = QDir::tempPath() + QStringLiteral("/formats");
        QDir(path(QStringLiteral("scenes"))).removeRecursively();
        QVERIFY(QDir().mkpath(m_dir));
    }

    // ---- reader choice and filters ----------------------------------------

    void readerChoice_data()
    {
        // The expected numbers are reader types, paired as the round-trip and plain-text tests
        // pair them: 1 plain text, 2 RTF, 3 ODT (packaged or flat), 4 DOCX.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("expected");
        // A package with the ODT mime type is chosen as ODT whatever the name says.
        const QByteArray odtPackage = makeZip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                                               {QStringLiteral("content.xml"), "<x/>"}});
        // A ZIP without that mime type goes to the DOCX reader, even when the hint says odt.
        const QByteArray otherZip = makeZip({{QStringLiteral("word/document.xml"), "<x/>"}});
        QTest::newRow("rtf named docx") << QByteArray("{\\rtf1 hi}") << "docx" << 2;
        QTest::newRow("zip named odt") << otherZip << "odt" << 4;
        QTest::newRow("odt package named txt") << odtPackage << "txt" << 3;
        // A flat ODT root right after the declaration is recognised with no hint at all.
        QTest::newRow("flat odt") << QByteArray("<?xml version=\"1.0\"?>\n<office:document-content/>") << "" << 3;
        // The 80 spaces put the root too late for recognition, so even the fodt hint leads to the
        // plain-text reader.
        QTest::newRow("flat odt root too late")
            << QByteArray("<?xml version=\"1.0\"?>" + QByteArray(80, ' ') + "<office:document/>") << "fodt" << 1;
        // Bytes that are neither RTF, ZIP nor XML go to plain text whatever the hint, and so do
        // empty bytes.
        QTest::newRow("plain text") << QByteArray("hello") << "rtf" << 1;
        QTest::newRow("empty") << QByteArray() << "docx" << 1;
    }

    void readerChoice()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        QFETCH(int, expected);
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        std::unique_ptr<FormatReader> reader(FormatManager::createReader(&buffer, type));
        QCOMPARE(reader->type(), expected);
        // After choosing, the buffer must still be at its start, so the chosen reader reads from
        // the first byte and the check does not consume any input.
        QCOMPARE(buffer.pos(), qint64(0));
    }

    void filters()
    {
        // With no type there are 8 filters, the first being the combined one.
        QStringList all = FormatManager::filters(QString());
        QCOMPARE(all.size(), 8);
        QVERIFY(all.first().startsWith(QLatin1String("All Supported Files")));
        // For a known type, that type's filter comes first.
        QCOMPARE(FormatManager::filters(QStringLiteral("odt")).first(), QStringLiteral("OpenDocument Text (*.odt)"));
        QCOMPARE(FormatManager::filters(QStringLiteral("txt")).first(), QStringLiteral("Plain Text (*.txt *.text)"));
        // Plain text comes first and the rest follow, 7 in all, one fewer than the full list.
        QCOMPARE(FormatManager::filters(QStringLiteral("txt")).size(), 7);
        // An unknown type puts the catch-all filter first. For "md", the ODT filter comes second.
        QCOMPARE(FormatManager::filters(QStringLiteral("pdf")).first(), QStringLiteral("All Files (*)"));
        QCOMPARE(FormatManager::filters(QStringLiteral("md")).at(1), QStringLiteral("OpenDocument Text (*.odt)"));
        // filter() does not match an upper-case type, so "TXT" gives nothing.
        QVERIFY(FormatManager::filter(QStringLiteral("TXT")).isEmpty());
        // isRichText takes a file name, whose suffix is compared case-insensitively as "Book.DOCX"
        // shows, or a bare type name.
        QVERIFY(FormatManager::isRichText(QStringLiteral("Book.DOCX")));
        QVERIFY(!FormatManager::isRichText(QStringLiteral("notes.txt")));
        QVERIFY(FormatManager::isRichText(QStringLiteral("rtf")));
    }

    // ---- plain text --------------------------------------------------------

    void plainText_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("encoding");
        // GBK bytes are made here from Unicode text, so the rows need no byte tables.
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        QTest::newRow("utf-8") << QString::fromUtf8("第一章\n正文").toUtf8() << QString::fromUtf8("第一章\n正文") << QByteArray("UTF-8");
        QTest::newRow("gbk first") << gbk->fromUnicode(QString::fromUtf8("第一章")) << QString::fromUtf8("第一章") << QByteArray("GBK");
        // The whole content decides, not the first bytes.
        QTest::newRow("gbk after ascii") << QByteArray("Chapter 1 ") + gbk->fromUnicode(QString::fromUtf8("开始"))
                                         << QString::fromUtf8("Chapter 1 开始") << QByteArray("GBK");
        // CR LF line ends read as single newlines, and the bytes are reported as UTF-8.
        QTest::newRow("crlf") << QByteArray("a\r\nb") << QStringLiteral("a\nb") << QByteArray("UTF-8");
    }

    void plainText()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QFETCH(QByteArray, encoding);
        // The "txt" hint is given, yet every row is still chosen by content: all are reader type
        // 1.
        const ReadResult result = readBytes(bytes, QStringLiteral("txt"));
        QCOMPARE(result.type, 1);
        QCOMPARE(result.document->toPlainText(), text);
        QCOMPARE(result.encoding, encoding);
        QVERIFY(result.error.isEmpty());
    }

    void plainTextWriting()
    {
        // Constructing a QTextDocument from a string makes one block per line.
        QTextDocument document(QStringLiteral("line one\nline two"));
        DocumentWriter writer;
        writer.setDocument(&document);
        writer.setType(QStringLiteral("txt"));
        writer.setFileName(path(QStringLiteral("plain.txt")));
        // write() returns true on success. The first file uses the default encoding, and its bytes
        // must equal the text exactly, with no byte-order mark.
        QVERIFY(writer.write());
        QCOMPARE(fileBytes(writer.fileName()), QByteArray("line one\nline two"));

        // The same writer writes again, to the same file, in UTF-16.
        writer.setEncoding("UTF-16");
        QVERIFY(writer.write());
        const QByteArray utf16 = fileBytes(writer.fileName());
        // UTF-16 output starts with a byte-order mark in either byte order.
        QVERIFY(utf16.startsWith("\xFF\xFE") || utf16.startsWith("\xFE\xFF"));

        // A failure leaves the existing file untouched.
        writer.setEncoding("no-such-encoding");
        // An unknown encoding makes write return false. The comparison after it shows the file
        // from the UTF-16 write is still intact.
        QVERIFY(!writer.write());
        QCOMPARE(fileBytes(writer.fileName()), utf16);

        // The default encoding comes back first, so the only cause of the next failure is the
        // missing folder.
        writer.setEncoding(QByteArray());
        writer.setFileName(path(QStringLiteral("missing-folder/plain.txt")));
        QVERIFY(!writer.write());
        // A failed write into a missing folder leaves no file behind.
        QVERIFY(!QFile::exists(writer.fileName()));
    }

    // ---- round trips through every writer and reader -----------------------

    void roundTrip_data()
    {
        // `type` is the format written. `readerType` is the reader the written bytes must be
        // chosen as when read back.
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("readerType");
        QTest::newRow("docx") << "docx" << 4;
        QTest::newRow("odt") << "odt" << 3;
        QTest::newRow("fodt") << "fodt" << 3;
        QTest::newRow("rtf") << "rtf" << 2;
    }

    void roundTrip()
    {
        QFETCH(QString, type);
        QFETCH(int, readerType);
        QTextDocument source;
        // fillSample's five blocks carry every format the writers handle, each findable by a word.
        fillSample(&source);
        // Going through DocumentWriter to a real file exercises the same path a save from the
        // program takes.
        DocumentWriter writer;
        writer.setDocument(&source);
        writer.setType(type);
        // RTF is written in CP1252 so the result does not depend on the machine's locale, which
        // rtfWriterCodePages shows picks the default code page.
        writer.setEncoding(type == QLatin1String("rtf") ? QByteArray("CP1252") : QByteArray());
        writer.setFileName(path(QStringLiteral("sample.") + type));
        QVERIFY(writer.write());

        // The written type is passed only as a hint, so the reader type check below confirms that
        // the content itself was recognised.
        const ReadResult result = readBytes(fileBytes(writer.fileName()), type);
        QCOMPARE(result.type, readerType);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        const QTextDocument* read = result.document.get();
        // Equal block texts mean the spaces, tab, U+2028, CJK text and escaped characters all
        // survived the writer and the reader.
        QCOMPARE(blockTexts(read), blockTexts(&source));

        // The heading level of the first block must not spread to the second, which is body text.
        QCOMPARE(headingLevel(read->begin()), 2);
        QCOMPARE(headingLevel(read->begin().next()), 0);
        // Alignment is checked as a bit, so AlignCenter read back for centred text also passes.
        QVERIFY(blockWith(read, QStringLiteral("plain")).blockFormat().alignment() & Qt::AlignHCenter);
        QVERIFY(blockWith(read, QStringLiteral("中文")).blockFormat().alignment() & Qt::AlignJustify);
        // Indent 2 must survive in every format's own unit: twips for DOCX and RTF, inches for
        // ODT.
        QCOMPARE(blockWith(read, QStringLiteral("a ")).blockFormat().indent(), 2);
        QCOMPARE(blockWith(read, QStringLiteral("right to left")).blockFormat().layoutDirection(), Qt::RightToLeft);

        // Each character format is looked up by its own word, so a format landing on the wrong
        // fragment fails here.
        QCOMPARE(formatAt(read, QStringLiteral("bold")).fontWeight(), int(QFont::Bold));
        QVERIFY(formatAt(read, QStringLiteral("italic")).fontItalic());
        QVERIFY(formatAt(read, QStringLiteral("under")).fontUnderline());
        QVERIFY(formatAt(read, QStringLiteral("strike")).fontStrikeOut());
        QCOMPARE(formatAt(read, QStringLiteral("sup")).verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QCOMPARE(formatAt(read, QStringLiteral("sub")).verticalAlignment(), QTextCharFormat::AlignSubScript);
        // The plain fragment must be neither italic nor bold, so formats do not leak onto the text
        // next to them.
        QVERIFY(!formatAt(read, QStringLiteral("plain")).fontItalic());
        QVERIFY(formatAt(read, QStringLiteral("plain")).fontWeight() != QFont::Bold);
    }

    // ---- DOCX --------------------------------------------------------------

    void docxWriterXml()
    {
        // Three blocks: a level-3 heading with a tab, a right-to-left block with indent 2 and a
        // semibold fragment, and an empty last block.
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextBlockFormat heading;
        FormatHeading::setLevel(heading, 3);
        cursor.setBlockFormat(heading);
        cursor.insertText(QStringLiteral("a\tb"));
        QTextBlockFormat rtl;
        rtl.setLayoutDirection(Qt::RightToLeft);
        rtl.setIndent(2);
        cursor.insertBlock(rtl);
        QTextCharFormat semiBold;
        // Weight 63 lies between normal and bold. The run below is written without any run
        // properties, so it is not made bold.
        semiBold.setFontWeight(63);
        cursor.insertText(QStringLiteral(" x "), semiBold);
        cursor.insertBlock(QTextBlockFormat());

        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        DocxWriter writer;
        QVERIFY(writer.write(&buffer, &document));
        // The assertions below compare exact XML, so the writer's element order and attribute
        // spelling are fixed by this test.
        const QByteArray xml = zipMember(data, QStringLiteral("word/document.xml"));
        // A tab splits the text into two w:t elements with w:tab between them. Every w:t is marked
        // xml:space="preserve", so a leading or trailing space is kept.
        QVERIFY2(xml.contains("<w:p><w:pPr><w:pStyle w:val=\"Heading3\"/></w:pPr><w:r>"
                              "<w:t xml:space=\"preserve\">a</w:t><w:tab/><w:t xml:space=\"preserve\">b</w:t></w:r></w:p>"),
                 xml.constData());
        // Indent 2 becomes 1440 twips, 720 per step, placed on the right for a right-to-left
        // block, and the block with no alignment gets jc "left".
        QVERIFY(xml.contains("<w:pPr><w:bidi w:val=\"1\"/><w:jc w:val=\"left\"/><w:ind w:right=\"1440\"/></w:pPr>"
                             "<w:r><w:t xml:space=\"preserve\"> x </w:t></w:r>"));
        // The empty last block may be written as an open and close pair or as a self-closing
        // element; both forms pass.
        QVERIFY(xml.endsWith("<w:p></w:p></w:body></w:document>\n") || xml.contains("<w:p/></w:body>"));
        // styles.xml defines heading styles beyond the one the document uses; Heading2 is present
        // though only Heading3 is used.
        QVERIFY(zipMember(data, QStringLiteral("word/styles.xml"))
                    .contains("<w:style w:type=\"paragraph\" w:styleId=\"Heading2\"><w:name w:val=\"Heading 2\"/>"));
        // The content types and root relationships must exist, or the package is not a valid DOCX.
        QVERIFY(!zipMember(data, QStringLiteral("[Content_Types].xml")).isEmpty());
        QVERIFY(!zipMember(data, QStringLiteral("_rels/.rels")).isEmpty());

        writer.setStrict(true);
        QTextDocument right;
        QTextBlockFormat format;
        // A right-aligned block with indent 1, to see strict output.
        format.setAlignment(Qt::AlignRight);
        format.setIndent(1);
        QTextCursor(&right).setBlockFormat(format);
        // The first package is cleared and the buffer rewound, so the second package replaces it
        // from byte 0 instead of being appended.
        data.clear();
        buffer.seek(0);
        DocxWriter strict;
        strict.setStrict(true);
        QVERIFY(strict.write(&buffer, &right));
        // In strict mode, right alignment is written as "end" and the indent as w:start, 720 twips
        // for one step, instead of left and right.
        QVERIFY(zipMember(data, QStringLiteral("word/document.xml")).contains("<w:jc w:val=\"end\"/><w:ind w:start=\"720\"/>"));
    }

    void docxReader()
    {
        // "Late" is based on "Base", which is defined after it, so the centre alignment must come
        // through whatever the order of definition. "Heading 3" gives level 3, "Header" level 1
        // and the lower-case "heading 2" level 0, as checked below. "Loop" is based on itself, and
        // resolving it must end.
        const QByteArray styles =
            "<w:style w:type=\"paragraph\" w:styleId=\"Late\"><w:name w:val=\"Late\"/><w:basedOn w:val=\"Base\"/></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"Base\"><w:name w:val=\"Base\"/><w:pPr><w:jc w:val=\"center\"/></w:pPr></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"H3\"><w:name w:val=\"Heading 3\"/></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"Hd\"><w:name w:val=\"Header\"/></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"h2\"><w:name w:val=\"heading 2\"/></w:style>"
            "<w:style w:type=\"paragraph\" w:styleId=\"Loop\"><w:name w:val=\"Loop\"/><w:basedOn w:val=\"Loop\"/></w:style>";
        // The body covers paragraph-level cases, each checked below: w:outlineLvl 9 reads as body
        // text and 7 as the highest level, 6. One run has a w:t holding a single space without
        // xml:space beside a preserved one. There are cells with a nested table, a content
        // control, a hyperlink, a field result, an insertion and a deletion, page breaks at a
        // paragraph's end and at its start, non-breaking and soft hyphens, two w:sym characters,
        // and a last empty paragraph in the self-based style with a left indent.
        const QByteArray body =
            "<w:p><w:pPr><w:pStyle w:val=\"Late\"/></w:pPr><w:r><w:t>late</w:t></w:r></w:p>"
            "<w:p><w:pPr><w:pStyle w:val=\"H3\"/></w:pPr><w:r><w:t>three</w:t></w:r></w:p>"
            "<w:p><w:pPr><w:pStyle w:val=\"Hd\"/></w:pPr><w:r><w:t>header</w:t></w:r></w:p>"
            "<w:p><w:pPr><w:pStyle w:val=\"h2\"/></w:pPr><w:r><w:t>lower</w:t></w:r></w:p>"
            "<w:p><w:pPr><w:outlineLvl w:val=\"9\"/></w:pPr><w:r><w:t>body</w:t></w:r></w:p>"
            "<w:p><w:pPr><w:outlineLvl w:val=\"7\"/></w:pPr><w:r><w:t>six</w:t></w:r></w:p>"
            "<w:p><w:r><w:rPr><w:b/></w:rPr><w:t>bold</w:t></w:r><w:r><w:rPr><w:b w:val=\"0\"/></w:rPr><w:t>thin</w:t></w:r>"
            "<w:r><w:t> </w:t><w:t xml:space=\"preserve\"> </w:t><w:br w:type=\"page\"/><w:t>x</w:t></w:r></w:p>"
            "<w:tbl><w:tblPr/><w:tr><w:tc><w:tcPr/><w:p><w:r><w:t>cell A</w:t></w:r></w:p></w:tc>"
            "<w:tc><w:p><w:r><w:t>cell B</w:t></w:r></w:p><w:tbl><w:tr><w:tc><w:p><w:r><w:t>inner</w:t></w:r></w:p></w:tc></w:tr></w:tbl></w:tc></w:tr></w:tbl>"
            "<w:sdt><w:sdtPr/><w:sdtContent><w:p><w:r><w:t>control</w:t></w:r></w:p></w:sdtContent></w:sdt>"
            "<w:p><w:r><w:t xml:space=\"preserve\">see </w:t></w:r><w:hyperlink r:id=\"rId2\"><w:r><w:t>the site</w:t></w:r></w:hyperlink>"
            "<w:fldSimple w:instr=\"PAGE\"><w:r><w:t>7</w:t></w:r></w:fldSimple><w:ins><w:r><w:t>!</w:t></w:r></w:ins>"
            "<w:del><w:r><w:delText>gone</w:delText></w:r></w:del><w:r><w:br w:type=\"page\"/></w:r></w:p>"
            "<w:p><w:r><w:br w:type=\"page\"/><w:t>after break</w:t></w:r></w:p>"
            "<w:p><w:r><w:t>non</w:t><w:noBreakHyphen/><w:t>stop co</w:t></w:r><w:r><w:softHyphen/><w:t>op</w:t><w:sym w:char=\"1F600\"/><w:sym w:char=\"2028\"/></w:r></w:p>"
            "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>e</w:t></w:r><w:r><w:noBreakHyphen/></w:r><w:r><w:t>mail</w:t><w:softHyphen/></w:r></w:p></w:tc></w:tr></w:tbl>"
            "<w:p><w:pPr><w:pStyle w:val=\"Loop\"/><w:ind w:left=\"1440\"/></w:pPr></w:p>";
        const ReadResult result = readBytes(docx(body, styles), QStringLiteral("docx"));
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        const QTextDocument* document = result.document.get();
        // The expected texts show the following. Of the two one-space w:t elements, only the
        // preserved space remains. A page break inside a paragraph gives U+2028. The deleted
        // "gone" is absent. The field shows its result "7". Symbol 1F600 is kept while symbol 2028
        // adds nothing. Each cell, the nested one included, is a paragraph of its own.
        QCOMPARE(blockTexts(document),
                 QStringList({QStringLiteral("late"), QStringLiteral("three"), QStringLiteral("header"),
                              QStringLiteral("lower"), QStringLiteral("body"), QStringLiteral("six"),
                              QStringLiteral("boldthin ") + QChar(0x2028) + QStringLiteral("x"), QStringLiteral("cell A"),
                              QStringLiteral("cell B"), QStringLiteral("inner"), QStringLiteral("control"),
                              QStringLiteral("see the site7!"), QStringLiteral("after break"),
                              QStringLiteral("non\u2011stop co\u00ADop\U0001F600"), QStringLiteral("e\u2011mail\u00AD"), QString()}));
        // Exactly Qt::AlignCenter, the value the reader gives for centred text, inherited by
        // "Late" from "Base".
        QCOMPARE(document->begin().blockFormat().alignment(), Qt::AlignCenter);
        // A page break adds no character; text after one inside a paragraph
        // starts a new line.
        QCOMPARE(headingLevel(blockWith(document, QStringLiteral("three"))), 3);
        QCOMPARE(headingLevel(blockWith(document, QStringLiteral("header"))), 1);
        QCOMPARE(headingLevel(blockWith(document, QStringLiteral("lower"))), 0);
        QCOMPARE(headingLevel(blockWith(document, QStringLiteral("body"))), 0);
        QCOMPARE(headingLevel(blockWith(document, QStringLiteral("six"))), 6);
        QCOMPARE(formatAt(document, QStringLiteral("bold")).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatAt(document, QStringLiteral("thin")).fontWeight(), int(QFont::Normal));
        // w:ind left 1440 is 2 × 720 twips, so indent 2. It is read even though the paragraph's
        // style is based on itself.
        QCOMPARE(document->lastBlock().blockFormat().indent(), 2);

        // Another prefix for the WordprocessingML namespace yields nothing.
        const QByteArray other = makeZip({{QStringLiteral("word/document.xml"),
                                           "<x:document xmlns:x=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                                           "<x:body><x:p><x:r><x:t>hidden</x:t></x:r></x:p></x:body></x:document>"}});
        // A package whose document uses another prefix reads with no error and no text.
        const ReadResult empty = readBytes(other, QStringLiteral("docx"));
        QVERIFY(empty.error.isEmpty());
        QCOMPARE(empty.document->toPlainText(), QString());
    }

    // ---- ODT ---------------------------------------------------------------

    void odtWriterXml()
    {
        // The blocks test spaces, a NUL character, two centred blocks sharing one automatic style,
        // a right-aligned heading, and a right-to-left block with indent 3 and a red fragment.
        QTextDocument document;
        QTextCursor cursor(&document);
        cursor.insertText(QStringLiteral("a   b  "));
        QTextBlockFormat centred;
        centred.setAlignment(Qt::AlignHCenter);
        cursor.insertBlock(centred);
        // The NUL character is dropped from the XML, as the "yz" expected below shows.
        cursor.insertText(QStringLiteral("x   \ty") + QChar(0) + QStringLiteral("z"));
        cursor.insertBlock(centred);
        cursor.insertText(QStringLiteral("two"));
        QTextBlockFormat heading;
        FormatHeading::setLevel(heading, 2);
        heading.setAlignment(Qt::AlignRight);
        cursor.insertBlock(heading);
        cursor.insertText(QStringLiteral("Head"));
        QTextBlockFormat rtl;
        rtl.setLayoutDirection(Qt::RightToLeft);
        rtl.setIndent(3);
        cursor.insertBlock(rtl);
        QTextCharFormat colour;
        colour.setForeground(Qt::red);
        cursor.insertText(QStringLiteral("red"), colour);

        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        OdtWriter writer;
        // write returns true on success. The package's first 30 bytes are the local header of its
        // first member, so bytes 30 to 76 hold the 8-byte name "mimetype" followed by the 39
        // stored bytes of the type.
        QVERIFY(writer.write(&buffer, &document));
        // The first member is the uncompressed mime type, as the sniff needs.
        QCOMPARE(data.mid(30, 47), QByteArray("mimetypeapplication/vnd.oasis.opendocument.text"));
        const QByteArray content = zipMember(data, QStringLiteral("content.xml"));
        // In "a   b  " the first space of each run is written plainly and the rest as text:s: a,
        // space, text:s c=2, b, space, text:s c=1.
        QVERIFY2(content.contains("<text:p text:style-name=\"Normal\">a <text:s text:c=\"2\"/>b <text:s text:c=\"1\"/></text:p>"),
                 content.constData());
        QVERIFY(content.contains("<text:p text:style-name=\"P1\">x <text:s text:c=\"2\"/><text:tab/>yz</text:p>"));
        // Both centred blocks name the same automatic style P1, and the check after the heading
        // shows no third paragraph style P3 is made.
        QVERIFY(content.contains("<text:p text:style-name=\"P1\">two</text:p>"));
        QVERIFY(content.contains("<text:h text:outline-level=\"2\" text:style-name=\"Heading-2\">Head</text:h>"));
        // Indent 3 is written as 1.5in, 0.5in per step, with writing-mode "rl" and alignment right
        // for the right-to-left block.
        QVERIFY(content.contains("<style:paragraph-properties style:writing-mode=\"rl\" fo:text-align=\"right\" fo:margin-left=\"1.5in\"/>"));
        QVERIFY(content.contains(">red</text:p>"));
        // The red foreground is not written, so no span is made for it.
        QVERIFY(!content.contains("<text:span"));
        QVERIFY(!content.contains("\"P3\""));
        const QByteArray styles = zipMember(data, QStringLiteral("styles.xml"));
        // styles.xml defines heading styles up to level 6 with display names, and declares no text
        // namespace.
        QVERIFY(styles.contains("style:name=\"Heading-6\" style:display-name=\"Heading 6\""));
        QVERIFY(!styles.contains("xmlns:text"));
        // The manifest lists content.xml.
        QVERIFY(zipMember(data, QStringLiteral("META-INF/manifest.xml")).contains("manifest:full-path=\"content.xml\""));
    }

    // Spaces an ODF reader would drop (at the start of a paragraph, after a
    // space, also one that ends the fragment before, after a tab or a line
    // break) are written as "text:s"; Penlark reads both forms alike. Every
    // second fragment is bold.
    void odtWriterSpaces_data()
    {
        // Each row gives the fragments of one paragraph and an XML piece the flat output must
        // contain. Fragments alternate between plain and bold, so a second fragment becomes a span
        // with the automatic text style T1.
        QTest::addColumn<QStringList>("fragments");
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("between words") << QStringList {"a b"} << QByteArray(">a b</text:p>");
        QTest::newRow("start") << QStringList {" a"} << QByteArray("><text:s text:c=\"1\"/>a</text:p>");
        QTest::newRow("indent") << QStringList {"    a"} << QByteArray("><text:s text:c=\"4\"/>a</text:p>");
        QTest::newRow("run") << QStringList {"a   b"} << QByteArray(">a <text:s text:c=\"2\"/>b</text:p>");
        QTest::newRow("before tab") << QStringList {"x   \ty"} << QByteArray(">x <text:s text:c=\"2\"/><text:tab/>y</text:p>");
        QTest::newRow("after tab") << QStringList {"a\t b"} << QByteArray(">a<text:tab/><text:s text:c=\"1\"/>b</text:p>");
        QTest::newRow("after line break") << QStringList {QStringLiteral("a\u2028  b")}
                                          << QByteArray(">a<text:line-break/><text:s text:c=\"2\"/>b</text:p>");
        QTest::newRow("trailing") << QStringList {"b  "} << QByteArray(">b <text:s text:c=\"1\"/></text:p>");
        // The space that opens the bold span follows the space that ended the plain fragment, so
        // it becomes a text:s inside the span.
        QTest::newRow("after a fragment") << QStringList {"a ", " b"}
                                          << QByteArray(">a <text:span text:style-name=\"T1\"><text:s text:c=\"1\"/>b</text:span></text:p>");
        // Here the plain fragment ends in a letter, so the space that opens the span is written
        // plainly.
        QTest::newRow("after text of a fragment") << QStringList {"a", " b"}
                                                  << QByteArray(">a<text:span text:style-name=\"T1\"> b</text:span></text:p>");
    }

    void odtWriterSpaces()
    {
        QFETCH(QStringList, fragments);
        QFETCH(QByteArray, xml);
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        for (int i = 0; i < fragments.size(); ++i)
            cursor.insertText(fragments.at(i), i % 2 ? bold : QTextCharFormat());
        // Flat ODT keeps the output a single XML document that can be searched directly.
        const QByteArray flat = written(&document, QStringLiteral("fodt"));
        QVERIFY2(flat.contains(xml), flat.constData());
        // Reading the flat file back must give the same plain text, so text:s and plain spaces
        // read alike.
        QCOMPARE(readBytes(flat, QStringLiteral("fodt")).document->toPlainText(), document.toPlainText());
    }

    void odtReader()
    {
        const QByteArray styles =
            "<style:style style:name=\"Heading_20_2\" style:family=\"paragraph\"/>"
            "<style:style style:name=\"Heading\" style:family=\"paragraph\"/>"
            "<style:style style:name=\"B\" style:family=\"text\"><style:text-properties fo:font-weight=\"bold\"/></style:style>"
            "<style:style style:name=\"I\" style:family=\"text\"><style:text-properties fo:font-style=\"italic\"/></style:style>"
            "<style:style style:name=\"Up\" style:family=\"text\"><style:text-properties style:text-position=\"33% 58%\"/></style:style>"
            "<style:style style:name=\"Down\" style:family=\"text\"><style:text-properties style:text-position=\"-33% 58%\"/></style:style>"
            "<style:style style:name=\"Cm\" style:family=\"paragraph\"><style:paragraph-properties fo:margin-left=\"1.27cm\"/></style:style>"
            "<style:style style:name=\"Pt\" style:family=\"paragraph\"><style:paragraph-properties fo:margin-left=\"10pt\"/></style:style>"
            "<style:style style:name=\"Huge\" style:family=\"paragraph\"><style:paragraph-properties fo:margin-left=\"1e300in\"/></style:style>"
            "<style:style style:name=\"Child\" style:family=\"paragraph\" style:parent-style-name=\"Later\"/>"
            "<style:style style:name=\"Later\" style:family=\"paragraph\"><style:paragraph-properties fo:text-align=\"center\"/></style:style>";
        // Outline level 8 reads as 6, while level 0 and a missing level read as 1. Lists, a
        // heading in a nested list and sections all give plain paragraphs. A covered cell adds
        // nothing beside its neighbour. text:s with c=3 gives three spaces and without c one. A
        // class-names value padded with spaces still finds Down. The last paragraph asks for 2 147
        // 483 647 spaces.
        const QByteArray text =
            "<text:h text:outline-level=\"8\">eight</text:h>"
            "<text:h text:outline-level=\"0\">zero</text:h>"
            "<text:h>bare</text:h>"
            "<text:p text:style-name=\"Heading_20_2\">styled</text:p>"
            "<text:p text:style-name=\"Heading\">nodigit</text:p>"
            "<text:list><text:list-item><text:p>listed</text:p><text:list><text:list-item><text:h text:outline-level=\"2\">listed head</text:h>"
            "</text:list-item></text:list></text:list-item></text:list>"
            "<table:table><table:table-column/><table:table-row><table:table-cell><text:p>cell one</text:p></table:table-cell>"
            "<table:covered-table-cell/><table:table-cell><text:p>cell two</text:p></table:table-cell></table:table-row></table:table>"
            "<text:section><text:section><text:p>inner<text:s text:c=\"3\"/>x<text:s/>y<text:tab/>z<text:line-break/>w</text:p></text:section></text:section>"
            "<text:p><text:span text:style-name=\"B\">b<text:span text:style-name=\"I\">bi</text:span>bb</text:span>"
            "<text:span text:style-name=\"Up\">up</text:span><text:span text:class-names=\" Down \">dn</text:span><text:a>link</text:a></text:p>"
            "<text:p text:style-name=\"Cm\">cm</text:p><text:p text:style-name=\"Pt\">pt</text:p>"
            "<text:p text:style-name=\"Huge\">huge</text:p><text:p text:style-name=\"Child\">child</text:p>"
            "<text:p><text:s text:c=\"2147483647\"/></text:p>";
        const ReadResult result = readBytes(fodt(styles, text), QStringLiteral("fodt"));
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        const QTextDocument* document = result.document.get();
        const QStringList texts = blockTexts(document);
        // Only the first twelve blocks are listed; the later ones (pt, huge, child and the spaces
        // paragraph) are checked by format below.
        QCOMPARE(texts.mid(0, 12),
                 QStringList({QStringLiteral("eight"), QStringLiteral("zero"), QStringLiteral("bare"),
                              QStringLiteral("styled"), QStringLiteral("nodigit"), QStringLiteral("listed"),
                              QStringLiteral("listed head"), QStringLiteral("cell one"), QStringLiteral("cell two"),
                              QStringLiteral("inner   x y\tz") + QChar(0x2028) + QStringLiteral("w"),
                              QStringLiteral("bbibbupdnlink"), QStringLiteral("cm")}));
        QCOMPARE(headingLevel(blockWith(document, QStringLiteral("listed head"))), 2);
        QCOMPARE(headingLevel(blockWith(document, QStringLiteral("eight"))), 6);
        QCOMPARE(headingLevel(blockWith(document, QStringLiteral("zero"))), 1);
        QCOMPARE(headingLevel(blockWith(document, QStringLiteral("bare"))), 1);
        QCOMPARE(headingLevel(blockWith(document, QStringLiteral("styled"))), 2);
        QCOMPARE(headingLevel(blockWith(document, QStringLiteral("nodigit"))), 1);
        QCOMPARE(headingLevel(blockWith(document, QStringLiteral("inner"))), 0);
        QVERIFY(formatAt(document, QStringLiteral("bi")).fontItalic());
        QCOMPARE(formatAt(document, QStringLiteral("bi")).fontWeight(), int(QFont::Bold));
        QVERIFY(!formatAt(document, QStringLiteral("bb")).fontItalic());
        QCOMPARE(formatAt(document, QStringLiteral("bb")).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatAt(document, QStringLiteral("up")).verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QCOMPARE(formatAt(document, QStringLiteral("dn")).verticalAlignment(), QTextCharFormat::AlignSubScript);
        // 1.27cm is 0.5in, one indent step. 10pt is about 0.14in, which gives no step at all.
        QCOMPARE(blockWith(document, QStringLiteral("cm")).blockFormat().indent(), 1);
        QCOMPARE(blockWith(document, QStringLiteral("pt")).blockFormat().indent(), 0);
        // The indent for 1e300in is bounded to 1000 steps instead of overflowing.
        QCOMPARE(blockWith(document, QStringLiteral("huge")).blockFormat().indent(), 1000);
        QVERIFY(blockWith(document, QStringLiteral("child")).blockFormat().alignment() & Qt::AlignHCenter);
        // An absurd space count is bounded instead of exhausting memory.
        QVERIFY(document->lastBlock().text().size() <= 65536);

        // An empty office:text leaves exactly the one empty block a document always has.
        const ReadResult none = readBytes(fodt(QByteArray(), QByteArray()), QStringLiteral("fodt"));
        QCOMPARE(none.document->blockCount(), 1);
        QVERIFY(none.document->isEmpty());
    }

    // Styles of "styles.xml" are known when "content.xml" is read, and the
    // automatic styles there join them.
    void odtPackageReader()
    {
        // styles.xml and content.xml each declare the namespaces themselves, as the separate
        // members of a package must.
        const QByteArray ns = " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
                              " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
                              " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
                              " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\"";
        // Quote in styles.xml sets alignment "end" and italic text.
        const QByteArray styles =
            "<office:document-styles" + ns + "><office:styles>"
            "<style:style style:name=\"Quote\" style:family=\"paragraph\"><style:paragraph-properties fo:text-align=\"end\"/>"
            "<style:text-properties fo:font-style=\"italic\"/></style:style></office:styles></office:document-styles>";
        // P1 in content.xml inherits from Quote and adds a 0.5in margin and right-to-left writing.
        // The second paragraph names a style defined nowhere.
        const QByteArray content =
            "<office:document-content" + ns + "><office:automatic-styles>"
            "<style:style style:name=\"P1\" style:family=\"paragraph\" style:parent-style-name=\"Quote\">"
            "<style:paragraph-properties fo:margin-left=\"0.5in\" style:writing-mode=\"rl-tb\"/></style:style>"
            "</office:automatic-styles><office:body><office:text>"
            "<text:p text:style-name=\"P1\">quoted</text:p><text:p text:style-name=\"Unknown\">plain</text:p>"
            "</office:text></office:body></office:document-content>";
        const QByteArray package = makeZip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                                            {QStringLiteral("styles.xml"), styles},
                                            {QStringLiteral("content.xml"), content}});
        const ReadResult result = readBytes(package, QStringLiteral("odt"));
        QCOMPARE(result.type, 3);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(blockTexts(result.document.get()), QStringList({QStringLiteral("quoted"), QStringLiteral("plain")}));
        const QTextBlock quoted = result.document->begin();
        // "end" on a right-to-left paragraph reads as a fixed right edge, AlignRight with
        // AlignAbsolute, as eastAsianAndRightToLeftFormats also checks for ODT.
        QCOMPARE(quoted.blockFormat().alignment(), Qt::AlignRight | Qt::AlignAbsolute);
        // 0.5in is one indent step.
        QCOMPARE(quoted.blockFormat().indent(), 1);
        QCOMPARE(quoted.blockFormat().layoutDirection(), Qt::RightToLeft);
        // The italic comes from Quote in styles.xml through P1, so styles.xml must be read before
        // content.xml.
        QVERIFY(formatAt(result.document.get(), QStringLiteral("quoted")).fontItalic());
        // The unknown style name leaves the paragraph unformatted and reports no error.
        QVERIFY(!formatAt(result.document.get(), QStringLiteral("plain")).fontItalic());
    }

    // ---- RTF reading -------------------------------------------------------

    void rtfReader_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTextCodec* gbk = QTextCodec::codecForName("GBK");
        // Each GBK byte becomes a \' escape with two lower-case hex digits, to check hex escapes
        // decode through the code page.
        QByteArray gbkHex;
        for (const char byte : gbk->fromUnicode(QString::fromUtf8("中文")))
            gbkHex += "\\'" + QByteArray::number(uchar(byte), 16);
        const QString eof = QStringLiteral("Unexpectedly reached end of file.");
        const QString unsupported = QStringLiteral("Not a supported RTF file.");
        // Each row gives the RTF, the expected blocks joined by newlines, and the expected error,
        // which is empty for a clean read.
        QTest::newRow("two paragraphs") << QByteArray("{\\rtf1 Hello\\par World}") << "Hello\nWorld" << "";
        // Only version 1 is accepted; \rtf2 gives the unsupported message and no text.
        QTest::newRow("version 2") << QByteArray("{\\rtf2 Hello}") << "" << unsupported;
        QTest::newRow("not rtf") << QByteArray("Hello") << "" << unsupported;
        QTest::newRow("unicode") << QByteArray("{\\rtf1 a\\u8364?b}") << QString::fromUtf8("a€b") << "";
        QTest::newRow("uc0") << QByteArray("{\\rtf1 \\uc0\\u8364?}") << QString::fromUtf8("€?") << "";
        QTest::newRow("negative unicode") << QByteArray("{\\rtf1 \\u-3913?}") << QString(QChar(0xF0B7)) << "";
        QTest::newRow("cp1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'c0}") << QString::fromUtf8("А") << "";
        QTest::newRow("cp936 hex") << QByteArray("{\\rtf1\\ansi\\ansicpg936 " + gbkHex + "}") << QString::fromUtf8("中文") << "";
        // Raw GBK bytes, not only hex escapes, decode through \ansicpg936.
        QTest::newRow("cp936 bytes") << QByteArray("{\\rtf1\\ansi\\ansicpg936 " + gbk->fromUnicode(QString::fromUtf8("第一章")) + "}")
                                     << QString::fromUtf8("第一章") << "";
        QTest::newRow("shift-jis") << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'82\\'a0}") << QString::fromUtf8("あ") << "";
        // \fcharset134 on font 1 selects GBK for the text set in that font, with no \ansicpg at
        // all.
        QTest::newRow("fcharset") << QByteArray("{\\rtf1{\\fonttbl{\\f1\\fcharset134 SimSun;}}\\f1 " + gbk->fromUnicode(QString::fromUtf8("字")) + "}")
                                  << QString::fromUtf8("字") << "";
        // The generator, info, picture and font-table groups all give no text; only "ok" remains.
        QTest::newRow("skipped groups") << QByteArray("{\\rtf1{\\*\\generator x;}{\\info{\\title t}}{\\pict 0a0b}{\\fonttbl{\\f0 Arial;}}ok}") << "ok" << "";
        // \bin4 takes the next four raw bytes, "{}\\\\" as a C string here, so the braces and
        // backslashes are skipped as data. Only "a" and "b" remain.
        QTest::newRow("bin") << QByteArray("{\\rtf1 a\\bin4 {}\\\\b}") << "ab" << "";
        // \~ reads as a non-breaking space, \tab as a tab, \emdash as U+2014 and \line as U+2028.
        QTest::newRow("symbols") << QByteArray("{\\rtf1 \\{\\}\\\\\\~\\tab\\emdash\\line}")
                                 << QStringLiteral("{}\\") + QChar(0xA0) + QChar(9) + QChar(0x2014) + QChar(0x2028) << "";
        // A file cut short keeps the finished paragraph "one", drops the unfinished "two", and
        // reports the end-of-file error. The same holds for a cut control word and for \bin99 with
        // only two bytes left.
        QTest::newRow("cut text run") << QByteArray("{\\rtf1 one\\par two") << "one" << eof;
        QTest::newRow("cut control word") << QByteArray("{\\rtf1 one\\pa") << "one" << eof;
        QTest::newRow("cut bin") << QByteArray("{\\rtf1 one\\bin99 ab") << "one" << eof;
        // Groups left open at the end are no error, and their text is kept.
        QTest::newRow("open groups") << QByteArray("{\\rtf1 one{\\b two}") << "onetwo" << "";
        // Text after the closing brace of the \rtf1 group is ignored.
        QTest::newRow("extra close") << QByteArray("{\\rtf1 one}}}two") << "one" << "";
        // Font numbers that overflow are read without failing, and only "yz" remains.
        QTest::newRow("huge font number") << QByteArray("{\\rtf1{\\f2000000000\\fcharset134 x}\\f-5 y\\f99999999999999999999 z}") << "yz" << "";
        // 1023 extra groups inside the \rtf1 group make 1024 levels, exactly at the limit, and
        // they read.
        QTest::newRow("nesting at the limit") << QByteArray("{\\rtf1 " + QByteArray(1023, '{') + "x" + QByteArray(1023, '}') + "y}") << "xy" << "";
        // 100 000 levels stop the read with the depth message, keeping only the "a" read before.
        QTest::newRow("deep nesting") << QByteArray("{\\rtf1 a" + QByteArray(100000, '{') + "x" + QByteArray(100000, '}') + "y}") << "a"
                                      << QString::fromUtf8("文档嵌套过深：超过 1024 层，已停止读取。");
        QTest::newRow("unicode at end") << QByteArray("{\\rtf1 \\uc5\\u8364 ") << QString::fromUtf8("€") << "";
        // Destinations whose text is ignored give nothing, also no symbols,
        // hexadecimal or \\u characters.
        QTest::newRow("chinese font table") << QByteArray("{\\rtf1\\ansi{\\fonttbl{\\f0\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\\f0 \\'d5\\'fd\\'ce\\'c4\\par}")
                                            << QString::fromUtf8("正文") << "";
        QTest::newRow("ignored symbols")
            << QByteArray("{\\rtf1{\\fonttbl{\\f0 A\\u8364?\\emdash\\'41;}}{\\colortbl;\\red0 \\~\\tab;}{\\*\\x \\u8364?\\'41\\line}"
                          "{\\info{\\author \\u8364?}}{\\pict \\'41}ok}")
            << "ok" << "";
        // \listtext and \pntext groups hold list numbers and bullets, and add no text before "one"
        // and "two".
        QTest::newRow("list text") << QByteArray("{\\rtf1\\pard{\\listtext\\pard\\plain \\u8226\\'95\\tab}one\\par"
                                                 "{\\pntext 1.\\tab}two\\par}")
                                   << "one\ntwo" << "";
        // Each cell becomes its own paragraph, the empty second cell of row two an empty one, and
        // "After" follows as the paragraph after the table.
        QTest::newRow("table cells") << QByteArray("{\\rtf1\\trowd\\cellx100\\cellx200\\pard\\intbl A\\cell B\\cell\\row"
                                                   "\\trowd\\cellx100\\cellx200\\pard\\intbl C\\cell\\cell\\row\\pard After\\par}")
                                     << "A\nB\nC\n\nAfter" << "";
        // Tracked deletions are left out to their group's end or \deleted0, across paragraph ends and \plain.
        QTest::newRow("deleted") << QByteArray("{\\rtf1 Kept {\\deleted\\revauthdel1\\revdttmdel666962560 DEL2x206}words\\par A{\\deleted B\\deleted0 C}D"
                                               "{\\deleted E\\par F\\plain\\tab\\u8364?\\'41 G}H}") << "Kept words\nACD\nH" << "";
    }

    void rtfReader()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QString, text);
        QFETCH(QString, error);
        QBuffer buffer;
        buffer.setData(rtf);
        buffer.open(QIODevice::ReadOnly);
        // RtfReader is used directly, so input that is not RTF reaches it and gives the
        // unsupported message rather than being passed to the plain-text reader.
        RtfReader reader;
        QTextDocument document;
        reader.read(&buffer, &document);
        QCOMPARE(reader.errorString(), error);
        QCOMPARE(blockTexts(&document).join(QLatin1Char('\n')), text);
    }

    // A heading whose list number comes first keeps its level and its text.
    void rtfListNumberedHeading()
    {
        // \s1 and \outlinelevel0 come before the \listtext group, and the paragraph must keep them
        // after it: level 1, text "Title" with no list number.
        const ReadResult result = readBytes(
            "{\\rtf1{\\stylesheet{\\s1\\outlinelevel0\\b Heading 1;}}"
            "\\pard\\plain \\s1\\outlinelevel0\\b{\\listtext\\pard\\plain \\tab}\\ls1 \\ql\\ltrpar{\\loch Title}\\par"
            "\\pard\\plain \\s0{\\listtext\\pard\\plain  \\u8226\\'95\\tab}\\ls2 \\li720 {\\loch Item}\\par}",
            QStringLiteral("rtf"));
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(blockTexts(result.document.get()), QStringList({QStringLiteral("Title"), QStringLiteral("Item")}));
        QCOMPARE(headingLevel(result.document->begin()), 1);
        // \li720 is one indent step.
        QCOMPARE(result.document->begin().next().blockFormat().indent(), 1);
    }

    void rtfReaderFormats()
    {
        // The code page is CP1251. A style \s2 is named Heading 2. \li1440 and \li1000 test
        // indents, \outlinelevel0 and \outlinelevel9 test heading levels, and \qc with \rtlpar and
        // \qr with \ltrpar test alignment and direction. The last paragraph has super, sub, strike
        // and italic each in its own group.
        const QByteArray rtf =
            "{\\rtf1\\ansi\\ansicpg1251"
            "{\\stylesheet{\\s0 Normal;}{\\s2\\b Heading 2;}}\n"
            "{\\pard\\s2 \\b title\\par}"
            "{\\pard\\plain\\li1440 \\b bold\\b0 thin\\ul under\\ulnone none\\par}"
            "{\\pard\\li1000\\outlinelevel0 first\\par}"
            "{\\pard\\outlinelevel9\\qc\\rtlpar six\\par}"
            "{\\pard\\qr\\ltrpar {\\super up}{\\sub dn}{\\strike struck}{\\i slanted}\\par}"
            "}";
        const ReadResult result = readBytes(rtf, QStringLiteral("rtf"));
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        // \ansicpg1251 is reported as the encoding "CP1251".
        QCOMPARE(result.encoding, QByteArray("CP1251"));
        const QTextDocument* document = result.document.get();
        QCOMPARE(headingLevel(blockWith(document, QStringLiteral("title"))), 2);
        // The heading paragraph's \b is not kept as a character format, though level 2 comes from
        // \s2.
        QVERIFY(formatAt(document, QStringLiteral("title")).fontWeight() != QFont::Bold);
        const QTextBlock bold = blockWith(document, QStringLiteral("bold"));
        // \li1440 is 2 × 720 twips. \plain before it clears nothing of the paragraph format that
        // follows.
        QCOMPARE(bold.blockFormat().indent(), 2);
        QCOMPARE(headingLevel(bold), 0);
        QCOMPARE(formatAt(document, QStringLiteral("bold")).fontWeight(), int(QFont::Bold));
        QCOMPARE(formatAt(document, QStringLiteral("thin")).fontWeight(), int(QFont::Normal));
        QVERIFY(formatAt(document, QStringLiteral("under")).fontUnderline());
        QVERIFY(!formatAt(document, QStringLiteral("none")).fontUnderline());
        // \li1000 is about 1.4 steps of 720 and reads as indent 1. \outlinelevel0 is zero-based
        // and gives level 1.
        QCOMPARE(blockWith(document, QStringLiteral("first")).blockFormat().indent(), 1);
        QCOMPARE(headingLevel(blockWith(document, QStringLiteral("first"))), 1);
        const QTextBlock six = blockWith(document, QStringLiteral("six"));
        // \outlinelevel9 gives the highest level, 6.
        QCOMPARE(headingLevel(six), 6);
        // \qc gives exactly AlignHCenter, and \rtlpar a right-to-left direction.
        QCOMPARE(six.blockFormat().alignment(), Qt::AlignHCenter);
        QCOMPARE(six.blockFormat().layoutDirection(), Qt::RightToLeft);
        QCOMPARE(formatAt(document, QStringLiteral("up")).verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QCOMPARE(formatAt(document, QStringLiteral("dn")).verticalAlignment(), QTextCharFormat::AlignSubScript);
        QVERIFY(formatAt(document, QStringLiteral("struck")).fontStrikeOut());
        QVERIFY(formatAt(document, QStringLiteral("slanted")).fontItalic());
        // Each format ends with its group, so "up" is not italic.
        QVERIFY(!formatAt(document, QStringLiteral("up")).fontItalic());
    }

    // ---- RTF writing -------------------------------------------------------

    void rtfWriter()
    {
        // A writer fixed to CP1252, reused below for both documents.
        RtfWriter writer("CP1252");
        QCOMPARE(writer.encoding(), QByteArray("CP1252"));
        QCOMPARE(writer.fromUnicode(QString::fromUtf8("é中\\{}\t") + QChar(0x2028)),
                 QByteArray("\\'E9\\u20013?\\'5C\\'7B\\'7D\\tab \\line "));

        QTextDocument empty;
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        // An empty document still writes a header with \ansicpg1252, a stylesheet starting with
        // \s0 Normal, and one empty paragraph.
        QVERIFY(writer.write(&buffer, &empty));
        QVERIFY(data.startsWith("{\\rtf1\\ansi\\ansicpg1252\n{\\stylesheet\n{\\s0 Normal;}\n"));
        QVERIFY(data.endsWith("}\n{\\pard\\plain\\s0\\par}\n}"));

        QTextDocument document;
        QTextCursor cursor(&document);
        QTextBlockFormat heading;
        FormatHeading::setLevel(heading, 2);
        heading.setAlignment(Qt::AlignHCenter);
        cursor.setBlockFormat(heading);
        cursor.insertText(QStringLiteral("Title"));
        QTextBlockFormat rtl;
        rtl.setLayoutDirection(Qt::RightToLeft);
        rtl.setIndent(2);
        cursor.insertBlock(rtl);
        cursor.insertText(QStringLiteral("x "));
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        cursor.insertText(QStringLiteral("y"), bold);
        // The first output is cleared and the buffer rewound, so data holds only the second
        // document.
        data.clear();
        buffer.seek(0);
        QVERIFY(writer.write(&buffer, &document));
        // A level-2 heading is written with \s2 and the zero-based \outlinelevel1, 16pt as \fs32
        // in half-points, and bold both plain and for right-to-left text. Centring is written as
        // \qc.
        QVERIFY(data.contains("{\\pard\\plain\\s2\\outlinelevel1\\fs32\\b\\rtlch\\afs32\\ab\\ltrch\\qc Title\\par}\n"));
        // A right-to-left block with no alignment gets \rtlpar and \qr, and indent 2 gets \li1440.
        // The bold fragment sits in a group of its own, so it ends with the group.
        QVERIFY(data.contains("{\\pard\\plain\\s0\\rtlpar\\qr\\li1440 x {\\b\\rtlch\\ab\\ltrch y}\\par}\n"));

        // Encodings named otherwise than by code page still give a valid
        // header that matches the bytes written.
        RtfWriter utf8("CP65001");
        // With CP65001, the UTF-8 bytes of 中 (E4 B8 AD) are written as hex escapes.
        QCOMPARE(utf8.fromUnicode(QString::fromUtf8("a中")), QByteArray("a\\'E4\\'B8\\'AD"));

        RtfWriter gbk("GBK");
        // An encoding named by its own name is reported by its code page: GBK as CP936, and CP932
        // as Shift-JIS.
        QCOMPARE(gbk.encoding(), QByteArray("CP936"));
        RtfWriter unicode("UTF-16");
        // UTF-16 is not a single-byte or double-byte code page an RTF header can name, so the
        // writer falls back to CP1252.
        QCOMPARE(unicode.encoding(), QByteArray("CP1252"));
        QCOMPARE(RtfWriter("CP932").encoding(), QByteArray("Shift-JIS"));
        QByteArray mac;
        QBuffer macBuffer(&mac);
        macBuffer.open(QIODevice::WriteOnly);
        QVERIFY(RtfWriter("Apple Roman").write(&macBuffer, &empty));
        // Apple Roman writes \mac and \ansicpg10000.
        QVERIFY(mac.startsWith("{\\rtf1\\mac\\ansicpg10000\n"));
    }

    void rtfWriterCodePages_data()
    {
        // Each row pairs a default locale with the code page a default RtfWriter should pick for
        // it; zh_TW and zh_HK share CP950.
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("encoding");
        QTest::newRow("english") << "en_US" << QByteArray("CP1252");
        QTest::newRow("japanese") << "ja_JP" << QByteArray("Shift-JIS");
        QTest::newRow("taiwan") << "zh_TW" << QByteArray("CP950");
        QTest::newRow("china") << "zh_CN" << QByteArray("CP936");
        QTest::newRow("russian") << "ru_RU" << QByteArray("CP1251");
        QTest::newRow("hong kong") << "zh_HK" << QByteArray("CP950");
    }

    void rtfWriterCodePages()
    {
        QFETCH(QString, locale);
        QFETCH(QByteArray, encoding);
        // The current default is copied before it is changed, so it can be restored.
        const QLocale saved;
        QLocale::setDefault(QLocale(locale));
        RtfWriter writer;
        // The default is restored before comparing, so a failed comparison still leaves the locale
        // as it was for later tests.
        QLocale::setDefault(saved);
        QCOMPARE(writer.encoding(), encoding);
    }

    void rtfLocaleNames()
    {
        // The charset suffix of a locale name decides the code page. A name without one, like "C",
        // gives an empty array.
        QCOMPARE(RtfWriter::codePageForLocaleName("ru_RU.ISO-8859-5"), QByteArray("CP1251"));
        QCOMPARE(RtfWriter::codePageForLocaleName("th_TH.ISO-8859-11"), QByteArray("CP874"));
        QCOMPARE(RtfWriter::codePageForLocaleName("de_DE.UTF-8"), QByteArray("CP65001"));
        QCOMPARE(RtfWriter::codePageForLocaleName("C"), QByteArray());
    }

    void rtfChineseRoundTrip()
    {
        QTextDocument source;
        // The text mixes GBK characters, a space and ü.
        QTextCursor(&source).insertText(QString::fromUtf8("第一章 开始 ü"));
        DocumentWriter writer;
        writer.setDocument(&source);
        writer.setType(QStringLiteral("rtf"));
        writer.setEncoding("CP936");
        writer.setFileName(path(QStringLiteral("chinese.rtf")));
        QVERIFY(writer.write());
        const QByteArray bytes = fileBytes(writer.fileName());
        // The chosen code page appears in the header as \ansicpg936.
        QVERIFY(bytes.startsWith("{\\rtf1\\ansi\\ansicpg936\n"));
        // No type hint is given, so the bytes must be recognised as RTF from their content, and
        // the code page is reported as CP936.
        const ReadResult result = readBytes(bytes);
        QCOMPARE(result.encoding, QByteArray("CP936"));
        QCOMPARE(result.document->toPlainText(), source.toPlainText());

        // With no encoding given, the code page chosen is reported back.
        writer.setEncoding(QByteArray());
        // With no encoding given, the default code page follows the locale.
        QVERIFY(writer.write());
        // The code page chosen is named either as "CP" plus a number or as Shift-JIS, so its name
        // is checked against both forms.
        QVERIFY(writer.encoding().startsWith("CP") || writer.encoding() == "Shift-JIS");
        QCOMPARE(readBytes(fileBytes(writer.fileName())).document->toPlainText(), source.toPlainText());
    }

    // ---- damaged input -----------------------------------------------------

    void damagedPackages_data()
    {
        // Each row gives bytes, the type hint and the exact error the reader must report.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("error");
        const QString archive = QStringLiteral("Unable to open archive.");
        QTextDocument document;
        fillSample(&document);
        const QByteArray docxBytes = written(&document, QStringLiteral("docx"));
        const QByteArray odtBytes = written(&document, QStringLiteral("odt"));
        const QByteArray odf = " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
                               " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
                               " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"";
        // Half a DOCX has no central directory. The ODT with 30 bytes cut loses its end record, 22
        // bytes as QZipWriter writes it. A lone local-header signature is no archive at all.
        QTest::newRow("docx truncated") << docxBytes.left(docxBytes.size() / 2) << "docx" << archive;
        QTest::newRow("odt truncated") << odtBytes.left(odtBytes.size() - 30) << "odt" << archive;
        QTest::newRow("zip signature only") << QByteArray("PK\x03\x04", 4) << "docx" << archive;
        // Each document below is well-formed up to its one fault, so the
        // error is that fault and not an undeclared prefix.
        QTest::newRow("docx bad xml") << docx("<w:p><w:r><w:t>unclosed</w:r></w:p>") << "docx"
                                      << "Opening and ending tag mismatch.";
        // content.xml is sound, but styles.xml ends with open elements, so its error is the one
        // reported.
        QTest::newRow("odt bad xml")
            << makeZip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                        {QStringLiteral("styles.xml"), "<office:document-styles" + odf + "><office:styles>"},
                        {QStringLiteral("content.xml"), "<office:document-content" + odf + "/>"}})
            << "odt" << "Premature end of document.";
        // The paragraph opened as text:p is closed as text:x.
        QTest::newRow("fodt bad xml")
            << QByteArray("<?xml version=\"1.0\"?><office:document" + odf
                          + "><office:body><office:text><text:p>a</text:x>")
            << "fodt" << "Opening and ending tag mismatch.";
    }

    void damagedPackages()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        QFETCH(QString, error);
        const ReadResult result = readBytes(bytes, type);
        // Only the error is compared; what was read before the fault is not judged here.
        QCOMPARE(result.error, error);
    }

    // A member that unpacks to more than its directory entry says is not
    // unpacked past that size: such a package is reported as damaged, and
    // only what lay within the declared size was read.
    void zipSizeLie()
    {
        // About 4 MiB of spaces lie between two paragraphs. They compress to little, so the
        // package is small but unpacks large.
        const QByteArray body = "<w:p><w:r><w:t>x</w:t></w:r></w:p>" + QByteArray(4 * 1024 * 1024, ' ')
            + "<w:p><w:r><w:t>beyond</w:t></w:r></w:p>";
        // bytes is a copy that is changed in place below.
        QByteArray bytes = docx(body);
        // The document's entry in the central directory (its name follows the 46-byte header).
        const int central = bytes.indexOf("word/document.xml", bytes.indexOf("PK\x01\x02")) - 46;
        // A negative or zero offset would mean the central entry was not found.
        QVERIFY(central > 0);
        // Offset 24 of a central directory entry holds the uncompressed size. Declaring 1000 bytes
        // makes the reader stop after 1000 bytes of output, well before "beyond".
        qToLittleEndian<quint32>(1000, bytes.data() + central + 24);
        const ReadResult lie = readBytes(bytes, QStringLiteral("docx"));
        QCOMPARE(lie.error, QStringLiteral("Unable to open archive."));
        // The first paragraph lies within the first 1000 bytes, after the declaration and root, so
        // only "x" was read.
        QCOMPARE(lie.document->toPlainText(), QStringLiteral("x"));

        // The untouched package reads.
        const ReadResult honest = readBytes(docx(body), QStringLiteral("docx"));
        // The same body with a true size reads fully, so the stop above came from the size alone
        // and not from the spaces.
        QVERIFY2(honest.error.isEmpty(), qPrintable(honest.error));
        // The 4 MiB of spaces between the paragraphs are not kept as text.
        QCOMPARE(honest.document->toPlainText(), QStringLiteral("x\nbeyond"));
    }

    // A document type that declares entities or attribute defaults is
    // refused before anything is expanded, nested or flat (many references
    // to one large entity), in every XML reader and in any encoding.
    void entityExpansion_data()
    {
        // Each row gives bytes, the reader type to force, and the declaration keyword the error
        // must name.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("declaration");
        // Six levels, each made of ten references to the level below: a is 10 characters, b 100, c
        // 1000, e 10^4, f 10^5 and g 10^6. The eight references to g would give 8 million
        // characters.
        const QByteArray nested =
            "<!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY e \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
            "<!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\"><!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]>";
        // One 4000-character entity referenced 20 000 times would give 80 million characters.
        const QByteArray flat = "<!DOCTYPE d [<!ENTITY e \"" + QByteArray(4000, 'e') + "\">]>";
        const QByteArray flatText = QByteArray("&e;").repeated(20000);
        // A 60 000-character default for the paragraph style attribute, which every text:p would
        // otherwise take on.
        const QByteArray attlist = "<!DOCTYPE d [<!ATTLIST text:p text:style-name CDATA \"" + QByteArray(60000, 's') + "\">]>";
        // The parameter entity p declares an entity x of 4000 characters, and %p; is repeated 20
        // 000 times inside the doctype itself.
        const QByteArray parameter = "<!DOCTYPE d [<!ENTITY % p \"<!ENTITY x '" + QByteArray(4000, 'x') + "'>\">" + QByteArray("%p;").repeated(20000) + "]>";
        // A flat ODT with the doctype right after the declaration and the text in the first
        // paragraph, followed by 2000 empty paragraphs.
        auto odt = [](const QByteArray& doctype, const QByteArray& text) {
            return QByteArray("<?xml version=\"1.0\"?>" + doctype
                              + "<office:document xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                                "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\"><office:body><office:text>"
                                "<text:p>" + text + "</text:p>" + QByteArray("<text:p/>").repeated(2000)
                              + "</office:text></office:body></office:document>");
        };
        // A document.xml with the doctype and the text in a single run.
        auto word = [](const QByteArray& doctype, const QByteArray& text) {
            return "<?xml version=\"1.0\"?>" + doctype
                + "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                  "<w:body><w:p><w:r><w:t>" + text + "</w:t></w:r></w:p></w:body></w:document>";
        };
        const QString entity = QStringLiteral("<!ENTITY");
        QTest::newRow("fodt nested") << odt(nested, "&g;&g;&g;&g;&g;&g;&g;&g;") << "odt" << entity;
        QTest::newRow("fodt flat") << odt(flat, flatText) << "odt" << entity;
        QTest::newRow("fodt attribute list") << odt(attlist, "x") << "odt" << QStringLiteral("<!ATTLIST");
        QTest::newRow("fodt parameter entities") << odt(parameter, "x") << "odt" << entity;
        const QTextCodec* utf16 = QTextCodec::codecForName("UTF-16LE");
        // The markup is all ASCII, so fromLatin1 turns it into the same characters before it is
        // encoded as UTF-16LE behind a byte-order mark.
        QTest::newRow("fodt flat in UTF-16") << QByteArray("\xFF\xFE" + utf16->fromUnicode(QString::fromLatin1(odt(flat, flatText)))) << "odt" << entity;
        // Without mark or declaration, the first four bytes tell the encoding.
        for (const char* codec : {"UTF-16LE", "UTF-16BE", "UTF-32LE", "UTF-32BE"})
            QTest::addRow("fodt flat in %s without mark", codec) << unmarked(codec, odt(flat, flatText)) << "odt" << entity;
        // The document member of a DOCX in unmarked UTF-16BE must be checked by its first bytes as
        // well.
        QTest::newRow("docx flat in UTF-16BE without mark")
            << makeZip({{QStringLiteral("word/document.xml"), unmarked("UTF-16BE", word(flat, flatText))}}) << "docx" << entity;
        QTest::newRow("odt flat") << makeZip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                                              {QStringLiteral("content.xml"), odt(flat, flatText)}})
                                  << "odt" << entity;
        QTest::newRow("docx flat") << makeZip({{QStringLiteral("word/document.xml"), word(flat, flatText)}}) << "docx" << entity;
        // The doctype sits in styles.xml while document.xml is clean, so the styles part is
        // checked too.
        QTest::newRow("docx flat styles") << makeZip({{QStringLiteral("word/styles.xml"), word(flat, flatText)},
                                                      {QStringLiteral("word/document.xml"), word(QByteArray(), "x")}})
                                          << "docx" << entity;
    }

    void entityExpansion()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        QFETCH(QString, declaration);
        // readXmlAs skips the sniff, so unmarked UTF-16 and UTF-32 inputs still reach the XML
        // reader.
        const ReadResult result = readXmlAs(bytes, type);
        // %1 becomes the keyword of the declaration the doctype holds.
        QCOMPARE(result.error, QString::fromUtf8("文档类型声明了实体或属性默认值（%1），已拒绝读取。").arg(declaration));
        // A character count of 1 is just the separator of the one empty block, so nothing at all
        // was read.
        QCOMPARE(result.document->characterCount(), 1);
    }

    // A start tag with 100 000 attributes or namespace declarations is refused by their
    // count before the parser (whose repeated-name check is quadratic) reads it; 256 still read.
    void manyAttributesAreRefused_data()
    {
        // Each row gives bytes, the reader type to force, and whether the read must be refused.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("refused");
        // 100 000 attributes named w:a0 to w:a followed by four base-36 digits, reused for the
        // body and the styles rows.
        const QByteArray flood = attributes("w:a", 100000);
        const QByteArray flat = fodt(QByteArray(), "<text:p" + attributes("text:a", 100000) + ">x</text:p>");
        QTest::newRow("docx attributes") << docx("<w:p" + flood + "><w:r><w:t>x</w:t></w:r></w:p>") << "docx" << true;
        // Namespace declarations count as attributes too.
        QTest::newRow("docx namespaces") << docx("<w:p" + attributes("xmlns:n", 100000) + "/>") << "docx" << true;
        // A flood in styles.xml is refused like one in document.xml.
        QTest::newRow("docx styles") << docx("<w:p/>", "<w:style" + flood + "/>") << "docx" << true;
        QTest::newRow("odt attributes") << makeZip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                                                    {QStringLiteral("content.xml"), flat}}) << "odt" << true;
        QTest::newRow("fodt attributes") << flat << "fodt" << true;
        QTest::newRow("fodt in UTF-16BE") << unmarked("UTF-16BE", flat) << "fodt" << true;
        // 256 attributes still read, while fuzzSeeds shows 300 are refused, so the bound lies
        // between the two.
        QTest::newRow("fodt 256 attributes") << fodt(QByteArray(), "<text:p" + attributes("text:a", 256) + ">x</text:p>") << "fodt" << false;
    }

    void manyAttributesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        QFETCH(bool, refused);
        const ReadResult result = readXmlAs(bytes, type);
        QCOMPARE(result.error, refused ? QString::fromUtf8(TooManyAttributes) : QString());
        // A refused read keeps no text at all, while 256 attributes read the paragraph "x".
        QCOMPARE(result.document->toPlainText(), refused ? QString() : QStringLiteral("x"));
    }

    // One token larger than the character limit (a text run, a comment, an
    // attribute value) stops the read while it is read: the reader takes
    // little more than the limit from the device, never the whole token.
    void hugeTokenStopsWhileRead_data()
    {
        // Each row is one 16 MiB token: a text run, a comment, or an attribute value.
        QTest::addColumn<QByteArray>("token");
        const QByteArray run(16 * 1024 * 1024, 'x');
        QTest::newRow("text run") << QByteArray("<text:p>" + run + "</text:p>");
        QTest::newRow("comment") << QByteArray("<!--" + run + "-->");
        QTest::newRow("attribute") << QByteArray("<text:p text:style-name=\"" + run + "\">a</text:p>");
    }

    void hugeTokenStopsWhileRead()
    {
        QFETCH(QByteArray, token);
        QBuffer device;
        // "@" is replaced after fodt builds the document, so the token goes into office:text.
        device.setData(fodt(QByteArray(), "@").replace("@", token));
        QVERIFY(device.open(QIODevice::ReadOnly));
        OdtReader reader;
        ReadLimits limits;
        // The limit of a million characters is 16 times smaller than the token.
        limits.maxCharacters = 1000000;
        reader.setLimits(limits);
        QTextDocument target;
        reader.read(&device, &target);
        QCOMPARE(reader.errorString(), QString::fromUtf8("文档过大：超过 1000000 个字符，已停止读取。"));
        // The device has given less than 2 000 000 bytes, under an eighth of the 16 MiB token, so
        // the reader stopped while the token was still being read.
        QVERIFY2(device.pos() < 2 * limits.maxCharacters, qPrintable(QString::number(device.pos())));
    }

    // Random damage to valid files ends in a result, never a crash or a
    // hang, and the result is checked against what the damage allows. The
    // generator is seeded, so every run sees the same inputs; a failure
    // names the round.
    void corruptedBytes()
    {
        QTextDocument document;
        fillSample(&document);
        QHash<QString, QByteArray> samples;
        // One file of each type from the same sample, so the readable text is known.
        for (const QString& type : readerTypes())
            samples.insert(type, written(&document, type));
        const QString source = document.toPlainText();
        const QString archive = QStringLiteral("Unable to open archive.");
        // A fixed seed gives the same damage in every run, and a failure names its round so it can
        // be repeated.
        QRandomGenerator random(4711);

        // Packages with changed bytes: members are checksummed, so either
        // an error is reported or the text is the source's (a member whose
        // name was hit is missing, which leaves the document empty).
        for (const QString& type : {QStringLiteral("docx"), QStringLiteral("odt")}) {
            const QByteArray original = samples.value(type);
            // 150 rounds per package type, each changing 1 to 4 bytes at random places to random
            // values.
            for (int round = 0; round < 150; ++round) {
                QByteArray bytes = original;
                const int changes = 1 + random.bounded(4);
                for (int i = 0; i < changes; ++i)
                    bytes[random.bounded(bytes.size())] = char(random.bounded(256));
                const ReadResult result = readBytes(bytes, type);
                const QString text = result.document->toPlainText();
                // A hit signature makes it no package at all: plain text.
                if (result.type == 1)
                    continue;
                // A damaged package may report an error, read the source text exactly, or read
                // nothing. A partly changed text passes none of the three conditions.
                QVERIFY2(!result.error.isEmpty() || text == source || text.isEmpty(),
                         qPrintable(QStringLiteral("%1 round %2: %3").arg(type).arg(round).arg(text.left(80))));
            }
            // Cut packages lose their central directory: nothing is read.
            for (int round = 0; round < 20; ++round) {
                // bounded(size - 22) keeps at least 23 bytes off the end, more than the 22-byte
                // end record QZipWriter writes, so the directory can never be found.
                const ReadResult result = readBytes(original.left(random.bounded(original.size() - 22)), type);
                QCOMPARE(result.error, archive);
                QCOMPARE(result.document->toPlainText(), QString());
            }
        }

        // Damaged XML inside sound packages: what is read comes from the
        // member, so it is never longer than the member's text.
        const QList<QPair<QString, QStringList>> packages = {
            {QStringLiteral("docx"), {QStringLiteral("word/styles.xml"), QStringLiteral("word/document.xml")}},
            {QStringLiteral("odt"), {QStringLiteral("mimetype"), QStringLiteral("styles.xml"), QStringLiteral("content.xml")}}};
        for (const auto& package : packages) {
            // The members are taken from the sound package and repacked after damage, so their
            // checksums match and only the XML is damaged.
            const QByteArray original = samples.value(package.first);
            for (int round = 0; round < 60; ++round) {
                QList<QPair<QString, QByteArray>> members;
                int size = 0;
                for (const QString& name : package.second) {
                    QByteArray member = zipMember(original, name);
                    // The mime type is left alone so the damaged package is still chosen as ODT.
                    if (name != QLatin1String("mimetype")) {
                        // The bound is drawn again at each test of the loop condition, so the
                        // number of changes differs from round to round. The replacements are
                        // characters that shape XML.
                        for (int i = 0; i < 1 + random.bounded(4); ++i)
                            member[random.bounded(member.size())] = "<>/\"= \"&;x:"[random.bounded(12)];
                    }
                    // `size` totals the member bytes, which bounds how many characters a read can
                    // produce.
                    size += member.size();
                    members.append({name, member});
                }
                const ReadResult result = readBytes(makeZip(members), package.first);
                // The archive is sound, so its error must never be the archive one.
                // characterCount, text plus one per block, must not exceed the total member bytes.
                QVERIFY2(result.error != archive && result.document->characterCount() <= size,
                         qPrintable(QStringLiteral("%1 round %2").arg(package.first).arg(round)));
            }
        }

        // Flat files cut short: what was read before the cut stays, and it
        // is the start of the source text.
        for (const QString& type : {QStringLiteral("fodt"), QStringLiteral("rtf")}) {
            const QByteArray original = samples.value(type);
            for (int round = 0; round < 60; ++round) {
                // The cut falls anywhere from 0 to size - 1 bytes.
                const int cut = random.bounded(original.size());
                const ReadResult result = readBytes(original.left(cut), type);
                const QString text = result.document->toPlainText();
                // Too short to be told from plain text.
                if (result.type == 1)
                    continue;
                // Whatever was read must be a prefix of the source text, so nothing is invented or
                // reordered after a cut.
                QVERIFY2(source.startsWith(text),
                         qPrintable(QStringLiteral("%1 cut at %2: %3").arg(type).arg(cut).arg(text.right(40))));
            }
            // Changed bytes: every character read stands for at least one
            // byte of the file.
            for (int round = 0; round < 60; ++round) {
                QByteArray bytes = original;
                // 1 to 8 changes, with the bound drawn again at each test of the loop condition.
                for (int i = 0; i < 1 + random.bounded(8); ++i)
                    bytes[random.bounded(bytes.size())] = char(random.bounded(256));
                const ReadResult result = readBytes(bytes, type);
                // The + 1 allows for the empty block the document had before reading.
                QVERIFY2(result.document->characterCount() <= bytes.size() + 1,
                         qPrintable(QStringLiteral("%1 round %2").arg(type).arg(round)));
            }
        }
    }

    // ---- limits ------------------------------------------------------------

    void readLimits_data()
    {
        // Each row gives a type, the limit to tighten, and the exact message that limit gives.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("error");
        for (const QString& type : readerTypes()) {
            const QByteArray name = type.toLatin1();
            // The numbers in the messages are the limits readLimits sets: 1000 characters, 50
            // paragraphs, 100 elements, depth 2, and 0 seconds.
            QTest::newRow(name + " characters") << type << "characters" << QString::fromUtf8("文档过大：超过 1000 个字符，已停止读取。");
            QTest::newRow(name + " paragraphs") << type << "paragraphs" << QString::fromUtf8("文档段落过多：超过 50 段，已停止读取。");
            QTest::newRow(name + " elements") << type << "elements" << QString::fromUtf8("文档元素过多：超过 100 个，已停止读取。");
            QTest::newRow(name + " depth") << type << "depth" << QString::fromUtf8("文档嵌套过深：超过 2 层，已停止读取。");
            QTest::newRow(name + " time") << type << "time" << QString::fromUtf8("读取文档超时：超过 0 秒，已停止读取。");
            // Packages only: a flat file's size is its own.
            if (type == QLatin1String("docx") || type == QLatin1String("odt"))
                QTest::newRow(name + " markup") << type << "markup" << QString::fromUtf8("文档解压后的内容远多于其中的文字，已停止读取。");
        }
    }

    // Each limit stops a read with its message; what was read before stays
    // within the limit.
    void readLimits()
    {
        // Each row tightens one limit on a 300-paragraph book and expects that limit's message.
        QFETCH(QString, type);
        QFETCH(QString, limit);
        QFETCH(QString, error);
        QTextDocument book;
        // 300 paragraphs of mixed text and bold, with every tenth a heading, give every limit
        // something to stop.
        fillBook(&book, 300);
        ReadLimits limits;
        if (limit == QLatin1String("characters"))
            limits.maxCharacters = 1000;
        else if (limit == QLatin1String("paragraphs"))
            limits.maxParagraphs = 50;
        else if (limit == QLatin1String("elements"))
            limits.maxElements = 100;
        else if (limit == QLatin1String("depth"))
            limits.maxDepth = 2;
        else if (limit == QLatin1String("markup"))
            limits.markupAllowance = limits.markupPerCharacter = 1;
        else
            limits.maxMilliseconds = 0;
        // Reading with the tightened limits; the error is compared exactly.
        const ReadResult result = readWith(written(&book, type), type, limits);
        QCOMPARE(result.error, error);
        // The first paragraph goes into the block the document had.
        if (limit == QLatin1String("characters"))
            QVERIFY(result.document->characterCount() - result.document->blockCount() <= 1000);
        else if (limit == QLatin1String("paragraphs"))
            QCOMPARE(result.document->blockCount(), 51);
        // Fewer blocks than the book proves the read really stopped early.
        QVERIFY(result.document->blockCount() < book.blockCount());

        // The same file reads whole within the default limits.
        const ReadResult whole = readBytes(written(&book, type), type);
        // The same bytes under the default limits read whole, so the stop above came from the
        // tightened limit alone.
        QVERIFY2(whole.error.isEmpty(), qPrintable(whole.error));
        QCOMPARE(whole.document->toPlainText(), book.toPlainText());
    }

    // The total of "text:s" spaces is bounded, not only each element: 40 000
    // elements of 65 536 spaces each stop at the character limit.
    void odtSpacesAreBoundedInTotal()
    {
        // 40 000 elements of 65 536 spaces each ask for 2 621 440 000 characters.
        const QByteArray text = "<text:p>" + QByteArray("<text:s text:c=\"65536\"/>").repeated(40000) + "</text:p>";
        const QByteArray package = makeZip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                                            {QStringLiteral("content.xml"), fodt(QByteArray(), text)}});
        // The repeated element compresses to a package under 20 000 bytes, so its size alone does
        // not stop it.
        QVERIFY(package.size() < 20000);
        ReadLimits limits;
        limits.maxCharacters = 1000000;
        const ReadResult result = readWith(package, QStringLiteral("odt"), limits);
        QCOMPARE(result.error, QString::fromUtf8("文档过大：超过 1000000 个字符，已停止读取。"));
        // At most the limit plus the final block separator.
        QVERIFY(result.document->characterCount() <= 1000001);
    }

    // Floods in a package stop, and the member is never held whole: bare
    // empty paragraphs at the paragraph limit, or past the 32 768 allowed
    // beyond four for each paragraph with text (also with the properties Word
    // gives a blank line), runs of 4 KiB for each character, 80 MiB of change
    // records ahead of the text; just as many honest empty paragraphs read.
    // A refused read names its bound and holds no more blocks than the bound
    // lets through; a whole read holds every block.
    void packageFlood_data()
    {
        // `package` is the input. A package that is empty makes the row a scene-log row, read from
        // a file soffice made.
        QTest::addColumn<QByteArray>("package");
        QTest::addColumn<QByteArray>("honest"); // the package without its flood, which reads whole
        // The paragraph limit for the row, which is raised above the flood bound for most rows so
        // the empty-paragraph bound is the one that acts.
        QTest::addColumn<int>("maxParagraphs");
        QTest::addColumn<QString>("error");
        QTest::addColumn<int>("blocks"); // every block of a whole read; the most a refused one holds
        QTest::addColumn<QString>("form"); // without a package, the scene log as LibreOffice saves it; its text as LibreOffice's
        const QByteArray bare = "<w:p/>";
        const QString empty = QString::fromUtf8("文档中的空段落远多于有文字的段落，已停止读取。");
        const QString markup = QString::fromUtf8("文档解压后的内容远多于其中的文字，已停止读取。");
        const QByteArray text = "<w:p><w:r><w:t>x</w:t></w:r></w:p>";
        // The most blocks a flood of empty paragraphs can bring: the allowance,
        // and each paragraph with text with the four it licenses; forgiven
        // cells of tables with text license nothing; a few blocks of slack.
        const ReadLimits bound;
        // Worked, with the allowance of 32 768 and four empty paragraphs per text that the row
        // names below show: flood(0) is 32 768 + 8 = 32 776, and flood(1) is 32 768 + 5 + 8 = 32
        // 781, since each text brings itself and four empty ones.
        const auto flood = [&](int texts, int forgiven = 0) {
            return int(bound.emptyParagraphAllowance + (1 + bound.emptyParagraphsPerParagraph) * texts + forgiven + 8);
        };
        // The bound for rows stopped by cells waiting rather than by empty paragraphs, with the
        // same 8 blocks of slack.
        const int cellsAhead = int(bound.emptyCellsAhead + 8);
        // 2 000 000 bare paragraphs under a paragraph limit of 20 000, below the empty allowance,
        // so the paragraph limit acts first and 20 001 blocks remain.
        QTest::newRow("bare at the paragraph limit") << docx(bare.repeated(2000000)) << QByteArray() << 20000 << QString::fromUtf8("文档段落过多：超过 20000 段，已停止读取。") << 20000 + 1 << QString();
        // 699 050 six-byte elements are 4 194 300 bytes, just under 4 MiB.
        QTest::newRow("4 MiB of bare ones") << docx(bare.repeated(699050)) << QByteArray() << 1000000 << empty << flood(0) << QString();
        const QByteArray blank = "<w:p><w:pPr><w:pStyle w:val=\"Normal\"/><w:spacing w:before=\"0\" w:after=\"0\" w:line=\"240\" "
                                 "w:lineRule=\"auto\"/><w:rPr><w:rFonts w:hint=\"eastAsia\"/></w:rPr></w:pPr></w:p>";
        // 16 MiB of empty paragraphs that carry properties count like bare ones.
        QTest::newRow("with properties") << docx(blank.repeated(16 * 1024 * 1024 / blank.size())) << QByteArray() << 1000000 << empty << flood(0) << QString();
        // Characters Qt would end a paragraph at make none: a line end is a line break, the others are left out.
        const QByteArray ends = "<w:sym w:char=\"A\"/><w:sym w:char=\"D\"/><w:sym w:char=\"2029\"/><w:sym w:char=\"FDD0\"/><w:t>&#x2029;&#xFDD1;</w:t>";
        // 200 000 repetitions in one run still give one block with no error.
        QTest::newRow("paragraph ends in symbols and text") << docx("<w:p><w:r>" + ends.repeated(200000) + "</w:r></w:p>") << QByteArray() << 20000 << QString() << 1 << QString();
        QTest::newRow("paragraph ends in \\u and hexadecimal characters") << "{\\rtf1\\ansi " + QByteArray("\\u8233?\\u-560?\\u10?\\'0a\\'0d").repeated(200000) + "}"
                                                                        << QByteArray() << 20000 << QString() << 1 << "rtf";
        // 32 768 empty paragraphs are exactly the allowance, so with the text after them the file
        // reads whole as 32 769 blocks. One more is refused in the row below.
        QTest::newRow("32 768 bare, then text") << docx(bare.repeated(32768) + text) << QByteArray() << 1000000 << QString() << 32769 << QString();
        QTest::newRow("32 769 bare, then text") << docx(bare.repeated(32769) + text) << QByteArray() << 1000000 << empty << flood(0) << QString();
        // One empty line after each text stays well within the four each text licenses: 200 000
        // blocks.
        QTest::newRow("a blank line after each of 100 000") << docx((text + bare).repeated(100000)) << QByteArray() << 1000000 << QString() << 200000 << QString();
        // Four after each text is exactly what each licenses: 20 000 × 5 = 100 000 blocks.
        QTest::newRow("four after each of 20 000") << docx((text + bare.repeated(4)).repeated(20000)) << QByteArray() << 1000000 << QString() << 100000 << QString();
        const QByteArray row = "<w:tr>" + QByteArray("<w:tc><w:tcPr><w:tcW w:w=\"401\" w:type=\"dxa\"/></w:tcPr><w:p/></w:tc>").repeated(24) + "</w:tr>";
        // 500 × 24 = 12 000 empty cells between two texts, within the allowance, so 12 002 blocks.
        QTest::newRow("an empty table of 500 by 24") << docx(text + "<w:tbl>" + row.repeated(500) + "</w:tbl>" + text) << QByteArray() << 1000000 << QString() << 12002 << QString();
        // Each paragraph of 4 KiB gains 2 KiB of markup on what its character
        // and its end justify, so the 4 MiB allowance lasts 2 048 of them.
        const QByteArray heavy = "<w:p><w:r><w:rPr><w:rFonts w:ascii=\"" + QByteArray(4096 - 71, 'f') + "\"/></w:rPr><w:t>x</w:t></w:r></w:p>";
        // The markup limit stops it. At 2048 paragraphs per 4 MiB, the block count is the
        // allowance divided by 2048.
        QTest::newRow("runs of 4 KiB for each character") << docx(heavy.repeated(4096)) << QByteArray() << 1000000 << markup << int(bound.markupAllowance / 2048) << QString();
        const QByteArray record = "<text:changed-region text:id=\"c\"><text:insertion><office:change-info><dc:creator>Ann</dc:creator>"
                                  "<dc:date>2024-01-01T10:00:00</dc:date></office:change-info></text:insertion></text:changed-region>";
        // 80 MiB of change records come before the only paragraph, so the markup limit stops the
        // read with at most one block.
        const QByteArray changes = "<text:tracked-changes>" + record.repeated(80 * 1024 * 1024 / record.size()) + "</text:tracked-changes><text:p>x</text:p>";
        QTest::newRow("80 MiB of change records") << makeZip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                                                              {QStringLiteral("content.xml"), fodt(QByteArray(), changes)}}) << QByteArray() << 1000000 << markup << 1 << QString();
        // An empty package marks a scene-log row. Its blocks are not compared with a count but
        // with soffice's own text export.
        for (const char* form : {"odt", "fodt", "docx", "rtf"})
            QTest::addRow("scene log of 1 200 by 40 as %s", form) << QByteArray() << QByteArray() << 1000000 << QString() << -1 << form;
        // Only one empty paragraph of a cell is text's place, and only in a table that holds text.
        const auto odt = [](const QByteArray& body) {
            // Every ODT body here starts with the paragraph "x", so one text is licensed before
            // the flood.
            return makeZip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                            {QStringLiteral("content.xml"), fodt(QByteArray(), "<text:p>x</text:p>" + body)}});
        };
        const QByteArray odtCell = "<table:table table:name=\"C\"><table:table-column/><table:table-row><table:table-cell>";
        const QByteArray odtCellEnd = "</table:table-cell></table:table-row></table:table>";
        // In one cell only the last empty paragraph is the cell's own. The other 899 999 count as
        // they come, so the read stops near flood(1).
        QTest::newRow("900 000 empty in one cell, odt") << odt(odtCell + QByteArray("<text:p/>").repeated(900000) + odtCellEnd) << QByteArray() << 1000000 << empty << flood(1) << QString();
        QTest::newRow("900 000 empty in one cell, docx") << docx(text + "<w:tbl><w:tr><w:tc>" + bare.repeated(900000) + "</w:tc></w:tr></w:tbl>") << QByteArray() << 1000000 << empty << flood(1) << QString();
        QTest::newRow("900 000 empty in one cell, rtf") << "{\\rtf1\\ansi x\\par\\trowd\\cellx1000 " + QByteArray("\\par ").repeated(900000) + "\\cell\\row}" << QByteArray() << 1000000 << empty << flood(1) << "rtf";
        // Each one-cell table closes without text, so its empty cell counts at once.
        QTest::newRow("300 000 one-cell tables, odt") << odt((odtCell + "<text:p/>" + odtCellEnd).repeated(300000)) << QByteArray() << 1000000 << empty << flood(1) << QString();
        QTest::newRow("300 000 one-cell tables, docx") << docx(text + QByteArray("<w:tbl><w:tr><w:tc><w:p/></w:tc></w:tr></w:tbl>").repeated(300000)) << QByteArray() << 1000000 << empty << flood(1) << QString();
        // RTF rows with no paragraph between them stay one open table, so their empty cells keep
        // waiting until the waiting-cells bound stops them.
        QTest::newRow("300 000 one-cell rows, rtf") << "{\\rtf1\\ansi x\\par" + QByteArray("\\trowd\\cellx1000 \\cell\\row").repeated(300000) + "}" << QByteArray() << 1000000 << empty << cellsAhead << "rtf";
        // \nestcell with no row around it makes cells of no table, which count at once.
        QTest::newRow("100 000 nested cells of no row, rtf") << "{\\rtf1\\ansi x\\par" + QByteArray("\\nestcell").repeated(100000) + "}" << QByteArray() << 1000000 << empty << flood(1) << "rtf";
        // Each of 10 000 tables back to back, with only a \pard between, holds text in its first cell, which
        // forgives its three empty ones and licenses four bare paragraphs: 40 000 beyond the 32 768 allowed.
        QTest::newRow("10 000 tables back to back, then the bare paragraphs they license, rtf") << "{\\rtf1\\ansi "
            + QByteArray("\\trowd\\cellx1000\\cellx2000\\cellx3000\\cellx4000 \\pard\\intbl a\\cell\\cell\\cell\\cell\\row\\pard").repeated(10000)
            + QByteArray("\\par ").repeated(60000) + "}" << QByteArray() << 1000000 << QString() << 100000 << "rtf";
        // A table whose text comes last reads whole; empty tables nested in a filled one's cell are a flood.
        const QByteArray odtEmpty = "<table:table-cell><text:p/></table:table-cell>", docxEmpty = "<w:tc><w:p/></w:tc>";
        const QByteArray odtTable = "<table:table table:name=\"L\"><table:table-column table:number-columns-repeated=\"40\"/>";
        // 1199 rows of 40 empty cells, 47 960 in all, wait until the last row's text forgives
        // them. That is more than the allowance, yet the file reads whole: 1 + 48 000 blocks.
        QTest::newRow("only the last of 1 200 rows filled, odt") << odt(odtTable + ("<table:table-row>" + odtEmpty.repeated(40) + "</table:table-row>").repeated(1199)
            + "<table:table-row>" + QByteArray("<table:table-cell><text:p>s</text:p></table:table-cell>").repeated(40) + "</table:table-row></table:table>") << QByteArray() << 1000000 << QString() << 48001 << QString();
        QTest::newRow("only the last of 1 200 rows filled, docx") << docx(text + "<w:tbl>" + ("<w:tr>" + docxEmpty.repeated(40) + "</w:tr>").repeated(1199)
            + "<w:tr>" + ("<w:tc>" + text + "</w:tc>").repeated(40) + "</w:tr></w:tbl>") << QByteArray() << 1000000 << QString() << 48001 << QString();
        const QByteArray rtfRow = "\\trowd" + QByteArray("\\cellx100").repeated(40) + " ";
        // RTF adds one more block, the empty paragraph after \pard that closes the table: 48 002.
        QTest::newRow("only the last of 1 200 rows filled, rtf") << "{\\rtf1\\ansi x\\par" + (rtfRow + QByteArray("\\cell").repeated(40) + "\\row").repeated(1199)
            + rtfRow + QByteArray("s\\cell ").repeated(40) + "\\row\\pard\\par}" << QByteArray() << 1000000 << QString() << 48002 << "rtf";
        // A nested table's empty cells count when it closes, a hundred at once.
        const QByteArray odtNested = "<table:table table:name=\"N\"><table:table-column table:number-columns-repeated=\"10\"/>"
            + ("<table:table-row>" + odtEmpty.repeated(10) + "</table:table-row>").repeated(10) + "</table:table>";
        // Each nested 10 × 10 table has no text and counts its 100 cells when it closes, although
        // the table around it is filled. The refused read may hold up to 100 blocks past flood(2),
        // since x and "Filled" make two texts.
        QTest::newRow("empty nested tables in a filled one, odt") << odt(odtTable + "<table:table-row><table:table-cell><text:p>Filled</text:p></table:table-cell><table:table-cell>"
            + odtNested.repeated(3000) + "<text:p/></table:table-cell></table:table-row></table:table>") << QByteArray() << 1000000 << empty << flood(2) + 100 << QString();
        QTest::newRow("empty nested tables in a filled one, docx") << docx(text + "<w:tbl><w:tr><w:tc>" + text + "</w:tc><w:tc>"
            + ("<w:tbl>" + ("<w:tr>" + docxEmpty.repeated(10) + "</w:tr>").repeated(10) + "</w:tbl>").repeated(3000) + "<w:p/></w:tc></w:tr></w:tbl>") << QByteArray() << 1000000 << empty << flood(2) + 100 << QString();
        // 30 000 nested rows in RTF are refused by the waiting-cells bound instead.
        QTest::newRow("empty nested tables in a filled one, rtf") << "{\\rtf1\\ansi x\\par\\trowd\\cellx1000\\cellx2000 Filled\\cell "
            + ("\\itap2" + QByteArray("\\nestcell").repeated(10) + "{\\*\\nesttableprops\\trowd" + QByteArray("\\cellx100").repeated(10) + "\\nestrow}").repeated(30000)
            + "\\cell\\row}" << QByteArray() << 1000000 << empty << cellsAhead << "rtf";
        // What a table with text forgives stays inside it: tables of 131 071
        // empty cells and a last one with text (each followed by an empty
        // paragraph) read whole, and bare paragraphs after them are refused as
        // if the tables were not there.
        Shape table, line;
        // 131 072 / 32 = 4096 rows of 32 cells, each holding one empty paragraph.
        table.table = true;
        table.rows.assign(131072 / 32, std::vector<std::vector<Shape>>(32, std::vector<Shape>(1)));
        // Only the very last cell has text, and so does `line`, the paragraph each file starts
        // with.
        table.rows.back().back().back().text = line.text = QStringLiteral("x");
        // A cell outside any table is no table's, nor is its empty paragraph
        // forgiven; a blank form whose only text is its title cell reads whole,
        // also at the start of a document.
        Shape cell, form;
        // `cell` is a bare 1 × 1 table: one cell outside any table.
        cell.table = cell.bare = form.table = true;
        cell.rows.assign(1, std::vector<std::vector<Shape>>(1, std::vector<Shape>(1)));
        // A blank form of 9000 rows by 4 cells, 36 000 empty cells, whose only text is the first
        // cell.
        form.rows.assign(9000, std::vector<std::vector<Shape>>(4, std::vector<Shape>(1)));
        form.rows.front().front().front().text = QStringLiteral("Attendance sheet");
        for (const QString& type : readerTypes()) {
            // `start` is the opening "x", and `tables` is the big table followed by an empty
            // paragraph, which closes an RTF table. `bare` is one empty paragraph.
            const QByteArray start = shapeMarkup({line}, type), tables = shapeMarkup({table, Shape()}, type), bare = shapeMarkup({Shape()}, type);
            const QByteArray cells = shapeMarkup({cell}, type);
            // RTF and flat ODT are not packages, so the form column carries their type.
            // packageFlood tells DOCX from ODT by the "mimetype" member.
            const QString typeForm = type == QLatin1String("rtf") || type == QLatin1String("fodt") ? type : QString();
            for (const int count : {2, 7}) {
                const int bareOnes = count == 2 ? 300000 : 400000;
                // Flat ODT gets no rows of tables followed by bare paragraphs.
                if (type != QLatin1String("fodt"))
                    QTest::addRow("%d tables of 131 071 empty cells and one with text, then %d bare, %s", count, bareOnes, qPrintable(type))
                        << typeFile(start + tables.repeated(count) + bare.repeated(bareOnes), type) << typeFile(start + tables.repeated(count), type)
                        << 1000000 << empty << flood(1 + count, count * 131071) << typeForm;
            }
            QTest::addRow("2 tables of 131 071 empty cells and one with text, then 300 000 cells of no table, %s", qPrintable(type))
                << typeFile(start + tables.repeated(2) + cells.repeated(300000), type) << typeFile(start + tables.repeated(2), type)
                << 1000000 << empty << flood(3, 2 * 131071) << typeForm;
            // With no tables before them, 100 000 cells of no table are refused near flood(1).
            QTest::addRow("100 000 cells of no table, %s", qPrintable(type)) << typeFile(start + cells.repeated(100000), type) << QByteArray()
                << 1000000 << empty << flood(1) << typeForm;
            // The title comes first and forgives each later empty cell as it comes, so 36 000
            // cells and the closing empty paragraph read whole: 36 001 blocks.
            QTest::addRow("a blank form of 9 000 by 4 with a title cell at the start, %s", qPrintable(type))
                << typeFile(shapeMarkup({form, Shape()}, type), type) << QByteArray() << 1000000 << QString() << 36001 << typeForm;
        }
    }

    void packageFlood()
    {
        QFETCH(QByteArray, package);
        QFETCH(QByteArray, honest);
        QFETCH(int, maxParagraphs);
        QFETCH(QString, error);
        QFETCH(int, blocks);
        QFETCH(QString, form);
        // An empty package means a scene-log row. Its bytes come from the file soffice saved in
        // `form`.
        const bool sceneLog = package.isEmpty();
        if (sceneLog)
            package = fileBytes(sceneLogAs(form));
        // Generated packages stay under 400 000 bytes; flat, RTF and scene-log inputs are exempt.
        QVERIFY(package.size() < 400000 || !form.isEmpty());
        ReadLimits limits;
        limits.maxParagraphs = maxParagraphs;
        // The form names the type when given. Otherwise a package with a "mimetype" member is read
        // as ODT and any other as DOCX.
        const QString type = form.isEmpty() ? package.contains("mimetype") ? QStringLiteral("odt") : QStringLiteral("docx") : form;
        // One read: its result and the peak memory it adds.
        qint64 peakKb = 0;
        bool peakReset = true;
        // Writing "5" to this file resets the peak resident size, VmHWM, to the current size, so
        // each read's peak is measured on its own.
        QFile peak(QStringLiteral("/proc/self/clear_refs"));
        QVERIFY(peak.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const auto measured = [&](const QByteArray& bytes) {
            // malloc_trim gives memory freed by earlier reads back to the system, so it no longer
            // counts as resident.
            malloc_trim(0); // what earlier reads freed counts again
            // peakReset stays true only if every reset wrote its one byte; the test then requires
            // it so the peaks can be trusted.
            peakReset = peak.write("5") == 1 && peakReset; // the peak counts from here
            const qint64 before = statusKb("VmRSS:");
            ReadResult result = readWith(bytes, type, limits);
            // The peak during the read minus the resident size before it is the most memory the
            // read added.
            peakKb = statusKb("VmHWM:") - before;
            return result;
        };
        // The honest part reads whole; the flood after it costs as little as a flood alone.
        qint64 honestKb = 0;
        int honestBlocks = 0;
        // The honest part, read first, must read whole. Its block count is the floor a refused
        // flood read must pass, and its peak the base of the memory allowance.
        if (!honest.isEmpty()) {
            const ReadResult whole = measured(honest);
            QVERIFY2(whole.error.isEmpty(), qPrintable(whole.error));
            honestBlocks = whole.document->blockCount();
            honestKb = peakKb;
        }
        const ReadResult result = measured(package);
        QVERIFY(peakReset);
        // The error is compared exactly, and it is empty for rows that must read whole.
        QCOMPARE(result.error, error);
        // soffice's text ends with a newline, so one is added after the joined blocks.
        if (sceneLog)
            QCOMPARE(blockTexts(result.document.get()).join(QLatin1Char('\n')) + QLatin1Char('\n'), m_sceneText);
        else if (error.isEmpty())
            QCOMPARE(result.document->blockCount(), blocks);
        else
            QVERIFY2(result.document->blockCount() > honestBlocks && result.document->blockCount() <= blocks,
                     qPrintable(QStringLiteral("%1 blocks").arg(result.document->blockCount())));
        // What a flood of bare paragraphs adds is counted, not timed: it is
        // refused by the paragraph where its allowance runs out (the blocks
        // above), within 50 MB beyond the honest part; bench_formats gives the
        // time it adds (*_flood_extra_time).
        if (error == QString::fromUtf8("文档中的空段落远多于有文字的段落，已停止读取。"))
            QVERIFY2(peakKb < honestKb + 50 * 1024, qPrintable(QStringLiteral("%1 KiB after %2 KiB").arg(peakKb).arg(honestKb)));
    }

    // Random table shapes against the rule (EmptyParagraphRule) under small
    // limits, in every reader type: shapes the rule allows with a margin read
    // whole, shapes it refuses with a margin are refused by the empty-paragraph
    // bound by the paragraph where the rule passes it (an RTF table closes one
    // paragraph later, with the paragraph after it); shapes within the margin
    // of the bound are not judged.
    void tableShapesAgainstTheRule_data()
    {
        // One row per rich type, each drawing the same 400 shapes.
        QTest::addColumn<QString>("type");
        for (const QString& type : readerTypes())
            QTest::newRow(type.toLatin1()) << type;
    }

    void tableShapesAgainstTheRule()
    {
        QFETCH(QString, type);
        ReadLimits limits;
        // An allowance of 40 and 160 waiting cells are small enough for shapes of a few hundred
        // paragraphs to cross them.
        limits.emptyParagraphAllowance = 40;
        limits.emptyCellsAhead = 160;
        int honest = 0, floods = 0;
        for (quint32 seed = 1; seed <= 400; ++seed) {
            const std::vector<Shape> shape = ShapeDrawer(seed).document();
            // The rule takes the limits' own per-text number and a margin of 8 blocks.
            EmptyParagraphRule rule{limits.emptyParagraphAllowance, limits.emptyParagraphsPerParagraph, limits.emptyCellsAhead, 8};
            QStringList paragraphs;
            // The walk fills `paragraphs` with the block texts a whole read must give, in reading
            // order.
            rule.walk(shape, false, paragraphs);
            // Shapes within the margin of a bound are skipped and not read at all.
            if (!rule.honest() && !rule.flood())
                continue;
            const ReadResult result = readWith(typeFile(shapeMarkup(shape, type), type), type, limits);
            const QByteArray where = "seed " + QByteArray::number(seed) + ", " + QByteArray::number(paragraphs.size()) + " paragraphs: ";
            if (rule.honest()) {
                ++honest;
                QVERIFY2(result.error.isEmpty(), where + result.error.toUtf8());
                QVERIFY2(blockTexts(result.document.get()) == paragraphs, where + blockTexts(result.document.get()).join(QLatin1Char('|')).toUtf8());
            } else {
                ++floods;
                // ReadMeter::emptyParagraphs() is the message for this bound. The + 1 allows the
                // RTF table that closes one paragraph late.
                QVERIFY2(result.error == ReadMeter::emptyParagraphs() && result.document->blockCount() <= rule.paragraphs + 1,
                         where + result.error.toUtf8() + ' ' + QByteArray::number(result.document->blockCount()) + " blocks, the rule stops at "
                             + QByteArray::number(rule.paragraphs));
            }
        }
        // Both kinds are drawn often.
        qInfo("%d honest shapes, %d floods", honest, floods);
        // Over 100 of each kind in 400 seeds keeps both branches of the check meaningfully tested.
        QVERIFY2(honest > 100 && floods > 100, qPrintable(QStringLiteral("%1 honest, %2 floods").arg(honest).arg(floods)));
    }

    // Style chains resolve whatever the order of definition: every style
    // below is defined before its base, 20 000 deep, and a loop of two
    // styles based on each other ends.
    void styleChainsInAnyOrder_data()
    {
        // Each row gives bytes and the type hint.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        const int depth = 20000;
        QByteArray docxStyles;
        QByteArray odtStyles;
        // Style S i is based on S i+1, so each definition comes before its base and the chain is
        // 20 000 links long.
        for (int i = 0; i < depth; ++i) {
            const QByteArray id = QByteArray::number(i);
            const QByteArray base = QByteArray::number(i + 1);
            docxStyles += "<w:style w:type=\"paragraph\" w:styleId=\"S" + id + "\"><w:name w:val=\"S" + id
                + "\"/><w:basedOn w:val=\"S" + base + "\"/></w:style>";
            odtStyles += "<style:style style:name=\"S" + id + "\" style:family=\"paragraph\" style:parent-style-name=\"S"
                + base + "\"/>";
        }
        const QByteArray root = QByteArray::number(depth);
        // The root, defined last, centres and italicises. A and B are each based on the other,
        // forming a loop.
        docxStyles += "<w:style w:type=\"paragraph\" w:styleId=\"S" + root
            + "\"><w:name w:val=\"Root\"/><w:pPr><w:jc w:val=\"center\"/></w:pPr><w:rPr><w:i/></w:rPr></w:style>"
              "<w:style w:type=\"paragraph\" w:styleId=\"A\"><w:basedOn w:val=\"B\"/></w:style>"
              "<w:style w:type=\"paragraph\" w:styleId=\"B\"><w:basedOn w:val=\"A\"/></w:style>";
        // The ODT chain has the same shape, with parent-style-name in place of basedOn.
        odtStyles += "<style:style style:name=\"S" + root + "\" style:family=\"paragraph\">"
                     "<style:paragraph-properties fo:text-align=\"center\"/><style:text-properties fo:font-style=\"italic\"/>"
                     "</style:style><style:style style:name=\"A\" style:family=\"paragraph\" style:parent-style-name=\"B\"/>"
                     "<style:style style:name=\"B\" style:family=\"paragraph\" style:parent-style-name=\"A\"/>";
        QTest::newRow("docx") << docx("<w:p><w:pPr><w:pStyle w:val=\"S0\"/></w:pPr><w:r><w:t>deep</w:t></w:r></w:p>"
                                      "<w:p><w:pPr><w:pStyle w:val=\"A\"/></w:pPr><w:r><w:t>loop</w:t></w:r></w:p>",
                                      docxStyles)
                              << "docx";
        QTest::newRow("fodt") << fodt(odtStyles, "<text:p text:style-name=\"S0\">deep</text:p>"
                                                 "<text:p text:style-name=\"A\">loop</text:p>")
                              << "fodt";
    }

    void styleChainsInAnyOrder()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        const ReadResult result = readBytes(bytes, type);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        QCOMPARE(blockTexts(result.document.get()), QStringList({QStringLiteral("deep"), QStringLiteral("loop")}));
        // The centre and italic of the root must reach S0 across 20 000 links.
        QVERIFY(result.document->begin().blockFormat().alignment() & Qt::AlignHCenter);
        QVERIFY(formatAt(result.document.get(), QStringLiteral("deep")).fontItalic());
    }

    // Styles redefined between paragraphs cost no new walk of a long chain:
    // a redefinition changes that style, not the styles already worked out
    // from it, while a style defined later takes the new definition.
    void styleChainRedefinedBetweenParagraphs()
    {
        // S0 to S19999 each name the next as parent, forming a chain that ends at S20000.
        QByteArray chain;
        for (int i = 0; i < 20000; ++i)
            chain += "<style:style style:name=\"S" + QByteArray::number(i) + "\" style:family=\"paragraph\" style:parent-style-name=\"S"
                + QByteArray::number(i + 1) + "\"/>";
        // One automatic style with a parent and an alignment; an empty `parent` or `align` gives
        // an empty attribute.
        auto style = [](const char* name, const char* parent, const char* align) {
            return "<office:automatic-styles><style:style style:name=\"" + QByteArray(name) + "\" style:family=\"paragraph\" "
                   "style:parent-style-name=\"" + parent + "\"><style:paragraph-properties fo:text-align=\"" + align
                + "\"/></style:style></office:automatic-styles>";
        };
        // One paragraph whose text is its style's name.
        auto paragraph = [](const char* name) {
            return "<office:body><office:text><text:p text:style-name=\"" + QByteArray(name) + "\">" + name + "</text:p></office:text></office:body>";
        };
        // S20000 is first defined centred, and S0 is used once.
        QByteArray body = style("S20000", "", "center") + paragraph("S0");
        for (int i = 0; i < 2000; ++i)
            body += style("S20000", "", "end") + paragraph("S0");
        // "Late" is defined only now, with S20000 as parent and no alignment of its own, so it
        // takes the latest definition: "end".
        body += style("Late", "S20000", "") + paragraph("Late");
        // The replace swaps the empty body for the interleaved styles and paragraphs, so the
        // document holds several office:automatic-styles and office:body elements in turn.
        const ReadResult result = readBytes(fodt(chain, QByteArray()).replace("<office:body><office:text></office:text></office:body>", body),
                                            QStringLiteral("fodt"));
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        // 2001 S0 paragraphs plus "Late".
        QCOMPARE(result.document->blockCount(), 2002);
        for (QTextBlock block = result.document->begin(); block.isValid(); block = block.next())
            QCOMPARE(visualEdge(block.blockFormat()), block.text() == QLatin1String("Late") ? QStringLiteral("right") : QStringLiteral("centre"));
    }

    // Reading keeps no undo history: a book read in is not kept a second
    // time as undo steps.
    void readingKeepsNoUndoHistory_data()
    {
        // One row per rich type, plus plain text, which has a reader of its own.
        QTest::addColumn<QString>("type");
        for (const QString& type : readerTypes())
            QTest::newRow(type.toLatin1()) << type;
        QTest::newRow("txt") << "txt";
    }

    void readingKeepsNoUndoHistory()
    {
        QFETCH(QString, type);
        QTextDocument book;
        fillBook(&book, 50);
        // Plain text is the book's text as UTF-8; the other types are written by their own
        // writers.
        const QByteArray bytes = type == QLatin1String("txt") ? book.toPlainText().toUtf8() : written(&book, type);
        QTextDocument document;
        // Typing first gives the document an undo step, so a reader that kept or added steps would
        // show up below.
        QTextCursor(&document).insertText(QStringLiteral("before"));
        QVERIFY(document.isUndoAvailable());
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        // The reader is chosen by sniff and hint like a real open.
        std::unique_ptr<FormatReader> reader(FormatManager::createReader(&buffer, type));
        QVERIFY(reader->read(&buffer, &document));
        // The read filled the document, since the book's last bold word is at its end.
        QVERIFY(document.toPlainText().endsWith(QStringLiteral("粗体")));
        // After the read there are no undo steps, yet undo stays enabled for later editing.
        QVERIFY(!document.isUndoAvailable());
        QCOMPARE(document.availableUndoSteps(), 0);
        QVERIFY(document.isUndoRedoEnabled());
    }

    // ---- what word processors write ----------------------------------------

    void eastAsianAndRightToLeftFormats_data()
    {
        // Each row gives a document in one format and its type.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("type");
        const QByteArray ns = "xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"";
        // Bold is given only as font-weight-asian and italic only as font-style-complex. Super and
        // subscript use the keywords "super" and "sub" with a size. Thin clears the bold of its
        // parent Bold, and N resets the position inside an Up span. Start and End align
        // right-to-left paragraphs.
        QTest::newRow("odt") << fodt("<style:style style:name=\"B\" style:family=\"text\"><style:text-properties style:font-weight-asian=\"bold\"/></style:style>"
                                     "<style:style style:name=\"I\" style:family=\"text\"><style:text-properties style:font-style-complex=\"italic\"/></style:style>"
                                     "<style:style style:name=\"Up\" style:family=\"text\"><style:text-properties style:text-position=\"super 58%\"/></style:style>"
                                     "<style:style style:name=\"Dn\" style:family=\"text\"><style:text-properties style:text-position=\"sub 58%\"/></style:style>"
                                     "<style:style style:name=\"Bold\" style:family=\"paragraph\"><style:text-properties fo:font-weight=\"bold\" style:font-weight-asian=\"bold\"/></style:style>"
                                     "<style:style style:name=\"Thin\" style:family=\"paragraph\" style:parent-style-name=\"Bold\"><style:text-properties fo:font-weight=\"normal\" style:font-weight-asian=\"normal\"/></style:style>"
                                     "<style:style style:name=\"N\" style:family=\"text\"><style:text-properties style:text-position=\"0% 100%\"/></style:style>"
                                     "<style:style style:name=\"Start\" style:family=\"paragraph\"><style:paragraph-properties fo:text-align=\"start\" style:writing-mode=\"rl-tb\"/></style:style>"
                                     "<style:style style:name=\"End\" style:family=\"paragraph\"><style:paragraph-properties fo:text-align=\"end\" style:writing-mode=\"rl-tb\"/></style:style>",
                                     "<text:p><text:span text:style-name=\"B\">粗体</text:span><text:span text:style-name=\"I\">מוטה</text:span>"
                                     "<text:span text:style-name=\"Up\">上标</text:span><text:span text:style-name=\"Dn\">下标</text:span></text:p>"
                                     "<text:p text:style-name=\"Thin\">细<text:span text:style-name=\"Up\"><text:span text:style-name=\"N\">平</text:span></text:span></text:p>"
                                     "<text:p text:style-name=\"Start\">שלום</text:p><text:p text:style-name=\"End\">עולם</text:p>")
                             << "fodt";
        // Bold and italic only as bCs and iCs, super and subscript as vertAlign, and right-to-left
        // paragraphs with jc "end" and "start".
        QTest::newRow("docx") << docx("<w:p><w:r><w:rPr><w:bCs/></w:rPr><w:t>粗体</w:t></w:r><w:r><w:rPr><w:iCs/></w:rPr><w:t>מוטה</w:t></w:r>"
                                      "<w:r><w:rPr><w:vertAlign w:val=\"superscript\"/></w:rPr><w:t>上标</w:t></w:r>"
                                      "<w:r><w:rPr><w:vertAlign w:val=\"subscript\"/></w:rPr><w:t>下标</w:t></w:r></w:p>"
                                      "<w:p><w:r><w:t>细</w:t></w:r><w:r><w:t>平</w:t></w:r></w:p>"
                                      "<w:p><w:pPr><w:bidi w:val=\"1\"/><w:jc w:val=\"end\"/></w:pPr><w:r><w:t>שלום</w:t></w:r></w:p>"
                                      "<w:p><w:pPr><w:bidi w:val=\"1\"/><w:jc w:val=\"start\"/></w:pPr><w:r><w:t>עולם</w:t></w:r></w:p>")
                              << "docx";
        // Bold and italic only as \ab and \ai after \rtlch or \dbch, super and subscript after
        // \loch, and right-to-left paragraphs with \ql and \qr.
        QTest::newRow("rtf") << QByteArray("{\\rtf1\\ansi\\ansicpg1252"
                                           "{\\stylesheet{\\s0 Normal;}{\\s1\\rtlch\\ab\\ltrch\\b Heading 1;}}"
                                           "\\pard\\plain {\\rtlch\\ab \\ltrch\\dbch\\ab\\dbch \\u31895\\'3f\\u20307\\'3f}"
                                           "{\\rtlch\\ai \\ltrch\\loch \\u1502\\'3f\\u1493\\'3f\\u1496\\'3f\\u1492\\'3f}"
                                           "{\\loch\\super\\dbch \\u19978\\'3f\\u26631\\'3f}{\\loch\\sub\\dbch \\u19979\\'3f\\u26631\\'3f}\\par"
                                           "\\pard\\plain {\\loch\\ab \\u32454\\'3f}{\\hich\\ab\\ai \\u24179\\'3f}\\par"
                                           "\\pard\\plain \\ql\\rtlpar \\u1513?\\u1500?\\u1493?\\u1501?\\par"
                                           "\\pard\\plain \\qr\\rtlpar \\u1506?\\u1493?\\u1500?\\u1501?\\par}")
                             << "rtf";
    }

    // Bold and italic given for East Asian or right-to-left text only, super-
    // and subscript with a size, and the alignment of right-to-left
    // paragraphs, as word processors write them.
    void eastAsianAndRightToLeftFormats()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, type);
        const ReadResult result = readBytes(bytes, type);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        const QTextDocument* document = result.document.get();
        // The same four paragraphs come from every format.
        QCOMPARE(blockTexts(document), QStringList({QString::fromUtf8("粗体מוטה上标下标"), QString::fromUtf8("细平"),
                                                   QString::fromUtf8("שלום"), QString::fromUtf8("עולם")}));
        QCOMPARE(formatAt(document, QString::fromUtf8("粗体")).fontWeight(), int(QFont::Bold));
        QVERIFY(formatAt(document, QString::fromUtf8("מוטה")).fontItalic());
        // The italic text is not bold, so its complex-script italic did not bring bold with it.
        QVERIFY(formatAt(document, QString::fromUtf8("מוטה")).fontWeight() != QFont::Bold);
        QCOMPARE(formatAt(document, QString::fromUtf8("上标")).verticalAlignment(), QTextCharFormat::AlignSuperScript);
        QCOMPARE(formatAt(document, QString::fromUtf8("下标")).verticalAlignment(), QTextCharFormat::AlignSubScript);
        QVERIFY(formatAt(document, QString::fromUtf8("细")).fontWeight() != QFont::Bold);
        QVERIFY(!formatAt(document, QString::fromUtf8("平")).fontItalic());
        QVERIFY(formatAt(document, QString::fromUtf8("平")).fontWeight() != QFont::Bold);
        // The N span's "0%" position inside the Up span reads as normal, not superscript.
        QCOMPARE(formatAt(document, QString::fromUtf8("平")).verticalAlignment(), QTextCharFormat::AlignNormal);
        const QTextBlock start = blockWith(document, QString::fromUtf8("שלום"));
        QCOMPARE(start.blockFormat().layoutDirection(), Qt::RightToLeft);
        // As LibreOffice lays them out: ODT "start" and "end", DOCX "end" and
        // "start" of a right-to-left paragraph, RTF "ql" and "qr".
        QCOMPARE(visualEdge(start.blockFormat()), QStringLiteral("left"));
        // The second right-to-left paragraph lines up on the right in every format.
        QCOMPARE(visualEdge(blockWith(document, QString::fromUtf8("עולם")).blockFormat()), QStringLiteral("right"));
    }

    // Right-to-left paragraphs keep the edge they line up on through every
    // writer and reader, whichever way their alignment is given.
    void rightToLeftAlignmentRoundTrips_data()
    {
        // One row per rich type.
        QTest::addColumn<QString>("type");
        for (const QString& type : readerTypes())
            QTest::newRow(type.toLatin1()) << type;
    }

    void rightToLeftAlignmentRoundTrips()
    {
        QFETCH(QString, type);
        QTextDocument source;
        QTextCursor cursor(&source);
        // The empty alignment is left unset, and the plain, absolute and centred forms of each
        // edge follow.
        const QList<Qt::Alignment> alignments = {Qt::Alignment(), Qt::AlignLeft, Qt::AlignRight,
                                                 Qt::AlignLeft | Qt::AlignAbsolute, Qt::AlignRight | Qt::AlignAbsolute,
                                                 Qt::AlignHCenter};
        // Twelve blocks: each alignment twice, in a left-to-right block at even i and a
        // right-to-left block at odd i.
        for (int i = 0; i < alignments.size() * 2; ++i) {
            QTextBlockFormat format;
            format.setLayoutDirection(i % 2 ? Qt::RightToLeft : Qt::LeftToRight);
            // Qt::Alignment() is zero, so for it setAlignment is skipped and the block has no
            // alignment property at all.
            if (alignments.at(i / 2))
                format.setAlignment(alignments.at(i / 2));
            if (i == 0)
                cursor.setBlockFormat(format);
            else
                cursor.insertBlock(format);
            cursor.insertText(QStringLiteral("p%1").arg(i));
        }
        const ReadResult result = readBytes(written(&source, type), type);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        // Equal block counts first, so the walk below pairs each source block with its read-back
        // block.
        QCOMPARE(result.document->blockCount(), source.blockCount());
        for (QTextBlock a = source.begin(), b = result.document->begin(); a.isValid(); a = a.next(), b = b.next()) {
            QCOMPARE(b.text(), a.text());
            QCOMPARE(b.blockFormat().layoutDirection() == Qt::RightToLeft,
                     a.blockFormat().layoutDirection() == Qt::RightToLeft);
            // The edge is compared rather than the alignment flags, so any alignment a format
            // reads back passes as long as it gives the same edge.
            QCOMPARE(visualEdge(b.blockFormat()), visualEdge(a.blockFormat()));
        }
    }

    // East Asian and complex-script forms are written beside the Western
    // ones, so word processors show Chinese and right-to-left emphasis.
    void writersCoverEastAsianText()
    {
        // A level-1 heading and a bold italic fragment, both in Chinese.
        QTextDocument document;
        QTextCursor cursor(&document);
        QTextBlockFormat heading;
        FormatHeading::setLevel(heading, 1);
        cursor.setBlockFormat(heading);
        cursor.insertText(QString::fromUtf8("第一章"));
        cursor.insertBlock(QTextBlockFormat());
        QTextCharFormat strong;
        strong.setFontWeight(QFont::Bold);
        strong.setFontItalic(true);
        cursor.insertText(QString::fromUtf8("粗斜"), strong);

        const QByteArray odt = written(&document, QStringLiteral("fodt"));
        // The level-1 heading style is 18pt and bold, written for Western, Asian and complex text
        // alike.
        QVERIFY2(odt.contains("<style:text-properties fo:font-size=\"18pt\" fo:font-weight=\"bold\" style:font-size-asian=\"18pt\" "
                              "style:font-weight-asian=\"bold\" style:font-size-complex=\"18pt\" style:font-weight-complex=\"bold\"/>"),
                 odt.constData());
        // The automatic text style for the fragment repeats bold and italic for all three scripts.
        QVERIFY(odt.contains("<style:text-properties fo:font-weight=\"bold\" style:font-weight-asian=\"bold\" "
                             "style:font-weight-complex=\"bold\" fo:font-style=\"italic\" style:font-style-asian=\"italic\" "
                             "style:font-style-complex=\"italic\"/>"));
        const QByteArray docxBytes = written(&document, QStringLiteral("docx"));
        // DOCX writes bold and italic both plain and for complex scripts.
        QVERIFY(zipMember(docxBytes, QStringLiteral("word/document.xml")).contains("<w:rPr><w:b/><w:bCs/><w:i/><w:iCs/></w:rPr>"));
        QVERIFY(zipMember(docxBytes, QStringLiteral("word/styles.xml"))
                    .contains("<w:rPr><w:b/><w:bCs/><w:sz w:val=\"36\"/><w:szCs w:val=\"36\"/></w:rPr>"));
        const QByteArray rtf = written(&document, QStringLiteral("rtf"));
        QVERIFY(rtf.contains("{\\b\\i\\rtlch\\ab\\ai\\ltrch \\u31895?\\u26012?}"));
    }

    // ---- documents made by LibreOffice ---------------------------------------

    void libreOfficeCorpus_data()
    {
        QTest::addColumn<QString>("path");
        // TEST_SOURCE_DIR comes from the build, so the corpus is read from the source tree.
        const QDir corpus(QStringLiteral(TEST_SOURCE_DIR "/corpus"));
        const QStringList files = corpus.entryList({QStringLiteral("*.odt"), QStringLiteral("*.fodt"),
                                                    QStringLiteral("*.docx"), QStringLiteral("*.rtf")});
        // Exactly four corpus files, one per reader type, must be there.
        QCOMPARE(files.size(), 4);
        for (const QString& file : files)
            QTest::newRow(qPrintable(file)) << corpus.filePath(file);
    }

    // Every paragraph (list items, a heading in a list, table cells), every
    // heading level and the formats of the source come through, as
    // LibreOffice wrote them in each format.
    void libreOfficeCorpus()
    {
        QFETCH(QString, path);
        // The file's suffix gives the type hint.
        const ReadResult result = readBytes(fileBytes(path), QFileInfo(path).suffix());
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        const QTextDocument* document = result.document.get();
        QStringList paragraphs;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            paragraphs.append(QString::number(headingLevel(block)) + QLatin1Char(' ') + block.text());

        QStringList expected;
        QFile file(QStringLiteral(TEST_SOURCE_DIR "/corpus/expected.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Lines starting with '#' are skipped. A "paragraph" line lists one expected block, in
        // order. Any other line names a check, the text to find and, for edge and indent, a value
        // as its last word.
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& line : lines) {
            // Comment lines carry no check.
            if (line.startsWith(QLatin1Char('#')))
                continue;
            const QString kind = line.section(QLatin1Char(' '), 0, 0);
            const QString rest = line.section(QLatin1Char(' '), 1);
            if (kind == QLatin1String("paragraph")) {
                expected.append(rest);
                continue;
            }
            // The last word is the value where there is one.
            const QString text = (kind == QLatin1String("edge") || kind == QLatin1String("indent"))
                ? rest.section(QLatin1Char(' '), 0, -2) : rest;
            // For example, "indent Quoted text 2" searches "Quoted text" and compares its indent
            // with 2. For checks without a value, the last word is read but not used.
            const QString value = rest.section(QLatin1Char(' '), -1);
            const QTextCharFormat chars = formatAt(document, text);
            const QTextBlock block = blockWith(document, text);
            // The text must be in some block, or the check cannot mean anything.
            QVERIFY2(block.isValid(), qPrintable(line));
            bool ok = true;
            if (kind == QLatin1String("bold"))
                ok = chars.fontWeight() == QFont::Bold;
            else if (kind == QLatin1String("italic"))
                ok = chars.fontItalic();
            else if (kind == QLatin1String("underline"))
                ok = chars.fontUnderline();
            else if (kind == QLatin1String("strike"))
                ok = chars.fontStrikeOut();
            else if (kind == QLatin1String("super"))
                ok = chars.verticalAlignment() == QTextCharFormat::AlignSuperScript;
            else if (kind == QLatin1String("sub"))
                ok = chars.verticalAlignment() == QTextCharFormat::AlignSubScript;
            else if (kind == QLatin1String("plain"))
                ok = chars.fontWeight() != QFont::Bold && !chars.fontItalic();
            else if (kind == QLatin1String("edge"))
                ok = visualEdge(block.blockFormat()) == value;
            else if (kind == QLatin1String("indent"))
                ok = block.blockFormat().indent() == value.toInt();
            else if (kind == QLatin1String("rtl"))
                ok = block.blockFormat().layoutDirection() == Qt::RightToLeft;
            else
                QFAIL(qPrintable(QStringLiteral("unknown line: ") + line));
            // The failing line itself is printed, so the expected file points to the check.
            QVERIFY2(ok, qPrintable(line));
        }
        // The full block list must match in order, so no paragraph was lost, added or merged.
        QCOMPARE(paragraphs, expected);
    }

    // The corpus read and written again by Penlark in every format reads
    // back the same. With PENLARK_ROUNDTRIP_DIR set the files and their
    // plain text are left there for tools/corpus/roundtrip.sh, which opens
    // them with LibreOffice.
    void writeForLibreOffice()
    {
        // The corpus's flat ODT is read once and written in every format.
        const ReadResult source = readBytes(fileBytes(QStringLiteral(TEST_SOURCE_DIR "/corpus/libreoffice.fodt")),
                                            QStringLiteral("fodt"));
        QVERIFY(source.error.isEmpty());
        const QString text = source.document->toPlainText();
        const QString target = qEnvironmentVariable("PENLARK_ROUNDTRIP_DIR");
        // RTF is written twice, in CP1252 and in CP936. The encoding goes into the file name, so
        // the two files differ.
        const QList<QPair<QString, QByteArray>> files = {
            {QStringLiteral("docx"), QByteArray()}, {QStringLiteral("odt"), QByteArray()},
            {QStringLiteral("fodt"), QByteArray()}, {QStringLiteral("rtf"), QByteArray("CP1252")},
            {QStringLiteral("rtf"), QByteArray("CP936")}};
        for (const auto& file : files) {
            DocumentWriter writer;
            writer.setDocument(source.document.get());
            writer.setType(file.first);
            writer.setEncoding(file.second);
            const QString name = QStringLiteral("penlark%1.%2").arg(QString::fromLatin1(file.second), file.first);
            // Files go under the temporary folder unless PENLARK_ROUNDTRIP_DIR names another.
            writer.setFileName(target.isEmpty() ? path(name) : target + QLatin1Char('/') + name);
            QVERIFY(writer.write());
            const ReadResult back = readBytes(fileBytes(writer.fileName()), file.first);
            QVERIFY2(back.error.isEmpty(), qPrintable(back.error));
            // Each written file must read back to the same plain text as the source.
            QCOMPARE(back.document->toPlainText(), text);
        }
        if (!target.isEmpty()) {
            QFile plain(target + QStringLiteral("/expected.txt"));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            // The expected text ends with a newline, as a text export would.
            plain.write(text.toUtf8() + '\n');
        }
    }

    // LibreOffice reads back, character for character, a chapter of 2 000
    // indented lines that Penlark wrote as ODT and flat ODT: spaces at the
    // start of lines, in runs, around tabs and line breaks, and where a
    // fragment of another format begins.
    void libreOfficeReadsExportedChapter_data()
    {
        // Both ODT forms are written and read back by soffice.
        QTest::addColumn<QString>("type");
        QTest::newRow("odt") << "odt";
        QTest::newRow("fodt") << "fodt";
    }

    void libreOfficeReadsExportedChapter()
    {
        QFETCH(QString, type);
        QTextDocument chapter;
        QTextCursor cursor(&chapter);
        QTextCharFormat bold;
        bold.setFontWeight(QFont::Bold);
        // Line i starts with i % 5 spaces. Every third line gets a bold fragment with a double
        // space, a tab and a space. Every seventh gets a U+2028 line break with spaces around it.
        for (int i = 0; i < 2000; ++i) {
            if (i > 0)
                cursor.insertBlock();
            cursor.insertText(QString(i % 5, QLatin1Char(' ')) + QStringLiteral("第%1行 line").arg(i));
            if (i % 3 == 0)
                cursor.insertText(QStringLiteral("  two\t tab "), bold);
            if (i % 7 == 0)
                cursor.insertText(QStringLiteral(" after\u2028  broken  "));
        }
        DocumentWriter writer;
        writer.setDocument(&chapter);
        writer.setType(type);
        writer.setFileName(path(QStringLiteral("chapter.") + type));
        QVERIFY(writer.write());
        // soffice's text, after its mark and CR LF are removed, must equal the chapter's plain
        // text plus a final newline.
        QCOMPARE(libreOfficeText(writer.fileName(), path(QStringLiteral("text-") + type)), chapter.toPlainText() + QLatin1Char('\n'));
    }

    // A document LibreOffice saved with pictures (as Base64 inside a flat
    // ODT, as files of their own in an ODT) and footnotes reads with the
    // paragraphs LibreOffice's own text export has, picture bytes nowhere:
    // a footnote's body stays in its sentence (LibreOffice's text leaves it
    // out), without splitting it. So do, read whole, the large documents of
    // the later rows: tracked changes (their records ahead of the text), a
    // bordered table, and a run for every character as PDF converters write.
    void libreOfficePicturesAndNotes_data()
    {
        // Each row gives a type and a source document. An empty one means the picture-and-notes
        // document built in the test.
        QTest::addColumn<QString>("type");
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("fodt") << "fodt" << QByteArray();
        QTest::newRow("odt") << "odt" << QByteArray();
        QByteArray novel = "<text:tracked-changes>", changed;
        // 24 000 change records come before their paragraphs, each paragraph holding a marked
        // insertion.
        for (int i = 0; i < 24000; ++i) {
            const QByteArray name = "c" + QByteArray::number(i);
            novel += "<text:changed-region text:id=\"" + name + "\"><text:insertion><office:change-info><dc:creator>Ann Writer</dc:creator>"
                     "<dc:date>2024-01-01T10:00:00</dc:date></office:change-info></text:insertion></text:changed-region>";
            changed += "<text:p>" + name + "，她把这一句改了又改，<text:change-start text:change-id=\"" + name + "\"/>added in review"
                       "<text:change-end text:change-id=\"" + name + "\"/>, and the sentence goes on to its end.</text:p>";
        }
        // The flat ODT is converted to ODT by soffice, then read.
        QTest::newRow("odt with 24 000 tracked changes") << "odt" << fodt(QByteArray(), novel + "</text:tracked-changes>" + changed);
        QByteArray table = "<text:p>Before the table.</text:p><table:table table:name=\"T\"><table:table-column table:number-columns-repeated=\"24\"/>";
        // 500 rows of 24 cells. A cell whose index gives 3 modulo 7 is empty; the others hold a
        // digit. Rows open at cell 0 modulo 24 and close at cell 23 modulo 24.
        for (int cell = 0; cell < 500 * 24; ++cell)
            table += QByteArray(cell % 24 ? "" : "<table:table-row>") + "<table:table-cell table:style-name=\"C\"><text:p>"
                + (cell % 7 == 3 ? QByteArray() : QByteArray::number(cell % 10)) + "</text:p></table:table-cell>" + (cell % 24 == 23 ? "</table:table-row>" : "");
        // soffice converts the bordered table to DOCX before the read.
        QTest::newRow("docx with a 500 by 24 table") << "docx" << fodt("<style:style style:name=\"C\" style:family=\"table-cell\"><style:table-cell-properties "
                                                                       "fo:border=\"0.5pt solid #000000\"/></style:style>", table + "</table:table><text:p>The end.</text:p>");
        const QString line = QStringLiteral("转换器把每个字都放进自己的一段格式里 and every letter too, ");
        QByteArray runs;
        // 1000 paragraphs, each with one run per character and full run properties, as PDF
        // converters write them.
        for (int paragraph = 0; paragraph < 1000; ++paragraph) {
            runs += "<w:p>";
            for (int i = 0; i < line.size(); ++i)
                runs += "<w:r><w:rPr><w:rFonts w:ascii=\"Times New Roman\" w:eastAsia=\"SimSun\" w:hAnsi=\"Times New Roman\" w:cs=\"Times New Roman\"/>"
                        "<w:color w:val=\"000000\"/><w:spacing w:val=\"" + QByteArray::number(i % 5 - 2) + "\"/><w:w w:val=\"100\"/><w:kern w:val=\"0\"/>"
                        "<w:position w:val=\"0\"/><w:sz w:val=\"21\"/><w:szCs w:val=\"21\"/><w:vertAlign w:val=\"baseline\"/><w:lang w:val=\"en-US\" "
                        "w:eastAsia=\"zh-CN\"/></w:rPr><w:t xml:space=\"preserve\">" + line.mid(i, 1).toUtf8() + "</w:t></w:r>";
            // Every tenth paragraph ends with a run whose text holds a raw newline and a CR LF.
            runs += paragraph % 10 ? "</w:p>" : "<w:r><w:t xml:space=\"preserve\">one line\nand\r\nthe next</w:t></w:r></w:p>";
        }
        // This DOCX is given straight to soffice for its text export.
        QTest::newRow("docx with a run for every character") << "docx" << docx(runs);
        // Cells spanning rows, columns and both (a covered cell below one
        // reads as an empty line, beside one as nothing), and a nested table.
        const auto row = [](const QByteArray& cells) { return "<table:table-row>" + cells + "</table:table-row>"; };
        // A cell with an optional span attribute string.
        const auto cell = [](const QByteArray& text, const QByteArray& spans = QByteArray()) {
            return "<table:table-cell" + spans + "><text:p>" + text + "</text:p></table:table-cell>";
        };
        const QByteArray covered = "<table:covered-table-cell/>", columns = "<table:table-column table:number-columns-repeated=\"3\"/>";
        // The first table covers a row span, a row and column span, a run of covered cells and a
        // column span. A nested table with an empty cell follows.
        const QByteArray tables = "<text:p>Spans</text:p><table:table table:name=\"S\">" + columns
            + row(cell("A", " table:number-rows-spanned=\"2\"") + cell("B") + cell("C")) + row(covered + cell("E") + cell("F"))
            + row(cell("G", " table:number-columns-spanned=\"2\" table:number-rows-spanned=\"2\"") + covered + cell("I"))
            + row("<table:covered-table-cell table:number-columns-repeated=\"2\"/>" + cell("L"))
            + row(cell("M", " table:number-columns-spanned=\"2\"") + covered + cell("O")) + "</table:table><text:p>Nested</text:p>"
            "<table:table table:name=\"O\">" + columns + row(cell("P") + "<table:table-cell><text:p>Q</text:p><table:table table:name=\"N\">" + columns
            + row(cell("n1") + cell("n2") + cell(QByteArray())).repeated(3) + "</table:table><text:p>R</text:p></table:table-cell>" + cell(QByteArray()))
            + "</table:table><text:p>After</text:p>";
        // The same tables are converted to ODT, DOCX and RTF.
        for (const char* type : {"odt", "docx", "rtf"})
            QTest::addRow("spanned and nested table cells as %s", type) << type << fodt(QByteArray(), tables);
        // A tracked deletion, sections and a column break as LibreOffice writes them in RTF (each after a \par); breaks
        // where no paragraph ends, and a break after a break, in an RTF written by hand; symbols and absolute tabs in a DOCX.
        QTest::newRow("tracked deletion and breaks as rtf") << "rtf" << fodt("<style:style style:name=\"C\" style:family=\"paragraph\"><style:paragraph-properties "
            "fo:break-before=\"column\"/></style:style><style:style style:name=\"Two\" style:family=\"section\"><style:section-properties><style:columns "
            "fo:column-count=\"2\"/></style:section-properties></style:style>", "<text:tracked-changes><text:changed-region text:id=\"d\"><text:deletion><office:change-info><dc:creator>Ann"
            "</dc:creator><dc:date>2024-01-01T10:00:00</dc:date></office:change-info><text:p>DEL2x206</text:p></text:deletion></text:changed-region></text:tracked-changes>"
            "<text:p>Kept <text:change text:change-id=\"d\"/>words.</text:p><text:section text:name=\"A\" text:style-name=\"Two\"><text:p>One last line.</text:p><text:p text:style-name=\"C\">"
            "Right</text:p></text:section><text:section text:name=\"B\"><text:p>Chapter Two</text:p></text:section>");
        // A hand-written RTF with section, page and column breaks inside and between paragraphs.
        QTest::newRow("breaks in a paragraph as rtf") << "rtf" << QByteArray("{\\rtf1\\ansi One last line.\\sect\\sectd\\pard Chapter Two\\page Three\\column Four"
                                                                             "\\par\\page Five\\page\\par Six\\par\\sect\\sectd\\pard Seven\\sect\\sect Eight}");
        // w:sym with a Symbol font and private-use codes, an absolute tab, other fonts, and values
        // that are not valid hex or are control characters.
        QTest::newRow("symbols and absolute tabs as docx") << "docx" << docx("<w:p><w:r><w:t xml:space=\"preserve\">Bullet </w:t><w:sym w:font=\"Symbol\" w:char=\"F0B7\"/>"
            "<w:sym w:font=\"Symbol\" w:char=\"f061\"/><w:t>Left</w:t><w:ptab w:relativeTo=\"margin\" w:alignment=\"right\" w:leader=\"none\"/><w:t>Right</w:t>"
            "<w:sym w:font=\"Times New Roman\" w:char=\"2014\"/><w:sym w:char=\"41\"/><w:sym w:font=\"Symbol\" w:char=\"zz\"/><w:sym w:char=\"0x41\"/>"
            "<w:sym w:char=\"0001\"/><w:sym w:char=\"0009\"/><w:sym w:char=\" 42\"/></w:r></w:p>");
        // Breaks after a paragraph's end with groups and formatting between add nothing, nor do page and column breaks in cells.
        QTest::newRow("breaks after paragraph ends and in cells as rtf") << "rtf" << QByteArray("{\\rtf1\\ansi a\\par{\\page}b{\\par }{\\sect }\\sectd\\pard\\plain c"
            "\\par\\pard\\plain\\page d{\\page\\par}e\\par\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\page B\\column C\\cell D\\cell\\row\\pard f\\page\\par g\\page\\page h}");
    }

    void libreOfficePicturesAndNotes()
    {
        QFETCH(QString, type);
        QFETCH(QByteArray, document);
        // 48 × 48 pixels, each set from a linear congruential step seeded by `seed`, so the four
        // pictures differ. The PNG is Base64 text inside office:binary-data.
        auto picture = [](int seed) {
            QImage image(48, 48, QImage::Format_RGB32);
            quint32 state = quint32(seed);
            for (int i = 0; i < 48 * 48; ++i)
                image.setPixel(i % 48, i / 48, state = state * 1664525u + 1013904223u);
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
            return "<draw:frame text:anchor-type=\"as-char\" svg:width=\"1cm\" svg:height=\"1cm\"><draw:image>"
                   "<office:binary-data>" + png.toBase64() + "</office:binary-data></draw:image></draw:frame>";
        };
        // A footnote with its citation and body.
        auto note = [](const QByteArray& body) {
            return "<text:note text:note-class=\"footnote\"><text:note-citation>1</text:note-citation><text:note-body>" + body
                + "</text:note-body></text:note>";
        };
        // The note bodies are known only for the document built here; other rows have none.
        const QStringList noteTexts = document.isEmpty() ? QStringList{QStringLiteral("注释甲。"), QStringLiteral("Note B first."), QStringLiteral("Note B second.")} : QStringList();
        const QByteArray source = !document.isEmpty() ? document : "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document "
            "xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
            "xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\" "
            "xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\" office:version=\"1.3\" "
            "office:mimetype=\"application/vnd.oasis.opendocument.text\"><office:body><office:text>"
            "<text:p>第一段，图片之前。</text:p><text:p>Picture " + picture(1) + " in the sentence.</text:p>"
            "<text:p>" + picture(2) + "</text:p><text:p>Two " + picture(3) + " pictures " + picture(4) + " here.</text:p>"
            "<text:p>一句话" + note("<text:p>" + noteTexts[0].toUtf8() + "</text:p>") + "还没有完。</text:p>"
            "<text:p>A sentence with a note" + note("<text:p>" + noteTexts[1].toUtf8() + "</text:p><text:p>" + noteTexts[2].toUtf8() + "</text:p>")
            + " and more text.</text:p><text:p>Last paragraph.</text:p></office:text></office:body></office:document>";
        // The source and soffice's output go into folders named after the data tag, so rows do not
        // overwrite each other.
        const QString sourcePath = path(QTest::currentDataTag() + QStringLiteral("/book.fodt"));
        const QString saved = path(QStringLiteral("saved-") + QTest::currentDataTag());
        // A DOCX or an RTF is given to LibreOffice as it stands.
        QVERIFY(source.startsWith("PK") || source.startsWith("{\\rtf") ? writeTestFile(saved + QStringLiteral("/book.") + type, source)
                                                                        : writeTestFile(sourcePath, source) && libreOffice(type, sourcePath, saved));
        // soffice's text export of the saved file, split into lines. A final empty string from the
        // last newline is dropped.
        QStringList lines = libreOfficeText(saved + QStringLiteral("/book.") + type, saved).split(QLatin1Char('\n'));
        if (lines.last().isEmpty())
            lines.removeLast();
        // LibreOffice's text keeps what a tracked change deleted; the document no longer shows it.
        static const QRegularExpression deleted(QStringLiteral("<text:deletion>.*?<text:p>(.*?)</text:p>"));
        // soffice's text still holds what each tracked deletion removed, so each deleted text is
        // emptied from the expected lines, as the reader leaves it out.
        for (auto match = deleted.globalMatch(QString::fromUtf8(source)); match.hasNext();)
            lines.replaceInStrings(match.next().captured(1), QString());
        // The file soffice saved is what is read, not the source.
        const QByteArray savedBytes = fileBytes(saved + QStringLiteral("/book.") + type);
        // The flat ODT carries the pictures as LibreOffice laid them out.
        QCOMPARE(savedBytes.contains("<office:binary-data>"), type == QLatin1String("fodt"));
        // The type hint is the row's type.
        const ReadResult result = readBytes(savedBytes, type);
        QVERIFY2(result.error.isEmpty(), qPrintable(result.error));
        // No Base64 picture text appears in what was read.
        QVERIFY(!result.document->toPlainText().contains(QLatin1String("iVBORw0KGgo")));
        QStringList paragraphs = blockTexts(result.document.get());
        // Each note body appears in exactly one paragraph, inside its sentence, and is then
        // removed, so the paragraphs match soffice's text, which leaves notes out.
        for (const QString& body : noteTexts) {
            QCOMPARE(paragraphs.filter(body).size(), 1);
            paragraphs.replaceInStrings(body, QString());
        }
        // The paragraphs, split where soffice splits them, must match its text line for line.
        QCOMPARE(paragraphs, lines);
    }

    // ---- fuzzing -----------------------------------------------------------

    // The seed corpus of the fuzz targets: small valid files of every kind
    // the readers take, each of which reads without an error. With
    // PENLARK_FUZZ_SEEDS set they are written there, one folder a target
    // (scripts/fuzz.sh does that).
    void fuzzSeeds()
    {
        // Each seed pairs a type with bytes. The seeds before `readable` must read cleanly; the
        // rest must be refused.
        QList<QPair<QString, QByteArray>> seeds;
        QTextDocument sample;
        fillSample(&sample);
        QTextDocument book;
        fillBook(&book, 20);
        // The casts give both entries one pointer type for the initializer list.
        for (const QTextDocument* document : {static_cast<const QTextDocument*>(&sample), static_cast<const QTextDocument*>(&book)}) {
            for (const QString& type : readerTypes())
                seeds.append({type, written(document, type, type == QLatin1String("rtf") ? QByteArray("CP936") : QByteArray())});
        }
        // A hand-made DOCX with a table, a hyperlink, a page break, hyphen forms, and a style
        // based on another.
        seeds.append({QStringLiteral("docx"), docx("<w:tbl><w:tr><w:tc><w:p><w:r><w:t>cell</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
                                                   "<w:p><w:hyperlink><w:r><w:br w:type=\"page\"/><w:t>link</w:t><w:noBreakHyphen/><w:softHyphen/></w:r></w:hyperlink></w:p>",
                                                   "<w:style w:type=\"paragraph\" w:styleId=\"A\"><w:basedOn w:val=\"B\"/></w:style>"
                                                   "<w:style w:type=\"paragraph\" w:styleId=\"B\"><w:name w:val=\"Heading 2\"/></w:style>")});
        // A hand-made flat ODT with East Asian bold, superscript, a heading in a list, text:s and
        // a covered cell.
        seeds.append({QStringLiteral("fodt"), fodt("<style:style style:name=\"B\" style:family=\"text\"><style:text-properties style:font-weight-asian=\"bold\" style:text-position=\"super 58%\"/></style:style>",
                                                   "<text:list><text:list-item><text:h text:outline-level=\"2\">h</text:h></text:list-item></text:list>"
                                                   "<text:p><text:span text:style-name=\"B\">b</text:span><text:s text:c=\"3\"/></text:p>"
                                                   "<table:table><table:table-row><table:table-cell table:number-rows-spanned=\"2\"><text:p>c</text:p></table:table-cell>"
                                                   "</table:table-row><table:table-row><table:covered-table-cell/></table:table-row></table:table>")});
        // A hand-made RTF with a GBK font table, a stylesheet, list text, a table row,
        // complex-script bold and \bin.
        seeds.append({QStringLiteral("rtf"), QByteArray("{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset134 \\'cb\\'ce;}}{\\stylesheet{\\s1 Heading 1;}}"
                                                        "\\pard\\s1{\\listtext \\tab}Head\\par\\trowd\\pard\\intbl A\\cell\\row"
                                                        "{\\rtlch\\ab\\ltrch\\dbch\\ab \\u31895?}\\bin2 xy\\par}")});
        const QDir corpus(QStringLiteral(TEST_SOURCE_DIR "/corpus"));
        // Corpus files are added when their suffix is a reader type.
        for (const QFileInfo& file : corpus.entryInfoList(QDir::Files)) {
            if (readerTypes().contains(file.suffix()))
                seeds.append({file.suffix(), fileBytes(file.filePath())});
        }
        // A document type is read; one that declares entities or attribute
        // defaults is refused (the seeds after `readable`).
        auto odt = [](const QByteArray& doctype, const QByteArray& text) {
            // An ODT package whose content.xml has a doctype inserted after the declaration.
            return makeZip({{QStringLiteral("mimetype"), "application/vnd.oasis.opendocument.text"},
                            {QStringLiteral("content.xml"), fodt(QByteArray(), text).replace("?>\n", "?>\n" + doctype)}});
        };
        // A doctype with no internal subset is read.
        seeds.append({QStringLiteral("odt"), odt("<!DOCTYPE office:document>", "<text:p>x <text:span>&amp;</text:span></text:p>")});
        seeds.append({QStringLiteral("odt"), odt(QByteArray(), "<text:tracked-changes><text:changed-region text:id=\"c\"><text:deletion>"
                                                               "<text:p>gone</text:p></text:deletion></text:changed-region></text:tracked-changes>"
                                                               "<text:p>x<text:change text:change-id=\"c\"/></text:p>")});
        // Unmarked UTF-16LE and UTF-32BE flat files must read.
        for (const char* codec : {"UTF-16LE", "UTF-32BE"})
            seeds.append({QStringLiteral("fodt"), unmarked(codec, fodt(QByteArray(), "<text:p text:style-name=\"P\">x</text:p>"))});
        // Seeds from here on are expected to be refused.
        const int readable = seeds.size();
        // Refused for a start tag with too many attributes.
        seeds.append({QStringLiteral("fodt"), fodt(QByteArray(), "<text:p" + attributes("text:a", 300) + ">x</text:p>")});
        seeds.append({QStringLiteral("docx"), docx("<w:p" + attributes("xmlns:n", 300) + "/>")});
        // An entity declared in an unmarked UTF-16BE file.
        seeds.append({QStringLiteral("fodt"), unmarked("UTF-16BE", fodt(QByteArray(), "<text:p>&e;</text:p>").replace("?>\n", "?>\n<!DOCTYPE d [<!ENTITY e \"e\">]>"))});
        // A doctype with entities and an attribute list, used by the ODT and DOCX seeds below.
        const QByteArray doctype = "<!DOCTYPE d [<!ENTITY e \"&#x4E2D;\"><!ENTITY f \"&e;&e;\"><!ATTLIST w:t xml:space CDATA \"preserve\">]>";
        seeds.append({QStringLiteral("odt"), odt(doctype, "<text:p>&f;</text:p>")});
        // mid(21) drops the 21-byte `<?xml version="1.0"?>` of the member, so the doctype sits
        // right after a fresh declaration.
        seeds.append({QStringLiteral("docx"), makeZip({{QStringLiteral("word/document.xml"),
                                                        "<?xml version=\"1.0\"?>" + doctype + zipMember(docx("<w:p><w:r><w:t>&f;</w:t></w:r></w:p>"),
                                                                                                         QStringLiteral("word/document.xml")).mid(21)}})});

        const QString target = qEnvironmentVariable("PENLARK_FUZZ_SEEDS");
        int number = 0;
        for (int index = 0; index < seeds.size(); ++index) {
            const auto& seed = seeds.at(index);
            // ODT, flat ODT and DOCX go through readXmlAs so unmarked encodings reach the XML
            // reader; RTF goes through the normal choice.
            const bool xml = seed.first == QLatin1String("docx") || seed.first.endsWith(QLatin1String("odt"));
            const ReadResult result = xml ? readXmlAs(seed.second, seed.first) : readBytes(seed.second, seed.first);
            if (index < readable) {
                QVERIFY2(result.error.isEmpty(), qPrintable(seed.first + QStringLiteral(": ") + result.error));
                QVERIFY(!result.document->isEmpty());
            } else {
                // A refused seed must name an entity declaration or report too many attributes.
                // The seed that declares both an entity and an attribute list names the entity.
                QVERIFY2(result.error.contains(QLatin1String("<!ENTITY")) || result.error == QString::fromUtf8(TooManyAttributes),
                         qPrintable(result.error));
            }
            // Without PENLARK_FUZZ_SEEDS, the seeds are only checked.
            if (target.isEmpty())
                continue;
            // Flat ODT goes to the ODT target; packages also to the ZIP one.
            QStringList folders = {seed.first == QLatin1String("fodt") ? QStringLiteral("odt") : seed.first};
            // Packages are also seeds for the ZIP target.
            if (seed.first == QLatin1String("docx") || seed.first == QLatin1String("odt"))
                folders.append(QStringLiteral("zip"));
            for (const QString& folder : folders) {
                QVERIFY(QDir().mkpath(target + QLatin1Char('/') + folder));
                // N counts seeds across all targets, so the names do not collide.
                QFile file(QStringLiteral("%1/%2/seed-%3.%4").arg(target, folder).arg(number).arg(seed.first));
                QVERIFY(file.open(QIODevice::WriteOnly));
                QCOMPARE(file.write(seed.second), qint64(seed.second.size()));
            }
            // The DOCX target also takes its two members as plain text.
            if (seed.first == QLatin1String("docx")) {
                // The styles part, a "\n--\n" line and the document part, the form fuzzCrashInputs
                // splits again.
                const QByteArray members = zipMember(seed.second, QStringLiteral("word/styles.xml")) + "\n--\n"
                    + zipMember(seed.second, QStringLiteral("word/document.xml"));
                QFile file(QStringLiteral("%1/docx/seed-%2.xml").arg(target).arg(number));
                QVERIFY(file.open(QIODevice::WriteOnly));
                QCOMPARE(file.write(members), qint64(members.size()));
            }
            ++number;
        }
    }

    // Inputs that once crashed or hung a reader, found by the fuzz targets
    // (tests/fileformats/crashes/<target>/): each is read to an end, twice
    // with the same result, within the limits.
    void fuzzCrashInputs_data()
    {
        // Every file under crashes except the .md notes becomes a row named folder/file.
        QTest::addColumn<QString>("path");
        QDirIterator it(QStringLiteral(TEST_SOURCE_DIR "/crashes"), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (!path.endsWith(QLatin1String(".md")))
                QTest::newRow(qPrintable(QFileInfo(path).dir().dirName() + QLatin1Char('/') + QFileInfo(path).fileName())) << path;
        }
    }

    void fuzzCrashInputs()
    {
        QFETCH(QString, path);
        const QByteArray bytes = fileBytes(path);
        // The folder name gives the target.
        const QString target = QFileInfo(path).dir().dirName();
        // Ranking inputs are read by RankingXml, not by the document readers.
        if (target == QLatin1String("ranking")) {
            const QString text = QString::fromUtf8(bytes);
            // Converting the same text twice must give the same XML.
            QCOMPARE(RankingXml::roomDataToXml(RankingXml::roomXmlToRoomData(text)),
                     RankingXml::roomDataToXml(RankingXml::roomXmlToRoomData(text)));
            // The bot list stays within MaxPlanWriters.
            QVERIFY(RankingXml::botXmlToBotData(text).BotList.size() <= RankingXml::MaxPlanWriters);
            // This call only has to return.
            RankingXml::botXmlToBotUser(bytes, 100);
            return;
        }
        // The ZIP target's inputs are read as DOCX.
        const QString type = target == QLatin1String("zip") ? QStringLiteral("docx") : target;
        // As the DOCX target does, members given as text are packed first.
        QByteArray input = bytes;
        // DOCX inputs given as text are split at "\n--\n", 4 bytes, into styles and document
        // members and packed. Without the separator, the whole input is the document.
        if (type == QLatin1String("docx") && !bytes.startsWith("PK")) {
            const int split = bytes.indexOf("\n--\n");
            QList<QPair<QString, QByteArray>> members;
            if (split >= 0)
                members.append({QStringLiteral("word/styles.xml"), bytes.left(split)});
            members.append({QStringLiteral("word/document.xml"), split >= 0 ? bytes.mid(split + 4) : bytes});
            input = makeZip(members);
        }
        // Two reads of the same input must give the same error and text, so nothing depends on
        // leftover state.
        const ReadResult first = readBytes(input, type);
        const ReadResult second = readBytes(input, type);
        QCOMPARE(second.error, first.error);
        QCOMPARE(second.document->toPlainText(), first.document->toPlainText());
        // At most the character limit plus one separator per allowed paragraph plus the final one.
        QVERIFY(first.document->characterCount() <= ReadLimits().maxCharacters + ReadLimits().maxParagraphs + 1);
    }

    // ---- gzip --------------------------------------------------------------

    void gzipHelpers()
    {
        const QString fileName = path(QStringLiteral("data.txt"));
        // 8000 bytes of repeated text, which compresses well.
        const QByteArray content = QByteArray("chapter ").repeated(1000);
        {
            QFile file(fileName);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        // gunzip of a file that is not compressed returns it as it is.
        QCOMPARE(gunzip(fileName), content);
        // gzip compresses the file in place.
        QVERIFY(gzip(fileName));
        const QByteArray packed = fileBytes(fileName);
        // The file now starts with the gzip magic bytes 1F 8B and is smaller than the text.
        QVERIFY(packed.startsWith("\x1F\x8B"));
        QVERIFY(packed.size() < content.size());
        QCOMPARE(gunzip(fileName), content);
        // With 100 as the second argument, smaller than the 8000 bytes, gunzip returns nothing.
        QCOMPARE(gunzip(fileName, 100), QByteArray());
        // gzip of a missing file fails and creates no file.
        QVERIFY(!gzip(path(QStringLiteral("absent.txt"))));
        QVERIFY(!QFile::exists(path(QStringLiteral("absent.txt"))));
        QCOMPARE(gunzip(path(QStringLiteral("absent.txt"))), QByteArray());
    }
};

PENLARK_TEST_MAIN(TestFileFormats)
#include "tst_fileformats.moc"
