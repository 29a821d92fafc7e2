#ifndef TRANSFERWATCH_H
#define TRANSFERWATCH_H

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QNetworkReply;

// The two limits of one upload in flight, which ends it (aborts the reply)
// when either is passed. Silence: no byte moved either way for
// network::transferTimeout(), whatever the upload's size. Length: it has
// run that limit plus a second for each KiB of its body, the least rate
// the server takes; this bounds only an upload that keeps moving. Bytes
// count as moved when the reply reports them or when a connection to the
// upload's port that holds bytes not yet acknowledged moves (SocketTraffic):
// the other connections of the program to that port (statistics, listings,
// idle ones) hold none and say nothing of the upload. A connection that
// holds bytes and moves none for the limit is silent whatever the others
// do. When no connection to that port can be seen (a proxy stands
// between), the wait for the answer after the whole body was handed over
// is bounded by the length alone.
class TransferWatch : public QObject
{
    Q_OBJECT

public:
    enum class Verdict { Running, Silent, TooLong };

    // Lives as long as reply (its parent).
    TransferWatch(QNetworkReply* reply, qint64 bodyBytes);

    Verdict verdict() const { return m_verdict; }
    // The reason a given-up upload failed, in words; empty while running.
    QString reason() const;
    // The whole time an upload of bytes may take, in milliseconds.
    static qint64 allowanceMs(qint64 bytes);

private:
    void check();
    // Whether the connections to the port moved for the upload since the
    // last look; silent tells that one holding bytes has moved none for the
    // limit.
    bool moved(bool& silent);

    // One connection as last seen, by its local port.
    struct Seen {
        qint64 moved = 0;
        bool holding = false;
        QElapsedTimer still; // since it last moved or held nothing
    };

    QNetworkReply* m_reply;
    quint16 m_port = 0;
    qint64 m_allowanceMs = 0;
    QHash<quint16, Seen> m_seen;
    bool m_handedOver = false;
    QElapsedTimer m_running;
    QElapsedTimer m_quiet;
    QTimer m_tick;
    Verdict m_verdict = Verdict::Running;
};

#endif
