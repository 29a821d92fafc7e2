/*
 * Turns the command line into the server's settings. parse() declares each option, handles help
 * and version itself, and copies each value given into the matching member, checking numbers
 * against fixed ranges. Numeric options and switches that are not given leave their members as
 * they were, so a member's value before parse() serves as its default. The path helpers then
 * derive the database, object, avatar and feed locations from the data folder that parse() made
 * absolute, and controlHelp() supplies the text printed after the option list.
 */
#include "serveroptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTextStream>

namespace {
// An option that was not given returns true without touching out, so the caller's preset value
// survives. Otherwise the whole text must be an integer within low..high inclusive: "--port 70000"
// fails and reports the range 0 to 65535 in the message.
bool readNumber(const QCommandLineParser& parser, const QString& name, qint64 low, qint64 high, qint64* out,
                QString* message)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const qint64 value = parser.value(name).toLongLong(&ok);
    if (!ok || value < low || value > high) {
        *message = QStringLiteral("--%1 wants a number from %2 to %3").arg(name).arg(low).arg(high);
        return false;
    }
    *out = value;
    return true;
}
} // namespace

bool ServerOptions::parse(const QStringList& arguments, QString* message)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Penlark's own online services on one port: the account server (/api/v1, /api/v2),\n"
        "the object storage of documents, statistics and writing rooms (/lumoranking),\n"
        "usage analytics (/i) and the update feed (/update/..., /Master/...)."));
    parser.addHelpOption();
    parser.addVersionOption();
    // Each entry gives a name, help text and, when present, a value name; an entry with a value
    // name takes a value, and one without (no-registration, test-control) is a plain switch.
    parser.addOptions({
        { QStringLiteral("listen"), QStringLiteral("Address to listen on (default 127.0.0.1; 0.0.0.0 for every interface)."),
          QStringLiteral("address") },
        { QStringLiteral("port"), QStringLiteral("Port to listen on (default 8080; 0 picks a free port, printed at start)."),
          QStringLiteral("port") },
        { QStringLiteral("data"), QStringLiteral("Data folder: objects, avatars, the SQLite database, the update feed "
                                                 "(default ~/.local/share/penlark-server)."),
          QStringLiteral("folder") },
        { QStringLiteral("database"), QStringLiteral("PostgreSQL connection string, e.g. \"host=/run/postgresql "
                                                     "dbname=penlark user=penlark\" (default: SQLite file in the data folder)."),
          QStringLiteral("conninfo") },
        { QStringLiteral("public-url"), QStringLiteral("Address clients reach this server at, handed out with storage "
                                                       "credentials (default: the Host header of the request)."),
          QStringLiteral("url") },
        { QStringLiteral("update-dir"), QStringLiteral("Folder the update feed is served from (default: data folder/update)."),
          QStringLiteral("folder") },
        { QStringLiteral("token-lifetime"), QStringLiteral("Seconds a storage credential stays valid (default 3600)."),
          QStringLiteral("seconds") },
        { QStringLiteral("max-skew"), QStringLiteral("Seconds a signed request's Date may differ from the server's "
                                                     "clock (default 900)."),
          QStringLiteral("seconds") },
        { QStringLiteral("max-object-size"), QStringLiteral("Largest object in bytes (default 67108864)."),
          QStringLiteral("bytes") },
        { QStringLiteral("threads"), QStringLiteral("Requests served at the same time (default 64). Connections that "
                                                    "wait for a request cost no thread."),
          QStringLiteral("count") },
        { QStringLiteral("head-timeout"), QStringLiteral("Seconds a client has to send a whole request head (default 10)."),
          QStringLiteral("seconds") },
        { QStringLiteral("idle-timeout"), QStringLiteral("Seconds a connection may wait between requests, and a request "
                                                         "body may pause (default 30)."),
          QStringLiteral("seconds") },
        { QStringLiteral("body-timeout"), QStringLiteral("A request body is cut only when nothing arrives for the idle "
                                                         "timeout, or when it averages under 1 KiB/s after this many "
                                                         "seconds (default 30)."),
          QStringLiteral("seconds") },
        { QStringLiteral("answer-timeout"), QStringLiteral("Seconds an answer may wait for the client to read, and has "
                                                           "before it must be read at 16 KiB/s (default 30)."),
          QStringLiteral("seconds") },
        { QStringLiteral("shutdown-grace"), QStringLiteral("Seconds uploads and downloads under way may take to finish "
                                                           "once the server is told to stop (SIGTERM, SIGINT); those still "
                                                           "running then get 503 (default 10)."),
          QStringLiteral("seconds") },
        { QStringLiteral("spool-keep-free"), QStringLiteral("Bytes of the data disk that request bodies being received "
                                                            "leave free; past that, uploads are answered 503 (default: 1 GiB "
                                                            "or a tenth of the disk, whichever is more)."),
          QStringLiteral("bytes") },
        { QStringLiteral("max-connections-per-address"), QStringLiteral("Open connections one client address may hold; "
                                                                        "more are answered 429 (default 32, 0: no limit)."),
          QStringLiteral("count") },
        { QStringLiteral("proxy"), QStringLiteral("Address of a reverse proxy in front of this server (e.g. 127.0.0.1 for "
                                                  "nginx on the same machine): its connections are not limited per "
                                                  "address, and its X-Real-IP header names the client."),
          QStringLiteral("address") },
        { QStringLiteral("no-registration"), QStringLiteral("Refuse new accounts (sign-up answers DisableRegistration).") },
        { QStringLiteral("set-password"), QStringLiteral("Set a new password for the account (read as one line from standard "
                                                         "input) and exit: how a forgotten password is reset."),
          QStringLiteral("name") },
        { QStringLiteral("test-control"), QStringLiteral("Enable the /_control endpoints for tests: fault injection, the "
                                                         "request journal, captcha answers, direct object access. "
                                                         "Answered for 127.0.0.1 only. Never on a public server.") },
    });
    const QString controlText = controlHelp();
    if (!parser.parse(arguments)) {
        *message = parser.errorText();
        return false;
    }
    // Help and version print to standard output and return false with an empty message, unlike
    // each error path below, which sets one.
    if (parser.isSet(QStringLiteral("help"))) {
        QTextStream(stdout) << parser.helpText() << '\n' << controlText;
        message->clear();
        return false;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n';
        message->clear();
        return false;
    }
    // No positional arguments are taken; the first stray one is named in the message.
    if (!parser.positionalArguments().isEmpty()) {
        *message = QStringLiteral("unexpected argument: ") + parser.positionalArguments().first();
        return false;
    }

    if (parser.isSet(QStringLiteral("listen")))
        listenAddress = parser.value(QStringLiteral("listen"));
    // readInt starts from the member's current value, so an absent option keeps it, and it narrows
    // to int only after readNumber's range check; every range passed here fits in an int.
    const auto readInt = [&](const char* name, qint64 low, qint64 high, int* out) {
        qint64 value = *out;
        if (!readNumber(parser, QLatin1String(name), low, high, &value, message))
            return false;
        *out = int(value);
        return true;
    };
    // 0 is accepted; the help text describes it as picking a free port.
    if (!readInt("port", 0, 65535, &port))
        return false;
    // Without --data, the folder sits under the platform's generic writable data location. Either
    // way it is made absolute against the working directory at parse time, so the later path
    // helpers stay fixed even if that directory changes.
    dataPath = parser.isSet(QStringLiteral("data"))
        ? parser.value(QStringLiteral("data"))
        : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/penlark-server");
    dataPath = QDir(dataPath).absolutePath();
    // value() is empty for an option that was not given, so these members become empty rather than
    // keeping an earlier value.
    database = parser.value(QStringLiteral("database"));
    publicUrl = parser.value(QStringLiteral("public-url"));
    while (publicUrl.endsWith(QLatin1Char('/')))
        publicUrl.chop(1);
    // Kept as given; feedPath() resolves it, or falls back to the data folder, when it is asked.
    updatePath = parser.value(QStringLiteral("update-dir"));
    // Chained with ||, so checking stops at the first bad option and the message names only that
    // one. The lower bounds keep a credential valid for at least a minute and the skew at least
    // one second; the object size is capped at 2^32 bytes (4 GiB) and the space kept free at 2^50
    // bytes.
    if (!readNumber(parser, QStringLiteral("token-lifetime"), 60, 7 * 24 * 3600, &tokenLifetime, message)
        || !readNumber(parser, QStringLiteral("max-skew"), 1, 7 * 24 * 3600, &maxSkew, message)
        || !readNumber(parser, QStringLiteral("max-object-size"), 1, 1ll << 32, &maxObjectSize, message)
        || !readNumber(parser, QStringLiteral("spool-keep-free"), 0, 1ll << 50, &spoolKeepFree, message))
        return false;
    // Two option names differ from their members: body-timeout sets readTimeout and answer-timeout
    // sets writeTimeout. At least two threads are required, while the shutdown grace and the
    // per-address connection count may be 0.
    if (!readInt("threads", 2, 1024, &threads) || !readInt("head-timeout", 1, 3600, &headTimeout)
        || !readInt("idle-timeout", 1, 3600, &idleTimeout) || !readInt("body-timeout", 1, 3600, &readTimeout)
        || !readInt("answer-timeout", 1, 3600, &writeTimeout)
        || !readInt("shutdown-grace", 0, 3600, &shutdownGrace)
        || !readInt("max-connections-per-address", 0, 100000, &maxConnectionsPerAddress))
        return false;
    proxyAddress = parser.value(QStringLiteral("proxy"));
    // Assigned on every parse, whatever the member held before: registration is on unless
    // --no-registration is given.
    registration = !parser.isSet(QStringLiteral("no-registration"));
    // Likewise assigned on every parse; only an explicit --test-control turns it on.
    testControl = parser.isSet(QStringLiteral("test-control"));
    // Empty unless --set-password names an account.
    setPasswordOf = parser.value(QStringLiteral("set-password"));
    return true;
}

// Fixed names under the data folder, which is already absolute after parse().
QString ServerOptions::sqlitePath() const { return dataPath + QStringLiteral("/penlark.sqlite"); }
QString ServerOptions::objectsPath() const { return dataPath + QStringLiteral("/objects"); }
QString ServerOptions::avatarsPath() const { return dataPath + QStringLiteral("/avatars"); }

QString ServerOptions::feedPath() const
{
    // An empty update folder falls back to "update" under the data folder. A folder that was given
    // is resolved against the working directory at the time of this call, not at the time of
    // parse().
    return updatePath.isEmpty() ? dataPath + QStringLiteral("/update") : QDir(updatePath).absolutePath();
}

QString ServerOptions::controlHelp()
{
    // A raw string literal, so its quotes and alignment print exactly as written after the option
    // list for --help. It only describes the feed layout and the test endpoints; nothing here
    // serves them.
    return QStringLiteral(R"(Update feed: the files of the --update-dir folder are served at
  /update/linux/Master/repository/Updates.xml     <dir>/linux/Master/repository/Updates.xml
  /update/linux/Master/repository_32/Updates.xml  <dir>/linux/Master/repository_32/Updates.xml
  /update/linux/repository/Updates.xml            <dir>/linux/repository/Updates.xml
  /Master/TovaWriter_installer.deb                <dir>/Master/TovaWriter_installer.deb

Test control (only with --test-control, only from 127.0.0.1):
  POST   /_control/faults      add fault rules (a JSON object or an array of them)
  GET    /_control/faults      the rules with their hit counts
  DELETE /_control/faults      remove every rule and release stalled requests
  GET    /_control/requests    the request journal (JSON; bodies in base64)
  DELETE /_control/requests    empty the journal
  POST   /_control/reset       forget accounts, tokens, objects, analytics, journal, faults
                               ({"accounts": false} keeps accounts and tokens)
  POST   /_control/options     {"token_lifetime": s, "registration": b, "journal": b}
  POST   /_control/accounts    {"name","password","email","nickname","points"} creates an account
  GET    /_control/captcha/ID  {"answer": "..."} of a captcha
  GET    /_control/analytics   {"events": {"key": count, ...}}
  GET    /_control/stats       {"signature_failures": n, "objects": n}
  PUT    /_control/objects/KEY store the body under KEY (KEY percent-encoded)
  GET    /_control/objects/KEY the object (ETag header), 404 when absent
  DELETE /_control/objects/KEY remove it
  GET    /_control/objects?prefix=P   {"objects": [{"key","etag","size"}, ...]}
  POST   /_control/objects     {"objects": [{"key": K, "text": T} or {"key": K, "base64": B}, ...]}

Fault rules. A request that matches a rule gets the rule's answer instead of
(or before) the normal one. Fields:
  "method"  "GET", "PUT", ... or "*" (default: any)
  "path"    glob on the decoded path, "*" matches anything, "/" included
            (objects: "/lumoranking/" + key; listings: "/lumoranking")
  "query"   glob on the decoded query text (default: any)
  "skip"    let this many matching requests through first (default 0)
  "times"   how many requests get the fault (default: every one)
  "delay_ms" wait this long first (alone: then answer normally)
  "action"  one of
     "status"  answer "status" with "body" (or "body_base64"), "content_type"
               and "headers" (an object); the body defaults to an XML error
               for storage paths and a JSON error otherwise
     "html"    answer 200 with an HTML page ("body" replaces it)
     "stall"   never answer; the connection is closed when the client gives
               up, the rules are removed or the server stops
     "drop"    close the connection without an answer
     "cut"     answer normally but close the connection after "bytes" bytes
               of the body (the Content-Length still promises the whole body)
     "delay"   only the delay
Example: the second listing page fails twice with 500, then every object
download is cut after 10 bytes:
  curl -X POST http://127.0.0.1:PORT/_control/faults -d '[
    {"method":"GET","path":"/lumoranking","query":"*marker=*","times":2,"action":"status","status":500},
    {"method":"GET","path":"/lumoranking/data/*","action":"cut","bytes":10}]'
Qt clients resend a request whose connection closes before any byte of the
answer arrived, up to twice: a "drop" needs "times" 3 to reach the caller.
)");
}
