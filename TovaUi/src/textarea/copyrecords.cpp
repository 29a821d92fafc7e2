#include "copyrecords.h"

#include "support/log.h"
#include "support/userfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

namespace {

QString clean(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

QByteArray stored(const QString& documentPath, const QString& library)
{
    const QString path = clean(documentPath), root = clean(library);
    const QString written = path.startsWith(root + QLatin1Char('/')) ? path.mid(root.size() + 1) : path;
    return QFile::encodeName(written).toPercentEncoding("/");
}

QString loaded(const QByteArray& field, const QString& library)
{
    const QString path = QFile::decodeName(QByteArray::fromPercentEncoding(field));
    return path.startsWith(QLatin1Char('/')) ? path : clean(library) + QLatin1Char('/') + path;
}

} // namespace

QString CopyRecords::indexPath(const QString& folder)
{
    return folder + QStringLiteral("/.sources");
}

QString CopyRecords::libraryOf(const QString& historyFolder)
{
    return QFileInfo(clean(historyFolder)).path();
}

QMap<QString, QString> CopyRecords::read(const QString& folder, const QString& library)
{
    QMap<QString, QString> entries;
    QFile file(indexPath(folder));
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    // One line a copy: its name and its document's path, each
    // percent-encoded, a space between.
    for (const QByteArray& line : file.readAll().split('\n')) {
        const int space = line.indexOf(' ');
        if (space <= 0)
            continue;
        entries.insert(QFile::decodeName(QByteArray::fromPercentEncoding(line.left(space))), loaded(line.mid(space + 1), library));
    }
    return entries;
}

bool CopyRecords::write(const QString& folder, const QMap<QString, QString>& entries, const QString& library)
{
    QByteArray bytes;
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        // An entry of a copy that is gone (cleaned away) goes with it.
        if (!QFileInfo::exists(folder + QLatin1Char('/') + it.key()))
            continue;
        bytes += QFile::encodeName(it.key()).toPercentEncoding() + ' ' + stored(it.value(), library) + '\n';
    }
    const UserFile::Result written = UserFile::write(indexPath(folder), bytes, UserFile::CreateFolder);
    if (!written)
        logWarning(lcEditor) << "cannot note which documents the copies in" << folder << "are of:" << written.error;
    return written.ok;
}

bool CopyRecords::note(const QString& copyPath, const QString& documentPath, const QString& library)
{
    const QFileInfo copy(copyPath);
    const QString folder = copy.absolutePath();
    QMap<QString, QString> entries = read(folder, library);
    entries.insert(copy.fileName(), clean(documentPath));
    return write(folder, entries, library);
}

QString CopyRecords::sourceOf(const QString& copyPath, const QString& library)
{
    const QFileInfo copy(copyPath);
    return read(copy.absolutePath(), library).value(copy.fileName());
}

QStringList CopyRecords::copiesOf(const QString& folder, const QString& documentPath, const QString& library)
{
    const QString document = clean(documentPath);
    QStringList names;
    const QMap<QString, QString> entries = read(folder, library);
    for (auto it = entries.constBegin(); it != entries.constEnd(); ++it) {
        if (it.value() == document)
            names << it.key();
    }
    return names;
}

bool CopyRecords::moved(const QString& folder, const QString& from, const QString& to, const QString& library)
{
    const QString old = clean(from), now = clean(to);
    QMap<QString, QString> entries = read(folder, library);
    bool changed = false;
    for (QString& path : entries) {
        if (path == old || path.startsWith(old + QLatin1Char('/'))) {
            path = now + path.mid(old.size());
            changed = true;
        }
    }
    return !changed || write(folder, entries, library);
}
