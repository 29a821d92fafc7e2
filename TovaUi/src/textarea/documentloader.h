#ifndef DOCUMENTLOADER_H
#define DOCUMENTLOADER_H

#include "TovaUi/textarea/editorparts.h"

#include <QFuture>
#include <QFutureWatcher>
#include <QObject>
#include <QStringList>
#include <QUrl>

class FileIdentity;
class TextFileForm;
class QIODevice;
class QThreadPool;
struct DocumentRead;

// Reads the document's file into the whole document: the encoding (UTF-8,
// else GBK; a byte-order mark wins), every line ending with a line break,
// an empty file opened pre-filled with the indentation (not one another
// program emptied: what the writer types there is the writer's own, put
// in front of that program's next text), and the cursor put at the
// start position. Every file is read and decoded on a reader thread, so a
// stalled file system never freezes the window; until its text is in, the
// document is loading (nothing shown, typed, saved or snapshotted), and a
// newer load drops a read still under way. A long file is put into the
// whole document a part at a time (and read ahead at start when it is the
// one to be reopened). Every load replaces the whole text: no undo step,
// the window emptied first and rebuilt afterwards.
class DocumentLoader : public QObject
{
    Q_OBJECT
public:
    DocumentLoader(const EditorParts& parts, QObject* parent);
    ~DocumentLoader() override;

    // Starts reading url (a resource is read at once); false when it is
    // no local file. inSteps: a file larger than the step size is put in
    // in parts.
    bool loadText(const QUrl& url, bool inSteps = false);
    // The local file again (written by another program), read while the
    // writer types on. Once it is in, the writer's place is carried into it
    // line by line (LinePlaces) from the version in which the writer last
    // put it, so versions other programs wrote on the way (an emptied or
    // half-written file, a shortened line) change nothing once the file is
    // back; and with the place goes the writer's run of unsaved
    // typing there (also what an earlier reload carried, and keys typed
    // while the file was read); other unsaved edits go to the history,
    // told. Saved text is the file's: nothing of it is carried. A file that
    // cannot be read leaves the text as it was.
    void reloadText(int cursor);
    // Whether the writer's unsaved text is one run of typing that began no
    // later than revision (a copy of the text then holds its start) and
    // that the next reload carries: a copy per run, not per reload.
    bool typingSince(quint64 revision) const;
    // The text of revision is in the file (typed on since): what the run
    // of typing held then is saved, no longer the writer's to carry.
    void savedAt(quint64 revision);
    // The text was written to the file: what was shown in an empty file is
    // in it now, as the writer's.
    void textWritten() { m_emptyFiller.clear(); }
    // The writer's text: the whole text, but while the text of a file
    // opened empty is still the filler shown there, only what was typed
    // into it.
    QString writersText() const;
    // Whether another program emptied the file last and the writer has put
    // text there since (saved or not): all of it the writer's to keep.
    bool holdsWritersText() const;
    bool isReloading() const { return m_reloading; }
    // A reload under way is waited for (a while) and its text put in now;
    // false when its read has not come back.
    bool finishReload();
    // Replaces the whole text, as a load does.
    void setAllText(const QString& text);
    // A load under way is dropped (its read, or its next part).
    void cancel();
    // The file chosen is read from now on, while the page settles before
    // the load. A missing file is never made.
    void readEarly(const QUrl& url);

    // Files larger than fromBytes are opened in steps of that many
    // characters (tests and benchmarks; 4 MiB and 1 Mi characters by default).
    static void setStepLoading(qint64 fromBytes, int charactersPerStep);
    // Starts reading a long local file that is about to be opened (the
    // start's current file) while the interface is still being built; the
    // first load takes the read if it is of that file and the file has not
    // changed since, or drops it.
    static void readAhead(const QUrl& url);
    static QString getCodecName(QIODevice* device);
    // The threads that read documents. They are never waited for: a read
    // stalled on its file system does not keep the program from ending.
    static QThreadPool* readers();

signals:
    // The file a load read, as it was when its read began, and how its
    // bytes stand for the text (before the text is put in).
    void fileRead(const FileIdentity& file, const TextFileForm& form);
    // A local file's text is all in: the file may have changed since it
    // was read.
    void loaded();

private:
    // A read under way and what follows it.
    struct Load {
        quint64 generation = 0;
        QUrl url;
        bool inSteps = false;
        // A reload: the cursor is put back there, and a failed read keeps
        // the text.
        int cursor = -1;
        // A reload: the text's edit revision when it began.
        quint64 revision = 0;
        bool reload() const { return cursor >= 0; }
    };
    // The writer's run of unsaved typing: text inserted into the saved
    // text at one place, [from, to) in the whole text. Edits elsewhere
    // start a new run and leave other unsaved text behind.
    struct TypedRun {
        int from = 0;
        int to = 0;
        quint64 since = 0; // the revision it began at
        bool other = false; // unsaved edits outside it
        // Where it ended at the last few revisions (a save's text is one).
        QVector<QPair<quint64, int>> ends;
        bool holds(int at) const { return from < to && at >= from && at <= to; }
        void noteChange(int position, int removed, int added, quint64 revision);
        void saved(quint64 revision);
    };
    // Where the line the writer was in was removed by a reload: the first
    // keys typed there get a line of their own (a line break in front of
    // them, or after them at the start of the text), nothing before.
    struct LineToMake {
        int at = -1;
        bool inFront = false;
        quint64 revision = 0;
    };
    // The version of the text (without the run carried) in which the writer
    // last put the place, and the place there; and how the last reload left
    // the text, the cursor and the run: while they stay so, the writer has
    // not acted, and each further reload carries the place from there.
    struct Origin {
        QString text;
        int at = 0;
        struct Left {
            quint64 revision = 0;
            int cursor = -1;
            int from = 0;
            int to = 0;
            bool operator==(const Left& other) const;
        } left;
    };
    // Carries the writer's place and run of typing into text, another
    // program's version (a reload); true when it holds typing of the
    // writer's that the file has not got; line: where keys make a line.
    bool carryWriter(const Load& load, const TextFileForm& form, QString* text, int* cursorAt, LineToMake* line);
    // Whether text is just what the last load showed for an empty file.
    bool onlyFiller(const QString& text) const;
    void makeLine(const LineToMake& line);
    void startRead(const Load& load, const QFuture<DocumentRead>& before);
    void textRead(const Load& load, const DocumentRead& read);
    // revision: the whole document's edit revision when the load began.
    void insertStep(quint64 generation, const QString& text, const QStringList& lines, int from, bool hadText,
        const QString& path, quint64 revision);
    // cursorAt: where a reload puts the cursor back; else at the start
    // position.
    void textTaken(const QString& path, bool resource, int cursorAt = -1);
    // Around a replacement of the whole text; true when it replaces a text.
    bool beginTextReplacement();
    void endTextReplacement(bool hadText);

    const EditorParts& m_parts;
    quint64 m_generation = 0;
    bool m_reloading = false;
    QFutureWatcher<DocumentRead>* m_reading = nullptr;
    Load m_readingLoad;
    TypedRun m_typed;
    TypedRun m_carried; // by the reload being put in
    LineToMake m_lineToMake;
    Origin m_origin;
    // What the last load put into the text in place of an empty file (the
    // indentation shown there); empty when the file held text.
    QString m_emptyFiller;
    // The last text another program wrote to the file was empty.
    bool m_othersEmptied = false;
    // The writer's text there when it was emptied again, to go in front of
    // that program's next text.
    QString m_aside;
    QUrl m_earlyUrl;
    QFuture<DocumentRead> m_early;
};

#endif
