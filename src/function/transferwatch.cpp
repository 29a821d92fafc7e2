/*
 * Watches one upload's reply on a timer and aborts it once it has been silent for the transfer
 * timeout or has run past an allowance based on its size. The reply's progress signals restart the
 * quiet timer, and so does movement seen on the kernel's connections to the reply's port. check()
 * runs on each tick: it asks moved() for kernel-side movement, then judges. moved() carries
 * per-connection state, keyed by local port, from one tick to the next.
 */
#include "transferwatch.h"

#include "function/network.h"
#include "function/sockettraffic.h"
#include "support/log.h"

#include <QNetworkReply>

#include <limits>

TransferWatch::TransferWatch(QNetworkReply* reply, qint64 bodyBytes)
    : QObject(reply)
    , m_reply(reply)
    , m_allowanceMs(allowanceMs(bodyBytes))
{
    const QUrl url = reply->url();
    m_port = quint16(url.port(url.scheme() == QLatin1String("https") ? 443 : 80));
    bool silent = false;
    // Seeds m_seen with the connections as they are now, so the first tick compares against this
    // baseline; the result is ignored.
    moved(silent);
    m_running.start();
    m_quiet.start();
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        m_quiet.start();
        // Set only once the whole body is reported; a total of 0 or -1 (unknown) never counts as
        // handed over.
        m_handedOver = total > 0 && sent == total;
    });
    connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64, qint64) { m_quiet.start(); });
    connect(&m_tick, &QTimer::timeout, this, &TransferWatch::check);
    // The tick is a tenth of the timeout, held to 50 to 1000 ms: 30000 ms gives 1000, and 200 ms
    // gives 50.
    m_tick.start(qBound(50, network::transferTimeout() / 10, 1000));
}

qint64 TransferWatch::allowanceMs(qint64 bytes)
{
    // For example, a 30000 ms timeout and 10240 bytes give 30000 + 10000 = 40000 ms. The result is
    // capped at INT_MAX.
    return qMin<qint64>(std::numeric_limits<int>::max(), network::transferTimeout() + bytes * 1000 / 1024);
}

QString TransferWatch::reason() const
{
    switch (m_verdict) {
    // Rounds the timeout up to whole seconds, at least 1: 1500 ms shows as 2.
    case Verdict::Silent: return tr("传输停滞：%n 秒内没有传输任何数据", nullptr, qMax(1, (network::transferTimeout() + 999) / 1000));
    case Verdict::TooLong: return tr("传输太慢：超过了允许的时间");
    case Verdict::Running: break;
    }
    return QString();
}

void TransferWatch::check()
{
    // A finished reply only stops the timer; the verdict stays Running.
    if (m_reply->isFinished()) {
        m_tick.stop();
        return;
    }
    bool silent = false;
    if (moved(silent))
        m_quiet.start();
    // Silence is tested first, so an upload past both limits is judged Silent.
    if (silent || m_quiet.elapsed() >= network::transferTimeout())
        m_verdict = Verdict::Silent;
    else if (m_running.elapsed() >= m_allowanceMs)
        m_verdict = Verdict::TooLong;
    else
        return;
    m_tick.stop();
    logWarning(lcSync) << "upload given up:" << m_reply->url().path() << reason();
    m_reply->abort();
}

bool TransferWatch::moved(bool& silent)
{
    const QVector<SocketTraffic::Connection> now = SocketTraffic::connections(m_port);
    if (now.isEmpty()) {
        m_seen.clear();
        // Returning m_handedOver restarts m_quiet on every tick once the body is handed over.
        return m_handedOver;
    }
    bool any = false;
    QHash<quint16, Seen> seen;
    for (const SocketTraffic::Connection& c : now) {
        Seen s = m_seen.value(c.localPort);
        const bool fresh = !m_seen.contains(c.localPort);
        const bool changed = fresh || c.moved != s.moved;
        // A change counts only when the connection held bytes now or at the last look. A
        // connection that drains its last bytes still counts, through s.holding.
        any = any || (changed && (c.holding || s.holding));
        // The stillness timer restarts on a new connection, on any change, and while the
        // connection holds nothing, so it measures only a holding connection that has stopped
        // moving.
        if (changed || !c.holding || !s.still.isValid())
            s.still.start();
        s.moved = c.moved;
        s.holding = c.holding;
        silent = silent || (c.holding && s.still.elapsed() >= network::transferTimeout());
        seen.insert(c.localPort, s);
    }
    // Replacing the table drops connections that have closed since the last look.
    m_seen = seen;
    return any;
}
