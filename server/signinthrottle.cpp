#include "signinthrottle.h"

#include <QDateTime>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <algorithm>

namespace {
qint64 currentTime() { return QDateTime::currentMSecsSinceEpoch(); }
const qint64 addressWindow = SignInThrottle::windowSeconds * 1000ll;
const qint64 accountWindow = SignInThrottle::accountWindowSeconds * 1000ll;
const qint64 recognisedTime = SignInThrottle::recognisedSeconds * 1000ll;
const qint64 maxTurnTime = SignInThrottle::maxTurnSeconds * 1000ll;
} // namespace

SignInThrottle::SignInThrottle()
    : m_key(32, Qt::Uninitialized)
    , m_addresses(maxRecords)
    , m_accounts(maxRecords)
    , m_recognised(maxRecords)
{
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(m_key.data()), m_key.size() / 4);
}

QByteArray SignInThrottle::tag(const QByteArray& text) const
{
    return QMessageAuthenticationCode::hash(text, m_key, QCryptographicHash::Sha256).left(tagSize);
}

QByteArray SignInThrottle::accountTag(const QString& account) const
{
    return tag(account.trimmed().toLower().toUtf8());
}

QByteArray SignInThrottle::digest(const QString& passwordRecord, const QString& password) const
{
    // The stored record is part of it, so a password changed anywhere (also
    // by another process) is no longer recognised.
    return QMessageAuthenticationCode::hash(passwordRecord.toUtf8() + '\0' + password.toUtf8(), m_key, QCryptographicHash::Sha256);
}

qint64 SignInThrottle::delayOf(int failures, int free)
{
    return failures < free ? 0 : qMin<qint64>(failures - free + 1, maxDelaySeconds) * 1000;
}

qint64 SignInThrottle::waitOf(const Count& count, int free, qint64 now)
{
    if (count.failures < free)
        return 0;
    return qMax<qint64>(0, count.last + delayOf(count.failures, free) - now);
}

SignInThrottle::Count& SignInThrottle::countOf(RecentTable<Count>& counts, const QByteArray& key, qint64 window, qint64 now)
{
    const auto over = [now, window](const Count& c) { return c.last + window < now && c.turns.isEmpty(); };
    // A few of the oldest at a time: what a flood left goes as it ages.
    for (int i = 0; i < 2 && counts.oldest() && over(*counts.oldest()); ++i)
        counts.removeOldest();
    if (counts.full() && !counts.find(key)) {
        m_turns -= counts.oldest()->turns.size();
        counts.removeOldest();
    }
    Count& c = counts.use(key);
    if (over(c))
        c = Count();
    return c;
}

qint64 SignInThrottle::turnOf(Count& count, const QString& address, qint64 addressWait, qint64 now)
{
    QVector<Turn>& turns = count.turns;
    // Every change of the account's turns is kept in the total.
    struct Total
    {
        int& total;
        const QVector<Turn>& turns;
        const int before;
        ~Total() { total += turns.size() - before; }
    } total { m_turns, turns, turns.size() };
    // Turns order waiting only while the account's bound holds.
    if (count.failures < freeAccountAttempts)
        turns.clear();
    turns.erase(std::remove_if(turns.begin(), turns.end(), [now](const Turn& t) { return t.at + graceSeconds * 1000ll < now; }),
                turns.end());
    const auto mine = std::find_if(turns.begin(), turns.end(), [&address](const Turn& t) { return t.address == address; });
    if (mine != turns.end()) {
        if (mine->at > now || addressWait > 0)
            return qMax(mine->at - now, addressWait);
        turns.erase(mine);
        return 0;
    }
    if (turns.isEmpty() && waitOf(count, freeAccountAttempts, now) == 0)
        return 0;
    // Each turn waits after the one before as long as the check made in it
    // will make the next one wait.
    const qint64 at = qMax(turns.isEmpty() ? count.last + delayOf(count.failures, freeAccountAttempts)
                                           : turns.last().at + delayOf(count.failures + turns.size(), freeAccountAttempts),
                           now + addressWait);
    // Past the turns of the next minutes an address is told when the last
    // one ends, to ask again then (or to answer a captcha).
    if (at - now > maxTurnTime || m_turns >= maxTurns)
        return qMin(at - now, maxTurnTime);
    turns.append(Turn { address, at });
    return at - now;
}

qint64 SignInThrottle::admit(const Check& check, Attempt* attempt, Hold* hold)
{
    *attempt = Attempt();
    *hold = Hold::None;
    // The account's tag is of fixed size, so the two run together unmistakably.
    const QByteArray account = accountTag(check.account);
    const QByteArray addressKey = tag(account + check.address.toUtf8());
    const bool stranger = !check.known;
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 now = currentTime();
    Count& fromAddress = countOf(m_addresses, addressKey, addressWindow, now);
    Count* forAccount = stranger ? &countOf(m_accounts, account, accountWindow, now) : nullptr;
    const qint64 addressWait = waitOf(fromAddress, freeAttempts, now);
    qint64 wait = addressWait;
    if (forAccount && check.captcha) {
        // The captcha stands for this address's turn.
        QVector<Turn>& turns = forAccount->turns;
        const int before = turns.size();
        turns.erase(std::remove_if(turns.begin(), turns.end(), [&check](const Turn& t) { return t.address == check.address; }),
                    turns.end());
        m_turns -= before - turns.size();
    } else if (forAccount) {
        const qint64 turn = turnOf(*forAccount, check.address, addressWait, now);
        if (turn > wait) {
            *hold = Hold::Account;
            wait = turn;
        }
    }
    if (wait > 0) {
        if (*hold == Hold::None)
            *hold = Hold::Address;
        return wait;
    }
    const Recognised* recognised = check.digest.isEmpty() ? nullptr : m_recognised.find(account);
    if (recognised && recognised->until > now && recognised->digest == check.digest) {
        *attempt = Attempt { account, addressKey, check.digest, false, true };
        return 0;
    }
    // Counted as failed until told otherwise; a captcha's check is not
    // counted in the account's bound, which it passes.
    const bool inAccount = forAccount && !check.captcha;
    for (Count* c : { &fromAddress, inAccount ? forAccount : nullptr }) {
        if (c) {
            ++c->failures;
            c->last = now;
        }
    }
    *attempt = Attempt { account, addressKey, check.digest, inAccount, false };
    return 0;
}

void SignInThrottle::failed(const Attempt& attempt)
{
    if (attempt.recognised)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 now = currentTime();
    // The next check waits from the end of this one. A count cleared
    // meanwhile by a right password starts again with this failure.
    const auto fail = [now](Count& c) {
        c.failures = qMax(c.failures, 1);
        c.last = now;
    };
    fail(countOf(m_addresses, attempt.fromAddress, addressWindow, now));
    if (attempt.stranger)
        fail(countOf(m_accounts, attempt.account, accountWindow, now));
}

void SignInThrottle::succeeded(const Attempt& attempt)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 now = currentTime();
    if (!attempt.digest.isEmpty())
        m_recognised.use(attempt.account) = Recognised { attempt.digest, now + recognisedTime };
    if (attempt.recognised)
        return;
    m_addresses.remove(attempt.fromAddress);
    if (attempt.stranger) {
        // Strangers' failures stay counted; this check was none of them.
        Count* c = m_accounts.find(attempt.account);
        if (c && c->failures > 0)
            --c->failures;
    }
}

void SignInThrottle::abandoned(const Attempt& attempt)
{
    if (attempt.recognised)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto release = [](Count* c) {
        if (c && c->failures > 0)
            --c->failures;
    };
    release(m_addresses.find(attempt.fromAddress));
    if (attempt.stranger)
        release(m_accounts.find(attempt.account));
}

void SignInThrottle::passwordChanged(const QString& account)
{
    const QByteArray tagged = accountTag(account);
    std::lock_guard<std::mutex> lock(m_mutex);
    m_recognised.remove(tagged);
}
