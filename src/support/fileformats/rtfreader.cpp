/*
 * Reads RTF into the QTextDocument behind m_cursor by sending each control word through a table of
 * member-function pointers that the group state selects. readData checks the header, then loops
 * over tokens: a group start pushes a copy of m_state, a group end pops it and restores the
 * character format and font, text is decoded with the active codec and passed to the table's text
 * handler, and control words call their handler with the token's number or the table's default.
 * Paragraphs open lazily before the first token that needs one, and text gathers in m_pendingText
 * until its format changes or its block ends. Tokens, paragraphs, characters, tables and cells are
 * counted in m_meter, whose first failure ends the read and becomes the error.
 */
#include "rtfreader.h"

#include "codepage.h"

#include <QCoreApplication>
#include <QIODevice>
#include <QTextBlock>
#include <QTextCodec>
#include <QTextDocument>

#include <utility>

namespace {

using Table = RtfReader::FunctionTable;

// opensBlock false lets a word run without a paragraph being opened before it, as for row starts
// and breaks.
void add(Table& table, const char* word, void (RtfReader::*handler)(int), int value = 0, bool opensBlock = true)
{
    Table::Function function;
    function.handler = handler;
    function.value = value;
    function.opensBlock = opensBlock;
    table.words.insert(QByteArray(word), function);
}

// Shared by the document and style sheet tables, so a style entry records the same paragraph and
// character properties a paragraph would.
void addParagraphAndCharacterWords(Table& t)
{
    // Values are Qt::Alignment flags: 4 centre, 8 justify, and 17 and 18 left and right combined
    // with Qt::AlignAbsolute so they do not follow the layout direction.
    add(t, "qc", &RtfReader::setBlockAlignment, 4);
    add(t, "qj", &RtfReader::setBlockAlignment, 8);
    add(t, "ql", &RtfReader::setBlockAlignment, 17);
    add(t, "qr", &RtfReader::setBlockAlignment, 18);
    add(t, "li", &RtfReader::setBlockIndent);
    add(t, "ltrpar", &RtfReader::setBlockDirection, 0);
    add(t, "rtlpar", &RtfReader::setBlockDirection, 1);
    // Toggle words default to 1, so a bare \b turns bold on and \b0 turns it off.
    add(t, "b", &RtfReader::setTextBold, 1);
    add(t, "i", &RtfReader::setTextItalic, 1);
    add(t, "ab", &RtfReader::setAssociatedBold, 1);
    add(t, "ai", &RtfReader::setAssociatedItalic, 1);
    add(t, "rtlch", &RtfReader::setRightToLeftChars, 1);
    add(t, "ltrch", &RtfReader::setRightToLeftChars, 0);
    // \loch and \hich both clear the double-byte mark, so \ab and \ai stop applying.
    add(t, "dbch", &RtfReader::setDoubleByteChars, 1);
    add(t, "loch", &RtfReader::setDoubleByteChars, 0);
    add(t, "hich", &RtfReader::setDoubleByteChars, 0);
    add(t, "strike", &RtfReader::setTextStrikeOut, 1);
    add(t, "striked", &RtfReader::setTextStrikeOut, 1);
    for (const char* word : {"ul", "uld", "uldash", "uldashd", "uldb", "ulth", "ulw", "ulwave", "ulhwave", "ululdbwave"})
        add(t, word, &RtfReader::setTextUnderline, 1);
    add(t, "ulnone", &RtfReader::setTextUnderline, 0);
    add(t, "sub", &RtfReader::setTextVerticalAlignment, 2);
    add(t, "super", &RtfReader::setTextVerticalAlignment, 1);
    add(t, "nosupersub", &RtfReader::setTextVerticalAlignment, 0);
    add(t, "outlinelevel", &RtfReader::setOutlineLevel);
}

Table makeFunctions()
{
    Table t;
    // Plain text goes to insertText; inside the style sheet it goes to setStyleName instead.
    t.text = &RtfReader::insertText;
    // Control symbols map to one character each; e.g. \{ yields a literal brace rather than a
    // group start.
    add(t, "\\", &RtfReader::insertSymbol, 92);
    add(t, "_", &RtfReader::insertSymbol, 0x2011);
    add(t, "{", &RtfReader::insertSymbol, 123);
    add(t, "|", &RtfReader::insertSymbol, 0x00B7);
    add(t, "}", &RtfReader::insertSymbol, 125);
    add(t, "~", &RtfReader::insertSymbol, 0x00A0);
    add(t, "-", &RtfReader::insertSymbol, 0x00AD);
    const struct {
        const char* word;
        int code;
    } symbols[] = {{"bullet", 0x2022}, {"emdash", 0x2014}, {"emspace", 0x2003}, {"endash", 0x2013},
                   {"enspace", 0x2002}, {"ldblquote", 0x201C}, {"lquote", 0x2018}, {"line", 0x2028},
                   {"ltrmark", 0x200E}, {"qmspace", 0x2004}, {"rdblquote", 0x201D}, {"rquote", 0x2019},
                   {"rtlmark", 0x200F}, {"tab", 0x0009}, {"zwj", 0x200D}, {"zwnj", 0x200C}};
    for (const auto& symbol : symbols)
        add(t, symbol.word, &RtfReader::insertSymbol, symbol.code);
    // \' takes its hex digits from the tokenizer and decodes them with the active code page.
    add(t, "'", &RtfReader::insertHexSymbol);
    add(t, "u", &RtfReader::insertUnicodeSymbol);
    add(t, "uc", &RtfReader::setSkipCharacters);
    add(t, "par", &RtfReader::endBlock);
    // A backslash before a newline or carriage return ends a paragraph like \par.
    add(t, "\n", &RtfReader::endBlock);
    add(t, "\r", &RtfReader::endBlock);
    // Section, page and column breaks end the paragraph they stand in.
    add(t, "sect", &RtfReader::breakSection, 0, false);
    add(t, "page", &RtfReader::breakPageOrColumn, 0, false);
    add(t, "column", &RtfReader::breakPageOrColumn, 0, false);
    add(t, "deleted", &RtfReader::setDeleted, 1);
    // Each table cell is a paragraph; the end of a row only closes the last.
    // Rows follow each other in one table until a paragraph ends after one.
    add(t, "trowd", &RtfReader::startRow, 0, false);
    add(t, "cell", &RtfReader::endCell);
    add(t, "nestcell", &RtfReader::endNestedCell);
    // \row ends its last cell with value 1, marking the row ended, so the next paragraph end
    // closes the table unless \trowd comes first.
    add(t, "row", &RtfReader::endCell, 1, false);
    add(t, "nestrow", &RtfReader::endNestedCell, 0, false);
    add(t, "pard", &RtfReader::resetBlockFormatting);
    add(t, "plain", &RtfReader::resetTextFormatting);
    addParagraphAndCharacterWords(t);
    add(t, "ansicpg", &RtfReader::setCodepage, 0);
    add(t, "ansi", &RtfReader::setCodepage, 1252);
    add(t, "mac", &RtfReader::setCodepage, 10000);
    add(t, "pc", &RtfReader::setCodepage, 850);
    add(t, "pca", &RtfReader::setCodepage, 850);
    // \deff and \f only select the font, whose recorded code page, if any, decodes the text that
    // follows.
    add(t, "deff", &RtfReader::setFont);
    add(t, "f", &RtfReader::setFont);
    add(t, "cpg", &RtfReader::setFontCodepage);
    add(t, "fcharset", &RtfReader::setFontCharset);
    add(t, "stylesheet", &RtfReader::startStyleSheet);
    add(t, "s", &RtfReader::setStyle);
    // Font names are skipped, but control words in the font table still run so \f, \fcharset and
    // \cpg record each font's codec.
    add(t, "fonttbl", &RtfReader::ignoreText);
    // Destinations whose text is not text of the document: tables, document
    // information, pictures, the number or bullet text of list paragraphs,
    // page headers and footers, and what stands in for a nested table's row
    // end for readers that do not know nested tables.
    for (const char* word : {"filetbl", "colortbl", "info", "pict", "*", "listtext", "pntext", "pntxta", "pntxtb", "nonesttables",
                             "listtable", "listoverridetable", "revtbl", "rsidtbl", "xmlnstbl", "themedata",
                             "colorschememapping", "latentstyles", "datastore", "generator", "header", "headerl",
                             "headerr", "headerf", "footer", "footerl", "footerr", "footerf"})
        add(t, word, &RtfReader::ignoreGroup);
    return t;
}

const Table& functions()
{
    // Built once on first use and shared by every reader.
    static const Table table = makeFunctions();
    return table;
}

const Table& headingFunctions()
{
    // Headings drop \b and \ab so bold words do not reach their text; setStyleEnd also resets a
    // heading style's weight.
    static const Table table = [] {
        Table t = functions();
        t.words.remove("b");
        t.words.remove("ab");
        return t;
    }();
    return table;
}

const Table& stylesheetFunctions()
{
    // In the style sheet only style ids, parents, names and formatting words act; any other word
    // finds no entry and does nothing.
    static const Table table = [] {
        Table t;
        t.text = &RtfReader::setStyleName;
        add(t, "s", &RtfReader::setStyleId);
        add(t, "sbasedon", &RtfReader::setStyleParent);
        addParagraphAndCharacterWords(t);
        return t;
    }();
    return table;
}

}

RtfReader::RtfReader()
{
    // Starts with the document table and a default code page that \ansicpg or a font may replace.
    m_state.table = &functions();
    setCodepage(1252);
}

RtfReader::~RtfReader() = default;

bool RtfReader::canRead(QIODevice* device)
{
    // peek leaves the device position unchanged, so readData still sees the header.
    return device && device->peek(5) == "{\\rtf";
}

int RtfReader::type() const
{
    return 2;
}

QTextCodec* RtfReader::codecForPage(int page)
{
    QByteArray name;
    // Some pages go by names other than CP plus their number; callers leave the codec as it is
    // when none is found.
    if (page == 932)
        name = "Shift-JIS";
    else if (page == 10000)
        name = "Apple Roman";
    else if (page == 65001)
        name = "UTF-8";
    else
        name = "CP" + QByteArray::number(page);
    return CodePage::codecForName(name);
}

void RtfReader::setActiveCodec(QTextCodec* codec)
{
    // A null codec keeps the current one, and the same codec keeps its existing decoder.
    if (!codec || (codec == m_codec && m_decoder))
        return;
    m_codec = codec;
    m_decoder.reset(codec->makeDecoder());
}

void RtfReader::readData(QIODevice* device)
{
    ReadSession session(this);
    // \pard later returns paragraphs to the format the cursor had when reading began.
    m_defaultBlockFormat = m_cursor.blockFormat();
    m_state.blockFormat = m_defaultBlockFormat;
    // One edit block around the whole read, closed on both return paths below.
    m_cursor.beginEditBlock();
    m_tokenizer.setDevice(device);

    const QString unsupported = QCoreApplication::translate("RtfReader", "Not a supported RTF file.");
    bool ok = device && device->isReadable();
    if (ok) {
        // The input must open with a group and \rtf1; that group's state is pushed, so its closing
        // brace empties m_states and ends the loop.
        m_tokenizer.readNext();
        ok = m_tokenizer.type() == RtfTokenizer::StartGroupToken;
    }
    if (ok) {
        pushState();
        m_tokenizer.readNext();
        ok = m_tokenizer.type() == RtfTokenizer::ControlWordToken && m_tokenizer.text() == "rtf"
            && m_tokenizer.hasValue() && m_tokenizer.value() == 1;
    }
    if (!ok) {
        m_error = unsupported;
        m_cursor.endEditBlock();
        return;
    }

    // Stops at the end of the outermost group, the end of the device, or the meter's first
    // failure.
    while (!m_states.isEmpty() && m_tokenizer.hasNext() && !m_meter.failed()) {
        m_tokenizer.readNext();
        const RtfTokenizer::TokenType token = m_tokenizer.type();
        if (m_tokenizer.hasError() || token == RtfTokenizer::NoToken)
            break;
        if (token == RtfTokenizer::EndGroupToken) {
            endGroup();
            continue;
        }
        // Text tokens are not elements; kept text is measured by addCharacters instead.
        if (token != RtfTokenizer::TextToken && !m_meter.addElement())
            break;
        const FunctionTable::Function* function = nullptr;
        // Words in an ignored group are not looked up, so none of their handlers runs.
        if (token == RtfTokenizer::ControlWordToken && !m_state.ignoreControlWords) {
            const auto found = m_state.table->words.constFind(m_tokenizer.text());
            if (found != m_state.table->words.constEnd())
                function = &*found;
        }
        // Outside a paragraph every token opens one unless its word is marked not to; e.g. after
        // \par the next text or group opens it, while \row or \page do not.
        if (!m_inBlock && (!function || function->opensBlock) && !openBlock())
            break;
        if (token == RtfTokenizer::StartGroupToken) {
            pushState();
        } else if (token == RtfTokenizer::TextToken) {
            if (!m_state.ignoreText)
                handleText(m_tokenizer.text());
        } else if (function) {
            (this->*(function->handler))(m_tokenizer.hasValue() ? m_tokenizer.value() : function->value);
        }
    }
    // Pending text is written, then any nested and outer table still open is closed in the meter
    // so their empty cells are settled.
    flushText();
    leaveNestedTable();
    if (std::exchange(m_inTable, false))
        m_meter.leaveTable();
    m_cursor.endEditBlock();
    if (m_meter.failed())
        m_error = m_meter.errorString();
    else if (m_tokenizer.hasError())
        m_error = m_tokenizer.errorString();
}

bool RtfReader::openBlock()
{
    flushText();
    // The block being left is empty when its length is at most 1, its separator alone; the new
    // block takes the group's paragraph format.
    if (!m_meter.addParagraph(m_cursor.block().length() <= 1))
        return false;
    m_cursor.insertBlock(m_state.blockFormat);
    m_inBlock = true;
    return true;
}

void RtfReader::flushText()
{
    if (m_pendingText.isEmpty())
        return;
    // The buffered run is written in one insert with the format it was gathered under.
    m_cursor.insertText(inlineText(m_pendingText), m_pendingFormat);
    m_pendingText.clear();
}

void RtfReader::handleText(const QByteArray& bytes)
{
    // Without a decoder the bytes are read as Latin-1.
    const QString text = m_decoder ? m_decoder->toUnicode(bytes) : QString::fromLatin1(bytes);
    if (m_state.table->text)
        (this->*(m_state.table->text))(text);
}

void RtfReader::pushState()
{
    // Groups nest no deeper than the limit: a file of nothing but opening
    // braces stops with a message instead of exhausting memory.
    if (!m_meter.enter())
        return;
    // The state is copied whole, so everything set inside a group is undone when it ends.
    m_states.append(m_state);
}

void RtfReader::endGroup()
{
    // A brace closing in the style sheet runs the pending end step; e.g. in {\stylesheet{\s1
    // Heading 1;}} the inner brace ends style 1 and the outer one ends the sheet.
    if (m_state.table == &stylesheetFunctions() && m_styleSheetEnd)
        (this->*m_styleSheetEnd)();
    popState();
}

void RtfReader::popState()
{
    if (m_states.isEmpty())
        return;
    m_meter.leave();
    m_state = m_states.takeLast();
    // Restoring the font through setFont also restores its codec.
    m_cursor.setCharFormat(m_state.charFormat);
    setFont(m_state.activeFont);
}

void RtfReader::mergeBlock(const QTextBlockFormat& format)
{
    // Formatting goes both to the group state, for later paragraphs and groups, and to the current
    // block or cursor.
    m_state.blockFormat.merge(format);
    m_cursor.mergeBlockFormat(format);
}

void RtfReader::mergeChar(const QTextCharFormat& format)
{
    m_state.charFormat.merge(format);
    m_cursor.mergeCharFormat(format);
}

// Every character of the document comes through here; nothing is taken
// from a destination whose text is ignored (font, colour and style tables,
// list numbers, pictures), also not symbols, hexadecimal or \u characters,
// nor from text a tracked change deleted.
void RtfReader::insertText(const QString& text)
{
    // Characters are counted only for text that is kept.
    if (m_state.ignoreText || m_state.deleted || text.isEmpty() || !m_meter.addCharacters(text.size()))
        return;
    // A run grows while the format is unchanged; a change writes the run first.
    if (!m_pendingText.isEmpty() && !(m_pendingFormat == m_state.charFormat))
        flushText();
    if (m_pendingText.isEmpty())
        m_pendingFormat = m_state.charFormat;
    m_pendingText += text;
    // Text since the last paragraph end lets a following break end a paragraph.
    m_paragraphEnded = false;
}

void RtfReader::endBlock(int)
{
    // Nothing is inserted here; the next token that opens a block starts the new paragraph.
    m_inBlock = false;
    m_paragraphEnded = true;
    // A paragraph end after \row with no \trowd since closes the table in the meter.
    if (m_rowEnded && m_inTable) {
        m_meter.leaveTable();
        m_inTable = false;
    }
}

void RtfReader::breakSection(int)
{
    endBlockAtBreak();
}

// Inside a table's cell a page or column break adds nothing, as LibreOffice
// reads it.
void RtfReader::breakPageOrColumn(int)
{
    if (!m_inTable || m_rowEnded)
        endBlockAtBreak();
}

// A break after a paragraph's end with no text since (LibreOffice writes
// "\par \sect", Word "{\par }{\page }\pard\plain") adds nothing, whatever
// groups and formatting stand between; anywhere else it ends a paragraph,
// an empty one too, as word processors show a break after a break.
void RtfReader::endBlockAtBreak()
{
    // m_paragraphEnded survives groups and formatting words, since only text clears it.
    if (m_paragraphEnded || (!m_inBlock && !openBlock()))
        return;
    endBlock(0);
    // Cleared so a second break in a row ends an empty paragraph.
    m_paragraphEnded = false;
}

void RtfReader::startRow(int)
{
    // Only the first row opens a table; later rows join it until a paragraph ends after a \row.
    if (!m_inTable)
        m_meter.enterTable();
    m_inTable = true;
    m_rowEnded = false;
    // The cell opens on the current paragraph only when it holds no text, written or pending.
    m_meter.enterCell(m_cursor.block().length() <= 1 && m_pendingText.isEmpty());
}

void RtfReader::endCell(int value)
{
    // A top-level cell end first closes any nested table opened in it.
    leaveNestedTable();
    finishCell(value);
}

// A nested cell opens a table only inside a row of one; outside, it is a
// cell of no table.
void RtfReader::endNestedCell(int)
{
    if (!m_inNestedTable && m_inTable) {
        m_meter.enterTable();
        m_inNestedTable = true;
    }
    finishCell(0);
}

void RtfReader::leaveNestedTable()
{
    if (std::exchange(m_inNestedTable, false))
        m_meter.leaveTable();
}

void RtfReader::finishCell(int value)
{
    // Flushed first so the emptiness check sees the cell's last paragraph as it is.
    flushText();
    m_inBlock = false;
    m_paragraphEnded = true;
    // Only \row passes a non-zero value, marking the row ended.
    m_rowEnded = value != 0;
    m_meter.closeCell(m_cursor.block().length() <= 1);
}

void RtfReader::ignoreGroup(int)
{
    // Both flags live in the group state, so they end with the group.
    m_state.ignoreControlWords = true;
    m_state.ignoreText = true;
}

void RtfReader::ignoreText(int)
{
    m_state.ignoreText = true;
}

void RtfReader::setSkipCharacters(int value)
{
    m_state.skip = value;
}

void RtfReader::insertSymbol(int value)
{
    insertText(QString(QChar(ushort(value))));
}

void RtfReader::insertHexSymbol(int)
{
    if (m_decoder && !m_state.ignoreText)
        insertText(m_decoder->toUnicode(m_tokenizer.hex()));
}

// Control codes other than the tab are left out, as LibreOffice reads them.
void RtfReader::insertUnicodeSymbol(int value)
{
    const ushort code = ushort(value & 0xFFFF);
    if (code >= 0x20 || code == 0x09)
        insertText(QString(QChar(code)));

    // Drop the fallback characters that follow for readers without Unicode.
    int count = m_state.skip;
    // Each control word counts as one character and each text byte as one; e.g. with a count of 1
    // and the text "?abc", "abc" is kept.
    while (count > 0 && m_tokenizer.hasNext()) {
        m_tokenizer.readNext();
        switch (m_tokenizer.type()) {
        case RtfTokenizer::ControlWordToken:
            --count;
            break;
        case RtfTokenizer::TextToken: {
            const QByteArray text = m_tokenizer.text();
            if (text.size() <= count) {
                count -= text.size();
            } else {
                if (!m_state.ignoreText)
                    handleText(text.mid(count));
                count = 0;
            }
            break;
        }
        // A group boundary ends the skipping early; the group is still pushed or popped so nesting
        // stays balanced.
        case RtfTokenizer::StartGroupToken:
            pushState();
            return;
        case RtfTokenizer::EndGroupToken:
            endGroup();
            return;
        case RtfTokenizer::NoToken:
            return;
        }
    }
}

void RtfReader::resetBlockFormatting(int)
{
    // Resets both the state and the current block.
    m_state.blockFormat = m_defaultBlockFormat;
    m_cursor.setBlockFormat(m_state.blockFormat);
}

void RtfReader::resetTextFormatting(int)
{
    // \plain also clears the right-to-left and double-byte marks, but not the deleted mark.
    m_state.rightToLeftChars = false;
    m_state.doubleByteChars = false;
    m_state.charFormat = QTextCharFormat();
    m_cursor.setCharFormat(m_state.charFormat);
}

void RtfReader::setBlockAlignment(int value)
{
    QTextBlockFormat format;
    format.setAlignment(Qt::Alignment(value));
    mergeBlock(format);
}

void RtfReader::setBlockIndent(int value)
{
    QTextBlockFormat format;
    // Indent levels from twips at 720 per level, rounded and never negative; e.g. 1440 gives 2 and
    // 1000 gives 1.
    format.setIndent(qMax(0, qRound(value / 720.0)));
    mergeBlock(format);
}

void RtfReader::setBlockDirection(int value)
{
    QTextBlockFormat format;
    format.setLayoutDirection(value ? Qt::RightToLeft : Qt::LeftToRight);
    // An unset alignment becomes absolute left and a left one is made absolute, so a right-to-left
    // paragraph keeps it; centre, right and justify stay as they are.
    const Qt::Alignment alignment = m_state.blockFormat.alignment();
    if (alignment == 0)
        format.setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
    else if (alignment & Qt::AlignLeft)
        format.setAlignment(alignment | Qt::AlignAbsolute);
    mergeBlock(format);
}

void RtfReader::setOutlineLevel(int value)
{
    QTextBlockFormat format;
    // RTF outline levels start at 0; e.g. \outlinelevel0 gives level 1, and levels from 5 up give
    // 6.
    FormatHeading::setLevel(format, qBound(1, value + 1, 6));
    mergeBlock(format);
}

void RtfReader::setTextBold(int value)
{
    QTextCharFormat format;
    format.setFontWeight(value ? QFont::Bold : QFont::Normal);
    mergeChar(format);
}

void RtfReader::setTextItalic(int value)
{
    QTextCharFormat format;
    format.setFontItalic(value != 0);
    mergeChar(format);
}

// Bold and italic of right-to-left or East Asian text (\ab, \ai after
// \rtlch or \dbch) are bold and italic; for other text they say nothing.
void RtfReader::setAssociatedBold(int value)
{
    if (m_state.rightToLeftChars || m_state.doubleByteChars)
        setTextBold(value);
}

void RtfReader::setAssociatedItalic(int value)
{
    if (m_state.rightToLeftChars || m_state.doubleByteChars)
        setTextItalic(value);
}

void RtfReader::setRightToLeftChars(int value)
{
    m_state.rightToLeftChars = value != 0;
}

void RtfReader::setDoubleByteChars(int value)
{
    m_state.doubleByteChars = value != 0;
}

// Deleted text is a character property: it lasts to the end of its group
// or to "\deleted0", across paragraph ends and "\plain".
void RtfReader::setDeleted(int value)
{
    m_state.deleted = value != 0;
}

void RtfReader::setTextStrikeOut(int value)
{
    QTextCharFormat format;
    format.setFontStrikeOut(value != 0);
    mergeChar(format);
}

void RtfReader::setTextUnderline(int value)
{
    QTextCharFormat format;
    format.setUnderlineStyle(value ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline);
    mergeChar(format);
}

void RtfReader::setTextVerticalAlignment(int value)
{
    QTextCharFormat format;
    // 0, 1 and 2 are Qt's normal, superscript and subscript; other values are clamped into that
    // range.
    format.setVerticalAlignment(QTextCharFormat::VerticalAlignment(qBound(0, value, 2)));
    mergeChar(format);
}

void RtfReader::setCodepage(int value)
{
    // An unknown page leaves everything unchanged.
    QTextCodec* codec = codecForPage(value);
    if (!codec)
        return;
    m_defaultCodec = codec;
    setActiveCodec(codec);
    // Records the number as given, even for pages codecForPage looks up by another name.
    m_encoding = "CP" + QByteArray::number(value);
}

void RtfReader::setFont(int value)
{
    m_state.activeFont = value;
    // A font with no recorded codec falls back to the document's page.
    QTextCodec* codec = m_fontCodecs.value(value);
    setActiveCodec(codec ? codec : m_defaultCodec);
}

void RtfReader::setFontCodepage(int value)
{
    QTextCodec* codec = codecForPage(value);
    if (codec) {
        // The page is recorded for the font being defined, and the rest of its group is skipped,
        // so a later \fcharset there cannot override it.
        m_fontCodecs.insert(m_state.activeFont, codec);
        setActiveCodec(codec);
    }
    m_state.ignoreControlWords = true;
    m_state.ignoreText = true;
}

void RtfReader::setFontCharset(int value)
{
    QTextCodec* existing = m_fontCodecs.value(m_state.activeFont);
    // A font that already has a codec keeps it.
    if (existing) {
        setActiveCodec(existing);
        m_state.ignoreText = true;
        return;
    }
    static const QHash<int, QByteArray> charsets = {
        {0, "CP1252"}, {1, "CP1252"}, {77, "Apple Roman"}, {128, "Shift-JIS"}, {129, "eucKR"},
        {130, "CP1361"}, {134, "GB2312"}, {136, "Big5-HKSCS"}, {161, "CP1253"}, {162, "CP1254"},
        {163, "CP1258"}, {177, "CP1255"}, {178, "CP1256"}, {186, "CP1257"}, {204, "CP1251"},
        {222, "CP874"}, {238, "CP1250"}, {255, "CP850"}};
    const auto name = charsets.constFind(value);
    // Unlisted charsets, or names CodePage cannot supply, leave the font without a codec.
    if (name == charsets.constEnd())
        return;
    QTextCodec* codec = CodePage::codecForName(*name);
    if (!codec)
        return;
    m_fontCodecs.insert(m_state.activeFont, codec);
    setActiveCodec(codec);
    m_state.ignoreText = true;
}

void RtfReader::startStyleSheet(int)
{
    m_state.table = &stylesheetFunctions();
}

void RtfReader::setStyle(int value)
{
    // The id is kept even when no such style has been defined.
    m_state.styleId = value;
    const auto found = m_styles.constFind(value);
    if (found == m_styles.constEnd())
        return;
    const Style style = *found;
    mergeBlock(style.blockFormat);
    mergeChar(style.charFormat);
    // A heading style switches the group to the heading table.
    if (style.table)
        m_state.table = style.table;
}

void RtfReader::setStyleId(int value)
{
    m_state.styleId = value;
    m_styleSheetEnd = &RtfReader::setStyleEnd;
}

void RtfReader::setStyleParent(int value)
{
    const int id = m_state.styleId;
    // A style based on itself is skipped; otherwise the child takes the parent's formats as
    // defined so far and is recorded, so the parent's end can pass on later properties.
    if (value == id)
        return;
    const Style parent = m_styles.value(value);
    Style& style = m_styles[id];
    inherit(style.blockFormat, style.charFormat, parent.blockFormat, parent.charFormat);
    m_styles[value].children.insert(id);
}

void RtfReader::setStyleName(const QString& text)
{
    const int level = FormatHeading::levelFromStyleName(text, 1);
    // A name that levelFromStyleName reads as a heading gives its style that level.
    if (level > 0)
        FormatHeading::setLevel(m_styles[m_state.styleId].blockFormat, level);
}

void RtfReader::setStyleEnd()
{
    const int id = m_state.styleId;
    Style& style = m_styles[id];
    // The entry's formatting words set the group state, which is merged into the style at its
    // closing brace.
    style.blockFormat.merge(m_state.blockFormat);
    style.charFormat.merge(m_state.charFormat);
    // Heading styles lose bold from their character format and use the heading table.
    if (FormatHeading::level(style.blockFormat) != 0) {
        style.charFormat.setFontWeight(QFont::Normal);
        style.table = &headingFunctions();
    } else {
        style.table = &functions();
    }
    const Style base = style;
    // Children recorded so far receive the finished style's formats; a style listed as its own
    // child is skipped.
    for (int childId : base.children) {
        if (childId == id)
            continue;
        Style& child = m_styles[childId];
        inherit(child.blockFormat, child.charFormat, base.blockFormat, base.charFormat);
    }
    m_styleSheetEnd = &RtfReader::setStyleSheetEnd;
}

void RtfReader::setStyleSheetEnd()
{
    m_styleSheetEnd = nullptr;
}
