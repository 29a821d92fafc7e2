/*
 * Wraps QtSql access to either PostgreSQL, when a connection string is given, or an SQLite file,
 * with one named connection per thread. The constructor parses a postgres URL or a libpq keyword
 * string into host, port, name, user, password and driver options, and connection opens lazily
 * from those. exec runs one query and, outside a transaction, repeats a failed SELECT once after
 * reopening a lost connection. transaction runs a whole unit of work between BEGIN and COMMIT or
 * ROLLBACK and may rerun it once after such a loss. write and clear are built on these.
 */
#include "database.h"

#include "serverlog.h"

#include <QAtomicInteger>
#include <QHash>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>

namespace {
// Gives every connection a process-wide unique name, because QtSql names connections globally even
// though each one is opened per thread.
QAtomicInteger<quint64> g_connections;
// Statements of a transaction are not repeated one by one.
thread_local bool t_inTransaction = false;

// Splits a libpq keyword string: key=value pairs, values optionally in
// single quotes with backslash escapes.
QList<QPair<QString, QString>> keywordPairs(const QString& text)
{
    // For host=db port=5432 dbname='my\'app' this yields host/db, port/5432 and dbname/my'app:
    // inside quotes, a backslash makes the next character literal.
    QList<QPair<QString, QString>> pairs;
    int i = 0;
    const int n = text.size();
    while (i < n) {
        while (i < n && text.at(i).isSpace())
            ++i;
        // Text left without an '=' ends the parse, so a trailing bare word is dropped rather than
        // taken as a key.
        const int eq = text.indexOf(QLatin1Char('='), i);
        if (i >= n || eq < 0)
            break;
        const QString key = text.mid(i, eq - i).trimmed();
        i = eq + 1;
        while (i < n && text.at(i).isSpace())
            ++i;
        QString value;
        if (i < n && text.at(i) == QLatin1Char('\'')) {
            ++i;
            while (i < n && text.at(i) != QLatin1Char('\'')) {
                if (text.at(i) == QLatin1Char('\\') && i + 1 < n)
                    ++i;
                value += text.at(i++);
            }
            // Skips the closing quote; an unclosed quote simply runs to the end of the text.
            ++i;
        } else {
            while (i < n && !text.at(i).isSpace())
                value += text.at(i++);
        }
        pairs << qMakePair(key, value);
    }
    return pairs;
}
} // namespace

Database::Database(const QString& conninfo, const QString& sqlitePath)
    : m_postgres(!conninfo.trimmed().isEmpty())
    , m_sqlitePath(sqlitePath)
{
    if (!m_postgres)
        return;
    QList<QPair<QString, QString>> pairs;
    const QString text = conninfo.trimmed();
    if (text.startsWith(QLatin1String("postgres://")) || text.startsWith(QLatin1String("postgresql://"))) {
        const QUrl url(text);
        if (!url.host().isEmpty())
            pairs << qMakePair(QStringLiteral("host"), url.host());
        if (url.port() > 0)
            pairs << qMakePair(QStringLiteral("port"), QString::number(url.port()));
        if (!url.userName().isEmpty())
            pairs << qMakePair(QStringLiteral("user"), url.userName());
        if (!url.password().isEmpty())
            pairs << qMakePair(QStringLiteral("password"), url.password());
        if (url.path().size() > 1)
            pairs << qMakePair(QStringLiteral("dbname"), url.path().mid(1));
        const auto items = QUrlQuery(url).queryItems(QUrl::FullyDecoded);
        for (const auto& item : items)
            pairs << item;
    } else {
        pairs = keywordPairs(text);
    }
    // Known keys fill the connection fields, with later pairs overwriting earlier ones; every
    // other pair goes to the driver as an option, joined with ';'.
    QStringList options;
    for (const auto& pair : pairs) {
        if (pair.first == QLatin1String("host"))
            m_host = pair.second;
        else if (pair.first == QLatin1String("port"))
            m_port = pair.second.toInt();
        else if (pair.first == QLatin1String("dbname"))
            m_name = pair.second;
        else if (pair.first == QLatin1String("user"))
            m_user = pair.second;
        else if (pair.first == QLatin1String("password"))
            m_password = pair.second;
        else
            options << pair.first + QLatin1Char('=') + pair.second;
    }
    m_options = options.join(QLatin1Char(';'));
}

QString Database::describe() const
{
    if (!m_postgres)
        return QStringLiteral("SQLite ") + m_sqlitePath;
    // Only the database name and the host are shown, never the user or the password.
    return QStringLiteral("PostgreSQL database \"%1\" on %2").arg(m_name, m_host.isEmpty() ? QStringLiteral("local socket") : m_host);
}

QSqlDatabase Database::openConnection(const QString& name) const
{
    QSqlDatabase db = QSqlDatabase::addDatabase(m_postgres ? QStringLiteral("QPSQL") : QStringLiteral("QSQLITE"), name);
    if (m_postgres) {
        if (!m_host.isEmpty())
            db.setHostName(m_host);
        if (m_port > 0)
            db.setPort(m_port);
        db.setDatabaseName(m_name);
        db.setUserName(m_user);
        db.setPassword(m_password);
        db.setConnectOptions(m_options);
    } else {
        db.setDatabaseName(m_sqlitePath);
        // Writers from several threads wait for each other instead of failing.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    }
    // A failed open returns the closed handle; callers detect the failure with isOpen and read
    // lastError.
    if (!db.open())
        return db;
    if (!m_postgres) {
        QSqlQuery pragma(db);
        // Write-ahead logging lets readers run beside a writer, and FULL makes SQLite sync to disk
        // at each commit.
        pragma.exec(QStringLiteral("PRAGMA journal_mode=WAL"));
        pragma.exec(QStringLiteral("PRAGMA synchronous=FULL"));
    }
    return db;
}

QSqlDatabase Database::connection(bool open) const
{
    // One connection per thread and database object.
    thread_local QHash<const Database*, QString> names;
    // The name is stored before the open, so a connection whose first open failed is found again
    // by later calls, which try to open it once more when open is true. QtSql connections may be
    // used only in the thread that created them, hence the thread_local map.
    QString name = names.value(this);
    if (name.isEmpty()) {
        name = QStringLiteral("penlark-%1").arg(++g_connections);
        names.insert(this, name);
        QSqlDatabase db = openConnection(name);
        if (!db.isOpen())
            ServerLog::warning(QStringLiteral("database connection failed: ") + db.lastError().text());
        return db;
    }
    QSqlDatabase db = QSqlDatabase::database(name, false);
    if (open && !db.isOpen() && !db.open())
        ServerLog::warning(QStringLiteral("database connection failed: ") + db.lastError().text());
    return db;
}

bool Database::open(QString* error)
{
    // error must not be null; it receives the driver's message.
    QSqlDatabase db = connection();
    if (!db.isOpen()) {
        *error = db.lastError().text();
        return false;
    }
    return createSchema(db, error);
}

bool Database::createSchema(QSqlDatabase& db, QString* error) const
{
    const QString key = m_postgres ? QStringLiteral("BIGSERIAL PRIMARY KEY") : QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    const QStringList statements {
        QStringLiteral("CREATE TABLE IF NOT EXISTS accounts (id %1, name TEXT NOT NULL, name_key TEXT NOT NULL UNIQUE, "
                       "email TEXT NOT NULL, email_key TEXT NOT NULL UNIQUE, nickname TEXT NOT NULL, "
                       "password TEXT NOT NULL, avatar TEXT NOT NULL, points BIGINT NOT NULL, created BIGINT NOT NULL)")
            .arg(key),
        QStringLiteral("CREATE TABLE IF NOT EXISTS points_log (id %1, account_id BIGINT NOT NULL, delta BIGINT NOT NULL, "
                       "balance BIGINT NOT NULL, explain TEXT NOT NULL, platform TEXT NOT NULL, version TEXT NOT NULL, "
                       "at BIGINT NOT NULL)")
            .arg(key),
        QStringLiteral("CREATE TABLE IF NOT EXISTS captchas (id TEXT PRIMARY KEY, answer TEXT NOT NULL, expires BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS credentials (access_id TEXT PRIMARY KEY, kind TEXT NOT NULL, "
                       "account_id BIGINT NOT NULL, secret TEXT NOT NULL, security_token TEXT NOT NULL, "
                       "expires BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS analytics_events (event TEXT PRIMARY KEY, count BIGINT NOT NULL)"),
        QStringLiteral("CREATE TABLE IF NOT EXISTS signin_addresses (account_id BIGINT NOT NULL, address TEXT NOT NULL, "
                       "at BIGINT NOT NULL, PRIMARY KEY (account_id, address))"),
    };
    // IF NOT EXISTS keeps existing tables and their data on every start. The first failing
    // statement stops the rest and reports its error.
    for (const QString& statement : statements) {
        QSqlQuery query(db);
        if (!query.exec(statement)) {
            *error = query.lastError().text();
            return false;
        }
    }
    return true;
}

bool Database::reopenIfLost(QSqlDatabase& db) const
{
    // The driver closes a connection it found broken; one that looks open
    // is asked.
    if (db.isOpen()) {
        QSqlQuery ping(db);
        // A successful ping returns false: the failure was not a lost connection, and callers must
        // not retry. true means a reopen was tried, which may itself have failed, so callers also
        // check isOpen.
        if (ping.exec(QStringLiteral("SELECT 1")))
            return false;
        db.close();
    }
    ServerLog::warning(QStringLiteral("database connection lost; opening it again"));
    if (!db.open())
        ServerLog::warning(QStringLiteral("database connection failed: ") + db.lastError().text());
    return true;
}

bool Database::exec(QSqlQuery& query) const
{
    if (query.exec())
        return true;
    ServerLog::warning(QStringLiteral("SQL failed: %1 (%2)").arg(query.lastError().text(), query.lastQuery()));
    if (t_inTransaction)
        return false;
    QSqlDatabase db = connection(false);
    // Only statements starting with SELECT are repeated, so no write runs twice. connection(false)
    // hands back this thread's connection without opening it, leaving that to reopenIfLost.
    if (!reopenIfLost(db) || !query.lastQuery().startsWith(QLatin1String("SELECT")) || !db.isOpen())
        return false;
    QSqlQuery again(db);
    // The statement and its named bound values are copied onto the reopened connection. On success
    // the copy replaces query, so the caller reads rows from its own object as usual.
    again.prepare(query.lastQuery());
    const QMap<QString, QVariant> values = query.boundValues();
    for (auto it = values.constBegin(); it != values.constEnd(); ++it)
        again.bindValue(it.key(), it.value());
    if (!again.exec()) {
        ServerLog::warning(QStringLiteral("SQL failed again: %1").arg(again.lastError().text()));
        return false;
    }
    query = again;
    return true;
}

Database::Outcome Database::transaction(const std::function<Step(const QSqlDatabase&)>& work) const
{
    const auto run = [](QSqlDatabase& db, const char* statement) {
        QSqlQuery query(db);
        if (query.exec(QLatin1String(statement)))
            return true;
        ServerLog::warning(QStringLiteral("SQL failed: %1 (%2)").arg(query.lastError().text(), QLatin1String(statement)));
        return false;
    };
    // There are at most two attempts, and the second happens only when the first found the
    // connection lost. work may therefore run twice and must not leave anything outside the
    // database that it cannot repeat.
    for (int attempt = 0; attempt < 2; ++attempt) {
        QSqlDatabase db = connection();
        if (!db.isOpen())
            return Outcome::Failed;
        // SQLite takes the write lock at once, so that two transactions
        // never read and then both wait to write.
        if (!run(db, m_postgres ? "BEGIN" : "BEGIN IMMEDIATE")) {
            if (attempt == 0 && reopenIfLost(db))
                continue;
            return Outcome::Failed;
        }
        t_inTransaction = true;
        const Step step = work(db);
        t_inTransaction = false;
        if (step == Step::Commit) {
            // A failed COMMIT is rolled back and not retried.
            if (run(db, "COMMIT"))
                return Outcome::Committed;
            run(db, "ROLLBACK");
            return Outcome::Failed;
        }
        // Example: the connection drops inside work, and exec fails without a retry, so work
        // returns Failed. ROLLBACK fails too, reopenIfLost's ping fails and it reopens, and work
        // runs again from BEGIN on the new connection. A RollBack step yields RolledBack even when
        // ROLLBACK itself failed.
        if (run(db, "ROLLBACK") && step == Step::RollBack)
            return Outcome::RolledBack;
        if (step == Step::Failed && attempt == 0 && reopenIfLost(db))
            continue;
        return step == Step::RollBack ? Outcome::RolledBack : Outcome::Failed;
    }
    return Outcome::Failed;
}

bool Database::write(const QString& statement, const QVariantMap& values, int* rows) const
{
    // Runs one statement in its own transaction; rows, when given, receives the affected row
    // count, and true means the commit succeeded.
    return transaction([&](const QSqlDatabase& db) {
               QSqlQuery query(db);
               query.prepare(statement);
               for (auto it = values.constBegin(); it != values.constEnd(); ++it)
                   query.bindValue(it.key(), it.value());
               if (!exec(query))
                   return Step::Failed;
               if (rows)
                   *rows = query.numRowsAffected();
               return Step::Commit;
           })
        == Outcome::Committed;
}

bool Database::clear() const
{
    QSqlDatabase db = connection();
    bool ok = true;
    // Each table is emptied outside any transaction. A failed DELETE does not stop the others,
    // because exec runs before ok is tested, and any failure makes the result false.
    for (const char* table : { "accounts", "points_log", "captchas", "credentials", "analytics_events", "signin_addresses" }) {
        QSqlQuery query(db);
        ok = query.exec(QStringLiteral("DELETE FROM ") + QLatin1String(table)) && ok;
    }
    return ok;
}
