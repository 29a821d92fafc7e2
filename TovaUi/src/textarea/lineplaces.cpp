#include "textarea/lineplaces.h"

#include <QStringRef>

#include <dtl/dtl.hpp>

#include <vector>

namespace {

// Beyond this many lines between the shared start and end the two versions
// are not diffed (its cost grows with their product when they differ
// throughout): no line there counts as held by both.
constexpr int mostDiffedLines = 200000;
// The writer's own line is looked for among this many changed lines.
constexpr int mostOwnLineCandidates = 64;

QStringRef lineRef(const QString& text, const QVector<int>& starts, int line)
{
    const int end = line + 1 < starts.size() ? starts.at(line + 1) - 1 : text.size();
    return text.midRef(starts.at(line), end - starts.at(line));
}

// Where a run of characters ending at column `column` of mine (typing ends
// at the cursor) began, when theirs is mine without that run; -1 when it is
// not.
int ownRunStart(const QStringRef& mine, const QStringRef& theirs, int column)
{
    const int run = mine.size() - theirs.size();
    if (run <= 0)
        return -1;
    int prefix = 0;
    while (prefix < theirs.size() && mine.at(prefix) == theirs.at(prefix))
        ++prefix;
    int suffix = 0;
    while (suffix < theirs.size() && mine.at(mine.size() - 1 - suffix) == theirs.at(theirs.size() - 1 - suffix))
        ++suffix;
    // The run may begin anywhere from theirs.size() - suffix to prefix.
    const int start = column - run;
    return start >= theirs.size() - suffix && start <= prefix ? start : -1;
}

// Whether a run of text is what an Enter and typing after it make: line
// breaks and indentation, then words without a break. Else the run may hold
// (the words of) lines the other program removed.
bool typedAfterEnter(const QStringRef& run)
{
    const int lastBreak = run.lastIndexOf(QLatin1Char('\n'));
    for (int k = 0; k < lastBreak; ++k) {
        if (!run.at(k).isSpace())
            return false;
    }
    return true;
}

} // namespace

QVector<int> LinePlaces::lineStarts(const QString& text)
{
    QVector<int> starts { 0 };
    for (int at = text.indexOf(QLatin1Char('\n')); at >= 0; at = text.indexOf(QLatin1Char('\n'), at + 1))
        starts.append(at + 1);
    return starts;
}

LinePlaces::LinePlaces(const QString& before, const QString& after)
    : m_before(before)
    , m_after(after)
    , m_beforeStarts(lineStarts(before))
    , m_afterStarts(lineStarts(after))
{
    const int beforeLines = m_beforeStarts.size();
    const int afterLines = m_afterStarts.size();
    const int shorter = qMin(beforeLines, afterLines);
    while (m_head < shorter && lineRef(before, m_beforeStarts, m_head) == lineRef(after, m_afterStarts, m_head))
        ++m_head;
    while (m_tail < shorter - m_head
        && lineRef(before, m_beforeStarts, beforeLines - 1 - m_tail) == lineRef(after, m_afterStarts, afterLines - 1 - m_tail))
        ++m_tail;
    const int middleBefore = beforeLines - m_head - m_tail;
    const int middleAfter = afterLines - m_head - m_tail;
    m_middle.fill(-1, middleBefore);
    if (middleBefore == 0 || middleAfter == 0 || middleBefore + middleAfter > mostDiffedLines)
        return;
    std::vector<QStringRef> a;
    std::vector<QStringRef> b;
    a.reserve(size_t(middleBefore));
    b.reserve(size_t(middleAfter));
    for (int i = 0; i < middleBefore; ++i)
        a.push_back(lineRef(before, m_beforeStarts, m_head + i));
    for (int i = 0; i < middleAfter; ++i)
        b.push_back(lineRef(after, m_afterStarts, m_head + i));
    dtl::Diff<QStringRef, std::vector<QStringRef>> diff(a, b);
    diff.compose();
    int i = 0;
    int j = 0;
    for (const auto& step : diff.getSes().getSequence()) {
        switch (step.second.type) {
        case dtl::SES_COMMON:
            m_middle[i++] = m_head + j++;
            break;
        case dtl::SES_DELETE:
            ++i;
            break;
        case dtl::SES_ADD:
            ++j;
            break;
        }
    }
}

int LinePlaces::lineAfter(int line) const
{
    const int beforeLines = m_beforeStarts.size();
    if (line < 0 || line >= beforeLines)
        return -1;
    if (line < m_head)
        return line;
    if (line >= beforeLines - m_tail)
        return line - beforeLines + m_afterStarts.size();
    return m_middle.at(line - m_head);
}

int LinePlaces::lineOf(const QVector<int>& starts, int at) const
{
    return int(std::upper_bound(starts.cbegin(), starts.cend(), at) - starts.cbegin()) - 1;
}

int LinePlaces::lineLength(const QVector<int>& starts, int total, int line) const
{
    return (line + 1 < starts.size() ? starts.at(line + 1) - 1 : total) - starts.at(line);
}

LinePlaces::Place LinePlaces::place(int at, int typedFrom) const
{
    at = qBound(0, at, m_before.size());
    const int line = lineOf(m_beforeStarts, at);
    const int column = at - m_beforeStarts.at(line);
    const int held = lineAfter(line);
    if (held >= 0)
        return { m_afterStarts.at(held) + column };
    // The lines both hold around it, and the lines of after between them.
    int previous = line - 1;
    while (previous >= 0 && lineAfter(previous) < 0)
        --previous;
    int next = line + 1;
    while (next < m_beforeStarts.size() && lineAfter(next) < 0)
        ++next;
    const int firstAfter = previous >= 0 ? lineAfter(previous) + 1 : 0;
    const int endAfter = next < m_beforeStarts.size() ? lineAfter(next) : m_afterStarts.size();
    // The writer's own typing: the text between the lines both hold around
    // the place is, in after, what it is in before but for one run of text
    // at the place (which may begin with an Enter). Not when after holds no
    // line there: that is the writer's line removed.
    if (firstAfter < endAfter) {
        const int from = previous >= 0 ? m_beforeStarts.at(previous) + lineLength(m_beforeStarts, m_before.size(), previous) : 0;
        const int to = next < m_beforeStarts.size() ? m_beforeStarts.at(next) : m_before.size();
        const int before = previous >= 0 ? lineAfter(previous) : -1;
        const int afterFrom = before >= 0 ? m_afterStarts.at(before) + lineLength(m_afterStarts, m_after.size(), before) : 0;
        const int afterTo = endAfter < m_afterStarts.size() ? m_afterStarts.at(endAfter) : m_after.size();
        const QStringRef theirs = m_after.midRef(afterFrom, afterTo - afterFrom);
        const int start = ownRunStart(m_before.midRef(from, to - from), theirs, at - from);
        const int length = to - from - theirs.size();
        if (start >= 0 && typedAfterEnter(m_before.midRef(from + start, length)))
            return { afterFrom + start, from + start, length };
    }
    // The writer's own line: first the one at the same distance into the
    // changed lines from the line both hold before them or after them,
    // then the others (a few). An empty line there may be anybody's.
    const QStringRef mine = lineRef(m_before, m_beforeStarts, line);
    QVector<int> candidates { firstAfter + (line - previous - 1), endAfter - (next - line) };
    for (int k = firstAfter; k < endAfter && k < firstAfter + mostOwnLineCandidates; ++k)
        candidates.append(k);
    for (const int candidate : qAsConst(candidates)) {
        if (candidate < firstAfter || candidate >= endAfter)
            continue;
        const QStringRef theirs = lineRef(m_after, m_afterStarts, candidate);
        const int start = theirs.isEmpty() ? -1 : ownRunStart(mine, theirs, column);
        if (start >= 0)
            return { m_afterStarts.at(candidate) + start, m_beforeStarts.at(line) + start, mine.size() - theirs.size() };
    }
    Place moved;
    const int lineStart = m_beforeStarts.at(line);
    if (typedFrom >= lineStart && typedFrom < at) {
        // Typed here, less the words the other version's line holds already.
        int from = typedFrom - lineStart;
        const int same = firstAfter + (line - previous - 1);
        if (same < endAfter) {
            const QStringRef theirs = lineRef(m_after, m_afterStarts, same);
            int prefix = 0;
            while (prefix < theirs.size() && prefix < column && mine.at(prefix) == theirs.at(prefix))
                ++prefix;
            from = qMax(from, prefix);
        }
        // A word the run began (saved, perhaps, in the other version) goes
        // whole.
        while (from > typedFrom - lineStart && from < column && !mine.at(from - 1).isSpace())
            --from;
        if (from < column)
            moved.runFrom = lineStart + from, moved.runLength = column - from;
    }
    if (previous < 0) {
        if (!m_after.isEmpty() || moved.runFrom >= 0)
            moved.newLine = Place::NewLine::InFront;
        return moved;
    }
    const int kept = lineAfter(previous);
    moved.at = m_afterStarts.at(kept) + lineLength(m_afterStarts, m_after.size(), kept);
    if (moved.runFrom >= 0)
        moved.newLine = Place::NewLine::After;
    return moved;
}
