#ifndef SPOOLROOM_H
#define SPOOLROOM_H

#include <map>
#include <mutex>
#include <string>

// Room on the data disk for request bodies being received: each is
// granted its bytes as they arrive, a little ahead of writing them to its
// file in the spool folder; a length a head declares reserves nothing. Bodies together leave at least keepFree bytes of the disk free,
// and those of one address (unless it is the exempt reverse proxy) take at
// most perAddress bytes. The folder is made again when it is missing.
class SpoolRoom
{
public:
    enum class Grant { Granted, DiskFull, AddressFull };
    struct Limits
    {
        std::string folder;
        long long keepFree = -1;  // -1: 1 GiB or a tenth of the disk, whichever is more
        long long perAddress = 0; // 0: no limit
        std::string exempt;
    };

    explicit SpoolRoom(const Limits& limits);

    Grant reserve(const std::string& address, long long bytes);
    // Whether a body of this many bytes could be held at all, were no other
    // body being received (a declared length that never could is refused
    // at once).
    Grant couldHold(const std::string& address, long long bytes) const;
    void release(const std::string& address, long long bytes);
    // Bytes reserved before have been written to disk.
    void written(long long bytes);
    void unwritten(long long bytes);
    // A new file that is gone once closed, or -1.
    int openFile();

private:
    // The disk's free bytes, and how many of them bodies must leave free.
    void disk(long long* free, long long* keep) const;

    const Limits m_limits;
    mutable std::mutex m_mutex;
    long long m_reserved = 0; // granted, not released
    long long m_written = 0;  // of that, on disk already
    std::map<std::string, long long> m_byAddress;
};

#endif
