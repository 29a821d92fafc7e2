/*
 * Finds this process's TCP sockets whose peer uses a given port by listing /proc/self/fd, and
 * reads the kernel's TCP_INFO for each. The anonymous helper does the scan and hands each matching
 * descriptor, with its info, to a callback. connections() turns these into records of local port,
 * bytes acknowledged plus received, and whether bytes are still unacknowledged or unsent.
 * discardUnsentOnClose() sets a zero linger on the sockets that still hold bytes.
 */
#include "sockettraffic.h"

#include <QDir>

#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <functional>

namespace {
// Runs each on every TCP connection of this process to port.
void eachConnection(quint16 port, const std::function<void(int fd, const tcp_info& info)>& each)
{
    // Each entry name is a descriptor number. System is included so that entries which are not
    // plain files, such as those for sockets, are listed too.
    const QStringList fds = QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& name : fds) {
        bool number = false;
        const int fd = name.toInt(&number);
        struct stat st;
        // A name that is not a number, a descriptor closed since the listing (fstat fails), or a
        // descriptor that is not a socket is skipped.
        if (!number || fstat(fd, &st) != 0 || !S_ISSOCK(st.st_mode))
            continue;
        sockaddr_storage peer {};
        socklen_t length = sizeof(peer);
        // Sockets with no peer, such as listening or unconnected ones, fail here and are skipped.
        if (getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &length) != 0)
            continue;
        // Families other than IPv4 and IPv6 leave 0 here, so they pass the port test only when
        // port is 0.
        quint16 peerPort = 0;
        if (peer.ss_family == AF_INET)
            peerPort = ntohs(reinterpret_cast<const sockaddr_in&>(peer).sin_port);
        else if (peer.ss_family == AF_INET6)
            peerPort = ntohs(reinterpret_cast<const sockaddr_in6&>(peer).sin6_port);
        if (peerPort != port)
            continue;
        tcp_info info {};
        socklen_t size = sizeof(info);
        // On a socket that is not TCP this call fails, so the callback never sees it.
        if (getsockopt(fd, IPPROTO_TCP, TCP_INFO, &info, &size) == 0)
            each(fd, info);
    }
}
} // namespace

QVector<SocketTraffic::Connection> SocketTraffic::connections(quint16 port)
{
    QVector<Connection> found;
    eachConnection(port, [&found](int fd, const tcp_info& info) {
        sockaddr_storage local {};
        socklen_t length = sizeof(local);
        if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &length) != 0)
            return;
        Connection c;
        // Any family that is not IPv6 is read as IPv4.
        c.localPort = ntohs(local.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(local).sin6_port
                                                        : reinterpret_cast<const sockaddr_in&>(local).sin_port);
        // For example, 1000 bytes acknowledged by the peer plus 200 received gives 1200.
        c.moved = qint64(info.tcpi_bytes_acked + info.tcpi_bytes_received);
        c.holding = info.tcpi_unacked > 0 || info.tcpi_notsent_bytes > 0;
        found.append(c);
    });
    return found;
}

void SocketTraffic::discardUnsentOnClose(quint16 port)
{
    eachConnection(port, [](int fd, const tcp_info& info) {
        // A connection with nothing unacknowledged and nothing unsent keeps its normal close.
        if (info.tcpi_unacked == 0 && info.tcpi_notsent_bytes == 0)
            return;
        // Linger on with a zero timeout makes close() reset the connection and drop the send queue
        // instead of sending FIN.
        const linger reset { 1, 0 };
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof(reset));
    });
}
