// penlark-server: Penlark's account server, object storage, usage analytics
// and update feed in one program. See --help.
#include "accountapi.h"
#include "accountpages.h"
#include "accountrules.h"
#include "accountstore.h"
#include "analytics.h"
#include "avatarstore.h"
#include "captchastore.h"
#include "controlapi.h"
#include "credentialstore.h"
#include "database.h"
#include "faultinjector.h"
#include "httpserver.h"
#include "objectstore.h"
#include "requestjournal.h"
#include "serverlog.h"
#include "serveroptions.h"
#include "signinaddresses.h"
#include "signinthrottle.h"
#include "storageapi.h"
#include "updatefeed.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <QDirIterator>

#include <csignal>
#include <cstdio>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>

namespace {
// The administrator's reset of a forgotten password.
int setPassword(AccountStore& accounts, const QString& name)
{
    // Any lookup result other than Found, a lookup failure included, ends the command with status
    // 1 and nothing changed.
    Account account;
    if (accounts.find(name, &account) != AccountStore::Lookup::Found) {
        std::fprintf(stderr, "penlark-server: no account %s\n", qPrintable(name));
        return 1;
    }
    // The new password is the first line of standard input, without its line ending; empty input
    // gives an empty string, which passwordProblem then judges like any other.
    QTextStream in(stdin);
    const QString password = in.readLine();
    const QString problem = AccountRules::passwordProblem(password);
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "penlark-server: %s\n", qPrintable(problem));
        return 1;
    }
    // A failed store exits with status 1 and prints nothing here.
    if (accounts.setPassword(account.id, password) != AccountStore::Outcome::Done)
        return 1;
    std::printf("password of %s set\n", qPrintable(account.name));
    return 0;
}

// What others could read in the data folder (a database, credentials,
// objects) is made the server's alone; said once in the log.
void makePrivate(const QString& folder)
{
    // Counts entries whose mode was tightened, so that the log line is written only when something
    // was changed.
    int changed = 0;
    const auto keep = [&changed](const QString& path) {
        struct stat s {};
        // Skips entries lstat cannot read and symbolic links, since chmod would follow a link to
        // its target. It also skips entries that already grant nothing to group or others.
        if (::lstat(QFile::encodeName(path).constData(), &s) != 0 || S_ISLNK(s.st_mode) || (s.st_mode & 077) == 0)
            return;
        // Masking with 07700 keeps the owner's bits and the special bits and clears the rest, so
        // 0644 becomes 0600 and 0755 becomes 0700; a failure is only warned about.
        if (::chmod(QFile::encodeName(path).constData(), s.st_mode & 07700) == 0)
            ++changed;
        else
            ServerLog::warning(QStringLiteral("cannot make %1 private").arg(path));
    };
    keep(folder);
    // Walks the whole tree, hidden and system entries included, after the folder itself was
    // handled.
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        keep(it.next());
    if (changed > 0)
        ServerLog::line(QStringLiteral("made %1 files and folders in %2 readable by this server's user alone").arg(changed).arg(folder));
}
} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("penlark-server"));
    QCoreApplication::setApplicationVersion(QStringLiteral("2.0.13"));

    ServerOptions options;
    QString message;
    // A false result with no message ends the run with status 0; with a message it is an error and
    // the status is 2.
    if (!options.parse(QCoreApplication::arguments(), &message)) {
        if (message.isEmpty())
            return 0;
        std::fprintf(stderr, "penlark-server: %s\n", qPrintable(message));
        return 2;
    }

    // Writes to a closed connection fail with an error instead of ending
    // the process; termination signals are taken by one waiting thread.
    std::signal(SIGPIPE, SIG_IGN);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    // Blocked before any other thread exists, so every thread made later inherits the mask, and
    // only the waiter's sigwait receives SIGINT and SIGTERM.
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // Everything the server makes is its own, whatever the umask.
    ::umask(077);
    // Created after umask(077), so a new data folder gets mode 0700; makePrivate then tightens
    // whatever was already there.
    if (!QDir().mkpath(options.dataPath)) {
        std::fprintf(stderr, "penlark-server: cannot create the data folder %s\n", qPrintable(options.dataPath));
        return 1;
    }
    makePrivate(options.dataPath);
    Database database(options.database, options.sqlitePath());
    if (!database.open(&message)) {
        std::fprintf(stderr, "penlark-server: cannot open the database (%s): %s\n", qPrintable(database.describe()),
                     qPrintable(message));
        return 1;
    }
    ObjectStore objects;
    if (!objects.open(options.objectsPath(), &message)) {
        std::fprintf(stderr, "penlark-server: %s\n", qPrintable(message));
        return 1;
    }
    AvatarStore avatars;
    if (!avatars.open(options.avatarsPath(), &message)) {
        std::fprintf(stderr, "penlark-server: %s\n", qPrintable(message));
        return 1;
    }
    AccountStore accounts(database);
    // The password reset returns before the other stores and the HTTP server are made.
    if (!options.setPasswordOf.isEmpty())
        return setPassword(accounts, options.setPasswordOf);
    CredentialStore credentials(database);
    CaptchaStore captchas(database);
    SignInThrottle throttle;
    SignInAddresses signInAddresses(database);
    StorageApi storage(options, objects, credentials);
    AccountApi::Parts accountParts;
    accountParts.accounts = &accounts;
    accountParts.credentials = &credentials;
    accountParts.captchas = &captchas;
    accountParts.avatars = &avatars;
    accountParts.throttle = &throttle;
    accountParts.addresses = &signInAddresses;
    AccountApi accountApi(options, accountParts);
    AccountPages accountPages(captchas, avatars);
    Analytics analytics(database);
    UpdateFeed updateFeed(options.feedPath());
    FaultInjector faults;
    RequestJournal journal;

    HttpServer server(options);
    // Turns any object with handle(request, answer, context) into a route callback. It holds the
    // object by reference, which works because every such object is a local of main that outlives
    // server.run().
    const auto to = [](auto& api) {
        return [&api](const HttpRequest& q, HttpAnswer& r, RequestContext& c) { api.handle(q, r, c); };
    };
    ControlApi::Parts parts;
    parts.faults = &faults;
    parts.journal = &journal;
    parts.database = &database;
    parts.accounts = &accounts;
    parts.credentials = &credentials;
    parts.objects = &objects;
    parts.storage = &storage;
    parts.accountApi = &accountApi;
    parts.captchas = &captchas;
    parts.analytics = &analytics;
    ControlApi control(parts);
    // The control route and the fault and journal hooks exist only when test control is switched
    // on.
    if (options.testControl) {
        server.setTestControl(&faults, &journal);
        server.controlRoute("/_control", to(control));
    }
    // Uploads go to their files as they arrive, the avatar once its sender
    // is known; other bodies are small. A credential in the head is checked
    // before the body is taken.
    const auto checkAccount = [&accountApi](const HttpRequest& q, HttpAnswer& r, RequestContext& c) { accountApi.checkHead(q, r, c); };
    // A storage body may be up to the largest object plus the form's overhead. It is streamed to
    // its file, and storage.checkHead looks at the head before any body is read.
    server.route("/" + StorageApi::bucket, false, to(storage), options.maxObjectSize + StorageApi::formOverhead,
                 HttpServer::Body::Streamed,
                 [&storage](const HttpRequest& q, HttpAnswer& r, RequestContext& c) { storage.checkHead(q, r, c); });
    // Avatar uploads are streamed and limited to the avatar maximum plus a small body's allowance;
    // the other /api requests are read whole and held to smallBody.
    server.route("/api/v1/user/settings/avatar", true, to(accountApi), AvatarStore::maxUpload + HttpServer::smallBody,
                 HttpServer::Body::Streamed, checkAccount);
    server.route("/api", false, to(accountApi), HttpServer::smallBody, HttpServer::Body::Whole, checkAccount);
    server.route("/captcha", false, to(accountPages));
    server.route("/avatars", false, to(accountPages));
    server.route("/user/forget_password", true, to(accountPages));
    server.route("/i", true, to(analytics));
    server.route("/update", false, to(updateFeed));
    server.route("/Master", false, to(updateFeed));

    // A negative result means nothing is listening. Otherwise the log reports the port bind
    // returned rather than the one asked for.
    const int port = server.bind();
    if (port < 0) {
        std::fprintf(stderr, "penlark-server: cannot listen on %s:%d\n", qPrintable(options.listenAddress), options.port);
        return 1;
    }
    ServerLog::line(QStringLiteral("penlark-server listening on http://%1:%2 (data %3, %4%5)")
                        .arg(options.listenAddress)
                        .arg(port)
                        .arg(options.dataPath, database.describe(),
                             options.testControl ? QStringLiteral(", test control on") : QString()));

    // Waits for SIGINT or SIGTERM and asks the server to stop within the configured grace.
    std::thread waiter([&server, &options, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        if (signal == SIGINT || signal == SIGTERM)
            server.stop(options.shutdownGrace);
    });
    // Blocks until the server has stopped.
    server.run();
    // When the server ended by itself, the waiter still waits for a signal.
    pthread_kill(waiter.native_handle(), SIGTERM);
    waiter.join();
    ServerLog::line(QStringLiteral("penlark-server stopped"));
    return 0;
}
