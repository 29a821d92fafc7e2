#include "downloadthread.h"

#include "function/network.h"
#include "function/networkreply.h"
#include "function/oss.h"
#include "support/log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQueue>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

// Why a download was stopped before its end.
enum class Stop { None, TooLarge, TooSlow, Yield, Dropped };

NetworkData tooLarge(QNetworkReply* reply, qint64 maxBytes)
{
    NetworkData d;
    d.kind = NetworkData::Kind::TooLarge;
    d.statusCode = 0;
    d.errorString = DownloadThread::tooLargeText(maxBytes);
    d.eTag = QString::fromUtf8(reply->rawHeader("ETag"));
    d.complete = true;
    return d;
}

NetworkData noAnswer(const QString& reason)
{
    NetworkData d;
    d.kind = NetworkData::Kind::NoAnswer;
    d.statusCode = 0;
    d.errorString = reason;
    d.complete = true;
    return d;
}

// One download asked for, kept while it waits or runs.
struct Job {
    quint64 id = 0;
    QNetworkRequest request;
    qint64 maxBytes = 0;
    QString listedETag;
    DownloadThread::Pace pace;
    // Time it has run in the sendings it gave up for others: waiting
    // after them does not count against its deadline.
    qint64 ranMs = 0;
    // It has run past its yieldAfterMs once.
    bool slow = false;
};

// Lives on the download thread; its network access managers are made there.
// Downloads beyond the six under way wait in its queue. A slow one leaves
// its slot to one that waits and has not been tried yet, and runs on beside
// them while no more than six do so; beyond those it gives way and is sent
// again after them. Each manager keeps at most six replies, what the
// network layer runs to one host at once.
class Fetcher : public QObject
{
public:
    using Deliver = std::function<void(quint64, const NetworkData&)>;
    using SlowOnly = std::function<void(quint64, int)>;

    Fetcher(Deliver deliver, SlowOnly slowOnly)
        : m_deliver(std::move(deliver))
        , m_slowOnly(std::move(slowOnly))
        , m_clock(new QTimer(this))
    {
        m_clock->setInterval(100);
        connect(m_clock, &QTimer::timeout, this, [this]() {
            yieldSlots();
            tellSlowBatches();
        });
    }

    void enqueue(const Job& job)
    {
        m_queue.enqueue(job);
        sendWaiting();
    }

    void drop(quint64 batch)
    {
        m_told.remove(batch);
        QQueue<Job> kept;
        QList<quint64> dropped;
        for (const Job& job : qAsConst(m_queue)) {
            if (job.pace.batch == batch)
                dropped << job.id;
            else
                kept.enqueue(job);
        }
        m_queue = kept;
        for (quint64 id : qAsConst(dropped))
            m_deliver(id, noAnswer(DownloadThread::droppedText()));
        stopRunning([batch](QNetworkReply*, const Running& r) { return r.job.pace.batch == batch; }, Stop::Dropped);
    }

private:
    static constexpr int kMaxRunning = 6;

    struct Running {
        Job job;
        QElapsedTimer since;
        std::shared_ptr<Stop> stop;
        QNetworkAccessManager* manager = nullptr;
        // Left its slot to others and runs on beside them.
        bool aside = false;
    };

    int count(bool aside) const
    {
        return int(std::count_if(m_running.cbegin(), m_running.cend(), [aside](const Running& r) { return r.aside == aside; }));
    }

    // One with fewer than six replies, made when every other is full.
    QNetworkAccessManager* manager()
    {
        for (QNetworkAccessManager* m : qAsConst(m_managers)) {
            const auto on = std::count_if(m_running.cbegin(), m_running.cend(), [m](const Running& r) { return r.manager == m; });
            if (on < kMaxRunning)
                return m;
        }
        m_managers << new QNetworkAccessManager(this);
        return m_managers.last();
    }

    static bool expired(const Job& job)
    {
        return job.pace.deadlineMs > 0 && job.ranMs >= job.pace.deadlineMs;
    }

    void sendWaiting()
    {
        while (count(false) < kMaxRunning && !m_queue.isEmpty()) {
            Job job = m_queue.dequeue();
            if (expired(job)) {
                logWarning(lcSync) << "download stopped:" << job.request.url().path() << DownloadThread::tooSlowText();
                m_deliver(job.id, noAnswer(DownloadThread::tooSlowText()));
                continue;
            }
            send(job);
        }
        if (m_running.isEmpty())
            m_clock->stop();
        else if (!m_clock->isActive())
            m_clock->start();
    }

    void send(const Job& job)
    {
        QNetworkAccessManager* on = manager();
        QNetworkReply* reply = on->get(job.request);
        auto stop = std::make_shared<Stop>(Stop::None);
        auto received = std::make_shared<qint64>(0);
        Running& running = m_running[reply];
        running.manager = on;
        running.job = job;
        running.since.start();
        running.stop = stop;
        const qint64 maxBytes = job.maxBytes;
        auto stopAt = [reply, stop, maxBytes](qint64 bytes) {
            if (bytes > maxBytes && *stop == Stop::None) {
                *stop = Stop::TooLarge;
                reply->abort();
            }
        };
        watchPace(reply, job, stop, received);
        connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, stopAt]() {
            bool known = false;
            const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
            if (known)
                stopAt(length);
        });
        connect(reply, &QNetworkReply::downloadProgress, reply, [stopAt, received](qint64 got, qint64) {
            *received = got;
            stopAt(got);
        });
        connect(reply, &QNetworkReply::finished, this, [this, reply]() { ended(reply); });
    }

    // Stops the reply when the pace says it is too slow: at the deadline,
    // and at a check each second of what the last lowRateSeconds brought.
    static void watchPace(QNetworkReply* reply, const Job& job, const std::shared_ptr<Stop>& stop,
                          const std::shared_ptr<qint64>& received)
    {
        const DownloadThread::Pace& pace = job.pace;
        auto giveUp = [reply, stop]() {
            if (*stop != Stop::None)
                return;
            *stop = Stop::TooSlow;
            reply->abort();
        };
        if (pace.deadlineMs > 0)
            QTimer::singleShot(qMax<qint64>(0, pace.deadlineMs - job.ranMs), reply, giveUp);
        if (pace.lowRateBytes <= 0 || pace.lowRateSeconds <= 0)
            return;
        auto* clock = new QTimer(reply);
        // What had arrived at each of the last lowRateSeconds ticks, oldest first.
        auto seen = std::make_shared<QVector<qint64>>(1, 0);
        QObject::connect(clock, &QTimer::timeout, reply, [pace, seen, received, giveUp]() {
            seen->append(*received);
            if (seen->size() <= pace.lowRateSeconds)
                return;
            if (seen->size() > pace.lowRateSeconds + 1)
                seen->removeFirst();
            if (seen->last() - seen->first() < qint64(pace.lowRateBytes) * pace.lowRateSeconds)
                giveUp();
        });
        clock->start(1000);
    }

    void ended(QNetworkReply* reply)
    {
        const auto it = m_running.find(reply);
        if (it == m_running.end())
            return;
        Running running = it.value();
        m_running.erase(it);
        reply->deleteLater();
        const Job& job = running.job;
        switch (*running.stop) {
        case Stop::Yield: {
            Job again = job;
            again.slow = true;
            again.ranMs += running.since.elapsed();
            m_queue.enqueue(again);
            break;
        }
        case Stop::Dropped:
            m_deliver(job.id, noAnswer(DownloadThread::droppedText()));
            break;
        case Stop::TooLarge: {
            const NetworkData d = tooLarge(reply, job.maxBytes);
            logWarning(lcSync) << "download stopped:" << reply->url().path() << d.errorString;
            m_deliver(job.id, d);
            break;
        }
        case Stop::TooSlow:
            logWarning(lcSync) << "download stopped:" << reply->url().path() << DownloadThread::tooSlowText();
            m_deliver(job.id, noAnswer(DownloadThread::tooSlowText()));
            break;
        case Stop::None:
            m_deliver(job.id, oss::checkedDownload(NetworkReply::toData(reply), job.listedETag));
            break;
        }
        sendWaiting();
        tellSlowBatches();
    }

    static bool pastYield(const Running& r)
    {
        return r.job.pace.yieldAfterMs > 0 && r.since.elapsed() >= r.job.pace.yieldAfterMs;
    }

    template <typename Which>
    void stopRunning(Which which, Stop why)
    {
        QList<QNetworkReply*> chosen;
        for (auto it = m_running.cbegin(); it != m_running.cend(); ++it)
            if (*it.value().stop == Stop::None && which(it.key(), it.value()))
                chosen << it.key();
        // Aborting may end the reply at once; the chosen ones are known first.
        for (QNetworkReply* reply : qAsConst(chosen)) {
            const auto it = m_running.constFind(reply);
            if (it == m_running.cend())
                continue;
            *it.value().stop = why;
            reply->abort();
        }
    }

    // As many slow downloads as there are waiting ones not tried yet leave
    // their slots, the longest running first: they run on aside while there
    // is room there, else they give way and are sent again later. Each does
    // so once: sent again, it keeps its slot to the end.
    void yieldSlots()
    {
        int fresh = 0;
        for (const Job& job : qAsConst(m_queue))
            fresh += !job.slow;
        QList<QNetworkReply*> slow;
        for (auto it = m_running.cbegin(); it != m_running.cend(); ++it)
            if (*it.value().stop == Stop::None && !it.value().job.slow && pastYield(it.value()))
                slow << it.key();
        if (fresh == 0 || slow.isEmpty())
            return;
        std::sort(slow.begin(), slow.end(), [this](QNetworkReply* a, QNetworkReply* b) {
            return m_running.value(a).since.elapsed() > m_running.value(b).since.elapsed();
        });
        slow = slow.mid(0, fresh);
        int room = kMaxRunning - count(true);
        QSet<QNetworkReply*> giving;
        for (QNetworkReply* reply : qAsConst(slow)) {
            Running& r = m_running[reply];
            r.job.slow = true;
            if (room-- > 0)
                r.aside = true;
            else
                giving << reply;
        }
        stopRunning([&giving](QNetworkReply* reply, const Running&) { return giving.contains(reply); }, Stop::Yield);
        sendWaiting();
    }

    // Tells each batch whose pending downloads have all been slow how many
    // they are, and -1 once fresh ones wait again; each change once.
    void tellSlowBatches()
    {
        QHash<quint64, int> pending;
        QSet<quint64> fresh;
        const auto count = [&pending, &fresh](const Job& job, bool slow) {
            if (job.pace.batch == 0)
                return;
            ++pending[job.pace.batch];
            if (!slow)
                fresh.insert(job.pace.batch);
        };
        for (const Job& job : qAsConst(m_queue))
            count(job, job.slow);
        for (const Running& r : qAsConst(m_running))
            count(r.job, r.job.slow || pastYield(r));
        for (auto it = pending.cbegin(); it != pending.cend(); ++it) {
            const int state = fresh.contains(it.key()) ? -1 : it.value();
            if (m_told.value(it.key(), -1) == state)
                continue;
            m_told.insert(it.key(), state);
            m_slowOnly(it.key(), state);
        }
    }

    Deliver m_deliver;
    SlowOnly m_slowOnly;
    QTimer* m_clock;
    QList<QNetworkAccessManager*> m_managers;
    QQueue<Job> m_queue;
    QHash<QNetworkReply*, Running> m_running;
    QHash<quint64, int> m_told;
};

} // namespace

DownloadThread* DownloadThread::instance()
{
    // A child of the application: the thread ends before the process does.
    static QPointer<DownloadThread> self;
    if (!self)
        self = new DownloadThread();
    return self;
}

DownloadThread::DownloadThread()
    : QObject(QCoreApplication::instance())
    , m_thread(new QThread(this))
    , m_worker(new Fetcher([this](quint64 id, const NetworkData& d) { emit delivered(id, d); },
                           [this](quint64 batch, int pending) { emit onlySlowLeft(batch, pending); }))
{
    qRegisterMetaType<NetworkData>("NetworkData");
    m_thread->setObjectName(QStringLiteral("downloads"));
    m_worker->moveToThread(m_thread);
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(this, &DownloadThread::delivered, this, &DownloadThread::deliver, Qt::QueuedConnection);
    m_thread->start();
}

DownloadThread::~DownloadThread()
{
    m_thread->quit();
    m_thread->wait();
}

QString DownloadThread::tooLargeText(qint64 maxBytes)
{
    return QStringLiteral("larger than %1 bytes").arg(maxBytes);
}

QString DownloadThread::tooSlowText()
{
    return QStringLiteral("too slow: given up");
}

QString DownloadThread::droppedText()
{
    return QStringLiteral("dropped: no longer wanted");
}

quint64 DownloadThread::openBatch()
{
    m_openBatches.insert(++m_nextBatch);
    return m_nextBatch;
}

void DownloadThread::dropBatch(quint64 batch)
{
    if (!m_openBatches.remove(batch))
        return;
    auto* fetcher = static_cast<Fetcher*>(m_worker);
    QMetaObject::invokeMethod(fetcher, [fetcher, batch]() { fetcher->drop(batch); }, Qt::QueuedConnection);
}

void DownloadThread::get(const QNetworkRequest& request, qint64 maxBytes, const QString& listedETag, QObject* context,
                         Handler done, const Pace& pace)
{
    const quint64 id = ++m_next;
    m_waiting.insert(id, Waiting {context, std::move(done)});
    // Asked for by a batch already dropped: never sent.
    if (pace.batch != 0 && !m_openBatches.contains(pace.batch)) {
        emit delivered(id, noAnswer(droppedText()));
        return;
    }
    Job job;
    job.id = id;
    job.request = request;
    if (job.request.transferTimeout() <= 0)
        job.request.setTransferTimeout(network::transferTimeout());
    job.maxBytes = maxBytes;
    job.listedETag = listedETag;
    job.pace = pace;
    auto* fetcher = static_cast<Fetcher*>(m_worker);
    QMetaObject::invokeMethod(fetcher, [fetcher, job]() { fetcher->enqueue(job); }, Qt::QueuedConnection);
}

void DownloadThread::deliver(quint64 id, const NetworkData& data)
{
    const Waiting waiting = m_waiting.take(id);
    if (waiting.context && waiting.done)
        waiting.done(data);
}
