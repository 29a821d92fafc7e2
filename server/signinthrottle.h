#ifndef SIGNINTHROTTLE_H
#define SIGNINTHROTTLE_H

#include "recenttable.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <mutex>

// Slows down password guessing however the guesses arrive. Every password
// check is let through here first and counted as failed from that moment
// until it is told how it ended, from every address, so checks made at the
// same time count as if they came one after the other. Two bounds, each as
// a number of free failures after which each next check waits one second
// more after the last failure (at most maxDelaySeconds):
// - one account (or unknown name) from one address: freeAttempts; a right
//   password clears it;
// - one account from all addresses that have never signed it in:
//   freeAccountAttempts. Addresses that signed the account in before (the
//   caller knows them) are not held by it, so strangers' guesses slow
//   strangers only.
// A check whose password is the one that last succeeded for the account,
// recognised by a keyed digest kept for recognisedSeconds (the key is
// random per process; the password itself is never kept), is answered
// without counting, so a client that knows the password makes its calls at
// the same time without holding itself back. It still waits where a count
// holds its address, so the digest answers no guesses.
// A count is forgotten when its window passes without a failure. A check
// that would come sooner is not let through: the caller answers it at once
// with the time left, so that no worker waits.
// Where the account's bound holds a stranger back, its address is given a
// turn of its own: the next free moment after the turns already given, one
// turn per address, kept for it alone for graceSeconds, and never more than
// maxTurnSeconds ahead. A check with a right captcha passes the account's
// bound at once (never an address's own).
// Memory is bounded in bytes whatever names are given: the tables are keyed
// by tags, keyed digests of tagSize bytes (the same key), never by the
// names; each keeps at most maxRecords entries (the one least recently used
// is forgotten first) and all accounts together at most maxTurns turns; no
// check scans a table.
class SignInThrottle
{
public:
    SignInThrottle();

    // What a check is, as the caller knows it before making it.
    struct Check
    {
        QString account; // the account's key, or the name when there is none
        QString address;
        bool known = false; // the address signed the account in before
        QByteArray digest; // digest() of the password given; empty for no account
        bool captcha = false; // a captcha was answered right for this check
    };
    // One password check let through, to be told how it ended.
    struct Attempt
    {
        QByteArray account; // tags of the account, and of it with the address
        QByteArray fromAddress;
        QByteArray digest;
        bool stranger = false; // counted in the account's bound too
        bool recognised = false; // the password that last succeeded: not counted, not to be checked
    };
    // Which bound holds a check back.
    enum class Hold { None, Address, Account };

    // The keyed digest of a password for the account's stored record.
    QByteArray digest(const QString& passwordRecord, const QString& password) const;
    // Lets a check through and answers 0, or answers the milliseconds until
    // one may be made and which bound holds it.
    qint64 admit(const Check& check, Attempt* attempt, Hold* hold);
    void failed(const Attempt& attempt);
    void succeeded(const Attempt& attempt);
    // The password could not be checked (the database failed).
    void abandoned(const Attempt& attempt);
    // The account's password changed: the digest of the old one is forgotten.
    void passwordChanged(const QString& account);

    static const int freeAttempts = 5;
    static const int freeAccountAttempts = 20;
    static const int maxDelaySeconds = 10;
    static const int windowSeconds = 900;
    static const int accountWindowSeconds = 3600;
    static const int recognisedSeconds = 300;
    static const int graceSeconds = 3;
    static const int maxTurnSeconds = 600;
    static const int maxRecords = 100000;
    static const int maxTurns = 100000;
    static const int tagSize = 16;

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
    struct Recognised
    {
        QByteArray digest;
        qint64 until = 0;
    };
    // The tag of an account's key (its name as looked up).
    QByteArray accountTag(const QString& account) const;
    QByteArray tag(const QByteArray& text) const;
    // Milliseconds between the check after so many failures and the last.
    static qint64 delayOf(int failures, int free);
    // Milliseconds until the next check may be made.
    static qint64 waitOf(const Count& count, int free, qint64 now);
    // Milliseconds until this address's turn on the account, taking the
    // turn (0) when it has come.
    qint64 turnOf(Count& count, const QString& address, qint64 addressWait, qint64 now);
    void setTurns(Count& count, QVector<Turn> turns);
    // The count of key, started afresh when its window has passed; counts
    // whose window has passed are forgotten from the oldest on.
    Count& countOf(RecentTable<Count>& counts, const QByteArray& key, qint64 window, qint64 now);

    QByteArray m_key;
    std::mutex m_mutex;
    // All by tag:
    RecentTable<Count> m_addresses; // of account and address
    RecentTable<Count> m_accounts;
    RecentTable<Recognised> m_recognised; // of account
    int m_turns = 0;
};

#endif
