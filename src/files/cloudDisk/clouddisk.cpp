/*
 * Keeps a local document folder in step with the account's folder in the object store, one run at
 * a time, started by a timer or by the writer. A run lists the server objects, hands the listing
 * to an AnalysisSyncWorker on its own thread, which queues per-file records through addSyncMeta
 * and then calls checkSync. checkSync takes one queued record, starts its upload, download or
 * conflict transfer, and calls itself again from that transfer's reply until the queue is empty.
 * Each asynchronous answer carries the id of the run it was started under, and current() drops it
 * once that run was stopped or its account, folder or cloud setting changed. A run can also end by
 * raising the folder question, which blocks runs until mergeFolder answers it.
 */
#include "clouddisk.h"

#include "data/global.h"
#include "data/settings.h"
#include "files/cloudDisk/analysissyncworker.h"
#include "files/cloudDisk/serverfilesmetareply.h"
#include "function/datareply.h"
#include "TovaUi/function/function.h"
#include "TovaUi/function/message.h"
#include "function/oss.h"
#include "function/osslistreply.h"
#include "function/transfercheck.h"
#include "support/log.h"
#include "support/userfile.h"
#include "users/userdatas.h"
#include "users/users.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QThread>

namespace {
// Turns a failed UserFile write into a LocalFailure result that carries the write's error text, so
// a TransferReply can finish with it.
TransferResult localFailure(const UserFile::Result& written)
{
    return TransferResult::local(TransferResult::Kind::LocalFailure, written.error);
}

// The time of an HTTP date ("Wed, 09 Dec 2026 19:08:32 GMT"); invalid when
// the text is none.
QDateTime httpDate(const QString& text)
{
    // Fields 1 to 4 of the space-separated text are day, month, year and time; the weekday and the
    // zone name are dropped. The C locale reads English month names whatever the system locale is.
    QDateTime time = QLocale::c().toDateTime(text.section(QLatin1Char(' '), 1, 4), QStringLiteral("dd MMM yyyy HH:mm:ss"));
    // The text is in GMT, so the fields read are marked as UTC rather than converted from local
    // time.
    time.setTimeSpec(Qt::UTC);
    return time;
}
} // namespace

// Returns false when the file cannot be opened or a read error occurred; bytes may already be
// overwritten in that case.
bool cloudDisk::readAll(const QString& path, QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    // An empty file reads as an empty array with no error and counts as success; only a device
    // error makes it fail.
    return file.error() == QFileDevice::NoError;
}

// Saves the file's current text through global::saveTmpFile as history before it is replaced or
// deleted. Callers refuse to overwrite or remove the file when this returns false.
bool cloudDisk::snapshot(const QString& path)
{
    QByteArray bytes;
    if (!readAll(path, bytes))
        return false;
    return global::saveTmpFile(path, function::decodeText(bytes));
}

// Every login and signed-in check goes through the current user data held by the Users singleton.
UserDatas* cloudDisk::account()
{
    return Users::instance()->getUserData();
}

cloudDisk::cloudDisk(int period, QObject* parent)
    : QObject(parent)
{
    // Registered so these types can travel in queued signals, such as those the analysis worker
    // sends from its thread.
    qRegisterMetaType<MetaData>("MetaData");
    qRegisterMetaType<ServerFilesMeta>("ServerFilesMeta");
    qRegisterMetaType<TransferResult>("TransferResult");
    m_timer.setInterval(period);
    // Timer runs are Program runs: they skip the login, question and conflict pages and show no
    // pop-up messages.
    connect(&m_timer, &QTimer::timeout, this, [this] { sync(Program); });
    m_timer.start();

    // A run never outlives the account, the switch or the program it ran for;
    // conflicts and the folder question belong to the account they came to.
    UserDatas* user = account();
    // Signing out ends the run and drops the conflicts and the folder question, because both
    // belong to the account that signed out.
    connect(user, &UserDatas::loginedChanged, this, [this](bool signedIn) {
        if (signedIn)
            return;
        stop(tr("已退出登录，同步已停止"));
        dropConflicts();
        setQuestion(QString(), QString(), QString());
    });
    connect(user, &UserDatas::loginChanged, this, &cloudDisk::accountChanged);
    // When settings are not there yet, switching cloud sync off does not stop a run through this
    // signal; doUpdate and invalidReason still check useCloud.
    if (Settings* settings = global::instance()->settings()) {
        connect(settings, &Settings::useCloudChanged, this, [this]() {
            if (!global::instance()->settings()->useCloud())
                stop(tr("云同步已关闭，同步已停止"));
        });
    }
    // Stopping on quit lets the writer be told which uploads did not reach the cloud.
    if (QCoreApplication* app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this]() { stop(tr("程序退出，同步已停止")); });
}

cloudDisk::~cloudDisk()
{
    // Only clears the run state; it neither aborts the transfer in flight nor emits any signal.
    endRun();
}

// The two strings are ignored; the object gets no parent.
cloudDisk::cloudDisk(const QString&, const QString&, int interval)
    : cloudDisk(interval, nullptr)
{
}

// ---- properties -----------------------------------------------------------------

void cloudDisk::setUpdating(bool value)
{
    // Setters emit their change signal only when the value really changes.
    if (m_updating == value)
        return;
    m_updating = value;
    emit updatingChanged(value);
}

void cloudDisk::setCloudTips(const QString& value)
{
    if (m_cloudTips == value)
        return;
    m_cloudTips = value;
    emit cloudTipsChanged(value);
}

void cloudDisk::setConflictFileList(const QStringList& value)
{
    if (m_conflictFileList == value)
        return;
    m_conflictFileList = value;
    emit conflictFileListChanged(value);
}

// Server refusals with 408, 413, 429 or 503 get a fixed meaning; every other result uses its own
// reason, or the unknown-error text when that is empty. Example: Refused with 429 gives the
// server-busy text.
QString cloudDisk::failureReason(const TransferResult& result) const
{
    // The server's refusals of a whole transfer, by what they mean.
    if (result.kind == TransferResult::Kind::Refused) {
        if (result.httpStatus == 408)
            return tr("传输太慢，服务器中断了它");
        if (result.httpStatus == 413)
            return tr("文件太大，服务器不收");
        if (result.httpStatus == 429 || result.httpStatus == 503)
            return tr("服务器繁忙，请稍后再试");
    }
    return result.reason.isEmpty() ? tr("未知错误") : result.reason;
}

void cloudDisk::report(const QString& tips, const QString& notice, const QString& path)
{
    // The tips read "tips:path"; the notice texts end with their own colon, so the pop-up reads
    // "notice path" without one added.
    setCloudTips(tips + QLatin1Char(':') + path);
    showError(notice + path);
}

void cloudDisk::showError(const QString& text)
{
    // Pop-ups appear only for runs the writer started; m_showMessage is set at the start of
    // doUpdate.
    if (m_showMessage)
        message::show(Message::Error, tr("云同步") + QStringLiteral(": ") + text, 5000);
}

// ---- starting a run --------------------------------------------------------------

void cloudDisk::sync(Origin origin)
{
    // What is typed goes up with this run, not the next one.
    emit global::instance()->saveAllNoTips();
    // Writer requests first open whatever blocks a run: the login page, the folder question or the
    // conflict page, in that order. Only when none applies does a run start, with messages shown.
    if (origin == Program) {
        doUpdate(false);
        return;
    }
    if (!account()->logined()) {
        emit global::instance()->settings()->showLogin();
    } else if (questionStands()) {
        emit showFolderQuestion();
    } else if (!m_conflictFileList.isEmpty()) {
        emit global::instance()->showConflictPage();
    } else {
        doUpdate(true);
    }
}

bool cloudDisk::questionStands() const
{
    // The question holds only while signed in with the login and folder it was raised for; after a
    // switch or a folder change it lapses without being cleared.
    return folderQuestion() && m_question.login == account()->login() && account()->logined()
        && m_question.folder == localPath(QString());
}

void cloudDisk::setQuestion(const QString& login, const QString& folder, const QString& otherAccount)
{
    // showFolderQuestion is emitted only when a question appears where none was, not when one
    // question replaces another.
    const bool before = folderQuestion();
    // Setting the same question again emits nothing.
    if (m_question.login == login && m_question.folder == folder && m_question.otherAccount == otherAccount)
        return;
    m_question = Question { login, folder, otherAccount };
    emit folderQuestionChanged();
    if (!before && folderQuestion())
        emit showFolderQuestion();
}

// Answers the folder question by adopting the folder: every sidecar recorded for another account
// is removed, this account's records are kept. The first failed removal is shown and returns false
// with the question still standing. On success the question is cleared and a writer run starts at
// once.
bool cloudDisk::mergeFolder()
{
    if (!questionStands())
        return false;
    const QString login = account()->login();
    const QMap<QString, MetaData> records = sidecars();
    for (const MetaData& record : records) {
        if (record.account == login)
            continue;
        // A record carrying only the path is written to remove a sidecar, as the failure log says.
        MetaData gone;
        gone.sortPath = record.sortPath;
        const UserFile::Result removed = writeMetaData(gone);
        if (!removed) {
            logWarning(lcSync) << "cannot remove sidecar of" << record.sortPath << removed.error;
            message::show(Message::Error, tr("云同步") + QStringLiteral(": ") + tr("删除元数据失败") + QLatin1Char(':')
                              + record.sortPath + QStringLiteral(" (") + removed.error + QLatin1Char(')'),
                          5000);
            return false;
        }
    }
    logDebug(lcSync) << "folder merged into" << login << ":" << records.size() << "sidecars checked";
    setQuestion(QString(), QString(), QString());
    sync(Writer);
    return true;
}

void cloudDisk::doUpdate(bool showMessage)
{
    // Set before the guards, so the guards' own errors also show only for writer runs.
    m_showMessage = showMessage;
    if (!account()->logined()) {
        showError(tr("没有登陆"));
        // A run still going while signed out is stopped with the reason; setUpdating(false) covers
        // the case with no run too.
        if (m_updating)
            stop(tr("已退出登录，同步已停止"));
        setUpdating(false);
        return;
    }
    if (!global::instance()->settings()->useCloud()) {
        showError(tr("设置中取消了云同步功能"));
        if (m_updating)
            stop(tr("云同步已关闭，同步已停止"));
        setUpdating(false);
        return;
    }
    // Only one run at a time: a second request only reports and leaves the running one alone.
    if (m_updating) {
        showError(tr("另一个云同步线程正在运行"));
        return;
    }
    // m_retryAt is set by holdOff from a busy answer's retry-after time; until that passes no run
    // starts.
    if (!m_retryAt.hasExpired()) {
        showError(tr("服务器繁忙，请稍后再试"));
        setCloudTips(tr("服务器繁忙，请稍后再试"));
        return;
    }
    if (questionStands()) {
        // Nothing moves until the writer has answered.
        showError(tr("文档目录上次由另一个账号同步，等待选择"));
        setCloudTips(tr("文档目录上次由另一个账号同步，等待选择"));
        return;
    }
    // Any question left is for another login or folder, since questionStands was false, so it is
    // dropped as the run starts.
    setQuestion(QString(), QString(), QString());
    // Run ids only grow; id 0 means no run, and current() rejects it.
    m_run.id = ++m_lastRunId;
    m_run.login = account()->login();
    m_run.folder = localPath(QString());
    m_abortReason.clear();
    m_failures.clear();
    setUpdating(true);
    setCloudTips(tr("云同步开始"));
    // The last run's conflicts are dropped. The list signal is emitted even when the list was
    // already empty, so its views refresh at each start.
    m_conflicts.clear();
    if (m_conflictFileList.isEmpty()) {
        emit conflictFileListChanged(m_conflictFileList);
    } else {
        setConflictFileList(QStringList());
    }
    const quint64 id = m_run.id;
    // The listing's answer belongs to this run only if its id is still the run's id.
    connect(serverFiles(), &ServerFilesMetaReply::finished, this, [this, id](const ServerFilesMeta& meta) {
        if (current(id)) {
            // A busy listing sets the retry deadline before the worker sees the failed listing.
            holdOff(meta.result);
            analysisSyncMeta(meta);
        } else if (id == m_run.id) {
            stop(invalidReason()); // the folder changed meanwhile: nothing else would end the run
        }
    });
}

QString cloudDisk::invalidReason() const
{
    UserDatas* user = account();
    if (!user->logined())
        return tr("已退出登录，同步已停止");
    if (user->login() != m_run.login)
        return tr("账号已切换，同步已停止");
    if (!global::instance()->settings()->useCloud())
        return tr("云同步已关闭，同步已停止");
    if (localPath(QString()) != m_run.folder)
        return tr("文档目录已更换，同步已停止");
    return QString();
}

bool cloudDisk::current(quint64 id) const
{
    // Valid only for a non-zero id that is the active run's, while a run is marked as updating and
    // its account, setting and folder still match.
    return id != 0 && id == m_run.id && m_updating && invalidReason().isEmpty();
}

void cloudDisk::accountChanged()
{
    // Only a run for another login is stopped; conflicts and the question are dropped on any login
    // change.
    if (m_updating && account()->login() != m_run.login)
        stop(tr("账号已切换，同步已停止"));
    dropConflicts();
    setQuestion(QString(), QString(), QString());
}

void cloudDisk::endRun()
{
    m_queue.clear();
    m_run = Run();
    m_abortReason.clear();
    m_step = MetaData();
    m_stored.clear();
}

bool cloudDisk::stop(const QString& tips)
{
    // With no run there is nothing to stop and nothing is told. The return is true only when
    // uploads were left, which checkSync uses to know whether the writer was already told.
    if (!m_updating && m_run.id == 0)
        return false;
    logDebug(lcSync) << "sync stopped:" << tips;
    QStringList left;
    // The step in flight counts as left while it is an upload; a successful step was reset to an
    // empty record and no longer counts.
    for (const MetaData& record : qAsConst(m_queue) + QList<MetaData> { m_step }) {
        if (record.status == SyncAction::Upload)
            left << record.sortPath;
    }
    // Copied first, because endRun clears the stored list.
    const QStringList stored = m_stored;
    endRun();
    // Cut off after the run has ended, so that its answer finds no run.
    if (m_transfer)
        m_transfer->abort();
    setCloudTips(tips);
    setUpdating(false);
    if (!left.isEmpty()) {
        // Example text: reason, then "stored: a, b;" when any upload went through, then "not
        // stored: c".
        QString told = tr("云同步") + QStringLiteral(": ") + tips + QStringLiteral(". ");
        if (!stored.isEmpty())
            told += tr("已存入云端:") + stored.join(QStringLiteral(", ")) + QStringLiteral("; ");
        message::show(Message::Warn, told + tr("未存入云端:") + left.join(QStringLiteral(", ")), 5000);
    }
    return !left.isEmpty();
}

DataReply* cloudDisk::transfer(DataReply* request)
{
    // Remembers the latest network request so stop() can abort it, and returns it unchanged so it
    // can be used inside connect.
    m_transfer = request;
    return request;
}

ServerFilesMetaReply* cloudDisk::serverFiles()
{
    auto* reply = new ServerFilesMetaReply();
    const QString prefix = serverPath(QString());
    // A null prefix means no account name to list under; the reply still finishes, with a
    // LocalFailure.
    if (prefix.isNull()) {
        logDebug(lcSync) << "sync listing without an account name";
        showError(tr("Not logged in:") + QStringLiteral("Not logged in"));
        // Finished after a short delay so the caller can connect to the reply before it emits.
        QTimer::singleShot(10, reply, [reply]() {
            ServerFilesMeta meta;
            meta.result = TransferResult::local(TransferResult::Kind::LocalFailure, QStringLiteral("Not logged in"));
            emit reply->finished(meta);
            reply->deleteLater();
        });
        return reply;
    }
    // Captured at request time, so the listing names the account it was made for even if the login
    // changes meanwhile.
    const QString login = account()->login();
    OssListReply* list = global::instance()->getOss()->getFullList(prefix, QString());
    connect(list, &OssListReply::finished, reply, [reply, prefix, login](oss::OssList result) {
        ServerFilesMeta meta;
        meta.account = login;
        // Only an answered 200 with no error text counts as a listing; everything else becomes a
        // failed result.
        if (result.kind == NetworkData::Kind::Answer && result.statusCode == 200 && result.errorString.isEmpty()) {
            for (const oss::OssListContent& c : result.contents) {
                // Keys relativeKey gives no relative path for are left out of the listing.
                const QString rel = relativeKey(c.Key, prefix);
                if (rel.isNull()) {
                    logDebug(lcSync) << "skipped listed key:" << c.Key;
                    continue;
                }
                meta.files << serverMeta { rel, c.ETag };
            }
        } else {
            logWarning(lcSync) << "listing:" << result.statusCode << result.errorString;
            // The network fields are copied so TransferResult::failed can classify the failure,
            // retry-after included for holdOff.
            NetworkData answer;
            answer.kind = result.kind;
            answer.statusCode = result.statusCode;
            answer.errorString = result.errorString;
            answer.retryAfter = result.retryAfter;
            meta.result = TransferResult::failed(answer);
        }
        emit reply->finished(meta);
        // The reply deletes itself after emitting; callers must not keep it.
        reply->deleteLater();
    });
    return reply;
}

void cloudDisk::analysisSyncMeta(const ServerFilesMeta& meta)
{
    // The worker runs on a new thread that quits when the worker reports finished; the thread and
    // the worker are both deleted once the thread has finished. The worker's signals reach this
    // object queued.
    auto* worker = new AnalysisSyncWorker(meta);
    auto* thread = new QThread();
    worker->moveToThread(thread);
    connect(worker, &AnalysisSyncWorker::sglFinished, thread, &QThread::quit);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    connect(thread, &QThread::started, worker, &AnalysisSyncWorker::doWork);
    connect(thread, &QThread::finished, worker, &QObject::deleteLater);
    // What the worker sends counts only while its run is still the active one.
    const quint64 id = m_run.id;
    connect(worker, &AnalysisSyncWorker::setCloudTips, this, [this, id](const QString& tips) {
        if (current(id))
            setCloudTips(tips);
    });
    connect(worker, &AnalysisSyncWorker::showError, this, [this, id](const QString& text) {
        if (current(id))
            showError(text);
    });
    // Forwarded even when the run is no longer current, since checkSync then stops the invalid
    // run; nothing else would end it.
    connect(worker, &AnalysisSyncWorker::checkSync, this, [this, id]() {
        if (id == m_run.id)
            checkSync();
    });
    // A worker reporting not updating ends the run, which also clears its queue.
    connect(worker, &AnalysisSyncWorker::setUpdating, this, [this, id](bool value) {
        if (id != m_run.id)
            return;
        if (!value)
            endRun();
        setUpdating(value);
    });
    connect(worker, &AnalysisSyncWorker::addSyncMeta, this, [this, id](const MetaData& record) {
        if (current(id))
            addSyncMeta(record);
    });
    connect(worker, &AnalysisSyncWorker::otherAccountsFolder, this, [this, id](const QString& other) {
        if (!current(id))
            return;
        // The run is stopped first, so the question appears after the run has ended and blocks the
        // next one.
        stop(tr("文档目录上次由另一个账号同步，等待选择"));
        setQuestion(account()->login(), localPath(QString()), other);
    });
    thread->start();
}

void cloudDisk::addSyncMeta(MetaData record)
{
    // Keeps the updating flag set while the worker queues records.
    setUpdating(true);
    m_queue << record;
}

void cloudDisk::checkSync()
{
    // Before the next record is taken, a run that has become invalid, or whose store could not be
    // reached, is ended.
    if (m_updating && m_run.id != 0) {
        const QString invalid = invalidReason();
        if (!invalid.isEmpty()) {
            stop(invalid);
            return;
        }
        if (!m_abortReason.isEmpty()) {
            // The network does not carry the store's answers: the rest
            // waits for the next run instead of each waiting for its limit.
            const QString reason = m_abortReason;
            // stop returns false when no upload was left, so the reason is still shown to the
            // writer here.
            if (!stop(tr("同步中断:") + reason))
                showError(tr("同步中断:") + reason);
            return;
        }
    }
    // An empty queue ends the run with one summary: files not transferred outrank pending
    // conflicts, which outrank a clean finish.
    if (m_queue.isEmpty()) {
        if (!m_failures.isEmpty()) {
            // Not complete: what was not transferred is named with its
            // reason, and the next run tries it again.
            QStringList named;
            for (const auto& failure : qAsConst(m_failures))
                named << failure.first + QStringLiteral(" (") + failure.second + QLatin1Char(')');
            setCloudTips(tr("同步结束，有文件未能同步") + QLatin1Char(':') + named.join(QStringLiteral("; ")));
            if (m_showMessage)
                message::show(Message::Error, tr("云同步结束，有文件未能同步:") + named.join(QStringLiteral("; ")), 5000);
        } else if (m_conflicts.isEmpty()) {
            setCloudTips(tr("同步完成"));
            if (m_showMessage)
                message::show(function::isPc() ? Message::Note : Message::Tips, tr("同步完成"), 5000);
        } else {
            setCloudTips(tr("有冲突文件待处理"));
            if (m_showMessage)
                message::show(Message::Warn, tr("云同步:有冲突文件待处理"), 5000);
        }
        endRun();
        setUpdating(false);
        return;
    }
    const MetaData record = m_queue.takeFirst();
    // Kept as the step in flight, so stop can count an unfinished upload as not stored.
    m_step = record;
    const QString path = record.sortPath;
    const quint64 id = m_run.id;
    // One transfer at a time: the next starts from this one's reply. A step
    // that could not reach the store ends the run after it.
    const auto step = [this, path, id](TransferReply* reply, const QString& starting, const QString& ended) {
        setCloudTips(starting + QLatin1Char(':') + path);
        connect(reply, &TransferReply::finished, this, [this, ended, path, id](const TransferResult& result) {
            // Answers of a run that has ended are ignored: stop has already reported and cleared
            // it.
            if (id != m_run.id)
                return;
            // A step that did not succeed counts as not stored until the next.
            if (result.ok()) {
                // Only uploads are listed as stored; the step is reset so stop no longer counts it
                // as left.
                if (m_step.status == SyncAction::Upload)
                    m_stored << path;
                m_step = MetaData();
            }
            if (!result.ok())
                logWarning(lcSync) << path << int(result.kind) << result.httpStatus << result.reason;
            // The rest of a busy store's run waits for a run after its wait.
            if (holdOff(result)) {
                // Example reason: "notes/a.txt (server busy)", shown when checkSync ends the run
                // before the next record.
                m_abortReason = path + QStringLiteral(" (") + failureReason(result) + QLatin1Char(')');
            } else if (result.kind == TransferResult::Kind::Unreachable) {
                // An unreachable store also ends the run after this step.
                m_abortReason = path + QStringLiteral(" (")
                    + (result.reason.isEmpty() ? tr("网络连接失败") : result.reason) + QLatin1Char(')');
            } else if (result.kind == TransferResult::Kind::Refused || result.kind == TransferResult::Kind::LocalFailure
                       || result.kind == TransferResult::Kind::Changed) {
                m_failures << qMakePair(path, failureReason(result));
            }
            setCloudTips(ended + QLatin1Char(':') + path);
            // Starts the next record, or ends the run, from this reply.
            checkSync();
        });
    };
    switch (record.status) {
    case SyncAction::Upload: step(upload(record), tr("正在上传文件"), tr("文件上传结束")); break;
    case SyncAction::Download: step(download(record), tr("正在下载文件"), tr("文件下载结束")); break;
    case SyncAction::Conflict: step(conflict(record), tr("正在下载冲突文件"), tr("下载冲突文件结束")); break;
    // A record with nothing to do moves straight on to the next one.
    case SyncAction::None: checkSync();
    }
}

bool cloudDisk::holdOff(const TransferResult& result)
{
    // Only a refused 429 or 503 that came with a retry-after time counts as busy. Example:
    // retryAfter 30 means no run starts for the next 30000 ms.
    const bool busy = result.kind == TransferResult::Kind::Refused && result.retryAfter >= 0
        && (result.httpStatus == 429 || result.httpStatus == 503);
    if (busy)
        m_retryAt.setRemainingTime(qint64(result.retryAfter) * 1000);
    return busy;
}

// ---- transfers ---------------------------------------------------------------------

UserFile::Result cloudDisk::record(const QString& path, const QString& etag, const QString& md5)
{
    // Settles a file: its path, the ETag the store gave, the MD5 of the content synced, and the
    // run's login as owner. That owner is what later lets a local deletion reach the server, and a
    // server deletion remove the local file.
    MetaData done;
    done.sortPath = path;
    done.Etag = etag;
    done.Md5 = md5;
    done.account = m_run.login;
    return writeMetaData(done);
}

TransferReply* cloudDisk::upload(const MetaData& record)
{
    auto* reply = new TransferReply();
    const QString path = record.sortPath;
    const QString file = localPath(path);
    const quint64 id = m_run.id;
    oss* store = global::instance()->getOss();
    const MetaData stored = getMetaData(path);
    // The result given to answers that arrive after the run ended or changed.
    const TransferResult stopped = TransferResult::local(TransferResult::Kind::Stopped, QString());
    // Only this account's own record of an object it holds may carry a
    // local deletion over to the server.
    if (!record.Etag.isEmpty() && !stored.Etag.isEmpty() && stored.account == m_run.login && !QFileInfo::exists(file)) {
        logDebug(lcSync) << "delete server copy of" << path;
        // Only the version this computer last saw: one stored by another
        // computer meanwhile is kept (412) and comes back here.
        DataReply* removal = store->deleteObject(serverPath(path), oss::Precondition::match(record.Etag));
        // 412 means the object changed since this computer saw it; 204 is the only success;
        // anything else fails the step.
        connect(transfer(removal), &DataReply::finished, reply, [this, reply, path, id, stopped](NetworkData d) {
            if (!current(id))
                return reply->finish(stopped);
            if (d.kind == NetworkData::Kind::Answer && d.statusCode == 412)
                return restore(path, reply);
            if (d.kind == NetworkData::Kind::Answer && d.statusCode == 204) {
                MetaData gone;
                gone.sortPath = path;
                const UserFile::Result removed = writeMetaData(gone);
                if (!removed)
                    setCloudTips(tr("删除元数据失败") + QLatin1Char(':') + path);
                // The server copy is gone either way; a sidecar that could not be removed makes
                // the step a local failure.
                return reply->finish(removed ? TransferResult::done(204) : localFailure(removed));
            }
            report(tr("删除远程文件失败"), tr("删除远程文件失败:"), path);
            reply->finish(TransferResult::failed(d));
        });
        return reply;
    }
    QByteArray bytes;
    if (!QFileInfo::exists(file) || !readAll(file, bytes)) {
        // An unreadable or vanished document is never sent as empty content.
        QTimer::singleShot(0, reply, [this, reply, path]() {
            report(tr("上传失败"), tr("上传失败:"), path);
            reply->finish(TransferResult::local(TransferResult::Kind::LocalFailure, tr("无法读取本地文件")));
        });
        return reply;
    }
    // Only over the version this run listed, or over none.
    const oss::Precondition over = record.Etag.isEmpty() ? oss::Precondition::absent() : oss::Precondition::match(record.Etag);
    connect(transfer(store->putObject(serverPath(path), bytes, "text/plain", over)), &DataReply::finished, reply,
        [this, reply, record, path, bytes, id, stopped](NetworkData d) {
            if (!current(id))
                return reply->finish(stopped);
            if (d.kind == NetworkData::Kind::Answer && d.statusCode == 412) {
                // Another computer stored a version meanwhile: both are kept.
                logWarning(lcSync) << "the cloud version changed under the upload of" << path;
                // The conflict handling's result becomes this upload's result.
                connect(conflict(record), &TransferReply::finished, reply, [reply](const TransferResult& result) { reply->finish(result); });
                return;
            }
            // The object store confirmed these very bytes (oss checks the ETag).
            if (d.kind == NetworkData::Kind::Answer && d.statusCode == 200 && !d.eTag.isEmpty()) {
                // this-> is needed because the captured record parameter hides the member
                // function. The MD5 is of the bytes actually sent.
                const UserFile::Result written = this->record(path, d.eTag, TransferCheck::md5Hex(bytes));
                if (!written)
                    report(tr("更新元数据失败"), tr("更新元数据失败:"), path);
                return reply->finish(written ? TransferResult::done(200) : localFailure(written));
            }
            report(tr("上传失败"), tr("上传失败:"), path);
            reply->finish(TransferResult::failed(d));
        });
    return reply;
}

void cloudDisk::restore(const QString& path, TransferReply* reply)
{
    const quint64 id = m_run.id;
    logWarning(lcSync) << "the cloud version changed under the deletion of" << path;
    connect(transfer(global::instance()->getOss()->getObject(serverPath(path))), &DataReply::finished, reply,
        [this, reply, path, id](NetworkData d) {
            if (!current(id))
                return reply->finish(TransferResult::local(TransferResult::Kind::Stopped, QString()));
            const bool answered = d.kind == NetworkData::Kind::Answer;
            if (answered && d.statusCode == 404) {
                // Deleted elsewhere as well: nothing is left to keep.
                MetaData gone;
                gone.sortPath = path;
                const UserFile::Result removed = writeMetaData(gone);
                return reply->finish(removed ? TransferResult::done(404) : localFailure(removed));
            }
            if (!answered || d.statusCode != 200 || d.eTag.isEmpty()) {
                report(tr("下载失败"), tr("下载失败:"), path);
                return reply->finish(TransferResult::failed(d));
            }
            // A document written meanwhile under the name waits for the next run.
            const QString file = localPath(path);
            if (QFileInfo::exists(file))
                return reply->finish(TransferResult::local(TransferResult::Kind::Changed, tr("文件在同步时被修改")));
            const UserFile::Result written = UserFile::write(file, d.data);
            // The sidecar is written only after the file itself was written; a failed write is
            // passed on as the result.
            const UserFile::Result recorded = written ? this->record(path, d.eTag, TransferCheck::md5Hex(d.data)) : written;
            if (!recorded) {
                report(tr("写文件失败"), tr("写文件失败:"), path);
                return reply->finish(localFailure(recorded));
            }
            // Not deleted: the writer has the other computer's version in
            // front of them and may delete it knowingly.
            reply->finish(TransferResult::local(TransferResult::Kind::Changed, tr("已在另一台电脑上修改，未删除，已取回云端版本")));
        });
}

void cloudDisk::removeEmptyFolders(const QString& folder)
{
    // Both paths are cleaned, so trailing slashes or dot segments do not defeat the prefix
    // comparison.
    const QString root = QDir::cleanPath(localPath(QString()));
    QString current = QDir::cleanPath(folder);
    while (current != root && current.startsWith(root + QLatin1Char('/'))) {
        if (!QDir(current).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
            return;
        const bool removed = QDir().rmdir(current);
        logDebug(lcSync) << "rmovepath:" << removed << current;
        if (!removed)
            return;
        current = QFileInfo(current).path();
    }
}

TransferReply* cloudDisk::download(const MetaData& record)
{
    auto* reply = new TransferReply();
    const QString path = record.sortPath;
    const quint64 id = m_run.id;
    logDebug(lcSync) << "download:" << path;
    // oss hands on a 200 only with a body verified against its ETag (or the
    // listing's), a 404 only when the store said the object is gone.
    connect(transfer(global::instance()->getOss()->getObject(serverPath(path), record.Etag)), &DataReply::finished, reply,
        [this, reply, record, path, id](NetworkData d) {
            if (!current(id))
                return reply->finish(TransferResult::local(TransferResult::Kind::Stopped, QString()));
            const QString file = localPath(path);
            // The listing ETag is passed to oss, which verifies the body against it.
            const bool listed = !record.Etag.isEmpty();
            const bool answered = d.kind == NetworkData::Kind::Answer;
            // A 404 means a deletion made elsewhere only when the record had no listed ETag.
            const bool gone = answered && d.statusCode == 404 && !listed;
            // The answer's ETag is preferred; the listing's is used when the answer has none.
            const QString etag = d.eTag.isEmpty() ? record.Etag : d.eTag;
            // A listed object that vanished before the transfer is a failed
            // download, not a deletion made elsewhere.
            if (!gone && !(answered && d.statusCode == 200)) {
                report(tr("下载失败"), tr("下载失败:"), path);
                return reply->finish(TransferResult::failed(d));
            }
            // The local file must still be the one the run compared: a text
            // changed in the meantime is never replaced or removed unasked.
            if (Md5(path) != record.localMd5) {
                report(tr("文件在同步时被修改"), tr("文件在同步时被修改:"), path);
                return reply->finish(TransferResult::local(TransferResult::Kind::Changed, tr("文件在同步时被修改")));
            }
            if (gone) {
                // A deletion is carried out only for a local file that still exists.
                if (!QFileInfo::exists(file)) {
                    report(tr("删除文件不存在"), tr("删除文件不存在::"), path);
                    return reply->finish(TransferResult::local(TransferResult::Kind::Changed, tr("删除文件不存在")));
                }
                const MetaData stored = getMetaData(path);
                QFile local(file);
                // The file is removed only if its sidecar belongs to this login and records its
                // current content, and a history snapshot was saved; any other case fails the
                // step.
                if (stored.account != m_run.login || stored.Md5 != record.localMd5 || !snapshot(file) || !local.remove()) {
                    report(tr("删除文件失败"), tr("删除文件失败:"), path);
                    return reply->finish(TransferResult::local(TransferResult::Kind::LocalFailure, local.errorString()));
                }
                MetaData removed;
                removed.sortPath = path;
                // Clears the sidecar record once the file is gone.
                setMetaData(removed);
                removeEmptyFolders(QFileInfo(file).path());
                return reply->finish(TransferResult::done(404));
            }
            // A document is replaced only after a history snapshot of it.
            const bool exists = QFileInfo::exists(file);
            // Identical content needs neither a snapshot nor a write; only the sidecar is updated.
            const bool same = exists && TransferCheck::md5Hex(d.data) == record.localMd5;
            // A snapshot is needed only when an existing, different file is about to be
            // overwritten.
            if (exists && !same && !snapshot(file)) {
                report(tr("写文件失败"), tr("写文件失败:"), path);
                return reply->finish(TransferResult::local(TransferResult::Kind::LocalFailure, tr("无法保存历史记录")));
            }
            const UserFile::Result written = same ? UserFile::Result(true, QString()) : UserFile::write(file, d.data);
            if (!written) {
                // The sidecar stays as it was, so the next run tries again.
                report(tr("写文件失败"), tr("写文件失败:"), path);
                return reply->finish(localFailure(written));
            }
            // The ETag and MD5 recorded are those of the content now on disk.
            const UserFile::Result recorded = this->record(path, etag, TransferCheck::md5Hex(d.data));
            if (!recorded)
                report(tr("写元数据失败"), tr("写元数据失败:"), path);
            reply->finish(recorded ? TransferResult::done(200) : localFailure(recorded));
        });
    return reply;
}

TransferReply* cloudDisk::conflict(const MetaData& record)
{
    auto* reply = new TransferReply();
    const QString path = record.sortPath;
    const quint64 id = m_run.id;
    connect(transfer(global::instance()->getOss()->getObject(serverPath(path), record.Etag)), &DataReply::finished, reply,
        [this, reply, record, path, id](NetworkData d) {
            if (!current(id))
                return reply->finish(TransferResult::local(TransferResult::Kind::Stopped, QString()));
            const QString etag = d.eTag.isEmpty() ? record.Etag : d.eTag;
            // Finishes the reply from the event loop after 10 ms rather than inside this handler.
            const auto later = [reply](const TransferResult& result) {
                QTimer::singleShot(10, reply, [reply, result]() { reply->finish(result); });
            };
            const bool answered = d.kind == NetworkData::Kind::Answer;
            if (answered && d.statusCode == 404) {
                // Gone from the server: the local text goes up again, over
                // no version. The step ends with that upload, so the run
                // ends after it.
                MetaData again = record;
                // A cleared ETag makes upload skip its deletion branch and put the text over no
                // existing object.
                again.Etag.clear();
                connect(upload(again), &TransferReply::finished, reply, [reply](const TransferResult& result) { reply->finish(result); });
                return;
            }
            // A failed answer, or a 200 with no ETag from answer or listing, ends the step as
            // failed.
            if (!answered || d.statusCode != 200 || etag.isEmpty()) {
                report(tr("下载失败"), tr("下载失败:"), path);
                return later(TransferResult::failed(d));
            }
            const QString serverMd5 = TransferCheck::md5Hex(d.data);
            // Identical content is no conflict: only the sidecar is recorded.
            if (serverMd5 == Md5(path)) {
                logDebug(lcSync) << "same content:" << serverMd5 << etag << path;
                QTimer::singleShot(10, reply, [this, reply, path, etag, serverMd5, id]() {
                    // Checked again, since the run may have ended during the delay.
                    if (!current(id))
                        return reply->finish(TransferResult::local(TransferResult::Kind::Stopped, QString()));
                    const UserFile::Result recorded = this->record(path, etag, serverMd5);
                    reply->finish(recorded ? TransferResult::done(200) : localFailure(recorded));
                });
                return;
            }
            // The cloud version is written beside the document, under its name with ".server"
            // added.
            const QString copy = localPath(path) + QStringLiteral(".server");
            const UserFile::Result written = UserFile::write(copy, d.data);
            if (!written) {
                // The document still differs from the cloud's: it stays a
                // conflict, so the run does not end as complete and nothing
                // is recorded as settled. An older copy would offer a version
                // the cloud no longer holds.
                report(tr("写文件失败"), tr("写入文件失败:"), path);
                QFile::remove(copy);
                // Listed as a conflict with the cloud's ETag, for the conflict page.
                listConflict(record, etag);
                return later(localFailure(written));
            }
            // The copy carries the cloud version's time, for the conflict page.
            const QDateTime modified = httpDate(d.lastModified);
            QFile stamped(copy);
            if (modified.isValid() && stamped.open(QIODevice::ReadWrite))
                stamped.setFileTime(modified, QFileDevice::FileModificationTime);
            // When autoMergeData returns false, the document is listed as a conflict for the
            // writer to settle.
            if (!autoMergeData(path))
                listConflict(record, etag);
            // The step counts as done either way; a listed conflict is left for the conflict page.
            later(TransferResult::done(200));
        });
    return reply;
}

