/*
 * Records, per account, the addresses that signed it in, in a database table, and answers whether
 * an address is among them. known() is a single prepared lookup whose database failure is reported
 * apart from a plain miss. remember() upserts the address with the current time, then trims the
 * account's rows to the newest kept, both steps in one transaction that counts as success only
 * when it commits.
 */
#include "signinaddresses.h"

#include "database.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QVariant>

SignInAddresses::SignInAddresses(const Database& database)
    : m_database(database)
{
}

SignInAddresses::Known SignInAddresses::known(qint64 account, const QString& address) const
{
    QSqlQuery query(m_database.connection());
    query.prepare(QStringLiteral("SELECT 1 FROM signin_addresses WHERE account_id = :account AND address = :address"));
    query.bindValue(QStringLiteral(":account"), account);
    query.bindValue(QStringLiteral(":address"), Database::text(address));
    // A failed query answers Failed rather than No, so the caller can tell an error from an
    // unknown address.
    if (!m_database.exec(query))
        return Known::Failed;
    return query.next() ? Known::Yes : Known::No;
}

bool SignInAddresses::remember(qint64 account, const QString& address)
{
    return m_database.transaction([&](const QSqlDatabase& db) {
               QSqlQuery query(db);
               query.prepare(QStringLiteral("INSERT INTO signin_addresses (account_id, address, at) VALUES (:account, :address, :at) "
                                            "ON CONFLICT (account_id, address) DO UPDATE SET at = excluded.at"));
               query.bindValue(QStringLiteral(":account"), account);
               query.bindValue(QStringLiteral(":address"), Database::text(address));
               // Milliseconds since the epoch: the trim below keeps the rows with the largest
               // values.
               query.bindValue(QStringLiteral(":at"), QDateTime::currentMSecsSinceEpoch());
               if (!m_database.exec(query))
                   return Database::Step::Failed;
               // The oldest beyond the kept ones are forgotten.
               query.prepare(QStringLiteral("DELETE FROM signin_addresses WHERE account_id = :account AND address NOT IN "
                                            "(SELECT address FROM signin_addresses WHERE account_id = :same ORDER BY at DESC LIMIT %1)")
                                 .arg(kept));
               query.bindValue(QStringLiteral(":account"), account);
               // The subquery names the account again under its own placeholder, so the same value
               // is bound to both.
               query.bindValue(QStringLiteral(":same"), account);
               return m_database.exec(query) ? Database::Step::Commit : Database::Step::Failed;
           })
        == Database::Outcome::Committed;
}
