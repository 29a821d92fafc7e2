/*
 * ReadMeter keeps the running counts of one read and checks each against the ReadLimits given to
 * start: characters, paragraphs, elements with a periodic clock check, nesting depth, markup
 * against text, and empty paragraphs against paragraphs with text. Every add method returns false
 * once any limit is passed, and fail keeps only the first message, so later calls fail too and
 * errorString names the first cause. Open tables form a stack whose empty cells wait in
 * m_emptyCells until text forgives them or the table closes without text and turns them into empty
 * paragraphs. start resets all counts and the clock before each read.
 */
#include "readlimits.h"

#include <utility>

#include <QCoreApplication>

#include <limits>

namespace {
// A limit's notice in the plural form its number takes; a limit beyond
// int's range is told as the largest int (the notice only says "more than").
QString overLimit(const char* text, qint64 limit)
{
    // Clamped so the plural argument fits an int; e.g. a limit of 3 000 000 000 is shown as
    // 2147483647.
    const int shown = int(qMin<qint64>(limit, std::numeric_limits<int>::max()));
    return QCoreApplication::translate("FormatReader", text, nullptr, shown);
}
} // namespace

void ReadMeter::start(const ReadLimits& limits)
{
    m_limits = limits;
    m_characters = 0;
    m_paragraphs = 0;
    m_emptyParagraphs = 0;
    m_withText = 0;
    m_tables.clear();
    m_emptyCells = 0;
    m_blockInCell = false;
    m_lastCounted = false;
    m_markup = 0;
    m_markupAhead = 0;
    m_elements = 0;
    m_depth = 0;
    m_error.clear();
    m_timer.start();
    // The deadline comes from the same millisecond limit, for checks inside one token rather than
    // per element.
    m_deadline = QDeadlineTimer(m_limits.maxMilliseconds);
}

QString ReadMeter::timeoutMessage() const
{
    // Whole seconds: the default 120000 ms reads as 120, and a limit below 1000 ms as 0.
    return overLimit(QT_TRANSLATE_N_NOOP("FormatReader", "读取文档超时：超过 %n 秒，已停止读取。"),
                     m_limits.maxMilliseconds / 1000);
}

bool ReadMeter::fail(const QString& message)
{
    // Only the first message is kept; a later limit passed never replaces it.
    if (m_error.isEmpty())
        m_error = message;
    return false;
}

bool ReadMeter::addCharacters(qint64 count)
{
    if (failed())
        return false;
    m_characters += count;
    if (m_characters > m_limits.maxCharacters)
        return fail(tooManyCharacters(m_limits.maxCharacters));
    return true;
}

QString ReadMeter::tooManyCharacters(qint64 limit)
{
    return overLimit(QT_TRANSLATE_N_NOOP("FormatReader", "文档过大：超过 %n 个字符，已停止读取。"), limit);
}

bool ReadMeter::addParagraph(bool previousEmpty)
{
    if (failed())
        return false;
    // Counted first, so even a paragraph a closed cell already counted adds to the paragraph
    // limit.
    if (++m_paragraphs > m_limits.maxParagraphs)
        return fail(overLimit(QT_TRANSLATE_N_NOOP("FormatReader", "文档段落过多：超过 %n 段，已停止读取。"),
                              m_limits.maxParagraphs));
    // The old flag tells whether the paragraph being left belonged to an open cell; the flag is
    // then raised for the new paragraph.
    const bool inCell = std::exchange(m_blockInCell, true);
    // The cell that closed already counted the paragraph being left, so this call only clears that
    // mark and nothing is counted twice.
    if (std::exchange(m_lastCounted, false))
        return true;
    if (previousEmpty)
        return addEmptyParagraph();
    // A predecessor with text licenses more empty paragraphs, and if it lay in a cell its text
    // belongs to every open table.
    ++m_withText;
    if (inCell && !m_tables.empty())
        tableHasText();
    return true;
}

void ReadMeter::enterTable()
{
    m_tables.push_back(OpenTable());
}

bool ReadMeter::leaveTable()
{
    // With no table open there is nothing to settle; the result only reports an earlier failure.
    if (m_tables.empty())
        return !failed();
    const OpenTable table = m_tables.back();
    m_tables.pop_back();
    // The table's waiting cells leave the shared count even after a failure, so the bound on the
    // tables still open stays right.
    m_emptyCells -= table.emptyCells;
    if (failed())
        return false;
    // A table closing without text turns its empty cells into empty paragraphs at once; e.g. 10
    // empty cells add 10 to m_emptyParagraphs.
    return table.hasText || addEmptyParagraph(table.emptyCells);
}

bool ReadMeter::closeCell(bool lastEmpty)
{
    if (failed())
        return false;
    // Nothing to do when the paragraph is not a cell's or was counted by an earlier close, as when
    // \row follows \cell.
    if (!std::exchange(m_blockInCell, false) || m_lastCounted)
        return true;
    m_lastCounted = true;
    if (!lastEmpty) {
        ++m_withText;
        tableHasText();
        return true;
    }
    // A cell outside any table: its empty paragraph is a bare one.
    if (m_tables.empty())
        return addEmptyParagraph();
    // In a table that already holds text an empty cell is text's place and costs nothing.
    if (m_tables.back().hasText)
        return true;
    // Otherwise it waits, bounded by emptyCellsAhead across all open tables.
    ++m_tables.back().emptyCells;
    if (++m_emptyCells > m_limits.emptyCellsAhead)
        return fail(emptyParagraphs());
    return true;
}

// Text in a cell is text of every table around it, nested ones included.
void ReadMeter::tableHasText()
{
    // Walks outward from the innermost table and stops at the first that already has text, since
    // each table around it was marked when it was.
    for (auto it = m_tables.rbegin(); it != m_tables.rend() && !it->hasText; ++it) {
        it->hasText = true;
        m_emptyCells -= std::exchange(it->emptyCells, 0);
    }
}

// Only paragraphs that hold text license empty ones: a waiting or forgiven
// empty cell licenses nothing, so what a table forgives stays inside it.
bool ReadMeter::addEmptyParagraph(qint64 count)
{
    m_emptyParagraphs += count;
    // E.g. with the defaults, 100 paragraphs with text allow 32768 + 4 * 100 = 33168 empty ones.
    if (m_emptyParagraphs > m_limits.emptyParagraphAllowance + m_limits.emptyParagraphsPerParagraph * m_withText)
        return fail(emptyParagraphs());
    return true;
}

QString ReadMeter::emptyParagraphs()
{
    return QCoreApplication::translate("FormatReader", "文档中的空段落远多于有文字的段落，已停止读取。");
}

bool ReadMeter::addMarkup(qint64 count)
{
    if (failed())
        return false;
    m_markup += count;
    // Paragraph ends count as characters of text; e.g. 10 characters in 2 paragraphs allow 4 MiB
    // plus 12 * 1024 characters of markup by default.
    if (m_markup > m_limits.markupAllowance + m_limits.markupPerCharacter * (m_characters + m_paragraphs))
        return fail(tooMuchMarkup());
    return true;
}

bool ReadMeter::addMarkupAhead(qint64 count)
{
    if (failed())
        return false;
    m_markupAhead += count;
    // A fixed bound, independent of the text read so far.
    if (m_markupAhead > m_limits.markupAhead)
        return fail(tooMuchMarkup());
    return true;
}

QString ReadMeter::tooMuchMarkup()
{
    return QCoreApplication::translate("FormatReader", "文档解压后的内容远多于其中的文字，已停止读取。");
}

bool ReadMeter::addElement()
{
    if (failed())
        return false;
    // The clock is read on the 1st, 513th, 1025th element and so on, keeping timer calls rare.
    if (++m_elements > m_limits.maxElements)
        return fail(overLimit(QT_TRANSLATE_N_NOOP("FormatReader", "文档元素过多：超过 %n 个，已停止读取。"),
                              m_limits.maxElements));
    // The first element checks too, so a limit of 0 ms stops at once.
    if (m_elements % 512 == 1 && m_timer.elapsed() >= m_limits.maxMilliseconds)
        return fail(timeoutMessage());
    return true;
}

bool ReadMeter::enter()
{
    if (failed())
        return false;
    if (++m_depth > m_limits.maxDepth)
        return fail(overLimit(QT_TRANSLATE_N_NOOP("FormatReader", "文档嵌套过深：超过 %n 层，已停止读取。"),
                              m_limits.maxDepth));
    return true;
}

void ReadMeter::leave()
{
    // Guarded so an unmatched leave never takes the depth below zero.
    if (m_depth > 0)
        --m_depth;
}
