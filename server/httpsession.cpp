#include "httpsession.h"

#include "headrules.h"
#include "httpserver.h"
#include "serverlog.h"

#include <QFile>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/http/error.hpp>
#include <boost/range/iterator_range.hpp>
#include <boost/beast/http/status.hpp>

#include <linux/sockios.h>
#include <sys/ioctl.h>
#include <sys/sendfile.h>
#include <sys/socket.h>

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;

namespace {
// A turn reads at most this much, so that a fast sender yields to others.
const size_t turnBytes = 16 * 1024;
// The read buffer grows at least this much at a time.
const size_t growStep = 4 * 1024;
// At most this many requests on one connection.
const int maxRequests = 1000;
// A connection being closed reads and drops what its client still sends
// (so that the answer is not lost to a reset) for at most this long.
const auto lingerTime = std::chrono::seconds(2);
const long long lingerBytes = 1 << 20;

long long ms(HttpSession::Clock::duration d) { return std::chrono::duration_cast<std::chrono::milliseconds>(d).count(); }
long long nowMs() { return ms(HttpSession::Clock::now().time_since_epoch()); }
} // namespace

HttpSession::HttpSession(HttpServer& server, Socket socket, long long serial, int refusal)
    : m_server(server)
    , m_socket(std::move(socket))
    , m_fd(m_socket.native_handle())
    , m_timer(m_socket.get_executor())
    , m_serial(serial)
    , m_refusal(refusal)
{
    error_code ec;
    m_address = m_socket.remote_endpoint(ec).address().to_string(ec);
    m_socket.non_blocking(true, ec);
    m_socket.set_option(asio::ip::tcp::no_delay(true), ec);
    m_phaseAt = m_movedAt = nowMs(); // a new connection is the youngest before it starts
}

HttpSession::~HttpSession() { m_server.forget(*this); }

void HttpSession::start()
{
    asio::dispatch(m_socket.get_executor(), [self = shared_from_this()] {
        self->guard([&] {
            // The first request's head is due from the connection on.
            self->nextRequest(Phase::Head);
            self->arm();
            self->take();
        });
    });
}

void HttpSession::turnAway(int status, const char* reason)
{
    asio::dispatch(m_socket.get_executor(), [self = shared_from_this(), status, reason] {
        self->guard([&] { self->refuse(status, reason); });
    });
}

void HttpSession::evict()
{
    asio::post(m_socket.get_executor(), [self = shared_from_this()] {
        self->guard([&] { self->dropWith(503, "closed to make room for other connections"); });
    });
}

void HttpSession::stopNow()
{
    asio::post(m_socket.get_executor(), [self = shared_from_this()] {
        self->guard([&] {
            if (self->sending())
                return self->refuse(503, "the server is stopping");
            self->close();
        });
    });
}

HttpSession::Standing HttpSession::standing(bool unread) const
{
    const long long now = nowMs();
    Standing s;
    s.phaseMs = now - m_phaseAt;
    s.silentMs = now - m_movedAt;
    s.moved = m_moved;
    const Phase p = m_phase;
    int waiting = 0;
    if (unread && (p == Phase::Idle || p == Phase::Head || p == Phase::Body) && ::ioctl(m_fd, FIONREAD, &waiting) == 0 && waiting > 0) {
        s.moved += waiting;
        s.silentMs = 0;
        s.arrived = true;
    }
    return s;
}

void HttpSession::moved(long long bytes)
{
    m_moved += bytes;
    m_movedAt = nowMs();
}

void HttpSession::dropWith(int status, const char* reason)
{
    const Phase p = m_phase;
    if (p == Phase::Closed || p == Phase::Closing)
        return close();
    if (p == Phase::Serving && !m_checking) // its worker's answer goes out, then the connection closes
        return close();
    logRefusal(status, reason);
    // A client that has begun its request may still be sending (or await
    // its 100 while the head is checked): it is read on a little, so that
    // it reads the answer instead of a reset.
    if (sending())
        return refuse(HttpServer::refusal(status, reason));
    if (p == Phase::Head) {
        prepare(HttpServer::refusal(status, reason), false, -1, false);
        sendNow();
    }
    close();
}

template<class Step>
void HttpSession::guard(const Step& step)
{
    try {
        step();
    } catch (...) {
        failed(HttpServer::thrown().c_str());
    }
}

void HttpSession::failed(const char* what)
{
    ServerLog::warning(QStringLiteral("connection from %1 failed: %2")
                           .arg(QString::fromStdString(m_address), QString::fromLocal8Bit(what)));
    try {
        // A request being read is told so; a failed answer ends its connection.
        if (m_phase == Phase::Head || m_phase == Phase::Body)
            return refuse(500, "the request could not be read");
    } catch (...) {
    }
    close();
}

void HttpSession::nextRequest(Phase waiting)
{
    m_parser.emplace();
    m_parser->header_limit(std::uint32_t(HeadRules::longestHead));
    m_parser->body_limit(boost::none);
    m_parser->eager(false);
    m_scan = HeadRules::Scan();
    m_headBytes = 0;
    m_headDone = false;
    m_checked = CheckedCredential();
    m_requestBytes = (long long)m_buffer.size();
    m_since = m_lastByte = Clock::now();
    m_phaseAt = m_movedAt = m_firstByteAt = nowMs();
    m_moved = m_requestBytes;
    m_phase = m_buffer.size() > 0 ? Phase::Head : waiting;
    if (m_buffer.size() == 0)
        m_buffer.shrink_to_fit();
}

void HttpSession::waitForBytes()
{
    if (m_reading)
        return;
    m_reading = true;
    // A connection waiting on its client holds no empty read buffer.
    if (m_buffer.size() == 0)
        m_buffer.shrink_to_fit();
    m_socket.async_wait(Socket::wait_read, [self = shared_from_this()](const error_code& ec) {
        self->guard([&] {
            self->m_reading = false;
            if (ec || self->m_phase == Phase::Closed)
                return self->close();
            self->receive();
        });
    });
}

void HttpSession::receive()
{
    error_code ec;
    const size_t available = std::min(std::max<size_t>(m_socket.available(ec), 1), turnBytes);
    if (m_phase == Phase::Closing) {
        char sink[4096];
        const size_t n = m_socket.read_some(asio::buffer(sink), ec);
        m_lingered += (long long)n;
        if ((ec && ec != asio::error::would_block) || m_lingered > lingerBytes)
            return close();
        return waitForBytes();
    }
    // The buffer grows by little more than what arrives (Beast's own
    // growth would double it): a waiting connection holds what it sent.
    if (m_buffer.capacity() < m_buffer.size() + available)
        m_buffer.reserve(m_buffer.size() + std::max(available, growStep));
    const size_t n = m_socket.read_some(m_buffer.prepare(available), ec);
    if (ec == asio::error::would_block || ec == asio::error::try_again)
        return waitForBytes();
    if (ec)
        return close();
    m_buffer.commit(n);
    m_lastByte = Clock::now();
    // A new connection's head is due from its connect; its body counts from its first byte.
    if (m_requestBytes == 0)
        m_firstByteAt = nowMs();
    m_requestBytes += (long long)n;
    if (m_phase == Phase::Idle) {
        m_phase = Phase::Head;
        m_since = m_lastByte;
        m_phaseAt = nowMs();
        m_moved = 0;
        arm();
    }
    moved((long long)n);
    take();
}

void HttpSession::take()
{
    if (m_phase == Phase::Idle)
        return waitForBytes();
    while (m_phase == Phase::Head || m_phase == Phase::Body) {
        if (!m_headDone) {
            const auto data = m_buffer.data();
            const HeadRules::Verdict v = HeadRules::bytes(static_cast<const char*>(data.data()), data.size(), &m_scan);
            if (v.status)
                return refuse(v.status, v.reason);
        }
        if (m_buffer.size() == 0)
            return waitForBytes();
        error_code ec;
        size_t used = 0;
        try {
            used = m_parser->put(m_buffer.data(), ec);
        } catch (const std::exception&) { // what Beast cannot keep, as a field too large
            return refuse(400, "the request is malformed");
        }
        m_buffer.consume(used);
        // The parser takes a request line before the rest of the head is
        // there: what it took counts towards the head, and the look at the
        // head's bytes goes on from where it was.
        if (!m_headDone) {
            m_headBytes += used;
            m_scan.scanned -= std::min(m_scan.scanned, used);
        }
        if ((!ec || ec == http::error::need_more) && m_headDone && !m_parser->get().body().flush())
            ec = boost::system::errc::make_error_code(boost::system::errc::no_space_on_device);
        if (ec == http::error::need_more) {
            if (m_headDone && !chunkFraming())
                return refuse(400, "a chunk or its line is not well formed");
            // A chunk line or the trailer waits whole in the buffer: it
            // counts against the head's limit.
            if (m_headBytes + m_buffer.size() < HeadRules::longestHead)
                return waitForBytes();
            return refuse(431, m_headDone ? "a chunk line or the trailer is too large" : "the request head is too large");
        }
        if (ec == http::error::header_limit || (!m_headDone && m_headBytes > HeadRules::longestHead))
            return refuse(431, "the request head is too large");
        if (ec == http::error::body_limit)
            return refuse(413, "the body is too large");
        if (ec == boost::system::errc::no_space_on_device) {
            const bool address = m_parser->get().body().refusal() == SpoolRoom::Grant::AddressFull;
            return refuse(address ? 429 : 503, address ? "this address holds too many request bodies"
                                                       : "the request body cannot be held now");
        }
        if (ec)
            return refuse(400, "the request is malformed");
        if (!m_headDone && m_parser->is_header_done() && !admitHead())
            return; // refused, or its head being looked at
        if (m_parser->is_done()) {
            dropTrailer();
            return serve();
        }
        if (used == 0 && m_buffer.size() == 0)
            return waitForBytes();
    }
}

bool HttpSession::chunkFraming() const
{
    // Unread bytes of a chunked body are the next chunk line, which after
    // a chunk's data begins with the CRLF that ends the data.
    if (!m_parser->chunked() || m_buffer.size() == 0)
        return true;
    const boost::beast::string_view unread(static_cast<const char*>(m_buffer.data().data()), m_buffer.size());
    size_t line = 0;
    if (m_parser->get().body().size() > 0) {
        if (unread[0] != '\r' || (unread.size() > 1 && unread[1] != '\n'))
            return false;
        line = 2;
    }
    // A whole chunk line whose extension opens a quoted string it does
    // not close: the parser would wait for the quote's end for ever.
    const size_t end = unread.find("\r\n", line);
    if (end == boost::beast::string_view::npos)
        return true;
    const boost::beast::string_view chunkLine = unread.substr(line, end - line);
    const size_t digits = chunkLine.find_first_not_of("0123456789abcdefABCDEF");
    if (digits == 0 || digits == boost::beast::string_view::npos || chunkLine.find(';', digits) == boost::beast::string_view::npos)
        return true;
    bool quoted = false;
    for (size_t i = digits; i < chunkLine.size(); ++i) {
        if (quoted && chunkLine[i] == '\\')
            ++i;
        else if (chunkLine[i] == '"')
            quoted = !quoted;
    }
    return !quoted;
}

void HttpSession::dropTrailer()
{
    // Fields of a trailer are not the head's: the handlers and the checks
    // of a signature see only the head.
    auto& message = m_parser->get();
    size_t at = 0;
    for (auto f = message.begin(); f != message.end();)
        f = at++ < m_headFields ? std::next(f) : message.erase(f);
}

bool HttpSession::admitHead()
{
    m_headDone = true;
    m_phaseAt = m_firstByteAt;
    const auto& head = m_parser->get();
    m_headFields = size_t(std::distance(head.begin(), head.end()));
    const HeadRules::Verdict v = HeadRules::fields(head.base());
    if (v.status) {
        refuse(v.status, v.reason);
        return false;
    }
    if (m_refusal) {
        refuse(m_refusal, "too many connections from this address");
        return false;
    }
    // Every expectation, in every Expect field and list, must be 100-continue.
    for (const auto& field : boost::make_iterator_range(head.equal_range(http::field::expect))) {
        for (const QByteArray& item : QByteArray(field.value().data(), int(field.value().size())).split(',')) {
            if (!item.trimmed().isEmpty() && item.trimmed().toLower() != "100-continue") {
                refuse(417, "the expectation cannot be met");
                return false;
            }
        }
    }
    servePath();
    const std::string target(head.target());
    const qint64 limit = m_server.bodyLimit(target);
    const boost::optional<std::uint64_t> length = m_parser->content_length();
    if (length && *length > std::uint64_t(limit)) {
        refuse(413, "the body is too large");
        return false;
    }
    // Room is granted as the body arrives; a length that could never be
    // held is refused before.
    if (length && *length > SpoolBody::memoryLimit) {
        const SpoolRoom::Grant grant = m_server.spool().couldHold(m_address, (long long)*length);
        if (grant != SpoolRoom::Grant::Granted) {
            const bool address = grant == SpoolRoom::Grant::AddressFull;
            refuse(address ? 429 : 503,
                   address ? "this address holds too many request bodies" : "the request body cannot be held now");
            return false;
        }
    }
    m_parser->get().body().place(&m_server.spool(), m_address);
    m_parser->body_limit(std::uint64_t(limit));
    // A long body, or one awaited with a 100, is taken only once the head
    // (its credential) passes.
    const bool longBody = m_parser->chunked() || (length && *length > std::uint64_t(HttpServer::smallBody));
    const bool awaited = head.find(http::field::expect) != head.end();
    if ((longBody || awaited) && !m_parser->is_done() && m_server.checksHead(target)) {
        checkHead();
        return false;
    }
    beginBody();
    return true;
}

void HttpSession::servePath()
{
    // A target in absolute form is served as its path.
    auto& head = m_parser->get();
    const std::string target(head.target());
    const size_t scheme = target.find("://");
    if (target.empty() || target[0] == '/' || scheme == std::string::npos || scheme == 0)
        return;
    const std::string name = target.substr(0, scheme);
    if (!boost::beast::iequals(name, "http") && !boost::beast::iequals(name, "https"))
        return;
    const size_t path = target.find_first_of("/?", scheme + 3);
    const std::string rest = path == std::string::npos ? "/" : target.substr(path);
    head.target(rest[0] == '?' ? '/' + rest : rest);
}

void HttpSession::checkHead()
{
    m_phase = Phase::Serving;
    auto exchange = std::make_shared<HttpServer::Exchange>();
    exchange->message.base() = m_parser->get().base();
    exchange->address = m_address;
    const auto self = shared_from_this();
    const Clock::time_point asked = Clock::now();
    m_checking = true;
    m_server.checkHead(exchange, m_socket.get_executor(), [self, exchange, asked] {
        self->guard([&] {
            if (!self->m_checking) // refused meanwhile
                return;
            self->m_checking = false;
            if (self->m_closeWanted)
                return self->close(true);
            if (exchange->answer.status > 0)
                return self->refuse(exchange->answer);
            self->m_checked = exchange->checked;
            // The time the check took was the server's, not the client's:
            // it counts neither as silence nor against the body's rate.
            const Clock::duration held = Clock::now() - asked;
            self->m_phaseAt += ms(held);
            self->m_movedAt += ms(held);
            self->m_lastByte += held;
            self->beginBody();
            self->take();
        });
    });
}

void HttpSession::beginBody()
{
    const auto& head = m_parser->get();
    m_parser->eager(true);
    m_phase = Phase::Body;
    m_since = Clock::now();
    m_bodyAtStart = m_requestBytes - (long long)m_buffer.size();
    arm();
    if (!m_parser->is_done() && head.version() == 11 && head.find(http::field::expect) != head.end()) {
        static const char interim[] = "HTTP/1.1 100 Continue\r\n\r\n";
        // Sent on an idle socket's empty buffer: it fits.
        error_code ec;
        m_socket.send(asio::buffer(interim, sizeof(interim) - 1), 0, ec);
    }
}

void HttpSession::logRefusal(int status, const char* reason) const
{
    std::string method = "-";
    std::string target = "-";
    if (m_parser && m_parser->is_header_done()) {
        method = std::string(m_parser->get().method_string());
        target = std::string(m_parser->get().target());
    }
    m_server.logRefusal(m_address, method, target, status, reason);
}

void HttpSession::refuse(int status, const char* reason)
{
    logRefusal(status, reason);
    refuse(HttpServer::refusal(status, reason));
}

bool HttpSession::sending() const
{
    const Phase p = m_phase;
    return p == Phase::Body || m_checking || (p == Phase::Head && m_requestBytes > 0);
}

void HttpSession::refuse(const HttpAnswer& reply)
{
    m_checking = false;
    m_parser.reset();
    prepare(reply, false, -1, false);
    sendRest();
}

void HttpSession::serve()
{
    m_phase = Phase::Serving;
    auto exchange = std::make_shared<HttpServer::Exchange>();
    exchange->message = m_parser->release();
    m_parser.reset();
    exchange->address = m_address;
    exchange->checked = std::move(m_checked);
    m_checked = CheckedCredential();
    exchange->fd = m_socket.native_handle();
    exchange->keep = exchange->message.keep_alive() && ++m_requests < maxRequests && !m_server.stopping();
    // The worker sends what the socket takes at once, so that the answer
    // does not wait for this loop; the session is the worker's meanwhile
    // (a close asked for is done once it is back).
    const auto self = shared_from_this();
    exchange->answered = [self, served = exchange.get()] {
        if (served->answer.status <= 0)
            return;
        self->prepare(served->answer, served->keep, served->cutAfter, served->message.method() == http::verb::head);
        self->sendNow();
    };
    m_server.dispatch(exchange, m_socket.get_executor(), [self, exchange] {
        self->guard([&] {
            if (exchange->answer.status <= 0) // a dropped connection
                return self->close(true);
            self->m_keep = self->m_keep && !self->m_closeWanted; // a close asked for meanwhile: after the answer
            self->sendRest();
        });
    });
}

void HttpSession::prepare(const HttpAnswer& reply, bool keep, qint64 cutAfter, bool headOnly)
{
    const qint64 length = reply.bodyLength();
    const auto reason = http::obsolete_reason(http::int_to_status(unsigned(reply.status)));
    m_out = "HTTP/1.1 " + std::to_string(reply.status) + ' ' + std::string(reason.data(), reason.size()) + "\r\n";
    for (const auto& h : reply.headers)
        if (!boost::beast::iequals(h.first, "Content-Length") && !boost::beast::iequals(h.first, "Connection"))
            m_out += h.first + ": " + h.second + "\r\n";
    if (reply.status >= 200 && reply.status != 204 && reply.status != 304)
        m_out += "Content-Length: " + std::to_string(length) + "\r\n";
    m_out += keep ? "\r\n" : "Connection: close\r\n\r\n";
    m_keep = keep && cutAfter < 0;
    const qint64 send = headOnly ? 0 : cutAfter >= 0 ? std::min(cutAfter, length) : length;
    m_file.reset();
    m_fileLeft = 0;
    if (reply.file) {
        m_file = reply.file;
        m_fileAt = reply.fileOffset;
        m_fileLeft = send;
    } else {
        m_out.append(reply.body, 0, size_t(send));
    }
    m_outAt = 0;
    m_written = m_delivered = 0;
    m_sendFailed = false;
}

void HttpSession::sendNow()
{
    const int fd = m_socket.native_handle();
    while (m_outAt < m_out.size()) {
        // A file to follow goes out with the head where it can.
        const ssize_t n = ::send(fd, m_out.data() + m_outAt, m_out.size() - m_outAt,
                                 MSG_DONTWAIT | MSG_NOSIGNAL | (m_fileLeft > 0 ? MSG_MORE : 0));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            m_sendFailed = errno != EAGAIN && errno != EWOULDBLOCK;
            return;
        }
        m_outAt += size_t(n);
        m_written += n;
        moved(n);
    }
    while (m_fileLeft > 0) {
        off_t at = off_t(m_fileAt);
        const ssize_t n = ::sendfile(fd, m_file->handle(), &at, size_t(std::min<long long>(m_fileLeft, 1 << 20)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        if (n <= 0) { // failed, or the file is shorter than announced
            m_sendFailed = true;
            return;
        }
        m_fileAt += n;
        m_fileLeft -= n;
        m_written += n;
        moved(n);
    }
}

void HttpSession::sendRest()
{
    m_phase = Phase::Answer;
    m_since = m_progress = Clock::now();
    m_phaseAt = m_movedAt = nowMs();
    m_moved = m_written;
    arm();
    keepSending();
}

void HttpSession::keepSending()
{
    sendNow();
    if (m_sendFailed)
        return close();
    if (m_outAt == m_out.size() && m_fileLeft == 0) {
        std::string().swap(m_out);
        m_file.reset();
        return answered();
    }
    m_socket.async_wait(Socket::wait_write, [self = shared_from_this()](const error_code& ec) {
        self->guard([&] {
            if (ec || self->m_phase == Phase::Closed)
                return self->close();
            self->keepSending();
        });
    });
}

void HttpSession::answered()
{
    if (!m_keep)
        return linger();
    nextRequest();
    arm();
    take();
}

void HttpSession::linger()
{
    m_parser.reset();
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    // Closed to make room, with no place to read on in: at once.
    if (!m_server.mayLinger(*this))
        return close();
    error_code ec;
    m_socket.shutdown(Socket::shutdown_send, ec);
    m_phase = Phase::Closing;
    m_since = Clock::now();
    m_lingered = 0;
    arm();
    waitForBytes();
}

void HttpSession::close(bool served)
{
    if (m_phase == Phase::Closed)
        return;
    // A worker has the session: it is closed once back.
    if (m_phase == Phase::Serving && !served) {
        m_closeWanted = true;
        return;
    }
    m_phase = Phase::Closed;
    m_parser.reset();
    m_file.reset();
    error_code ec;
    m_timer.cancel();
    m_socket.shutdown(Socket::shutdown_both, ec);
    m_socket.close(ec);
}

int HttpSession::unread() const
{
    int unread = 0;
    return ::ioctl(const_cast<Socket&>(m_socket).native_handle(), SIOCOUTQ, &unread) == 0 ? unread : 0;
}

void HttpSession::arm()
{
    const ServerOptions& o = m_server.options();
    const Clock::time_point now = Clock::now();
    Clock::time_point due;
    switch (m_phase.load()) {
    case Phase::Idle:
        due = m_since + std::chrono::seconds(o.idleTimeout);
        break;
    case Phase::Head:
        due = m_since + std::chrono::seconds(o.headTimeout);
        break;
    case Phase::Body: {
        // Nothing for the idle timeout, or under the least rate on average
        // once the body timeout is past: whichever comes first.
        const long long body = m_requestBytes - m_bodyAtStart;
        const long long rateDue = std::max<long long>(1000ll * o.readTimeout, body * 1000 / leastRate);
        due = std::min(m_lastByte + std::chrono::seconds(o.idleTimeout), m_since + std::chrono::milliseconds(rateDue));
        break;
    }
    case Phase::Answer:
        // Nothing can be late before the answer timeout; then each second.
        due = std::max(m_since + std::chrono::seconds(o.writeTimeout), now + std::chrono::seconds(1));
        break;
    case Phase::Closing:
        due = m_since + lingerTime;
        break;
    case Phase::Serving:
    case Phase::Closed:
        return;
    }
    // A wait that ends sooner stays: expire() then looks again. So most
    // phases of most requests set no timer at all.
    if (m_timerSet && m_timerDue <= due)
        return;
    m_timerSet = true;
    m_timerDue = std::max(due, now + std::chrono::milliseconds(1));
    m_timer.expires_at(m_timerDue);
    m_timer.async_wait([self = shared_from_this(), due = m_timerDue](const error_code& ec) {
        if (ec || self->m_timerDue != due)
            return;
        self->m_timerSet = false;
        self->guard([&] { self->expire(); });
    });
}

void HttpSession::expire()
{
    const ServerOptions& o = m_server.options();
    const Clock::time_point now = Clock::now();
    bool late = false;
    switch (m_phase.load()) {
    case Phase::Idle:
        late = now >= m_since + std::chrono::seconds(o.idleTimeout);
        break;
    case Phase::Head:
        late = now >= m_since + std::chrono::seconds(o.headTimeout);
        break;
    case Phase::Body: {
        const long long body = m_requestBytes - m_bodyAtStart;
        const long long elapsed = ms(now - m_since);
        late = now >= m_lastByte + std::chrono::seconds(o.idleTimeout)
            || (elapsed >= 1000ll * o.readTimeout && body * 1000 < leastRate * elapsed);
        break;
    }
    case Phase::Answer: {
        // What the client has read: what was written less what still
        // waits in the socket. It must not pause, and after the answer
        // timeout it must keep to the least rate.
        const long long delivered = m_written - unread();
        if (delivered > m_delivered) {
            m_delivered = delivered;
            m_progress = now;
        }
        const long long over = ms(now - m_since) - 1000ll * o.writeTimeout;
        late = now >= m_progress + std::chrono::seconds(o.writeTimeout)
            || (over > 0 && delivered < over * ServerOptions::minRate / 1000);
        break;
    }
    case Phase::Closing:
        late = now >= m_since + lingerTime;
        break;
    case Phase::Serving:
    case Phase::Closed:
        return;
    }
    if (!late)
        return arm();
    if ((m_phase == Phase::Head && m_requestBytes > 0) || m_phase == Phase::Body)
        return refuse(408, "the request did not arrive in time");
    close();
}
