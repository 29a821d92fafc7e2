#ifndef HISTORYRESTORE_H
#define HISTORYRESTORE_H

#include <QString>
#include <QStringList>
#include <QUrl>

// Restoring a copy the program kept of a document (a history snapshot, or a
// copy of unsaved text in the history or the program's own folder): which
// copies are one document's, which document a copy is of, its text as the
// editor holds text, and the copy put back into a document no tab holds.
// A copy's document is the one noted for it (CopyRecords); a copy made
// before such notes is known by its name alone, which several documents
// can share. An open document is restored through its editor instead,
// which saves it its own way.
class HistoryRestore
{
public:
    // Name filters that list exactly one document's copies in folder: the
    // copies noted as its, and the old copies without a note whose name
    // is the one the document's copies get (a book's index also the old
    // "index" ones); wildcard characters match only themselves. None: a
    // filter that matches nothing. Reads files only (library: the document
    // folder): it may run on a worker thread.
    static QStringList filters(const QUrl& document, const QString& folder, const QString& library);
    // The document a copy is of: the one noted for it (also when it was
    // deleted since, while no other document stands at its path). A copy
    // without a note is known by its name only (unknown: the writer is to
    // confirm the path): preferred (the document whose history lists it)
    // when the copy's name fits it, else the only document in the library
    // whose copies it names, else, when none is left, a new one of that
    // name in the library's root. Empty, with the reason, when several
    // documents fit or a book's is not known.
    // Where the copy's document is, as the writer reads it: its path in
    // the document folder (else its whole path), marked when it was
    // gone (deleted here or elsewhere); empty for a copy without a note.
    static QString source(const QUrl& copy);
    static QUrl documentOf(const QUrl& copy, const QUrl& preferred, QString* reason, bool* unknown);
    // The copy's text as the editor holds it: read in the copy's own form
    // (encoding, mark, kept bytes), line breaks as "\n". Null when it
    // cannot be read, with the reason.
    static QString text(const QUrl& copy, QString* reason);
    // Writes the copy's text into the document at path in the document's
    // own form, after making sure its current text is in its history (a
    // document that is gone is written anew, its book too). False with the
    // notice for the writer when anything fails; the document is then
    // unchanged. keptBefore: a text was there and is in the history.
    static bool restoreInto(const QUrl& copy, const QString& path, QString* notice, bool* keptBefore);
    // Before a restore writes the document at path (also through its tab):
    // its book, when gone, is made again at its path with its index.
    // bookBack: it was. False, with the reason, when it cannot be made.
    static bool makePlace(const QString& path, QString* reason, bool* bookBack);
    // Before the document at from is renamed: its old copies without a
    // note, when no other document's copies have their name, are noted as
    // its, so that they follow it.
    static void adoptOldCopies(const QString& from);
    // The document or book at from is now at to: its copies follow.
    static void followMove(const QString& from, const QString& to);
    // The document or book at path was deleted: its copies stay its own,
    // not those of a document later put at its path.
    static void deleted(const QString& path);
};

#endif
