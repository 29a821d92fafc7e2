#ifndef SOCKETTRAFFIC_H
#define SOCKETTRAFFIC_H

#include <QVector>
#include <QtGlobal>

// What this program's TCP connections to one port have really moved, read
// from the kernel (Linux TCP_INFO). The network layer reports an upload's
// bytes as sent once the kernel has taken them into a send buffer that may
// hold megabytes; only the peer's acknowledgements say they went out.
class SocketTraffic
{
public:
    struct Connection {
        quint16 localPort = 0; // names the connection while it lives
        qint64 moved = 0;      // bytes the peer acknowledged plus bytes received
        bool holding = false;  // bytes written that the peer has not acknowledged
    };
    // Every connection of this program to port; none when a proxy stands
    // between, say.
    static QVector<Connection> connections(quint16 port);
    // Connections to port that still hold bytes not yet acknowledged are
    // set to reset when closed, so that closing one sends nothing more.
    static void discardUnsentOnClose(quint16 port);

private:
    SocketTraffic() = default;
};

#endif
