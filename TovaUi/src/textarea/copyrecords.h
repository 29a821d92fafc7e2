#ifndef COPYRECORDS_H
#define COPYRECORDS_H

#include <QMap>
#include <QMutex>
#include <QString>
#include <QStringList>

// Which document each copy the program keeps came from. Beside the copies
// (the history folder, the program's own folder for unsaved text) a small
// index notes, per copy file name, the document's path relative to the
// document folder (a document outside it is known by its copies' name
// only); kept as the bytes of the name, so that no codec changes it. A line
// whose path leaves the folder or names no document is not read. Moves of documents made in the
// program move the entries with them. The copies of a document deleted in
// the program are marked with that deletion: they stay its own, not those
// of a document later at its path, until they are restored there. Copies
// made before there was an index have no entry: their name is all that is
// known of them. A new copy's note is added at the end of the index (the
// rest copied by the system, not read again): a keep costs what it adds,
// however many copies there are; the last note of a name is the one read.
class CopyRecords
{
public:
    // The index file in a folder of copies (hidden: no list shows it).
    static QString indexPath(const QString& folder);
    // The document folder of a history folder: the folder that holds it.
    static QString libraryOf(const QString& historyFolder);
    // Notes that the copy at copyPath is of the document at documentPath.
    // False when the index cannot be written.
    static bool note(const QString& copyPath, const QString& documentPath, const QString& library);
    // Every noted copy of folder: its file name and its document's path.
    static QMap<QString, QString> read(const QString& folder, const QString& library);
    // The notes of copies that are gone (pruned) go.
    static bool tidy(const QString& folder, const QString& library);
    // The document a copy was noted for; empty when it has no entry.
    // deleted: whether that document was deleted in the program since.
    static QString sourceOf(const QString& copyPath, const QString& library, bool* deleted = nullptr);
    // The names of the copies in folder noted for the document as it is
    // now (not those of a deleted document that was at its path).
    static QStringList copiesOf(const QString& folder, const QString& documentPath, const QString& library);
    // The document (or book, with all it holds) at from is now at to.
    static bool moved(const QString& folder, const QString& from, const QString& to, const QString& library);
    // The documents at path (a book: all it held) that are no longer on
    // disk were deleted: their copies are marked as a deleted document's.
    static bool deleted(const QString& folder, const QString& path, const QString& library);
    // The deleted document the copy is of is back at its path: the copies
    // marked with the same deletion are its own again, and those of also
    // (the index of its book, made again with it).
    static bool restored(const QString& copyPath, const QString& library, const QString& also = QString());

private:
    struct Entry {
        QString path;
        QByteArray deletion; // empty: not deleted; else which deletion
    };
    struct Read;
    // The index of folder as read or written here last, read again when it
    // changed since; the caller holds lock().
    static Read& current(const QString& folder, const QString& library);
    static QMutex& lock();
    static QMap<QString, Entry> entries(const QString& folder, const QString& library);
    static bool write(const QString& folder, const QMap<QString, Entry>& entries, const QString& library);
};

#endif
