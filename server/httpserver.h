#ifndef HTTPSERVER_H
#define HTTPSERVER_H

#include "httpexchange.h"
#include "requestcontext.h"
#include "serveroptions.h"
#include "spoolbody.h"
#include "spoolroom.h"

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/http/message.hpp>

#include <QByteArray>
#include <QList>

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

class ByteRange;
class FaultInjector;
class HttpSession;
class RequestJournal;

// The HTTP front of the server: Boost.Beast sessions on Asio event loops,
// one a core (HttpSession), read requests, and a separate pool of workers
// runs the handlers, which may wait on the database or the object store
// but never on a client. Each request goes to the handler whose path
// prefix it falls under, with its body read whole (within the route's
// limit) or taken piece by piece (RequestContext::body). The front writes
// one log line per request, refusals included, keeps the request journal
// and applies fault rules at the socket (delays, stalls, dropped
// connections, cut bodies, canned answers). One address may hold
// maxConnectionsPerAddress connections, more get 429; when connections or
// descriptors run short the costliest connection is closed to make room
// (makeRoom says which), and when none may go a new one gets 503. A
// connection closed with an answer its client may still be sending into
// reads on a little first (mayLinger), so that the answer is read.
class HttpServer
{
public:
    using Handler = std::function<void(const HttpRequest&, HttpAnswer&, RequestContext&)>;
    enum class Body { Whole, Streamed };
    static const qint64 smallBody = 64 * 1024;

    // Descriptors each worker and each connection may hold at once, and
    // how many of each the descriptor limit allows (budget()), with a
    // socket each for connections being closed that read on past them.
    static const int perWorker = 7;
    static const int perConnection = 2;
    struct Budget
    {
        int workers = 0;
        int connections = 0;
        int drains = 0;
    };
    static Budget budget(int threads, int loops);

    // One request on its way through a worker, and its answer.
    struct Exchange
    {
        boost::beast::http::request<SpoolBody> message;
        std::string address;
        int fd = -1;
        HttpAnswer answer;
        bool keep = true;
        qint64 cutAfter = -1;
        CheckedCredential checked; // by the route's head check
        std::function<void()> answered; // run by the worker once the answer is made
    };

    explicit HttpServer(const ServerOptions& options);
    ~HttpServer();

    // Faults and the journal apply when set (test control).
    void setTestControl(FaultInjector* faults, RequestJournal* journal);
    // The handler for path (exact) or path and everything below it; the
    // first matching route wins. A longer body is answered 413 unread.
    // A head check, where given, looks at the head of a body longer than
    // smallBody, chunked or awaited with "Expect: 100-continue" before the
    // body is taken: an answer it makes (a status set) is sent instead,
    // and the body never read; a credential it finds right goes on to the
    // handler (RequestContext::checked).
    void route(const QByteArray& path, bool exact, Handler handler, qint64 bodyLimit = smallBody,
               Body body = Body::Whole, Handler headCheck = Handler());
    // A test control route: no faults, no journal, local clients only.
    void controlRoute(const QByteArray& path, Handler handler);

    // The port bound to, or -1.
    int bind();
    void run();
    // Stops accepting and lets requests under way finish for up to
    // graceSeconds; those still running then are answered 503 where they
    // can be, and the server ends.
    void stop(int graceSeconds = 0);

    static QByteArray header(const HttpRequest& request, const char* name) { return request.header(name); }
    static void reply(HttpAnswer& answer, int status, const QByteArray& body, const char* contentType);
    // Answers with the part of length bytes of file from offset that range
    // selects (206 with its Content-Range) or all of them (200), read as
    // they are sent. An unsatisfiable range is answered by the caller.
    static void replyFile(HttpAnswer& answer, const ByteRange& range, const std::shared_ptr<QFile>& file,
                          qint64 offset, qint64 length, const QByteArray& contentType);

    // For the sessions.
    const ServerOptions& options() const { return m_options; }
    bool stopping() const { return m_stopping; }
    qint64 bodyLimit(const std::string& target) const;
    bool checksHead(const std::string& target) const;
    // Runs the route's head check of the exchange's head on a worker, then done on the session's strand.
    void checkHead(std::shared_ptr<Exchange> exchange, const boost::asio::any_io_executor& strand, std::function<void()> done);
    // The answer to a request the front refuses itself.
    static HttpAnswer refusal(int status, const char* reason);
    SpoolRoom& spool() { return m_spool; }
    // Runs the exchange's handler on a worker, then done on the session's strand.
    void dispatch(std::shared_ptr<Exchange> exchange, const boost::asio::any_io_executor& strand, std::function<void()> done);
    // What the exception being handled says.
    static std::string thrown();
    // One log line for a request the front refused itself.
    void logRefusal(const std::string& address, const std::string& method, const std::string& target, int status,
                    const char* reason) const;
    void forget(HttpSession& session);
    // Whether a connection being closed may read on for a while: it takes
    // one of the places kept for that, where one is free, and counts
    // towards the connections no more; else only while it still counts
    // (then it is the first to go for room).
    bool mayLinger(HttpSession& session);

private:
    struct Route
    {
        QByteArray path;
        bool exact = false;
        bool control = false;
        qint64 bodyLimit = smallBody;
        Body body = Body::Whole;
        Handler handler;
        Handler headCheck;
    };

    void accept();
    void admit(boost::asio::ip::tcp::socket socket);
    // Closes one connection for newcomer (the address of a connection
    // waiting to be admitted; empty when none is known); false when none may go.
    bool makeRoom(const std::string& newcomer = std::string());
    void handle(Exchange& exchange);
    // The request and its context as a handler sees them, but for the body.
    void describe(const Exchange& exchange, HttpRequest* request, RequestContext* context) const;
    void logLine(const HttpRequest& request, const RequestContext& context, int status, qint64 ms) const;
    // Ends what is still open once the grace is over or nothing runs.
    void windDown();
    const Route* find(const QByteArray& path) const;
    // True when the fault answered (or swallowed) the request.
    bool applyFault(const HttpRequest& request, HttpAnswer& answer, RequestContext& context, int fd, qint64* cutAfter);
    QString publicBase(const HttpRequest& request) const;
    QString clientAddress(const HttpRequest& request) const;

    const ServerOptions& m_options;
    // What sessions use lives longer than the loops, whose end ends them.
    SpoolRoom m_spool;
    std::atomic<bool> m_stopping { false };
    QList<Route> m_routes;
    FaultInjector* m_faults = nullptr;
    RequestJournal* m_journal = nullptr;
    int m_port = -1;
    std::mutex m_mutex; // guards the five that follow
    std::map<long long, std::weak_ptr<HttpSession>> m_sessions;
    std::map<std::string, int> m_perAddress;
    long long m_accepted = 0;
    int m_draining = 0; // connections reading on in the places for that
    size_t m_mostOpen = 0; // open connections at most since memory was last given back
    static const size_t trimStep = 16;

    // One event loop a core, each on a thread of its own, connections dealt
    // out in turn: a session's handlers run on its loop's thread alone.
    std::vector<std::unique_ptr<boost::asio::io_context>> m_loops;
    const Budget m_budget;
    std::vector<boost::asio::executor_work_guard<boost::asio::io_context::executor_type>> m_busy;
    size_t m_nextLoop = 0;
    boost::asio::ip::tcp::acceptor m_acceptor;
    boost::asio::steady_timer m_retry;
    boost::asio::steady_timer m_grace;
    std::chrono::steady_clock::time_point m_graceEnds;
    std::unique_ptr<boost::asio::thread_pool> m_workers;
};

#endif
