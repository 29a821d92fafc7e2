#ifndef SIGNINTHROTTLE_H
#define SIGNINTHROTTLE_H

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

#include <mutex>

// Slows down password guessing however the guesses arrive. Every password
// check is let through here first and counted as failed from that moment
// until it is told how it ended, so checks made at the same time count as
// if they came one after the other. Two bounds, each as a number of free
// failures after which each next check waits one second more after the
// last failure (at most maxDelaySeconds):
// - one account (or unknown name) from one address: freeAttempts; a right
//   password clears it;
// - one account from all addresses that have never signed it in:
//   freeAccountAttempts. Addresses that signed the account in before are
//   not held by it, so strangers' guesses slow strangers only.
// An address that signed the account in before is counted by the checks
// that failed, not those under way: a client that knows the password makes
// its calls at the same time without holding itself back.
// A count is forgotten when its window passes without a failure. A check
// that would come sooner is not let through: the caller answers it at once
// with the time left, so that no worker waits.
// Where the account's bound holds a stranger back, its address is given a
// turn of its own: the next free moment after the turns already given, one
// turn per address, kept for it alone for graceSeconds. So a stranger who
// comes back when told is checked after at most one turn of every other
// address, however fast the others ask.
class SignInThrottle
{
public:
    // One password check let through, to be told how it ended.
    struct Attempt
    {
        QString account;
        QString address;
        bool stranger = false; // counted in the account's bound too
    };

    // Lets a check of this account (or name) from this address through and
    // answers 0, or answers the milliseconds until one may be made.
    qint64 admit(const QString& account, const QString& address, Attempt* attempt);
    void failed(const Attempt& attempt);
    void succeeded(const Attempt& attempt);
    // The password could not be checked (the database failed).
    void abandoned(const Attempt& attempt);

    static const int freeAttempts = 5;
    static const int freeAccountAttempts = 20;
    static const int maxDelaySeconds = 10;
    static const int windowSeconds = 900;
    static const int accountWindowSeconds = 3600;
    // Addresses remembered per account; the oldest is forgotten first.
    static const int knownAddresses = 32;
    static const int graceSeconds = 3;
    // Turns given at most per account; past them an address is only told
    // when the last one ends.
    static const int maxTurns = 10000;

private:
    struct Turn
    {
        QString address;
        qint64 at = 0; // milliseconds since the epoch
    };
    struct Count
    {
        int failures = 0;
        qint64 last = 0; // milliseconds since the epoch
        QVector<Turn> turns; // the account's, in order of time
    };
    static QString key(const QString& name);
    // Milliseconds between the check after so many failures and the last.
    static qint64 delayOf(int failures, int free);
    // Milliseconds until the next check may be made.
    static qint64 waitOf(const Count& count, int free, qint64 now);
    // Milliseconds until this address's turn on the account, taking the
    // turn (0) when it has come.
    static qint64 turnOf(Count& count, const QString& address, qint64 addressWait, qint64 now);
    void forgetOld(qint64 now);

    std::mutex m_mutex;
    QHash<QString, Count> m_addresses; // account and address
    QHash<QString, Count> m_accounts;
    QHash<QString, QStringList> m_known; // account: addresses, newest last
};

#endif
