#ifndef HTTPSESSION_H
#define HTTPSESSION_H

#include "httpexchange.h"
#include "spoolbody.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/optional.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <string>

class HttpServer;

// One client connection on its event loop: reads a request head (within the
// head timeout, by Beast's parser and the server's HeadRules), then its
// body (as long as bytes keep coming within the idle timeout and, after
// the body timeout, at 1 KiB/s on average), hands the whole request to
// the server's workers and sends their answer as the client reads it.
// No thread waits on the client meanwhile. What the front refuses itself
// is answered at once and the connection closed after reading on a
// little, so that the answer is not lost to a reset.
class HttpSession : public std::enable_shared_from_this<HttpSession>
{
public:
    enum class Phase { Idle, Head, Body, Serving, Answer, Closing, Closed };
    using Socket = boost::asio::ip::tcp::socket;
    using Clock = std::chrono::steady_clock;

    HttpSession(HttpServer& server, Socket socket, long long serial, int refusal);
    ~HttpSession();

    void start();
    // Closes the connection from any thread.
    void end();
    Phase phase() const { return m_phase; }
    long long serial() const { return m_serial; }
    const std::string& address() const { return m_address; }
    bool counted = false; // counts towards its address's limit

private:
    using Parser = boost::beast::http::request_parser<SpoolBody>;

    void nextRequest();
    void waitForBytes();
    void receive();
    void take();
    // Runs a step of the session: what it throws ends this connection alone.
    template<class Step>
    void guard(const Step& step);
    void failed(const char* what);
    // False when a chunk's data is not followed by its CRLF.
    bool chunkFraming() const;
    void dropTrailer();
    bool admitHead();
    void refuse(int status, const char* reason);
    void serve();
    // Sends the answer's head and (unless headOnly) as much of its body as
    // cutAfter allows (-1: all); a cut answer closes its connection.
    // Makes the answer's head and (unless headOnly) as much of its body
    // as cutAfter allows (-1: all) ready to send; a cut answer closes its
    // connection.
    void prepare(const HttpAnswer& reply, bool keep, qint64 cutAfter, bool headOnly);
    // Sends what the socket takes now, from whichever thread has the session.
    void sendNow();
    // Sends the rest as the client reads it, then the next request.
    void sendRest();
    void keepSending();
    void answered();
    void linger();
    void close(bool served = false);
    void arm();
    void expire();
    int unread() const;

    HttpServer& m_server;
    Socket m_socket;
    boost::asio::steady_timer m_timer;
    bool m_timerSet = false;
    Clock::time_point m_timerDue;
    std::string m_address;
    long long m_serial;
    int m_refusal;
    std::atomic<Phase> m_phase { Phase::Head };
    boost::beast::flat_buffer m_buffer;
    boost::optional<Parser> m_parser;
    size_t m_scanned = 0;   // of the head's bytes in the buffer, looked at
    size_t m_headBytes = 0; // of the head, taken by the parser
    size_t m_headFields = 0;
    bool m_headDone = false;
    bool m_reading = false;
    int m_requests = 0;
    Clock::time_point m_since;     // the phase began
    Clock::time_point m_lastByte;  // of the request
    long long m_requestBytes = 0;  // of the request so far
    long long m_bodyAtStart = 0;
    // The answer being sent: its bytes (head and a body in memory), then a piece of a file.
    std::string m_out;
    size_t m_outAt = 0;
    bool m_sendFailed = false;
    bool m_closeWanted = false;
    std::shared_ptr<QFile> m_file;
    long long m_fileAt = 0;
    long long m_fileLeft = 0;
    bool m_keep = false;
    long long m_written = 0;
    long long m_delivered = 0;
    Clock::time_point m_progress;
    long long m_lingered = 0;
};

#endif
