/*
 * Keeps, on the blocks of a QTextDocument, each line end that differs from a file's usual one.
 * mark() stores them once, outside undo, from the file text; setEnd() changes one block's end
 * through a cursor; of() reads one byte per block back.
 */
#include "textarea/lineends.h"

#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// The block's line end, as a TextFileForm::LineEnd; absent: the usual one.
constexpr int lineEndProperty = QTextFormat::UserProperty + 0x4c45;

} // namespace

void LineEnds::mark(QTextDocument* document, const QString& fileText, const TextFileForm& form)
{
    // A file with one kind of line end stores nothing, and of() then returns an empty array.
    if (!form.mixedLineEnds())
        return;
    const QByteArray ends = form.lineEnds(fileText);
    // Signals are blocked and undo is switched off so the marks make no undo step; the earlier
    // undo setting is restored afterwards.
    const QSignalBlocker blocker(document);
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextBlock block = document->begin();
    // Stops at whichever runs out first, the ends or the blocks.
    for (int line = 0; line < ends.size() && block.isValid(); ++line, block = block.next()) {
        // A line with the usual end gets no property; of() and endOf() read its absence as the
        // usual end.
        if (ends.at(line) == char(form.lineEnd()))
            continue;
        QTextBlockFormat format;
        format.setProperty(lineEndProperty, int(ends.at(line)));
        QTextCursor(block).mergeBlockFormat(format);
    }
    document->setUndoRedoEnabled(undo);
}

QByteArray LineEnds::of(const QTextDocument* document, const TextFileForm& form)
{
    QByteArray ends;
    if (!form.mixedLineEnds())
        return ends;
    ends.reserve(document->blockCount());
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QVariant end = block.blockFormat().property(lineEndProperty);
        ends.append(char(end.isValid() ? end.toInt() : int(form.lineEnd())));
    }
    return ends;
}

QVariant LineEnds::endOf(const QTextBlock& block)
{
    return block.blockFormat().property(lineEndProperty);
}

void LineEnds::setEnd(QTextCursor& cursor, const QVariant& end)
{
    // Comparing first leaves the format, and the undo stack, untouched when the block already has
    // that end.
    if (endOf(cursor.block()) == end)
        return;
    QTextBlockFormat format = cursor.blockFormat();
    // An invalid end removes the property, so the block falls back to the usual end.
    if (end.isValid())
        format.setProperty(lineEndProperty, end);
    else
        format.clearProperty(lineEndProperty);
    cursor.setBlockFormat(format);
}
