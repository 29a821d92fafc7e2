#ifndef TRICKLEPROXY_H
#define TRICKLEPROXY_H

// A TCP relay on 127.0.0.1 in front of a test's server, run by the test's
// event loop: a peer that trickles. The answer on a connection whose request
// names the slow path goes on one byte every stepMs; requests go on at the
// upload rate when one is set, where one stall can be armed; all else as it
// comes. The time each path's
// answer first came back is kept (ms since the epoch).

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class TrickleProxy : public QObject
{
public:
    explicit TrickleProxy(quint16 upstream)
    {
        connect(&m_listener, &QTcpServer::newConnection, this, [this, upstream]() {
            while (QTcpSocket* client = m_listener.nextPendingConnection())
                new Link(this, client, upstream);
        });
    }
    bool listen() { return m_listener.listen(QHostAddress::LocalHost); }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1").arg(m_listener.serverPort()); }
    quint16 port() const { return m_listener.serverPort(); }
    void setUploadRate(int bytesPerSecond) { m_uploadRate = bytesPerSecond; }
    // The first connection whose request passes afterBytes carries
    // nothing either way for ms (at the upload rate only).
    void setStall(qint64 afterBytes, int ms) { m_stallAfter = afterBytes; m_stallMs = ms; }
    // The first connection whose request passes afterBytes is cut off.
    void setCut(qint64 afterBytes) { m_cutAfter = afterBytes; }
    qint64 stalledAt() const { return m_stalledAt; } // ms since the epoch, -1: not yet
    qint64 received() const { return m_received; } // request bytes taken from clients
    // No path, or no step, slows nothing.
    void setSlowPath(const QByteArray& path, int stepMs) { m_slowPath = stepMs > 0 ? path : QByteArray(); m_stepMs = stepMs; }
    int slowed() const { return m_slowed; } // connections slowed so far
    qint64 answered(const QByteArray& path) const { return m_answered.value(path, -1); }

private:
    // One client connection and its own to the server; gone with the client.
    struct Link : QObject {
        QTcpSocket server;
        QTimer drip;
        QTimer pace;
        QElapsedTimer pacing;
        QElapsedTimer stall;
        qint64 paced = 0;
        QByteArray held;
        bool slow = false;
        QByteArray asked; // the path of the request awaiting its answer
        Link(TrickleProxy* proxy, QTcpSocket* client, quint16 upstream)
            : QObject(client)
        {
            server.connectToHost(QHostAddress::LocalHost, upstream);
            if (proxy->m_uploadRate > 0) {
                client->setReadBufferSize(16 * 1024);
                client->setSocketOption(QAbstractSocket::ReceiveBufferSizeSocketOption, 16 * 1024);
            }
            connect(client, &QTcpSocket::readyRead, this, [this, proxy, client]() {
                // At the upload rate the client's bytes are taken only as
                // they go on, so that the client's own sending slows down too.
                if (proxy->m_uploadRate > 0) {
                    if (!pace.isActive()) {
                        pacing.start();
                        pace.start(50);
                    }
                    return;
                }
                const QByteArray bytes = client->readAll();
                if (bytes.startsWith("GET "))
                    asked = bytes.split(' ').value(1);
                if (!slow && !proxy->m_slowPath.isEmpty() && bytes.contains(proxy->m_slowPath)) {
                    slow = true;
                    ++proxy->m_slowed;
                    drip.start(proxy->m_stepMs);
                }
                server.write(bytes);
            });
            // By the clock, so that late timer ticks keep the rate.
            connect(&pace, &QTimer::timeout, this, [this, proxy, client]() {
                if (!stall.isValid() && proxy->m_stallAfter >= 0 && paced >= proxy->m_stallAfter) {
                    proxy->m_stallAfter = -1;
                    proxy->m_stalledAt = QDateTime::currentMSecsSinceEpoch();
                    stall.start();
                }
                if (proxy->m_cutAfter >= 0 && paced >= proxy->m_cutAfter) {
                    proxy->m_cutAfter = -1;
                    client->abort();
                    return;
                }
                if (stall.isValid()) {
                    if (stall.elapsed() < proxy->m_stallMs)
                        return;
                    stall = QElapsedTimer();
                    pacing.start();
                    paced = 0;
                    client->write(held);
                    held.clear();
                }
                const QByteArray bytes = client->read(qMax<qint64>(0, pacing.elapsed() * proxy->m_uploadRate / 1000 - paced));
                server.write(bytes);
                paced += bytes.size();
                proxy->m_received += bytes.size();
            });
            connect(&server, &QTcpSocket::readyRead, this, [this, proxy, client]() {
                if (!asked.isEmpty())
                    proxy->m_answered.insert(asked, QDateTime::currentMSecsSinceEpoch());
                asked.clear();
                slow || stall.isValid() ? void(held += server.readAll()) : void(client->write(server.readAll()));
            });
            connect(&drip, &QTimer::timeout, this, [this, client]() {
                client->write(held.left(1));
                held.remove(0, 1);
                if (held.isEmpty() && server.state() == QAbstractSocket::UnconnectedState)
                    client->disconnectFromHost();
            });
            connect(&server, &QTcpSocket::disconnected, this, [this, client]() {
                if (held.isEmpty() && !slow)
                    client->disconnectFromHost();
            });
            connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        }
        // Closing the server side on the way out tells no one.
        ~Link() override { server.QObject::disconnect(); }
    };

    QTcpServer m_listener;
    QByteArray m_slowPath;
    int m_stepMs = 0;
    int m_uploadRate = 0;
    qint64 m_stallAfter = -1;
    qint64 m_cutAfter = -1;
    int m_stallMs = 0;
    qint64 m_stalledAt = -1;
    qint64 m_received = 0;
    int m_slowed = 0;
    QHash<QByteArray, qint64> m_answered;
};

#endif
