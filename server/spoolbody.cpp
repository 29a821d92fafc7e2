/*
 * Holds a request body received through Boost.Beast in memory and, once it passes memoryLimit, in
 * a file that a SpoolRoom opens and grants disk room for, per address. take() appends each chunk
 * to the memory buffer; once the body goes to a file, it reserves room through grow() first and
 * writes the buffer out through flush() each time it reaches writeSize. reader::finish() writes
 * what remains, and drop() gives the room back its bytes and grant.
 */
#include "spoolbody.h"

#include <boost/system/errc.hpp>

#include <algorithm>
#include <cerrno>
#include <unistd.h>

// other's room is cleared and its counts zeroed, so its own drop() gives nothing back a second
// time.
SpoolBody::value_type& SpoolBody::value_type::operator=(value_type&& other) noexcept
{
    drop();
    m_memory = std::move(other.m_memory);
    m_file = std::move(other.m_file);
    m_size = other.m_size;
    m_onDisk = other.m_onDisk;
    m_room = other.m_room;
    m_address = std::move(other.m_address);
    m_granted = other.m_granted;
    m_refusal = other.m_refusal;
    other.m_room = nullptr;
    other.m_granted = other.m_onDisk = other.m_size = 0;
    return *this;
}

SpoolBody::value_type::~value_type() { drop(); }

void SpoolBody::value_type::drop()
{
    if (m_room) {
        // Both the bytes this body put on disk and its grant are returned, so neither stays
        // counted after the body goes.
        m_room->unwritten(m_onDisk);
        m_room->release(m_address, m_granted);
    }
    boost::beast::error_code ignored;
    m_file.close(ignored);
    m_room = nullptr;
    m_granted = m_onDisk = 0;
}

// Without a room, grow() refuses with DiskFull and flush() can open no file.
void SpoolBody::value_type::place(SpoolRoom* room, const std::string& address)
{
    m_room = room;
    m_address = address;
    m_granted = 0;
}

bool SpoolBody::value_type::grow(long long bytes)
{
    if (m_size + bytes <= m_granted)
        return true;
    // Room is granted as the bytes come, a write ahead: what a client
    // declared but has not sent holds none.
    const long long more = std::max<long long>(m_size + bytes - m_granted, (long long)writeSize);
    m_refusal = m_room ? m_room->reserve(m_address, more) : SpoolRoom::Grant::DiskFull;
    if (m_refusal != SpoolRoom::Grant::Granted)
        return false;
    m_granted += more;
    return true;
}

bool SpoolBody::value_type::flush()
{
    // A body that still fits in memory never reaches the disk.
    if (m_memory.empty() || m_size <= (long long)memoryLimit)
        return true;
    if (!m_file.is_open()) {
        const int fd = m_room ? m_room->openFile() : -1;
        if (fd < 0) {
            m_refusal = SpoolRoom::Grant::DiskFull;
            return false;
        }
        m_file.native_handle(fd);
    }
    const char* data = m_memory.data();
    size_t left = m_memory.size();
    while (left > 0) {
        const ssize_t n = ::write(m_file.native_handle(), data, left);
        // An interrupted write is retried; an error or a zero-byte write counts as a full disk.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_refusal = SpoolRoom::Grant::DiskFull;
            return false;
        }
        data += n;
        left -= size_t(n);
    }
    m_room->written((long long)m_memory.size());
    m_onDisk += (long long)m_memory.size();
    m_memory.clear();
    // What a body held in memory before it went to the file is let go.
    if (m_memory.capacity() > writeSize / 4)
        std::string().swap(m_memory);
    return true;
}

bool SpoolBody::value_type::take(const char* data, size_t length)
{
    // Once a file is open, every chunk is reserved for and goes to it, however small the body is.
    const bool toFile = m_file.is_open() || m_size + (long long)length > (long long)memoryLimit;
    if (toFile && !grow((long long)length))
        return false;
    if (m_memory.size() + length > m_memory.capacity()) {
        // Grown a step at a time (std::string would double its room), so
        // that a body waiting in memory holds little more than has arrived.
        std::string grown;
        grown.reserve(std::max(m_memory.size() + length, m_memory.capacity() + growStep));
        grown.append(m_memory);
        m_memory.swap(grown);
    }
    m_memory.append(data, length);
    m_size += (long long)length;
    if (toFile && m_memory.size() >= writeSize)
        return flush();
    return true;
}

void SpoolBody::reader::init(const boost::optional<std::uint64_t>& length, boost::beast::error_code& ec)
{
    (void)length;
    ec = {};
}

void SpoolBody::reader::finish(boost::beast::error_code& ec)
{
    ec = {};
    // A body that stayed in memory is left there whole; only a file-backed body writes its tail
    // and frees its buffer.
    if (m_body.m_file.is_open()) {
        if (!m_body.flush())
            ec = fault();
        std::string().swap(m_body.m_memory);
    }
}

boost::beast::error_code SpoolBody::reader::fault() const
{
    // Every refusal reaches Beast as this one code, whatever m_refusal holds.
    return boost::system::errc::make_error_code(boost::system::errc::no_space_on_device);
}
