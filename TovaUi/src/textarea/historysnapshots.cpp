#include "historysnapshots.h"

#include "support/log.h"
#include "support/userfile.h"
#include "support/writenotice.h"
#include "textarea/copyrecords.h"
#include "textarea/editorfile.h"
#include "textarea/lazytextdocument.h"
#include "textarea/textfileform.h"
#include "textarea/wholedocument.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <climits>

HistorySnapshots::HistorySnapshots(const EditorParts& parts, QObject* parent)
    : QObject(parent)
    , m_parts(parts)
{
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("historyTimer"));
    connect(m_timer, &QTimer::timeout, this, qOverload<>(&HistorySnapshots::saveTmpFile));
    m_timer->start(m_historyTime * 60000);
}

QString HistorySnapshots::baseName(const QString& documentName)
{
    // The whole name but its ".txt" or ".md": "Ch.1" and "Ch.2" are two.
    QString base = QFileInfo(documentName).fileName();
    for (const QLatin1String suffix : { QLatin1String(".txt"), QLatin1String(".md") }) {
        if (base.size() > suffix.size() && base.endsWith(suffix, Qt::CaseInsensitive))
            base.chop(suffix.size());
    }
    // Cut so that the snapshot's name ("---", the seconds and ".txt" added)
    // fits any file system: a document with a long name keeps its history.
    return UserFile::cutToFit(base, NAME_MAX - int(qstrlen("---") + 12 + qstrlen(".txt")));
}

QString HistorySnapshots::fileName(const QString& documentName, qint64 seconds)
{
    return baseName(documentName) + QStringLiteral("---") + QString::number(seconds) + QStringLiteral(".txt");
}

QString HistorySnapshots::newPath(const QString& folder, const QString& documentName)
{
    const QDir dir(folder);
    qint64 seconds = QDateTime::currentSecsSinceEpoch();
    QString path = dir.filePath(fileName(documentName, seconds));
    for (int i = 0; QFileInfo::exists(path) && i < 1000; ++i)
        path = dir.filePath(fileName(documentName, ++seconds));
    return QFileInfo::exists(path) ? QString() : path;
}

QString HistorySnapshots::documentName(const QUrl& url)
{
    if (url.isLocalFile()) {
        const QFileInfo info(url.toLocalFile());
        if (info.fileName() == QLatin1String("index.txt"))
            return info.dir().dirName();
        return info.fileName();
    }
    return url.toString().split(QLatin1Char('/')).last();
}

void HistorySnapshots::setHistoryPath(const QUrl& value)
{
    if (value == m_historyPath)
        return;
    m_historyPath = value;
    emit m_parts.document->historyPathChanged();
}

QString HistorySnapshots::historyDir() const
{
    return m_historyPath.isLocalFile() ? m_historyPath.toLocalFile() : m_historyPath.toString();
}

void HistorySnapshots::setHistoryTime(int minutes)
{
    if (minutes == m_historyTime)
        return;
    m_historyTime = minutes;
    m_timer->stop();
    // No interval of zero: it would snapshot on every pass of the event loop.
    if (minutes > 0)
        m_timer->start(minutes * 60000);
    emit m_parts.document->historyTimeChanged();
}

void HistorySnapshots::setIsTmpModified(bool value)
{
    if (value == m_isTmpModified)
        return;
    m_isTmpModified = value;
    emit m_parts.document->isTmpModifiedChanged();
}

bool HistorySnapshots::saveTmpFile()
{
    if (m_historyPath.isEmpty() || m_parts.file->loading())
        return false;
    if (!m_isTmpModified)
        return true;
    const QString text = m_parts.whole->text();
    if (text.trimmed().isEmpty())
        return false;
    if (!saveTmpFile(m_parts.file->localPath(), text, historyDir()))
        return false;
    setIsTmpModified(false);
    return true;
}

bool HistorySnapshots::saveTmpFile(const QString& filePath, const QString& text, const QString& historyDir)
{
    if (m_historyPath.isEmpty())
        return false;
    const QString dir = historyDir.isEmpty() ? this->historyDir() : historyDir;
    const QString folder = QDir::cleanPath(QFileInfo(dir).absoluteFilePath()) + QLatin1Char('/');
    if (QFileInfo(filePath).absoluteFilePath().startsWith(folder))
        return false; // a snapshot is never snapshotted
    if (m_parts.file->readOnly() || text.trimmed().isEmpty())
        return false;
    return writeSnapshot(filePath, text, dir);
}

bool HistorySnapshots::writeSnapshot(const QString& filePath, const QString& text, const QString& historyDir)
{
    if (filePath.isEmpty() || historyDir.isEmpty())
        return false;
    const Kept kept = keep(historyDir, filePath, text.toUtf8(), CopyRecords::libraryOf(historyDir));
    UserFile::Result written;
    written.ok = !kept.path.isEmpty();
    written.error = kept.error;
    // Timed snapshots try again by themselves: a document is reported once.
    return WriteNotice::track(LazyTextDocument::tr("无法保存历史记录："), filePath, written);
}

QString HistorySnapshots::library() const
{
    return CopyRecords::libraryOf(historyDir());
}

HistorySnapshots::Kept HistorySnapshots::keep(const QString& folder, const QString& documentPath, const QByteArray& bytes,
                                              const QString& library)
{
    Kept kept;
    // Only a copy of the very size can hold these bytes: others are not read.
    // A copy is pruned by its date: one taken for a new promise has its life
    // renewed, and when that cannot be done a new copy is written.
    for (const QString& name : CopyRecords::copiesOf(folder, documentPath, library)) {
        QFile copy(folder + QLatin1Char('/') + name);
        if (copy.size() == bytes.size() && copy.open(QIODevice::ReadOnly) && copy.readAll() == bytes && renew(copy.fileName())) {
            kept.path = copy.fileName();
            return kept;
        }
    }
    // A name taken between the look and the write (another keep in the same
    // second) moves on to the next free one.
    UserFile::Result written;
    QString path;
    for (int attempt = 0; attempt < 3 && !written; ++attempt) {
        path = newPath(folder, documentName(QUrl::fromLocalFile(documentPath)));
        if (path.isEmpty()) {
            kept.error = QStringLiteral("no free name");
            return kept;
        }
        written = UserFile::write(path, bytes, UserFile::NewFileOnly | UserFile::CreateFolder);
        if (!written && !QFileInfo::exists(path))
            break;
    }
    if (!written) {
        kept.error = written.error;
        return kept;
    }
    // A copy that does not say which document it is of is not kept for it.
    if (!CopyRecords::note(path, documentPath, library)) {
        QFile::remove(path);
        kept.error = LazyTextDocument::tr("无法记录副本所属的文档");
        return kept;
    }
    kept.made = true;
    kept.path = path;
    return kept;
}

bool HistorySnapshots::renew(const QString& copy)
{
    QFile file(copy);
    return file.open(QIODevice::ReadOnly) && file.setFileTime(QDateTime::currentDateTime(), QFileDevice::FileModificationTime);
}

QString HistorySnapshots::keepBeforeReplacing()
{
    const QString filePath = m_parts.file->localPath();
    if (m_historyPath.isEmpty() || filePath.isEmpty())
        return LazyTextDocument::tr("没有历史记录文件夹");
    const auto lineFeeds = [](QString text) {
        return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    };
    // A save under way lands first: the file read is the one it leaves.
    m_parts.file->waitForSaves();
    const QString text = m_parts.whole->text();
    QFile file(filePath);
    // The file's own text, when another program changed it unseen or the
    // writer's typing is not in it yet: its bytes as they are.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return file.errorString();
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return file.errorString();
        if (!bytes.trimmed().isEmpty() && lineFeeds(TextFileForm::read(bytes).text) != lineFeeds(text)) {
            const Kept kept = keep(historyDir(), filePath, bytes, library());
            if (kept.path.isEmpty())
                return kept.error;
        }
    }
    if (!text.trimmed().isEmpty()) {
        // In the file's own form, so that a restore changes no line end.
        const QByteArray bytes = m_parts.file->isHtml() ? text.toUtf8() : m_parts.file->encodedText();
        const Kept kept = keep(historyDir(), filePath, bytes, library());
        if (kept.path.isEmpty())
            return kept.error;
    }
    setIsTmpModified(false);
    return QString();
}

namespace {
QString& fallback()
{
    static QString folder;
    return folder;
}
} // namespace

void HistorySnapshots::setFallbackFolder(const QString& folder)
{
    fallback() = folder;
}

QString HistorySnapshots::fallbackFolder()
{
    return fallback();
}

void HistorySnapshots::documentGone(const QString& copy, const QString& documentPath)
{
    const QString library = historyDir().isEmpty() ? QFileInfo(documentPath).absolutePath() : this->library();
    CopyRecords::deleted(QFileInfo(copy).absolutePath(), documentPath, library);
}

void HistorySnapshots::documentBack(const QString& copy, const QString& documentPath)
{
    CopyRecords::restored(copy, historyDir().isEmpty() ? QFileInfo(documentPath).absolutePath() : library());
}

QString HistorySnapshots::keepUnsaved(const QString& filePath, const QByteArray& bytes)
{
    const QString library = historyDir().isEmpty() ? QFileInfo(filePath).absolutePath() : this->library();
    for (const QString& folder : { historyDir(), fallback() }) {
        if (folder.isEmpty())
            continue;
        const Kept kept = keep(folder, filePath, bytes, library);
        if (!kept.path.isEmpty()) {
            logWarning(lcEditor) << "the unsaved text of" << filePath << "is kept in" << kept.path;
            return kept.path;
        }
        logWarning(lcEditor) << "the unsaved text of" << filePath << "cannot be kept in" << folder << kept.error;
    }
    return QString();
}

namespace {
QString keptAtEndNote()
{
    return fallback().isEmpty() ? QString() : fallback() + QStringLiteral("/kept-at-end.txt");
}
} // namespace

void HistorySnapshots::noteKeptAtEnd(const QString& copy)
{
    const QString note = keptAtEndNote();
    if (note.isEmpty())
        return;
    QFile old(note);
    QByteArray lines = old.open(QIODevice::ReadOnly) ? old.readAll() : QByteArray();
    lines += copy.toUtf8() + '\n';
    const UserFile::Result written = UserFile::write(note, lines, UserFile::CreateFolder);
    if (!written)
        logWarning(lcEditor) << "cannot note" << copy << "for the next start:" << written.error;
}

QStringList HistorySnapshots::takeKeptAtEnd()
{
    const QString note = keptAtEndNote();
    QFile file(note);
    if (note.isEmpty() || !file.open(QIODevice::ReadOnly))
        return QStringList();
    const QStringList copies = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    file.close();
    QFile::remove(note);
    return copies;
}
