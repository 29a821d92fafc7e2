#ifndef HTTPSESSION_H
#define HTTPSESSION_H

#include "headrules.h"
#include "httpexchange.h"
#include "requestcontext.h"
#include "spoolbody.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/optional.hpp>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>

class HttpServer;

// One client connection on its event loop: reads a request head (within the
// head timeout, by Beast's parser and the server's HeadRules), has its
// route look at the head of a long body on a worker first, then reads the
// body (as long as bytes keep coming within the idle timeout and, after
// the body timeout, at 1 KiB/s on average), hands the whole request to
// the server's workers and sends their answer as the client reads it.
// No thread waits on the client meanwhile. What the front refuses itself
// is answered at once and the connection closed after reading on a
// little (half closed, within bytes and time), so that the answer is not
// lost to a reset.
class HttpSession : public std::enable_shared_from_this<HttpSession>
{
public:
    enum class Phase { Idle, Head, Body, Serving, Answer, Closing, Closed };
    using Socket = boost::asio::ip::tcp::socket;
    using Clock = std::chrono::steady_clock;

    HttpSession(HttpServer& server, Socket socket, long long serial, int refusal);
    ~HttpSession();

    // What a connection has done in its phase, as another thread sees it;
    // a body's phase is its request's, from the head's first byte, less the
    // time its head waited on a worker's check. Bytes that arrived while
    // it reads but that its loop has not read yet count as sent just now:
    // a loop behind on its work does not make the client slow.
    struct Standing
    {
        long long phaseMs = 0;  // since the phase began
        long long silentMs = 0; // since the client last sent or took a byte
        long long moved = 0;    // bytes of the phase sent or taken
        bool arrived = false;   // bytes wait unread in the socket
        // Has moved movedEnough, or the least rate on average since it
        // began, and has not been silent for idleMs: a pause does not stop it.
        bool moving(long long idleMs) const
        {
            return silentMs < idleMs && (moved >= movedEnough || moved * 1000 >= leastRate * phaseMs);
        }
        // What it has cost: milliseconds held for each KiB moved (one at
        // least, so that one just come that sent nothing is not free).
        long long costPerKiB() const { return (phaseMs + 1) * 1024 / (moved + 1); }
    };
    // A body must average this many bytes a second once the body timeout has passed.
    static const long long leastRate = 1024;
    static const long long movedEnough = 64 * 1024;

    void start();
    // Tells the client status at once instead of reading a request.
    void turnAway(int status, const char* reason);
    // Closed to make room for others: said in the log, and with a 503
    // to a request still being read.
    void evict();
    // The server stops: a request still being read gets 503, others close
    // (after the answer a worker is making).
    void stopNow();
    // With unread, bytes waiting in the socket are asked for (a system call).
    Standing standing(bool unread = false) const;
    Phase phase() const { return m_phase; }
    long long serial() const { return m_serial; }
    const std::string& address() const { return m_address; }
    bool counted = false; // counts towards its address's limit
    bool draining = false; // reads on in a place kept for that (HttpServer::mayLinger)

private:
    using Parser = boost::beast::http::request_parser<SpoolBody>;

    // Waits for a request: its head, or (waiting Idle) nothing yet.
    void nextRequest(Phase waiting = Phase::Idle);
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
    // False when the head was refused or is being looked at by its route.
    bool admitHead();
    void servePath();
    // Has the route look at the head on a worker, then takes the body or refuses it.
    void checkHead();
    void beginBody();
    // One line in the request log for a request the front refuses or drops.
    void logRefusal(int status, const char* reason) const;
    // Logs and answers a refusal, then closes the connection.
    void refuse(int status, const char* reason);
    void refuse(const HttpAnswer& reply);
    // Its client has begun a request and may still be sending it.
    bool sending() const;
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
    // Tells the client status once, as far as its socket takes it now, and closes.
    void dropWith(int status, const char* reason);
    void moved(long long bytes);
    void arm();
    void expire();
    int unread() const;

    HttpServer& m_server;
    Socket m_socket;
    const int m_fd; // the socket's, asked by other threads what waits unread
    boost::asio::steady_timer m_timer;
    bool m_timerSet = false;
    Clock::time_point m_timerDue;
    std::string m_address;
    long long m_serial;
    int m_refusal;
    std::atomic<Phase> m_phase { Phase::Head };
    boost::beast::flat_buffer m_buffer;
    boost::optional<Parser> m_parser;
    HeadRules::Scan m_scan; // of the head's bytes in the buffer
    size_t m_headBytes = 0; // of the head, taken by the parser
    size_t m_headFields = 0;
    bool m_headDone = false;
    bool m_reading = false;
    int m_requests = 0;
    CheckedCredential m_checked; // by the route's head check, for the handler
    Clock::time_point m_since;     // the phase began
    Clock::time_point m_lastByte;  // of the request
    // For Standing: milliseconds of the clock, and bytes of the phase.
    std::atomic<long long> m_phaseAt { 0 };
    std::atomic<long long> m_movedAt { 0 };
    std::atomic<long long> m_moved { 0 };
    long long m_requestBytes = 0;  // of the request so far
    long long m_firstByteAt = 0;   // of the request, in ms: its body's phase counts from here
    long long m_bodyAtStart = 0;
    // The answer being sent: its bytes (head and a body in memory), then a piece of a file.
    std::string m_out;
    size_t m_outAt = 0;
    bool m_sendFailed = false;
    bool m_closeWanted = false;
    bool m_checking = false; // the head is with a worker's check; the socket is not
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
