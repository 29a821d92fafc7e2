#ifndef LINEENDS_H
#define LINEENDS_H

#include "TovaUi/textarea/textfileform.h"

#include <QByteArray>

class QTextBlock;
class QTextCursor;
class QTextDocument;
class QVariant;

// Each line's own line end in the whole document of a file whose lines end
// in more than one way. A line whose end is not the file's usual one carries
// it on its block (a property of the block's format), so it goes with the
// line through every edit the document makes, undo and redo included: a line
// split in two gives the new line break its own end, lines joined keep the
// last line's, a line the writer never touched keeps the end it had.
class LineEnds
{
public:
    // Marks the lines of document, which holds the lines of fileText in
    // order (fileText with the file's own line ends), whose ends differ from
    // form's usual one. No undo step, nothing told.
    static void mark(QTextDocument* document, const QString& fileText, const TextFileForm& form);
    // Each line's end, as TextFileForm::encodeLines() takes them.
    static QByteArray of(const QTextDocument* document, const TextFileForm& form);
    // A block's own end as it is held (invalid: the usual one), and the
    // cursor's block given one, in the cursor's edit block.
    static QVariant endOf(const QTextBlock& block);
    static void setEnd(QTextCursor& cursor, const QVariant& end);
};

#endif
