/*
 * Reads a Word package into the text cursor's document: word/styles.xml and word/document.xml are
 * read out of the zip through one stream reader, each member dispatched by its root element. The
 * styles fill m_styles with named formats and fold the document defaults and the default styles
 * into m_current, the format every paragraph starts from. The body is walked down through tables,
 * cells and containers to paragraphs, runs and text. Paragraph and run properties change m_current
 * after pushing it on m_styleStack, and the element's end pops it back, so a property holds only
 * inside its element.
 */
#include "docxreader.h"

#include "zippackage.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

// Elements of "w:body" (and of table cells) that hold paragraphs.
bool holdsParagraphs(const QStringRef& name)
{
    return name == QLatin1String("w:tbl") || name == QLatin1String("w:tr") || name == QLatin1String("w:tc")
        || name == QLatin1String("w:sdt") || name == QLatin1String("w:sdtContent")
        || name == QLatin1String("w:customXml") || name == QLatin1String("w:ins");
}

// Elements of a paragraph that hold runs.
bool holdsRuns(const QStringRef& name)
{
    return name == QLatin1String("w:hyperlink") || name == QLatin1String("w:smartTag")
        || name == QLatin1String("w:ins") || name == QLatin1String("w:fldSimple") || name == QLatin1String("w:sdt")
        || name == QLatin1String("w:sdtContent") || name == QLatin1String("w:customXml")
        || name == QLatin1String("w:moveTo") || name == QLatin1String("w:dir") || name == QLatin1String("w:bdo");
}

}

DocxReader::DocxReader()
{
    m_xml.setMeter(&m_meter);
}

bool DocxReader::canRead(QIODevice* device)
{
    return ZipPackage::canRead(device);
}

int DocxReader::type() const
{
    return 4;
}

void DocxReader::readData(QIODevice* device)
{
    ReadSession session(this);
    // Only the first paragraph of a read may reuse the cursor's block: startBlock merges its
    // format there instead of inserting a block, so the text does not begin with an empty one.
    m_inBlock = m_cursor.document() && m_cursor.document()->blockCount() > 0;
    // Defaults and styles merge onto the format the cursor's block already has.
    m_current.blockFormat = m_cursor.blockFormat();

    // The body's paragraphs look their styles up in m_styles, so styles.xml is named before
    // document.xml.
    m_error = ZipPackage::readMembers(device, {QStringLiteral("word/styles.xml"), QStringLiteral("word/document.xml")},
                                      QCoreApplication::translate("DocxReader", "Unable to open archive."),
                                      [this](QIODevice* member) {
                                          // The callback returns the member's parse error, empty
                                          // when it read; the reader lets go of the member before
                                          // returning.
                                          m_xml.setDevice(member, true);
                                          readContent();
                                          const QString error = m_xml.hasError() ? m_xml.errorString() : QString();
                                          m_xml.setDevice(nullptr);
                                          return error;
                                      });
    // Events are let run once both members are read.
    QCoreApplication::processEvents();
}

QString DocxReader::value() const
{
    return m_xml.attributes().value(QLatin1String("w:val")).toString();
}

bool DocxReader::readBool() const
{
    const QString v = value();
    // An element without w:val, such as <w:b/>, means on; only "false", "0" and "off" mean off.
    return !(v == QLatin1String("false") || v == QLatin1String("0") || v == QLatin1String("off"));
}

void DocxReader::readContent()
{
    if (!m_xml.readNextStartElement())
        return;
    // Any other root element is left unread.
    if (m_xml.qualifiedName() == QLatin1String("w:styles"))
        readStyles();
    else if (m_xml.qualifiedName() == QLatin1String("w:document"))
        readDocument();
}

void DocxReader::readStyles()
{
    bool first = true;
    while (m_xml.readNextStartElement()) {
        const QStringRef name = m_xml.qualifiedName();
        // Document defaults count only as the first child of w:styles; found later, they are
        // skipped.
        if (first && name == QLatin1String("w:docDefaults")) {
            while (m_xml.readNextStartElement()) {
                const bool run = m_xml.qualifiedName() == QLatin1String("w:rPrDefault");
                const bool par = m_xml.qualifiedName() == QLatin1String("w:pPrDefault");
                if (!run && !par) {
                    m_xml.skipCurrentElement();
                    continue;
                }
                while (m_xml.readNextStartElement()) {
                    if (run && m_xml.qualifiedName() == QLatin1String("w:rPr"))
                        readRunProperties(m_current, true);
                    else if (par && m_xml.qualifiedName() == QLatin1String("w:pPr"))
                        readParagraphProperties(m_current, true);
                    else
                        m_xml.skipCurrentElement();
                }
            }
        } else if (name == QLatin1String("w:style")) {
            readStyle();
        } else {
            m_xml.skipCurrentElement();
        }
        first = false;
    }

    // Once all styles are defined, the default paragraph and character styles are merged into
    // m_current, on top of the document defaults read above; a default that names no defined style
    // is ignored.
    const auto paragraph = m_defaultStyles.constFind(ParagraphStyle);
    if (paragraph != m_defaultStyles.constEnd() && m_styles.contains(*paragraph))
        m_current.blockFormat.merge(m_styles.resolved(*paragraph).blockFormat);
    const auto character = m_defaultStyles.constFind(CharacterStyle);
    if (character != m_defaultStyles.constEnd() && m_styles.contains(*character))
        m_current.charFormat.merge(m_styles.resolved(*character).charFormat);
}

void DocxReader::readStyle()
{
    // Copied first, as reading the children moves the reader past the element's attributes.
    const QXmlStreamAttributes attributes = m_xml.attributes();
    const QStringRef kind = attributes.value(QLatin1String("w:type"));
    Style style;
    QString basedOn;
    if (kind == QLatin1String("paragraph")) {
        style.type = ParagraphStyle;
    } else if (kind == QLatin1String("character")) {
        style.type = CharacterStyle;
    } else {
        m_xml.skipCurrentElement();
        return;
    }
    const QString id = attributes.value(QLatin1String("w:styleId")).toString();
    // A later default style of the same kind replaces an earlier one.
    if (attributes.hasAttribute(QLatin1String("w:default"))) {
        const QStringRef v = attributes.value(QLatin1String("w:default"));
        if (!(v == QLatin1String("false") || v == QLatin1String("0") || v == QLatin1String("off")))
            m_defaultStyles.insert(style.type, id);
    }

    while (m_xml.readNextStartElement()) {
        const QStringRef name = m_xml.qualifiedName();
        if (name == QLatin1String("w:name")) {
            // A name that reads as a heading gives the style that heading level.
            const int level = FormatHeading::levelFromStyleName(value());
            if (level > 0)
                FormatHeading::setLevel(style.blockFormat, level);
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("w:basedOn")) {
            basedOn = value();
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("w:pPr")) {
            readParagraphProperties(style, false);
        } else if (name == QLatin1String("w:rPr")) {
            readRunProperties(style, false);
        } else {
            m_xml.skipCurrentElement();
        }
    }
    // Bases are found when a style is used, so the order of definition
    // does not matter.
    m_styles.define(id, {style.blockFormat, style.charFormat}, basedOn);
    // Kept so applyStyle can give a target the type of the style it applies; an unknown id gives
    // ParagraphStyle.
    m_styleTypes.insert(id, style.type);
}

void DocxReader::applyStyle(Style& target, const QString& id)
{
    const StyleChain::Formats named = m_styles.resolved(id);
    inherit(target.blockFormat, target.charFormat, named.blockFormat, named.charFormat);
    target.type = m_styleTypes.value(id, ParagraphStyle);
}

void DocxReader::readDocument()
{
    // The whole body goes in as one edit block.
    m_cursor.beginEditBlock();
    while (m_xml.readNextStartElement()) {
        if (m_xml.qualifiedName() == QLatin1String("w:body")) {
            m_xml.countMarkup();
            readBlocks();
        }
        else
            m_xml.skipCurrentElement();
    }
    m_cursor.endEditBlock();
}

// Paragraphs of the body, and of tables, rows, cells and content controls
// at any depth (the depth is bounded by the reader).
void DocxReader::readBlocks()
{
    // Cells and tables are bracketed by their enter and leave calls around the recursion; other
    // containers only recurse, and unknown elements are skipped whole.
    while (m_xml.readNextStartElement()) {
        const QStringRef name = m_xml.qualifiedName();
        if (name == QLatin1String("w:p"))
            readParagraph();
        else if (name == QLatin1String("w:tc")) {
            enterCell();
            readBlocks();
            leaveCell();
        } else if (name == QLatin1String("w:tbl")) {
            enterTable();
            readBlocks();
            leaveTable();
        } else if (holdsParagraphs(name))
            readBlocks();
        else
            m_xml.skipCurrentElement();
    }
}

bool DocxReader::startBlock()
{
    // Once per paragraph: later calls return true and change nothing.
    if (m_blockStarted)
        return true;
    m_blockStarted = true;
    if (m_inBlock) {
        // Merged, not set, so the block keeps what the cursor's block had wherever the paragraph
        // says nothing.
        m_cursor.mergeBlockFormat(m_current.blockFormat);
        m_cursor.mergeBlockCharFormat(m_current.charFormat);
        return true;
    }
    // Otherwise a new block with the paragraph's formats; the result is insertBlock's.
    return insertBlock(m_current.blockFormat, m_current.charFormat);
}

void DocxReader::readParagraph()
{
    bool pushed = false;
    // Per-paragraph state starts over: no block yet, no text, no break waiting.
    m_blockStarted = false;
    m_paragraphHasText = false;
    m_pendingBreak = false;
    if (m_xml.readNextStartElement()) {
        if (m_xml.qualifiedName() == QLatin1String("w:pPr")) {
            // Saved so the paragraph's properties hold only for it; restored once the paragraph
            // ends.
            m_styleStack.append(m_current);
            pushed = true;
            readParagraphProperties(m_current, true);
            // The block is started after the properties so it takes the paragraph's format.
            startBlock();
            readParagraphContent();
        } else {
            // Without w:pPr the block takes the inherited format as it stands.
            startBlock();
            // The first child is read as content, then the rest.
            const QStringRef name = m_xml.qualifiedName();
            if (name == QLatin1String("w:r")) {
                readRun();
            } else if (holdsRuns(name)) {
                readParagraphContent();
            } else {
                m_xml.skipCurrentElement();
            }
            readParagraphContent();
        }
    }
    // An empty paragraph, or one whose children were all skipped, still gets its block here.
    startBlock();

    // Only the first paragraph can reuse the cursor's block.
    m_inBlock = false;
    if (pushed)
        m_current = m_styleStack.takeLast();
    // Events run after every paragraph, keeping the event loop turning through a long body.
    QCoreApplication::processEvents();
}

// Runs of a paragraph, also inside hyperlinks, fields, content controls
// and tracked insertions; up to the end of the enclosing element.
void DocxReader::readParagraphContent()
{
    // Stops at the end of the element being read, the paragraph or a run container.
    while (m_xml.readNextStartElement()) {
        const QStringRef name = m_xml.qualifiedName();
        if (name == QLatin1String("w:r"))
            readRun();
        else if (holdsRuns(name))
            readParagraphContent();
        else
            m_xml.skipCurrentElement();
    }
}

bool DocxReader::insertRunText(const QString& text)
{
    // A page or column break between texts of one paragraph becomes a single line separator before
    // the later text; with no text after it, nothing is added.
    if (m_pendingBreak) {
        m_pendingBreak = false;
        if (!insertText(QString(QChar(0x2028)), m_current.charFormat))
            return false;
    }
    m_paragraphHasText = true;
    return insertText(text, m_current.charFormat);
}

void DocxReader::readRun()
{
    bool pushed = false;
    bool first = true;
    // Characters that elements stand for (tabs, symbols, hyphens, line
    // breaks) go in together, a few thousand at a time: one insertion per
    // element made a run of millions of them take many seconds.
    QString pending;
    // flush keeps the order of the text: pending characters go in before a w:t's text, before a
    // page or column break and at the run's end.
    const auto flush = [&] {
        if (!pending.isEmpty())
            insertRunText(pending);
        pending.clear();
    };
    const auto add = [&](const QString& text) {
        // Example: a run of 10000 tabs goes in as three insertions of 4096, 4096 and the 1808 left
        // at the end.
        pending += text;
        if (pending.size() >= 4096)
            flush();
    };
    while (m_xml.readNextStartElement()) {
        const QStringRef name = m_xml.qualifiedName();
        // Run properties count only as the first child; a later w:rPr is skipped.
        if (first && name == QLatin1String("w:rPr")) {
            first = false;
            flush();
            m_styleStack.append(m_current);
            pushed = true;
            readRunProperties(m_current, true);
            continue;
        }
        first = false;
        if (name == QLatin1String("w:t")) {
            flush();
            readText();
        } else if (name == QLatin1String("w:tab") || name == QLatin1String("w:ptab")) {
            // An absolute tab is a tab of the text; where it aligns is the layout's.
            add(QString(QChar(0x0009)));
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("w:sym")) {
            const QString symbol = symbolText(m_xml.attributes().value(QLatin1String("w:char")).trimmed());
            add(symbol);
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("w:noBreakHyphen")) {
            // Hyphens Word keeps as elements are characters of the text.
            add(QString(QChar(0x2011)));
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("w:softHyphen")) {
            add(QString(QChar(0x00AD)));
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("w:br") || name == QLatin1String("w:cr")) {
            // A page or column break adds no character: the paragraph does
            // not end in a line break, and text after it starts a new line.
            const QStringRef type = m_xml.attributes().value(QLatin1String("w:type"));
            if (type == QLatin1String("page") || type == QLatin1String("column")) {
                // Flushed first, so characters gathered before the break count as the paragraph's
                // text.
                flush();
                // Example: a break as the paragraph's first child sets nothing; one after "abc"
                // makes the next text start on a new line.
                m_pendingBreak = m_paragraphHasText;
            } else {
                add(QString(QChar(0x2028)));
            }
            m_xml.skipCurrentElement();
        } else {
            m_xml.skipCurrentElement();
        }
    }
    flush();
    if (pushed)
        m_current = m_styleStack.takeLast();
}

// A symbol is the character its code names (hexadecimal digits only); a
// symbol font's private-use code (F0B7 for Symbol's bullet) is kept as it
// is, as the font draws it. Control codes other than the tab and a line end
// (a line break) are left out, as LibreOffice reads them, and so is U+2028:
// LibreOffice keeps it as a character, where here it would break the line.
QString DocxReader::symbolText(const QStringRef& code)
{
    static const QRegularExpression hexadecimal(QStringLiteral("^[0-9A-Fa-f]{1,8}$"));
    // Examples: "0041" gives "A"; "0007" and "110000" give nothing; a code with a sign or more
    // than eight digits gives nothing.
    if (!hexadecimal.match(code).hasMatch())
        return QString();
    // At most eight hexadecimal digits, so the value fits a uint.
    const uint value = code.toUInt(nullptr, 16);
    const bool control = value < 0x20 && value != 0x09 && value != 0x0A && value != 0x0D;
    if (value > 0x10FFFF || QChar::isSurrogate(value) || value == 0x2028 || control)
        return QString();
    return QString::fromUcs4(&value, 1);
}

void DocxReader::readText()
{
    // Without xml:space="preserve", chunks of characters that are only white space are dropped.
    const bool preserve = m_xml.attributes().value(QLatin1String("xml:space")) == QLatin1String("preserve");
    QString text;
    int depth = 1;
    // Depth counts from the w:t itself; text of nested elements is ignored, and the loop ends at
    // w:t's own end.
    while (depth > 0 && !m_xml.atEnd()) {
        const QXmlStreamReader::TokenType token = m_xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        } else if (token == QXmlStreamReader::Characters && depth == 1) {
            if (preserve || !m_xml.isWhitespace())
                text += m_xml.text();
        }
    }
    // A line end in the text is white space, as word processors read it,
    // never the end of the paragraph.
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    if (!text.isEmpty())
        insertRunText(text);
}

void DocxReader::readParagraphProperties(Style& style, bool allowStyles)
{
    bool rightToLeftText = false;
    int left = 0;
    int right = 0;
    bool startSet = false;
    while (m_xml.readNextStartElement()) {
        const QStringRef name = m_xml.qualifiedName();
        const QString v = value();
        if (name == QLatin1String("w:jc")) {
            // A textDirection of rl read before w:jc makes left and right absolute, so they do not
            // mirror in right-to-left text.
            if (v == QLatin1String("left"))
                style.blockFormat.setAlignment(rightToLeftText ? Qt::AlignLeft | Qt::AlignAbsolute : Qt::AlignLeft);
            else if (v == QLatin1String("right"))
                style.blockFormat.setAlignment(rightToLeftText ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignRight);
            else if (v == QLatin1String("center"))
                style.blockFormat.setAlignment(Qt::AlignCenter);
            else if (v == QLatin1String("both"))
                style.blockFormat.setAlignment(Qt::AlignJustify);
            else if (v == QLatin1String("start"))
                style.blockFormat.setAlignment(Qt::AlignLeft);
            else if (v == QLatin1String("end"))
                style.blockFormat.setAlignment(Qt::AlignRight);
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("w:ind")) {
            const QXmlStreamAttributes attributes = m_xml.attributes();
            auto level = [&](const char* attribute) {
                // Each 720 units of the attribute count as one indent level, rounded:
                // w:left="1440" gives 2, "1080" gives 2, "300" gives 0.
                return qRound(attributes.value(QLatin1String(attribute)).toInt() / 720.0);
            };
            left = level("w:left");
            right = level("w:right");
            const int start = level("w:start");
            // A nonzero w:start wins over left and right; zero counts as not given.
            if (start != 0) {
                style.blockFormat.setIndent(start);
                startSet = true;
            }
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("w:bidi")) {
            // <w:bidi/> alone sets right to left; a false value leaves the direction as it was.
            if (readBool())
                style.blockFormat.setLayoutDirection(Qt::RightToLeft);
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("w:textDirection")) {
            if (v == QLatin1String("rl")) {
                style.blockFormat.setLayoutDirection(Qt::RightToLeft);
                rightToLeftText = true;
            } else if (v == QLatin1String("lr")) {
                style.blockFormat.setLayoutDirection(Qt::LeftToRight);
            }
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("w:outlineLvl")) {
            const int n = v.toInt();
            // Levels 0 to 8 give headings 1 to 6, clamped: 0 gives 1, 7 gives 6; 9 leaves the
            // level as it was.
            if (n != 9)
                FormatHeading::setLevel(style.blockFormat, qBound(1, n + 1, 6));
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("w:pStyle") && allowStyles) {
            // Only where styles are allowed: the named style's formats are applied at this point,
            // and properties read after it still change them.
            applyStyle(style, v);
            m_xml.skipCurrentElement();
        } else if (name == QLatin1String("w:rPr")) {
            // Run properties of the paragraph mark go into the paragraph's character format.
            readRunProperties(style, true);
        } else {
            m_xml.skipCurrentElement();
        }
    }
    if (!startSet) {
        // Example: with left 2 and right 1, a right-to-left paragraph gets indent 1, any other
        // gets 2.
        const int indent = style.blockFormat.layoutDirection() == Qt::RightToLeft ? right : left;
        if (indent != 0)
            style.blockFormat.setIndent(qMax(0, indent));
    }
    // A heading takes normal weight, whatever bold was read before.
    if (FormatHeading::level(style.blockFormat) != 0)
        style.charFormat.setFontWeight(QFont::Normal);
}

void DocxReader::readRunProperties(Style& style, bool allowStyles)
{
    while (m_xml.readNextStartElement()) {
        const QStringRef name = m_xml.qualifiedName();
        const QString v = value();
        // w:b and w:bCs set the same weight, so the later one in the element wins.
        if (name == QLatin1String("w:b") || name == QLatin1String("w:bCs")) {
            style.charFormat.setFontWeight(readBool() ? QFont::Bold : QFont::Normal);
        } else if (name == QLatin1String("w:i") || name == QLatin1String("w:iCs")) {
            style.charFormat.setFontItalic(readBool());
        } else if (name == QLatin1String("w:u")) {
            static const QStringList single = {
                QStringLiteral("single"), QStringLiteral("words"), QStringLiteral("double"),
                QStringLiteral("thick"), QStringLiteral("dotted"), QStringLiteral("dottedHeavy"),
                QStringLiteral("dash"), QStringLiteral("dashedHeavy"), QStringLiteral("dashLong"),
                QStringLiteral("dashLongHeavy"), QStringLiteral("dotDash"), QStringLiteral("dashDotHeavy"),
                QStringLiteral("dotDotDash"), QStringLiteral("dashDotDotHeavy"), QStringLiteral("wave"),
                QStringLiteral("wavyHeavy"), QStringLiteral("wavyDouble")};
            // Other values, and unknown kinds, leave the underline as it was.
            if (v == QLatin1String("none"))
                style.charFormat.setFontUnderline(false);
            else if (single.contains(v))
                style.charFormat.setFontUnderline(true);
        } else if (name == QLatin1String("w:strike")) {
            style.charFormat.setFontStrikeOut(readBool());
        } else if (name == QLatin1String("w:vertAlign")) {
            if (v == QLatin1String("superscript"))
                style.charFormat.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
            else if (v == QLatin1String("subscript"))
                style.charFormat.setVerticalAlignment(QTextCharFormat::AlignSubScript);
            else if (v == QLatin1String("baseline"))
                style.charFormat.setVerticalAlignment(QTextCharFormat::AlignNormal);
        } else if (name == QLatin1String("w:rStyle") && allowStyles) {
            applyStyle(style, v);
        }
        // Every property is read from its attributes only, so each element is skipped whole.
        m_xml.skipCurrentElement();
    }
}
