#ifndef SOCKETTRAFFIC_H
#define SOCKETTRAFFIC_H

#include <QtGlobal>

// What this program's TCP connections to one port have really moved, read
// from the kernel (Linux TCP_INFO). The network layer reports an upload's
// bytes as sent once the kernel has taken them into a send buffer that may
// hold megabytes; only the peer's acknowledgements say they went out.
class SocketTraffic
{
public:
    // Bytes the peers acknowledged plus bytes received, summed over every
    // connection to port; it grows while any of them moves. -1 when there
    // is no such connection (a proxy stands between, say).
    static qint64 moved(quint16 port);
    // Connections to port that still hold bytes not yet acknowledged are
    // set to reset when closed, so that closing one sends nothing more.
    static void discardUnsentOnClose(quint16 port);

private:
    SocketTraffic() = default;
};

#endif
