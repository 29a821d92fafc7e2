#ifndef SPOOLBODY_H
#define SPOOLBODY_H

#include "spoolroom.h"

#include <boost/beast/core/buffers_range.hpp>
#include <boost/beast/core/file_posix.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/optional.hpp>

#include <string>

// A request body as Beast's parser delivers it: up to memoryLimit bytes
// in memory, a longer one in a file in the spool as it arrives, each byte
// of it granted by the SpoolRoom first. Whatever the framing, bytes reach
// the file once per read from the client (flush) or in pieces of
// writeSize, so tiny chunks cost no more than large ones.
struct SpoolBody
{
    static const size_t memoryLimit = 64 * 1024;
    static const size_t writeSize = 64 * 1024;
    static const size_t growStep = 4 * 1024;

    class value_type
    {
    public:
        value_type() = default;
        value_type(value_type&& other) noexcept { *this = std::move(other); }
        value_type& operator=(value_type&& other) noexcept;
        ~value_type();

        // Where the body may go, set before it arrives.
        void place(SpoolRoom* room, const std::string& address);
        bool spooled() const { return m_file.is_open(); }
        int fd() const { return m_file.native_handle(); }
        const std::string& memory() const { return m_memory; }
        long long size() const { return m_size; }
        // Writes what waits in memory of a spooled body: after each read
        // from the client, so that tiny pieces are written together.
        bool flush();
        // Why the body was not taken: SpoolRoom's grant, or Granted.
        SpoolRoom::Grant refusal() const { return m_refusal; }

    private:
        friend struct SpoolBody;
        bool take(const char* data, size_t length);
        bool grow(long long bytes);
        void drop();

        std::string m_memory; // the body, or the bytes not yet in the file
        boost::beast::file_posix m_file;
        long long m_size = 0;
        long long m_onDisk = 0;
        SpoolRoom* m_room = nullptr;
        std::string m_address;
        long long m_granted = 0;
        SpoolRoom::Grant m_refusal = SpoolRoom::Grant::Granted;
    };

    class reader
    {
    public:
        template<bool isRequest, class Fields>
        reader(boost::beast::http::header<isRequest, Fields>&, value_type& body)
            : m_body(body)
        {
        }
        void init(const boost::optional<std::uint64_t>& length, boost::beast::error_code& ec);
        template<class Buffers>
        std::size_t put(const Buffers& buffers, boost::beast::error_code& ec)
        {
            std::size_t taken = 0;
            for (const auto b : boost::beast::buffers_range_ref(buffers)) {
                if (!m_body.take(static_cast<const char*>(b.data()), b.size())) {
                    ec = fault();
                    return taken;
                }
                taken += b.size();
            }
            ec = {};
            return taken;
        }
        void finish(boost::beast::error_code& ec);

    private:
        boost::beast::error_code fault() const;
        value_type& m_body;
    };
};

#endif
