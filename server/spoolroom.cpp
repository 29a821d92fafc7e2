/*
 * Keeps the disk-space accounts for request bodies being spooled. reserve grants bytes against the
 * disk's free space and a per-address cap, written and unwritten track how much of what was
 * granted is already on the disk, and release hands grants back. Every counter changes under one
 * mutex, while the disk itself is read through statvfs before the lock is taken. openFile makes
 * the spool files and remakes the folder if it has gone.
 */
#include "spoolroom.h"

#include <QDir>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/statvfs.h>
#include <unistd.h>

SpoolRoom::SpoolRoom(const Limits& limits)
    : m_limits(limits)
{
    QDir().mkpath(QString::fromStdString(limits.folder));
}

void SpoolRoom::disk(long long* free, long long* keep) const
{
    struct statvfs disk {};
    // The path is trimmed one component at a time until statvfs succeeds. For example,
    // /srv/spool/x becomes /srv/spool, then /srv, then / (rfind gives 0, kept at length 1). A path
    // with no slash is tried only once.
    std::string at = m_limits.folder;
    // The folder may be gone; the disk it was on is its parent's.
    while (::statvfs(at.c_str(), &disk) != 0 && at.find('/') != std::string::npos && at != "/")
        at = at.substr(0, std::max<size_t>(1, at.rfind('/')));
    // With keepFree at -1 on a 50 GiB disk, keep is max(1 GiB, 5 GiB) = 5 GiB; on a 4 GiB disk it
    // is 1 GiB.
    const long long total = (long long)disk.f_blocks * (long long)disk.f_frsize;
    *free = (long long)disk.f_bavail * (long long)disk.f_frsize;
    *keep = m_limits.keepFree >= 0 ? m_limits.keepFree : std::max(1ll << 30, total / 10);
}

// Reserves nothing; it answers for a declared length before any of its bytes have come.
SpoolRoom::Grant SpoolRoom::couldHold(const std::string& address, long long bytes) const
{
    long long free = 0;
    long long keep = 0;
    disk(&free, &keep);
    std::lock_guard<std::mutex> lock(m_mutex);
    // What other bodies have written is theirs until they end: free again then.
    if (free + m_written - bytes < keep)
        return Grant::DiskFull;
    // The whole length is compared with the cap alone, not added to what this address already
    // holds.
    if (m_limits.perAddress > 0 && address != m_limits.exempt && bytes > m_limits.perAddress)
        return Grant::AddressFull;
    return Grant::Granted;
}

SpoolRoom::Grant SpoolRoom::reserve(const std::string& address, long long bytes)
{
    long long free = 0;
    long long keep = 0;
    disk(&free, &keep);
    std::lock_guard<std::mutex> lock(m_mutex);
    // Granted but unwritten bytes still have to be written, so they come off the free space.
    // Example: free 10 GiB, 3 GiB reserved of which 1 GiB is written, 1 GiB asked, keep 5 GiB: 10
    // - 2 - 1 = 7 ≥ 5, granted.
    if (free - (m_reserved - m_written) - bytes < keep)
        return Grant::DiskFull;
    if (m_limits.perAddress > 0 && address != m_limits.exempt) {
        long long& held = m_byAddress[address];
        if (held + bytes > m_limits.perAddress) {
            // Drops the entry that operator[] has just made, so a refused address leaves no zero
            // entry behind.
            if (held == 0)
                m_byAddress.erase(address);
            return Grant::AddressFull;
        }
        held += bytes;
    }
    m_reserved += bytes;
    return Grant::Granted;
}

void SpoolRoom::release(const std::string& address, long long bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_reserved -= bytes;
    const auto it = m_byAddress.find(address);
    // An exempt address never enters the map and only lowers m_reserved. An entry that falls to
    // zero or below is erased.
    if (it != m_byAddress.end() && (it->second -= bytes) <= 0)
        m_byAddress.erase(it);
}

void SpoolRoom::written(long long bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_written += bytes;
}

void SpoolRoom::unwritten(long long bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_written -= bytes;
}

// O_TMPFILE makes a file with no name in the folder. A second attempt follows only after the
// folder has been remade because it was missing.
int SpoolRoom::openFile()
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int fd = ::open(m_limits.folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
        if (fd >= 0)
            return fd;
        if (errno == EOPNOTSUPP || errno == EISDIR) {
            // A file system without unnamed files: a named one, unlinked at once.
            std::string path = m_limits.folder + "/body-XXXXXX";
            const int named = ::mkostemp(&path[0], O_CLOEXEC);
            if (named >= 0)
                ::unlink(path.c_str());
            return named;
        }
        // Any error other than a missing folder or path part ends the attempts with -1.
        if (errno != ENOENT && errno != ENOTDIR)
            break;
        QDir().mkpath(QString::fromStdString(m_limits.folder));
    }
    return -1;
}
