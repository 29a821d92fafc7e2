#include "textarea/lineplaces.h"

#include <QStringRef>

#include <dtl/dtl.hpp>

#include <vector>

namespace {

// Beyond this many lines between the shared start and end the two versions
// are not diffed (its cost grows with their product when they differ
// throughout): no line there counts as held by both.
constexpr int mostDiffedLines = 200000;

QStringRef lineRef(const QString& text, const QVector<int>& starts, int line)
{
    const int end = line + 1 < starts.size() ? starts.at(line + 1) - 1 : text.size();
    return text.midRef(starts.at(line), end - starts.at(line));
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

LinePlaces::Place LinePlaces::place(int at) const
{
    at = qBound(0, at, m_before.size());
    // An emptied text held no line of the writer's: keys typed there are a
    // line of their own in front of what came, never the start of its first
    // paragraph.
    if (m_before.isEmpty() && !m_after.isEmpty())
        return { 0, Place::NewLine::InFront };
    const int line = lineOf(m_beforeStarts, at);
    const int column = at - m_beforeStarts.at(line);
    const int held = lineAfter(line);
    if (held >= 0)
        return { m_afterStarts.at(held) + column };
    // The hunk: the lines between the held ones around it, in both.
    int previous = line - 1;
    while (previous >= 0 && lineAfter(previous) < 0)
        --previous;
    const int firstAfter = previous >= 0 ? lineAfter(previous) + 1 : 0;
    int next = line + 1;
    while (next < m_beforeStarts.size() && lineAfter(next) < 0)
        ++next;
    const int endAfter = next < m_beforeStarts.size() ? lineAfter(next) : m_afterStarts.size();
    if (firstAfter < endAfter) {
        const int successor = qMin(firstAfter + (line - previous - 1), endAfter - 1);
        const int length = lineLength(m_afterStarts, m_after.size(), successor);
        const bool atEnd = column == lineLength(m_beforeStarts, m_before.size(), line);
        return { m_afterStarts.at(successor) + (atEnd ? length : qMin(column, length)) };
    }
    // In an empty text there is no paragraph to keep keys out of.
    if (previous < 0)
        return { 0, m_after.isEmpty() ? Place::NewLine::None : Place::NewLine::InFront };
    const int kept = lineAfter(previous);
    return { m_afterStarts.at(kept) + lineLength(m_afterStarts, m_after.size(), kept), Place::NewLine::After };
}
