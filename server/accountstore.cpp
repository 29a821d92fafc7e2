/*
 * Keeps accounts in the database: lookups by name or address key and by id, password checks,
 * sign-up, and changes to password, profile, avatar and points. read fills an Account from one
 * row, and find, byId and authenticate build on it. create and setProfile look for a taken name or
 * address before they write. Password and point changes run as transactions, so their several
 * statements are committed together or not at all.
 */
#include "accountstore.h"

#include "database.h"
#include "passwordhash.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QVariant>

namespace {
qint64 now() { return QDateTime::currentSecsSinceEpoch(); }
} // namespace

// A hash of a random number made once per store, which authenticate checks against for names that
// do not exist, so an unknown name costs the same hashing as a wrong password.
AccountStore::AccountStore(const Database& database)
    : m_database(database)
    , m_unknownAccountRecord(PasswordHash::make(QString::fromLatin1(QByteArray::number(QRandomGenerator::system()->generate64()))))
{
}

// where is joined to the SQL as given and must use :v as its only placeholder, whose value is
// bound. The account is reset first, so Failed and Absent leave it empty, and only the first row
// is read.
AccountStore::Lookup AccountStore::read(const QString& where, const QVariant& value, Account* account) const
{
    QSqlQuery query(m_database.connection());
    query.prepare(QStringLiteral("SELECT id, name, email, nickname, avatar, password, points FROM accounts WHERE ") + where);
    query.bindValue(QStringLiteral(":v"), value);
    *account = Account();
    if (!m_database.exec(query))
        return Lookup::Failed;
    if (!query.next())
        return Lookup::Absent;
    account->id = query.value(0).toLongLong();
    account->name = query.value(1).toString();
    account->email = query.value(2).toString();
    account->nickname = query.value(3).toString();
    account->avatar = query.value(4).toString();
    account->passwordRecord = query.value(5).toString();
    account->points = query.value(6).toLongLong();
    return Lookup::Found;
}

AccountStore::Lookup AccountStore::find(const QString& nameOrEmail, Account* account) const
{
    const QString k = key(nameOrEmail);
    *account = Account();
    // An input whose key is empty is Absent without any query.
    if (k.isEmpty())
        return Lookup::Absent;
    const Lookup byName = read(QStringLiteral("name_key = :v"), k, account);
    // The address column is tried only when nothing matched by name and the key holds "@"; a
    // database failure or a match by name is returned at once.
    if (byName != Lookup::Absent || !k.contains(QLatin1Char('@')))
        return byName;
    return read(QStringLiteral("email_key = :v"), k, account);
}

AccountStore::Lookup AccountStore::byId(qint64 id, Account* account) const
{
    return read(QStringLiteral("id = :v"), id, account);
}

// Absent stands for both an unknown account and a wrong password, so callers cannot tell them
// apart. The account is filled only on Found.
AccountStore::Lookup AccountStore::authenticate(const QString& nameOrEmail, const QString& password, Account* account)
{
    Account a;
    const Lookup found = find(nameOrEmail, &a);
    *account = Account();
    if (found == Lookup::Failed)
        return Lookup::Failed;
    if (found == Lookup::Absent) {
        PasswordHash::verify(password, m_unknownAccountRecord);
        return Lookup::Absent;
    }
    if (!PasswordHash::verify(password, a.passwordRecord))
        return Lookup::Absent;
    *account = a;
    return Lookup::Found;
}

AccountStore::Outcome AccountStore::create(const QString& name, const QString& email, const QString& password,
                                           const QString& nickname, qint64 points, Account* created)
{
    // Which of name and address is taken, also after a sign-up of the same
    // name at the same moment made the insert fail.
    const auto taken = [&](Outcome otherwise) {
        Account other;
        const Lookup byName = find(name, &other);
        if (byName == Lookup::Found)
            return Outcome::NameTaken;
        // The address lookup is skipped after the name lookup failed, so a database failure comes
        // out as Failed rather than as free.
        const Lookup byEmail = byName == Lookup::Failed ? Lookup::Failed : read(QStringLiteral("email_key = :v"), key(email), &other);
        if (byEmail == Lookup::Found)
            return Outcome::EmailTaken;
        return byEmail == Lookup::Failed ? Outcome::Failed : otherwise;
    };
    // Before the insert, "otherwise" is Done, which means neither name nor address is taken.
    const Outcome before = taken(Outcome::Done);
    if (before != Outcome::Done)
        return before;
    // The account starts with no avatar. The address is stored trimmed, beside its key.
    const bool inserted = m_database.write(
        QStringLiteral("INSERT INTO accounts (name, name_key, email, email_key, nickname, password, avatar, points, created) "
                       "VALUES (:name, :name_key, :email, :email_key, :nickname, :password, '', :points, :created)"),
        { { QStringLiteral(":name"), Database::text(name) },
          { QStringLiteral(":name_key"), Database::text(key(name)) },
          { QStringLiteral(":email"), Database::text(email.trimmed()) },
          { QStringLiteral(":email_key"), Database::text(key(email)) },
          { QStringLiteral(":nickname"), Database::text(nickname) },
          { QStringLiteral(":password"), PasswordHash::make(password) },
          { QStringLiteral(":points"), points },
          { QStringLiteral(":created"), now() } });
    if (!inserted)
        return taken(Outcome::Failed);
    // The new row is read back by name to give the caller its id. If that read fails, the result
    // is Failed even though the row was written.
    if (created && find(name, created) != Lookup::Found)
        return Outcome::Failed;
    return Outcome::Done;
}

AccountStore::Outcome AccountStore::setPassword(qint64 id, const QString& password, const QString& keepAddress)
{
    // Hashing happens before the transaction, outside it.
    const QString record = PasswordHash::make(password);
    const Database::Outcome outcome = m_database.transaction([&](const QSqlDatabase& db) {
        QSqlQuery update(db);
        update.prepare(QStringLiteral("UPDATE accounts SET password = :password WHERE id = :id"));
        update.bindValue(QStringLiteral(":password"), record);
        update.bindValue(QStringLiteral(":id"), id);
        // Credentials handed out under the old password end with it.
        QSqlQuery revoke(db);
        revoke.prepare(QStringLiteral("DELETE FROM credentials WHERE account_id = :id"));
        revoke.bindValue(QStringLiteral(":id"), id);
        // So are the addresses that signed in with it, but the one changing it.
        QSqlQuery forget(db);
        forget.prepare(QStringLiteral("DELETE FROM signin_addresses WHERE account_id = :id AND address <> :keep"));
        forget.bindValue(QStringLiteral(":id"), id);
        forget.bindValue(QStringLiteral(":keep"), Database::text(keepAddress));
        // && stops at the first statement that fails; only a committed transaction gives Done.
        return m_database.exec(update) && m_database.exec(revoke) && m_database.exec(forget) ? Database::Step::Commit
                                                                                             : Database::Step::Failed;
    });
    return outcome == Database::Outcome::Committed ? Outcome::Done : Outcome::Failed;
}

// Another account holding the address gives EmailTaken, while the account's own address passes, so
// a profile can keep its address. The check and the update are separate statements.
AccountStore::Outcome AccountStore::setProfile(qint64 id, const QString& email, const QString& nickname)
{
    Account other;
    const Lookup owner = read(QStringLiteral("email_key = :v"), key(email), &other);
    if (owner == Lookup::Failed)
        return Outcome::Failed;
    if (owner == Lookup::Found && other.id != id)
        return Outcome::EmailTaken;
    return m_database.write(QStringLiteral("UPDATE accounts SET email = :email, email_key = :email_key, nickname = :nickname "
                                           "WHERE id = :id"),
                            { { QStringLiteral(":email"), Database::text(email.trimmed()) },
                              { QStringLiteral(":email_key"), Database::text(key(email)) },
                              { QStringLiteral(":nickname"), Database::text(nickname) },
                              { QStringLiteral(":id"), id } })
        ? Outcome::Done
        : Outcome::Failed;
}

AccountStore::Outcome AccountStore::setAvatar(qint64 id, const QString& file)
{
    return m_database.write(QStringLiteral("UPDATE accounts SET avatar = :avatar WHERE id = :id"),
                            { { QStringLiteral(":avatar"), Database::text(file) }, { QStringLiteral(":id"), id } })
        ? Outcome::Done
        : Outcome::Failed;
}

// delta may be negative. Example: balance 10, delta -15, so 10 - 15 < 0 matches no row,
// change.next() is false, the balance read back is 10 and the result is NotEnoughPoints with a
// rollback.
AccountStore::Outcome AccountStore::changePoints(qint64 id, qint64 delta, const QString& explain,
                                                 const QString& platform, const QString& version, qint64* balance)
{
    Outcome result = Outcome::Failed;
    const Database::Outcome outcome = m_database.transaction([&](const QSqlDatabase& db) {
        // One statement, so concurrent changes never lose an update and
        // the balance cannot go below zero.
        QSqlQuery change(db);
        change.prepare(QStringLiteral("UPDATE accounts SET points = points + :delta WHERE id = :id "
                                      "AND points + :delta2 >= 0 RETURNING points"));
        change.bindValue(QStringLiteral(":delta"), delta);
        // The statement uses the delta twice, so it is bound under two names.
        change.bindValue(QStringLiteral(":delta2"), delta);
        change.bindValue(QStringLiteral(":id"), id);
        if (!m_database.exec(change))
            return Database::Step::Failed;
        // No returned row means an unknown account or a balance too small; byId tells them apart,
        // and an unknown id gives Failed.
        if (!change.next()) {
            Account a;
            if (byId(id, &a) != Lookup::Found)
                return Database::Step::Failed;
            *balance = a.points;
            result = Outcome::NotEnoughPoints;
            return Database::Step::RollBack;
        }
        *balance = change.value(0).toLongLong();
        // Releases the RETURNING result before the log insert runs on the same connection.
        change.finish();
        QSqlQuery log(db);
        log.prepare(QStringLiteral("INSERT INTO points_log (account_id, delta, balance, explain, platform, version, at) "
                                   "VALUES (:id, :delta, :balance, :explain, :platform, :version, :at)"));
        log.bindValue(QStringLiteral(":id"), id);
        log.bindValue(QStringLiteral(":delta"), delta);
        log.bindValue(QStringLiteral(":balance"), *balance);
        // Log texts are cut to 200, 100 and 100 characters.
        log.bindValue(QStringLiteral(":explain"), Database::text(explain.left(200)));
        log.bindValue(QStringLiteral(":platform"), Database::text(platform.left(100)));
        log.bindValue(QStringLiteral(":version"), Database::text(version.left(100)));
        log.bindValue(QStringLiteral(":at"), now());
        if (!m_database.exec(log))
            return Database::Step::Failed;
        result = Outcome::Done;
        return Database::Step::Commit;
    });
    // result starts as Failed and the step sets it, so a rollback for too few points still returns
    // NotEnoughPoints.
    if (outcome == Database::Outcome::Failed)
        return Outcome::Failed;
    return result;
}
