#ifndef SIGNINADDRESSES_H
#define SIGNINADDRESSES_H

#include <QString>

class Database;

// The addresses that signed each account in, the last kept of them per
// account, in the database: strangers' guesses never hold them back, and a
// restart forgets none. A password change forgets all but the address
// that made it (AccountStore).
class SignInAddresses
{
public:
    explicit SignInAddresses(const Database& database);

    enum class Known { Yes, No, Failed };
    Known known(qint64 account, const QString& address) const;
    // Keeps the address as the account's newest; false when the database
    // failed.
    bool remember(qint64 account, const QString& address);

    static const int kept = 32;

private:
    const Database& m_database;
};

#endif
