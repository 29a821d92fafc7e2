#include "historyrestore.h"

#include "data/global.h"
#include "files/files.h"
#include "files/librarypath.h"
#include "support/filenamecodec.h"
#include "support/log.h"
#include "support/userfile.h"
#include "TovaUi/textarea/copyrecords.h"
#include "TovaUi/textarea/historysnapshots.h"
#include "TovaUi/textarea/textfileform.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The base name a copy's name carries ("<base>---<seconds>.txt" or ".md");
// empty for a name of another pattern.
QString copyBase(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^(.*)---\\d+\\.(txt|md)$"));
    const QRegularExpressionMatch match = pattern.match(name);
    return match.hasMatch() ? match.captured(1) : QString();
}

// The base names a document's copies have had: the one they get, and for a
// book's index the "index" older versions gave them.
QStringList documentBases(const QString& path)
{
    QStringList bases { HistorySnapshots::baseName(HistorySnapshots::documentName(QUrl::fromLocalFile(path))) };
    if (QFileInfo(path).fileName() == QLatin1String("index.txt"))
        bases << QStringLiteral("index");
    return bases;
}

// The copies in folder that no note names, by file name.
QStringList unnoted(const QString& folder, const QString& library)
{
    const QMap<QString, QString> noted = CopyRecords::read(folder, library);
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files)) {
        if (!copyBase(name).isEmpty() && !noted.contains(name))
            names << name;
    }
    return names;
}

// The documents whose copies get the base name base.
QStringList documentsNamed(const QString& base)
{
    QStringList all;
    files::getAllFiles(LibraryPath::root(), all);
    QStringList fits;
    for (const QString& path : qAsConst(all)) {
        if (HistorySnapshots::baseName(HistorySnapshots::documentName(QUrl::fromLocalFile(path))) == base)
            fits << path;
    }
    return fits;
}

QStringList folders()
{
    QStringList list { global::historyPath() };
    if (!HistorySnapshots::fallbackFolder().isEmpty())
        list << HistorySnapshots::fallbackFolder();
    return list;
}

bool readAll(const QString& path, QByteArray* bytes, QString* reason)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return false;
    }
    *bytes = file.readAll();
    return true;
}

QString editorText(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

QString escaped(const QString& name)
{
    QString out;
    for (const QChar c : name) {
        if (c == QLatin1Char('*') || c == QLatin1Char('?') || c == QLatin1Char('['))
            out += QLatin1Char('[') + c + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

} // namespace

QStringList HistoryRestore::filters(const QUrl& document, const QString& folder, const QString& library)
{
    const QString path = document.toLocalFile();
    QStringList names = CopyRecords::copiesOf(folder, path, library);
    const QStringList bases = documentBases(path);
    for (const QString& name : unnoted(folder, library)) {
        if (bases.contains(copyBase(name)))
            names << name;
    }
    QStringList out;
    for (const QString& name : qAsConst(names))
        out << escaped(name);
    // No filter at all would list every copy.
    return out.isEmpty() ? QStringList { QStringLiteral("\u0001") } : out;
}

QUrl HistoryRestore::documentOf(const QUrl& copy, const QUrl& preferred, QString* reason, bool* unknown)
{
    *unknown = false;
    bool deleted = false;
    const QString noted = CopyRecords::sourceOf(copy.toLocalFile(), global::documentPath(), &deleted);
    // A deleted document's copy goes back only to its own place while no
    // other document has taken it.
    if (deleted && QFileInfo::exists(noted)) {
        *reason = QCoreApplication::translate("files", "“%1”所属的文档已被删除，现在位于“%2”的是另一个文档：未恢复")
                      .arg(QFileInfo(copy.toLocalFile()).fileName(), QDir(LibraryPath::root()).relativeFilePath(noted));
        return QUrl();
    }
    if (!noted.isEmpty()) {
        // An outside document the writer opened is restored only while it is there.
        if (LibraryPath::contains(noted) || QFileInfo(noted).isFile())
            return QUrl::fromLocalFile(noted);
        *reason = QCoreApplication::translate("files", "无法确定“%1”属于哪个文档").arg(QFileInfo(copy.toLocalFile()).fileName());
        return QUrl();
    }
    const QString base = copyBase(QFileInfo(copy.toLocalFile()).fileName());
    if (base.isEmpty()) {
        *reason = QCoreApplication::translate("files", "无法确定“%1”属于哪个文档").arg(QFileInfo(copy.toLocalFile()).fileName());
        return QUrl();
    }
    // Its name is all that is known of it: the writer confirms where it goes.
    *unknown = true;
    if (preferred.isLocalFile() && documentBases(preferred.toLocalFile()).contains(base))
        return preferred;
    const QStringList fits = documentsNamed(base);
    if (fits.size() == 1)
        return QUrl::fromLocalFile(fits.first());
    // An old copy of a book's index names no book.
    if (fits.size() > 1 || base == QLatin1String("index")) {
        *reason = QCoreApplication::translate("files", "历史记录中的“%1”可能属于多个文档：请在文件树中该文档的历史记录里恢复")
                      .arg(FileNameCodec::shown(base));
        return QUrl();
    }
    return QUrl::fromLocalFile(QDir(LibraryPath::root()).filePath(base + QStringLiteral(".txt")));
}

QString HistoryRestore::text(const QUrl& copy, QString* reason)
{
    QByteArray bytes;
    if (!copy.isLocalFile() || !readAll(copy.toLocalFile(), &bytes, reason))
        return QString();
    const QString text = editorText(TextFileForm::read(bytes).text);
    return text.isNull() ? QString(QLatin1String("")) : text;
}

bool HistoryRestore::restoreInto(const QUrl& copy, const QString& path, QString* notice, bool* keptBefore)
{
    QString reason;
    *keptBefore = false;
    auto failed = qScopeGuard([&] {
        if (notice->isEmpty())
            *notice = QCoreApplication::translate("files", "恢复失败：%1").arg(path) + QStringLiteral(" (") + reason + QLatin1Char(')');
    });
    if (!QFileInfo(path).isFile() && !LibraryPath::contains(path)) {
        reason = QCoreApplication::translate("files", "不在文档文件夹中");
        return false;
    }
    const QString text = HistoryRestore::text(copy, &reason);
    if (text.isNull())
        return false;
    TextFileForm form;
    if (QFileInfo::exists(path)) {
        QByteArray current;
        if (!readAll(path, &current, &reason))
            return false;
        const TextFileForm::Read read = TextFileForm::read(current);
        if (!read.form.exact()) {
            reason = QCoreApplication::translate("files", "此文件含有不属于 %1 编码的字节，不会被改写").arg(read.form.encodingName());
            return false;
        }
        form = read.form;
        // Its text is kept first (an existing copy of it will do).
        if (!current.trimmed().isEmpty()) {
            if (HistorySnapshots::keep(global::historyPath(), path, current, global::documentPath()).path.isEmpty()) {
                *notice = QCoreApplication::translate("files", "无法保存当前内容的历史记录，未恢复：%1").arg(path);
                return false;
            }
            *keptBefore = true;
        }
    }
    // A deleted document comes back at its own place, its book with it,
    // and its copies are its own again. The copy's paragraph separators are
    // written back as they are, its other line breaks with the file's line end.
    const bool back = !QFileInfo::exists(path);
    bool bookBack = false;
    if (!makePlace(path, &reason, &bookBack))
        return false;
    QByteArray ends = form.lineEnds(text);
    ends.replace(char(TextFileForm::LineEnd::Lf), char(form.lineEnd()));
    const bool separators = ends.contains(char(TextFileForm::LineEnd::ParagraphSeparator));
    const UserFile::Result written = UserFile::write(path, separators ? form.encodeLines(text, ends) : form.encode(text), UserFile::CreateFolder);
    if (!written) {
        reason = written.error;
        return false;
    }
    // The book made again is the one deleted: the copies of its index
    // from that deletion are its own again (its index is empty, no other
    // document).
    const QString index = QFileInfo(path).absolutePath() + QStringLiteral("/index.txt");
    if (back)
        CopyRecords::restored(copy.toLocalFile(), global::documentPath(), bookBack && index != path ? index : QString());
    failed.dismiss();
    return true;
}

bool HistoryRestore::makePlace(const QString& path, QString* reason, bool* bookBack)
{
    const QString folder = QFileInfo(path).absolutePath();
    *bookBack = !QFileInfo::exists(folder) && LibraryPath::contains(folder);
    if (!*bookBack)
        return true;
    if (!QDir().mkpath(folder)) {
        *reason = QCoreApplication::translate("LibraryPath", "无法新建文件夹：") + folder;
        return false;
    }
    // A book made again is a book: a folder with its index.
    const QString index = folder + QStringLiteral("/index.txt");
    if (index != path && !LibraryPath::taken(index) && !LibraryPath::createEmptyFile(index))
        logWarning(lcFiles) << "the index of the book made again for" << path << "cannot be made";
    return true;
}

void HistoryRestore::adoptOldCopies(const QString& from)
{
    // Not the old "index" copies: they name no book.
    const QString base = documentBases(from).first();
    if (documentsNamed(base).size() != 1)
        return;
    for (const QString& folder : folders()) {
        for (const QString& name : unnoted(folder, global::documentPath())) {
            if (copyBase(name) == base)
                CopyRecords::note(folder + QLatin1Char('/') + name, from, global::documentPath());
        }
    }
}

void HistoryRestore::followMove(const QString& from, const QString& to)
{
    for (const QString& folder : folders())
        CopyRecords::moved(folder, from, to, global::documentPath());
}

void HistoryRestore::deleted(const QString& path)
{
    for (const QString& folder : folders())
        CopyRecords::deleted(folder, path, global::documentPath());
}

QString HistoryRestore::source(const QUrl& copy)
{
    bool deleted = false;
    const QString noted = CopyRecords::sourceOf(copy.toLocalFile(), global::documentPath(), &deleted);
    if (noted.isEmpty())
        return QString();
    const QString shown = FileNameCodec::shown(LibraryPath::contains(noted) ? QDir(LibraryPath::root()).relativeFilePath(noted) : noted);
    // Deleted in the program, or gone by another's hand.
    return deleted || !QFileInfo::exists(noted) ? QCoreApplication::translate("files", "%1（已删除）").arg(shown) : shown;
}
