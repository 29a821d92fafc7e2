#ifndef READLIMITS_H
#define READLIMITS_H

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QString>

#include <vector>

// Bounds on one read of an outside document. They lie far above any real
// book (a 20 MB novel uses a small part of each), so only damaged or
// hostile files meet them; such a read stops with a clear message instead
// of hanging or exhausting memory.
struct ReadLimits {
    qint64 maxCharacters = 64LL * 1024 * 1024;
    qint64 maxParagraphs = 1024LL * 1024;
    // XML elements, or RTF groups and control words.
    qint64 maxElements = 64LL * 1024 * 1024;
    int maxDepth = 1024;
    qint64 maxMilliseconds = 120000;
    // Unpacked markup (XML characters read) beyond what the text read so far
    // justifies: an allowance for styles and short documents, then so many
    // characters of markup per character of text (a paragraph's end counts
    // as one). Tables of one-figure cells with borders, and text converted
    // from PDF with a run of formatting per character, stay far below it; a
    // small package that unpacks to hundreds of megabytes of markup without
    // text is stopped within its first megabytes.
    qint64 markupAllowance = 4LL * 1024 * 1024;
    qint64 markupPerCharacter = 1024;
    // Markup a format keeps ahead of the text it belongs to (LibreOffice
    // writes the record of every tracked change before the first paragraph):
    // no text has been read yet to measure it against, so it has a bound of
    // its own, far above the records of 100 000 changes.
    qint64 markupAhead = 64LL * 1024 * 1024;
    // Empty paragraphs beyond an allowance plus so many per paragraph with
    // text: blank lines between paragraphs stay below it, a flood of bare
    // paragraphs (each costs memory, none carries text) is refused. One
    // empty paragraph of a cell in a table that holds text is text's place,
    // not an empty paragraph: such a table reads whole at any size the other
    // bounds allow, wherever its text sits; nor is it a paragraph with text,
    // so it licenses no empty paragraph outside its table. Further empty
    // paragraphs of a cell count as empty paragraphs, and so do the empty
    // cells of a table (a nested one on its own) that closes without text
    // and those of cells outside any table.
    qint64 emptyParagraphAllowance = 32768;
    qint64 emptyParagraphsPerParagraph = 4;
    // Empty cells open tables may hold before their first text, four times
    // the allowance: a table far larger than any real one that stays empty
    // is refused before it closes.
    qint64 emptyCellsAhead = 4 * 32768;
};

// Counts what a read has produced and spent against its limits. The first
// limit passed sets the error, which stays; every later count fails too.
class ReadMeter
{
public:
    void start(const ReadLimits& limits);

    bool addCharacters(qint64 count);
    // A new paragraph; `previousEmpty` when the one it follows holds
    // nothing (unless a closed cell has counted that one already).
    bool addParagraph(bool previousEmpty = false);
    // Tables, each nested one with its own count, and their cells; a cell
    // closes with its last paragraph, `lastEmpty` when that holds nothing.
    // A cell opens on a paragraph still empty (`onEmpty`: the document's
    // first, or one a reader opened ahead) whose text, if it comes, is the
    // cell's. A cell outside any table is no table's: its empty paragraphs
    // are bare ones.
    void enterTable();
    bool leaveTable();
    void enterCell(bool onEmpty) { m_blockInCell = onEmpty && !m_lastCounted; }
    bool closeCell(bool lastEmpty);
    // The paragraph being read was counted by the cell that closed with it
    // (then no cell opens on it, and a reader need not look at it).
    bool lastCounted() const { return m_lastCounted; }
    // Characters of markup read (unpacked XML, text included), and markup
    // ahead of its text (ReadLimits::markupAhead).
    bool addMarkup(qint64 count);
    bool addMarkupAhead(qint64 count);
    // One element (or token) read; the clock is checked every few hundred.
    bool addElement();
    bool enter();
    void leave();

    int depth() const { return m_depth; }
    const ReadLimits& limits() const { return m_limits; }
    static QString tooManyCharacters(qint64 limit);
    static QString tooMuchMarkup();
    static QString emptyParagraphs();
    // When the time limit runs out, for checks inside one token.
    QDeadlineTimer deadline() const { return m_deadline; }
    QString timeoutMessage() const;
    bool failed() const { return !m_error.isEmpty(); }
    QString errorString() const { return m_error; }

private:
    bool fail(const QString& message);
    bool addEmptyParagraph(qint64 count = 1);
    void tableHasText();

    // An open table: its empty cells wait while it holds no text, are
    // forgiven when text comes, and count as empty paragraphs if it closes
    // without any.
    struct OpenTable {
        qint64 emptyCells = 0;
        bool hasText = false;
    };

    ReadLimits m_limits;
    QElapsedTimer m_timer;
    QDeadlineTimer m_deadline;
    qint64 m_characters = 0;
    qint64 m_paragraphs = 0;
    qint64 m_emptyParagraphs = 0;
    // Paragraphs that hold text, the only ones that license empty ones.
    qint64 m_withText = 0;
    std::vector<OpenTable> m_tables;
    // The waiting empty cells of all open tables.
    qint64 m_emptyCells = 0;
    // The paragraph being read is the open cell's; it was counted by its
    // cell already.
    bool m_blockInCell = false;
    bool m_lastCounted = false;
    qint64 m_markup = 0;
    qint64 m_markupAhead = 0;
    qint64 m_elements = 0;
    int m_depth = 0;
    QString m_error;
};

#endif
