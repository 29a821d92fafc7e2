#include "httpserver.h"

#include "byterange.h"
#include "credentialstore.h"
#include "faultinjector.h"
#include "httpsession.h"
#include "requestbody.h"
#include "requestjournal.h"
#include "serverlog.h"
#include "storagexml.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>

#include <boost/asio/post.hpp>

#include <algorithm>
#include <malloc.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <thread>
#include <tuple>

namespace asio = boost::asio;
namespace http = boost::beast::http;
using boost::system::error_code;

namespace {
const char* const defaultHtml = "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Network sign-in</title></head>"
                                "<body><h1>Sign in to use this network</h1><p>Your connection is held until you sign "
                                "in.</p></body></html>\n";

QByteArray bytes(const std::string& s) { return QByteArray(s.data(), int(s.size())); }
QByteArray bytes(boost::beast::string_view s) { return QByteArray(s.data(), int(s.size())); }

bool loopback(const std::string& address)
{
    return address == "127.0.0.1" || address == "::1" || address.rfind("::ffff:127.", 0) == 0;
}

QByteArray actionName(FaultRule::Action action)
{
    switch (action) {
    case FaultRule::Action::Status: return "status";
    case FaultRule::Action::Html: return "html";
    case FaultRule::Action::Stall: return "stall";
    case FaultRule::Action::Drop: return "drop";
    case FaultRule::Action::Cut: return "cut";
    case FaultRule::Action::Delay: return "delay";
    }
    return "?";
}

// True once the client has closed its end (or the socket failed).
bool peerClosed(int fd)
{
    pollfd p { fd, POLLIN | POLLRDHUP, 0 };
    if (::poll(&p, 1, 0) <= 0)
        return false;
    if (p.revents & (POLLRDHUP | POLLHUP | POLLERR))
        return true;
    char c;
    return ::recv(fd, &c, 1, MSG_PEEK | MSG_DONTWAIT) == 0;
}

std::vector<std::unique_ptr<asio::io_context>> loops()
{
    std::vector<std::unique_ptr<asio::io_context>> made;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
        made.emplace_back(new asio::io_context(1));
    return made;
}

// Runs a loop until it ends: a handler's exception (the sessions keep
// theirs to their connection) is logged, and the loop goes on.
void runLoop(asio::io_context& loop)
{
    for (;;) {
        try {
            loop.run();
            return;
        } catch (...) {
            ServerLog::warning(QStringLiteral("event loop: %1").arg(QString::fromLocal8Bit(HttpServer::thrown().c_str())));
        }
    }
}

SpoolRoom::Limits spoolLimits(const ServerOptions& options)
{
    SpoolRoom::Limits limits;
    limits.folder = QDir(options.dataPath).absoluteFilePath(QStringLiteral("spool")).toStdString();
    limits.keepFree = options.spoolKeepFree;
    // Room for four of the largest uploads at once.
    limits.perAddress = options.maxConnectionsPerAddress > 0 ? 4 * (options.maxObjectSize + HttpServer::smallBody) : 0;
    limits.exempt = options.proxyAddress.toStdString();
    return limits;
}
} // namespace

// What the descriptors allow, raised to the hard limit. A reserve is kept
// for what every server holds (standard streams, listeners, logs, the
// first database connection, signal pipes, and each event loop's own),
// then each worker has room for its database connection (database, -wal,
// -shm and a temporary file) and for storing (the object's temporary file,
// its folder and the object it replaces), and each connection for its
// socket and its body's spool file or the file its answer sends: a body
// that has arrived can always be stored. Workers take at most a quarter
// of what is left after the reserve; a seventeenth of the rest is kept
// for the sockets of connections being closed that read on a little.
HttpServer::Budget HttpServer::budget(int threads, int loops)
{
    rlimit limit {};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        limit.rlim_cur = 4096;
    if (limit.rlim_cur < limit.rlim_max) {
        limit.rlim_cur = limit.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &limit);
        ::getrlimit(RLIMIT_NOFILE, &limit);
    }
    const long long reserve = 32 + 3LL * loops;
    const long long free = qMax(0LL, qMin<long long>(limit.rlim_cur, 1 << 24) - reserve);
    Budget b;
    b.workers = int(qBound(2LL, free / 4 / perWorker, (long long)threads));
    const long long rest = free - b.workers * perWorker;
    b.drains = int(qBound(2LL, rest / 17, 1000LL));
    b.connections = int(qBound(8LL, (rest - b.drains) / perConnection, 20000LL));
    return b;
}

HttpServer::HttpServer(const ServerOptions& options)
    : m_options(options)
    , m_spool(spoolLimits(options))
    , m_loops(loops())
    , m_budget(budget(options.threads, int(m_loops.size())))
    , m_acceptor(*m_loops.front())
    , m_retry(*m_loops.front())
    , m_grace(*m_loops.front())
{
}

HttpServer::~HttpServer() = default;

void HttpServer::setTestControl(FaultInjector* faults, RequestJournal* journal)
{
    m_faults = faults;
    m_journal = journal;
}

void HttpServer::route(const QByteArray& path, bool exact, Handler handler, qint64 bodyLimit, Body body, Handler headCheck)
{
    Route r;
    r.headCheck = std::move(headCheck);
    r.path = path;
    r.exact = exact;
    r.bodyLimit = bodyLimit;
    r.body = body;
    r.handler = std::move(handler);
    m_routes << r;
}

void HttpServer::controlRoute(const QByteArray& path, Handler handler)
{
    route(path, false, std::move(handler), 1ll << 30);
    m_routes.last().control = true;
}

int HttpServer::bind()
{
    error_code ec;
    asio::ip::tcp::resolver resolver(*m_loops.front());
    const auto found = resolver.resolve(m_options.listenAddress.toStdString(), std::to_string(m_options.port),
                                        asio::ip::tcp::resolver::passive, ec);
    if (ec)
        return -1;
    for (const auto& entry : found) {
        m_acceptor.open(entry.endpoint().protocol(), ec);
        if (ec)
            continue;
        m_acceptor.set_option(asio::socket_base::reuse_address(true), ec);
        m_acceptor.bind(entry.endpoint(), ec);
        if (!ec)
            m_acceptor.listen(1024, ec);
        if (!ec) {
            m_port = m_acceptor.local_endpoint(ec).port();
            return m_port;
        }
        m_acceptor.close(ec);
    }
    return -1;
}

void HttpServer::run()
{
    m_workers.reset(new asio::thread_pool(size_t(m_budget.workers)));
    for (const auto& loop : m_loops)
        m_busy.push_back(asio::make_work_guard(*loop));
    accept();
    std::vector<std::thread> threads;
    for (size_t i = 1; i < m_loops.size(); ++i)
        threads.emplace_back([this, i] { runLoop(*m_loops[i]); });
    runLoop(*m_loops.front());
    for (std::thread& t : threads)
        t.join();
    m_workers->join();
}

void HttpServer::stop(int graceSeconds)
{
    m_stopping = true;
    if (m_faults)
        m_faults->shutdown();
    asio::post(*m_loops.front(), [this, graceSeconds] {
        error_code ec;
        m_acceptor.close(ec);
        m_retry.cancel();
        m_busy.clear();
        m_graceEnds = std::chrono::steady_clock::now() + std::chrono::seconds(graceSeconds);
        windDown();
    });
}

void HttpServer::windDown()
{
    std::vector<std::shared_ptr<HttpSession>> open;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (auto& entry : m_sessions)
            if (auto s = entry.second.lock())
                open.push_back(s);
    }
    // Connections with nothing under way go at once; transfers have the grace.
    const bool over = std::chrono::steady_clock::now() >= m_graceEnds;
    bool running = false;
    for (const auto& s : open) {
        const HttpSession::Phase p = s->phase();
        const bool underWay = p == HttpSession::Phase::Body || p == HttpSession::Phase::Serving
            || p == HttpSession::Phase::Answer || (p == HttpSession::Phase::Head && s->standing(true).moved > 0);
        // (A head begun since this look is told the server is stopping.)
        if (underWay ? over : p != HttpSession::Phase::Closing)
            s->stopNow();
        running = running || underWay;
    }
    open.clear();
    if (!running || over)
        return;
    m_grace.expires_after(std::chrono::milliseconds(100));
    m_grace.async_wait([this](const error_code& e) {
        if (!e)
            windDown();
    });
}

void HttpServer::accept()
{
    asio::io_context& loop = *m_loops[m_nextLoop++ % m_loops.size()];
    m_acceptor.async_accept(loop, [this](const error_code& ec, asio::ip::tcp::socket socket) {
        if (m_stopping || !m_acceptor.is_open())
            return;
        if (ec == asio::error::no_descriptors) {
            // Out of descriptors: room is made and the accept tried again.
            makeRoom();
            m_retry.expires_after(std::chrono::milliseconds(10));
            m_retry.async_wait([this](const error_code& e) {
                if (!e)
                    accept();
            });
            return;
        }
        if (!ec)
            admit(std::move(socket));
        accept();
    });
}

void HttpServer::admit(asio::ip::tcp::socket socket)
{
    error_code ec;
    const std::string address = socket.remote_endpoint(ec).address().to_string(ec);
    if (ec)
        return;
    bool full = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        full = int(m_sessions.size()) >= m_budget.connections;
    }
    if (full && !makeRoom(address)) {
        // Every connection is with a worker or moving: this one is told so,
        // and read on a little where a place for that is free.
        std::shared_ptr<HttpSession> told;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_draining < m_budget.drains) {
                ++m_draining;
                told = std::make_shared<HttpSession>(*this, std::move(socket), ++m_accepted, 0);
                told->draining = true;
            }
        }
        if (told)
            return told->turnAway(503, "the server is busy");
        static const char busy[] = "HTTP/1.1 503 Service Unavailable\r\nContent-Type: application/json\r\n"
                                   "Content-Length: 41\r\nRetry-After: 5\r\nConnection: close\r\n\r\n"
                                   "{\"ok\":false,\"error\":\"the server is busy\"}";
        ::send(socket.native_handle(), busy, sizeof(busy) - 1, MSG_DONTWAIT | MSG_NOSIGNAL);
        logRefusal(address, "-", "-", 503, "the server is busy");
        return;
    }
    std::shared_ptr<HttpSession> session;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        int refusal = 0;
        bool counted = false;
        // Counted also without a limit: room is made by these counts.
        if (address != m_options.proxyAddress.toStdString()) {
            int& open = m_perAddress[address];
            if (m_options.maxConnectionsPerAddress > 0 && open >= m_options.maxConnectionsPerAddress) {
                refusal = 429;
            } else {
                ++open;
                counted = true;
            }
        }
        session = std::make_shared<HttpSession>(*this, std::move(socket), ++m_accepted, refusal);
        session->counted = counted;
        m_sessions[session->serial()] = session;
        m_mostOpen = std::max(m_mostOpen, m_sessions.size());
    }
    session->start();
}

bool HttpServer::makeRoom(const std::string& newcomer)
{
    // The cheapest to lose go first: connections being closed, then those
    // still sending their head after a second (the oldest first), then
    // ones idle for a second and bodies and answers that are not moving
    // (silent longest or slowest per byte first), then the young: heads
    // begun within the second, connections idle for less, requests whose
    // bytes wait for their loop to read them, and bodies in their first
    // second. Nothing tells a young client's worth yet, so the address
    // holding most goes first (then the slowest per byte), and a young one
    // goes only for a newcomer of an address holding fewer (or, but for a
    // body, of its own): a crowd from a few addresses can neither push out
    // others' requests as they begin nor keep them out. A moving body or
    // answer and a request with a worker stay.
    const long long idleMs = 1000LL * m_options.idleTimeout;
    const std::string proxy = m_options.proxyAddress.toStdString(); // holds its clients' connections, uncounted
    struct Candidate
    {
        int rank = 4; // 0 goes first, 4 stays
        int share = 0; // of a young one: connections its address holds; more goes first
        long long cost = 0; // among equals the higher goes first
        std::shared_ptr<HttpSession> session;
        bool asked = false; // what waits unread was counted
        bool operator<(const Candidate& o) const { return std::tie(o.rank, share, cost) < std::tie(rank, o.share, o.cost); }
    };
    const auto holds = [this](const std::string& address) {
        const auto it = m_perAddress.find(address);
        return it == m_perAddress.end() ? 0 : it->second;
    };
    int newcomerHolds = 0; // read under the lock below
    // A body in its first second that has not moved movedEnough has no
    // record yet either (its head may have come slowly), where its address
    // is counted (not a proxy's).
    const auto young = [&](const Candidate& c, const HttpSession::Standing& st) {
        return st.phaseMs < 1000 && st.moved < HttpSession::movedEnough && c.session->address() != proxy;
    };
    const auto place = [&](Candidate& c, const HttpSession::Standing& st) {
        const HttpSession::Phase p = c.session->phase();
        c.rank = 4;
        c.share = 0;
        c.cost = 0;
        if (p == HttpSession::Phase::Closing || p == HttpSession::Phase::Closed) {
            c.rank = 0;
        } else if (p == HttpSession::Phase::Head && st.phaseMs >= 1000) {
            c.rank = 1; // a head that has taken a second is being sent slowly
            c.cost = st.phaseMs;
        } else if (p == HttpSession::Phase::Idle && !st.arrived && st.phaseMs >= 1000) {
            c.rank = 2;
            c.cost = st.silentMs;
        } else if (p == HttpSession::Phase::Head || p == HttpSession::Phase::Idle || (p == HttpSession::Phase::Body && young(c, st))) {
            // A body, begun, counts its address one connection less.
            const std::string& address = c.session->address();
            const bool body = p == HttpSession::Phase::Body;
            c.share = address != proxy ? holds(address) - int(body) : 0;
            if (address == proxy || c.share > newcomerHolds || (address == newcomer && !body)) {
                c.rank = 3;
                c.cost = st.costPerKiB();
            }
        } else if ((p == HttpSession::Phase::Body || p == HttpSession::Phase::Answer) && !st.moving(idleMs)) {
            c.rank = 2;
            c.cost = st.silentMs + st.costPerKiB();
        }
    };
    std::shared_ptr<HttpSession> victim;
    // Sessions are let go only once the lock is released: the last one
    // ends its session, which takes the lock.
    std::vector<std::shared_ptr<HttpSession>> seen;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        newcomerHolds = newcomer.empty() ? 0 : holds(newcomer);
        std::vector<Candidate> heap;
        for (auto& entry : m_sessions) {
            Candidate c;
            c.session = entry.second.lock();
            if (!c.session)
                continue;
            seen.push_back(c.session);
            place(c, c.session->standing());
            if (c.rank == 0) {
                victim = c.session;
                break;
            }
            if (c.rank < 4)
                heap.push_back(std::move(c));
        }
        // What waits unread (a system call) is asked of the likeliest only:
        // it can but make one younger.
        std::make_heap(heap.begin(), heap.end());
        while (!victim && !heap.empty()) {
            std::pop_heap(heap.begin(), heap.end());
            Candidate c = std::move(heap.back());
            heap.pop_back();
            const HttpSession::Standing st = c.asked ? HttpSession::Standing() : c.session->standing(true);
            if (!st.arrived) {
                victim = c.session;
                break;
            }
            c.asked = true;
            place(c, st);
            if (c.rank < 4) {
                heap.push_back(std::move(c));
                std::push_heap(heap.begin(), heap.end());
            }
        }
        if (victim)
            m_sessions.erase(victim->serial());
    }
    if (!victim)
        return false;
    victim->evict();
    return true;
}

void HttpServer::forget(HttpSession& session)
{
    bool trim = false;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto it = m_sessions.find(session.serial());
        if (it != m_sessions.end() && it->second.expired())
            m_sessions.erase(it);
        if (session.draining)
            --m_draining;
        if (session.counted) {
            const auto a = m_perAddress.find(session.address());
            if (a != m_perAddress.end() && --a->second <= 0)
                m_perAddress.erase(a);
        }
        // Once the open connections have fallen to half their last height,
        // by a step worth the while, what they held is given back.
        const size_t open = m_sessions.size();
        if (m_mostOpen >= open + trimStep && m_mostOpen >= 2 * open) {
            m_mostOpen = open;
            trim = true;
        }
    }
    if (trim)
        ::malloc_trim(0);
}

bool HttpServer::mayLinger(HttpSession& session)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (session.draining)
        return true;
    if (m_draining < m_budget.drains) {
        ++m_draining;
        session.draining = true;
        m_sessions.erase(session.serial());
        return true;
    }
    return m_sessions.count(session.serial()) > 0;
}

qint64 HttpServer::bodyLimit(const std::string& target) const
{
    const QByteArray path = QByteArray::fromPercentEncoding(bytes(target.substr(0, target.find('?'))));
    const Route* route = find(path);
    return route ? route->bodyLimit : smallBody;
}

bool HttpServer::checksHead(const std::string& target) const
{
    const Route* route = find(QByteArray::fromPercentEncoding(bytes(target.substr(0, target.find('?')))));
    return route && route->headCheck;
}

void HttpServer::checkHead(std::shared_ptr<Exchange> exchange, const asio::any_io_executor& strand, std::function<void()> done)
{
    asio::post(*m_workers, [this, exchange, strand, done] {
        QElapsedTimer timer;
        timer.start();
        HttpRequest request;
        RequestContext context;
        describe(*exchange, &request, &context);
        const Route* route = find(context.path);
        exchange->answer.status = 0;
        try {
            if (route && route->headCheck)
                route->headCheck(request, exchange->answer, context);
        } catch (...) {
            ServerLog::warning(QStringLiteral("head check failed on %1: %2")
                                   .arg(QString::fromUtf8(context.path), QString::fromLocal8Bit(thrown().c_str())));
            exchange->answer = refusal(500, "the request could not be read");
        }
        if (exchange->answer.status > 0)
            logLine(request, context, exchange->answer.status, timer.elapsed());
        else
            exchange->checked = context.checked;
        asio::post(strand, done);
    });
}

HttpAnswer HttpServer::refusal(int status, const char* reason)
{
    HttpAnswer answer;
    reply(answer, status, QByteArray("{\"ok\":false,\"error\":\"") + reason + "\"}", "application/json");
    if (status == 429 || status == 503)
        answer.setHeader("Retry-After", "5");
    return answer;
}

void HttpServer::dispatch(std::shared_ptr<Exchange> exchange, const asio::any_io_executor& strand, std::function<void()> done)
{
    asio::post(*m_workers, [this, exchange, strand, done] {
        const auto failed = [&] {
            ServerLog::warning(QStringLiteral("handler failed on %1: %2")
                                   .arg(QString::fromUtf8(bytes(exchange->message.target())), QString::fromLocal8Bit(thrown().c_str())));
        };
        try {
            handle(*exchange);
        } catch (...) {
            failed();
            exchange->answer = HttpAnswer();
            reply(exchange->answer, 500, "{\"ok\":false,\"error\":\"internal error\"}", "application/json");
        }
        // The body's spool file and its room are let go before the answer
        // goes out, so that the client's next upload finds the room free.
        exchange->message.body() = SpoolBody::value_type();
        try {
            if (exchange->answered)
                exchange->answered();
        } catch (...) {
            failed();
            exchange->answer.status = 0; // the connection ends
        }
        asio::post(strand, done);
    });
}

std::string HttpServer::thrown()
{
    try {
        throw;
    } catch (const std::exception& x) {
        return x.what();
    } catch (...) {
        return "an unknown exception";
    }
}

void HttpServer::logRefusal(const std::string& address, const std::string& method, const std::string& target, int status,
                            const char* reason) const
{
    const QByteArray path = bytes(target.substr(0, target.find('?')));
    ServerLog::line(QStringLiteral("%1 %2 %3 %4 0ms (%5)")
                        .arg(QString::fromStdString(address), QString::fromStdString(method), QString::fromUtf8(path),
                             QString::number(status), QString::fromLatin1(reason)));
}

void HttpServer::reply(HttpAnswer& answer, int status, const QByteArray& body, const char* contentType)
{
    answer.status = status;
    answer.body.assign(body.constData(), size_t(body.size()));
    answer.file.reset();
    answer.setHeader("Content-Type", contentType);
}

void HttpServer::replyFile(HttpAnswer& answer, const ByteRange& range, const std::shared_ptr<QFile>& file,
                           qint64 offset, qint64 length, const QByteArray& contentType)
{
    const int status = range.kind() == ByteRange::Kind::Part ? 206 : 200;
    if (status == 206) {
        answer.setHeader("Content-Range", range.contentRange().constData());
        offset += range.first();
        length = range.length();
    }
    reply(answer, status, QByteArray(), contentType.constData());
    if (length > 0) {
        answer.file = file;
        answer.fileOffset = offset;
        answer.fileLength = length;
    }
}

const HttpServer::Route* HttpServer::find(const QByteArray& path) const
{
    for (const Route& r : m_routes) {
        if (path == r.path)
            return &r;
        if (!r.exact && path.startsWith(r.path) && (r.path.endsWith('/') || path.at(r.path.size()) == '/'))
            return &r;
    }
    return nullptr;
}

QString HttpServer::clientAddress(const HttpRequest& request) const
{
    // Behind the reverse proxy the client is the one the proxy names.
    if (!m_options.proxyAddress.isEmpty() && QString::fromStdString(request.remoteAddress) == m_options.proxyAddress) {
        const QByteArray real = header(request, "X-Real-IP").trimmed();
        if (!real.isEmpty() && real.size() <= 45)
            return QString::fromLatin1(real);
    }
    return QString::fromStdString(request.remoteAddress);
}

QString HttpServer::publicBase(const HttpRequest& request) const
{
    if (!m_options.publicUrl.isEmpty())
        return m_options.publicUrl;
    const QByteArray host = header(request, "Host");
    if (!host.isEmpty() && !host.contains('/') && !host.contains(' '))
        return QStringLiteral("http://") + QString::fromLatin1(host);
    return QStringLiteral("http://%1:%2").arg(m_options.listenAddress).arg(m_port);
}

bool HttpServer::applyFault(const HttpRequest& request, HttpAnswer& answer, RequestContext& context, int fd,
                            qint64* cutAfter)
{
    FaultRule rule;
    const QString query = QString::fromUtf8(QByteArray::fromPercentEncoding(context.query));
    if (!m_faults->take(bytes(request.method), QString::fromUtf8(context.path), query, &rule))
        return false;
    const quint64 generation = m_faults->generation();
    context.note = QStringLiteral("fault %1 #%2").arg(QString::fromLatin1(actionName(rule.action))).arg(rule.id);
    if (rule.delayMs > 0)
        m_faults->sleep(rule.delayMs, generation);
    switch (rule.action) {
    case FaultRule::Action::Delay:
        return false;
    case FaultRule::Action::Cut:
        *cutAfter = rule.bytes;
        return false;
    case FaultRule::Action::Status:
    case FaultRule::Action::Html: {
        QByteArray body = rule.body;
        QByteArray type = rule.contentType;
        if (rule.action == FaultRule::Action::Html) {
            if (!rule.hasBody)
                body = defaultHtml;
            if (type.isEmpty())
                type = "text/html; charset=utf-8";
        } else if (context.path.startsWith("/lumoranking")) {
            if (!rule.hasBody)
                body = StorageXml::error(QStringLiteral("InjectedFault"), QStringLiteral("A fault rule answered this request."),
                                         CredentialStore::randomText(24));
            if (type.isEmpty())
                type = "application/xml";
        } else {
            if (!rule.hasBody)
                body = "{\"ok\":false,\"error\":\"injected fault\"}";
            if (type.isEmpty())
                type = "application/json";
        }
        reply(answer, rule.status, body, type.constData());
        for (const auto& h : rule.headers)
            answer.setHeader(h.first.constData(), h.second.constData());
        return true;
    }
    case FaultRule::Action::Drop:
    case FaultRule::Action::Stall:
        if (rule.action == FaultRule::Action::Stall)
            m_faults->waitUntil(generation, 50, [fd] { return peerClosed(fd); });
        answer.status = 0;
        return true;
    }
    return false;
}

void HttpServer::handle(Exchange& exchange)
{
    QElapsedTimer timer;
    timer.start();
    const auto& message = exchange.message;
    HttpRequest request;
    RequestContext context;
    describe(exchange, &request, &context);
    context.checked = exchange.checked;
    const QByteArray target = bytes(request.target);

    const Route* route = find(context.path);
    const bool control = route && route->control;
    if (control && !(m_faults && loopback(exchange.address)))
        route = nullptr;

    // The body is whole here: handed to the handler at once or piece by piece.
    RequestBody body(message.body(), request.header("Content-Type"));
    if (route && route->body == Body::Streamed)
        context.body = &body;
    else
        request.body = body.whole();

    quint64 seq = 0;
    if (!control && m_journal) {
        RequestJournal::Entry entry;
        entry.method = bytes(request.method);
        entry.target = target;
        entry.path = context.path;
        entry.query = context.query;
        for (const auto& h : request.headers)
            entry.headers << qMakePair(bytes(h.first), bytes(h.second));
        entry.bodySize = body.size();
        entry.body = bytes(request.body.substr(0, size_t(RequestJournal::bodyLimit)));
        // Form uploads keep their parts.
        if (!context.body && request.isForm()) {
            RequestBody form(message.body(), request.header("Content-Type"));
            form.readForm([](const FormPart&) { return true; }, [](const char*, size_t) { return true; });
            entry.parts = form.keptParts();
        }
        seq = m_journal->record(entry);
    }

    HttpAnswer& answer = exchange.answer;
    const bool faulted = !control && m_faults && applyFault(request, answer, context, exchange.fd, &exchange.cutAfter);
    if (!faulted) {
        if (route)
            route->handler(request, answer, context);
        else
            reply(answer, 404, "{\"ok\":false,\"error\":\"not found\"}", "application/json");
    }
    // A long body the handler left untaken closes its connection, as if
    // it had been left unread.
    if (context.body && !body.started() && body.size() > smallBody)
        exchange.keep = false;
    // What a handler took piece by piece is in the journal as it took it;
    // a short body it left, as it arrived.
    if (seq && context.body) {
        const auto drop = [](const char*, size_t) { return true; };
        if (!body.started() && body.size() <= smallBody)
            request.isForm() ? body.readForm([](const FormPart&) { return true; }, drop) : body.read(drop);
        m_journal->received(seq, body.kept(), body.keptParts(), body.size());
    }
    if (m_journal && seq)
        m_journal->answered(seq, answer.status);
    if (!control)
        logLine(request, context, answer.status, timer.elapsed());
}

void HttpServer::describe(const Exchange& exchange, HttpRequest* request, RequestContext* context) const
{
    const auto& message = exchange.message;
    request->method = std::string(message.method_string());
    request->target = std::string(message.target());
    request->remoteAddress = exchange.address;
    for (const auto& f : message)
        request->headers.emplace_back(std::string(f.name_string()), std::string(f.value()));
    const QByteArray target = bytes(request->target);
    const int mark = target.indexOf('?');
    context->query = mark < 0 ? QByteArray() : target.mid(mark + 1);
    context->path = QByteArray::fromPercentEncoding(mark < 0 ? target : target.left(mark));
    context->remote = clientAddress(*request);
    context->publicBase = publicBase(*request);
    // Ranges are defined for GET only; others ignore them.
    if (request->method == "GET")
        context->range = request->header("Range");
}

void HttpServer::logLine(const HttpRequest& request, const RequestContext& context, int status, qint64 ms) const
{
    const QByteArray target = bytes(request.target);
    const int mark = target.indexOf('?');
    // One multi-argument call: a "%2" in a path is text, not a placeholder.
    ServerLog::line(QStringLiteral("%1 %2 %3 %4 %5ms%6%7")
                        .arg(context.remote, QString::fromStdString(request.method), QString::fromUtf8(mark < 0 ? target : target.left(mark)),
                             QString::number(status), QString::number(ms),
                             context.account.isEmpty() ? QString() : QLatin1Char(' ') + context.account,
                             context.note.isEmpty() ? QString() : QStringLiteral(" (") + context.note + QLatin1Char(')')));
}
