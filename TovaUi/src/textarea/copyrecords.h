#ifndef COPYRECORDS_H
#define COPYRECORDS_H

#include <QMap>
#include <QString>
#include <QStringList>

// Which document each copy the program keeps came from. Beside the copies
// (the history folder, the program's own folder for unsaved text) a small
// index notes, per copy file name, the document's path: relative to the
// document folder when it lies in it, else absolute; kept as the bytes of
// the name, so that no codec changes it. Moves of documents made in the
// program move the entries with them. Copies made before there was an
// index have no entry: their name is all that is known of them.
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
    // The document a copy was noted for; empty when it has no entry.
    static QString sourceOf(const QString& copyPath, const QString& library);
    // The names of the copies in folder noted for the document.
    static QStringList copiesOf(const QString& folder, const QString& documentPath, const QString& library);
    // The document (or book, with all it holds) at from is now at to.
    static bool moved(const QString& folder, const QString& from, const QString& to, const QString& library);

private:
    static bool write(const QString& folder, const QMap<QString, QString>& entries, const QString& library);
};

#endif
