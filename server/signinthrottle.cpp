#include "signinthrottle.h"

#include <QDateTime>

#include <algorithm>

namespace {
qint64 currentTime() { return QDateTime::currentMSecsSinceEpoch(); }
const int maxRecords = 100000;
const qint64 addressWindow = SignInThrottle::windowSeconds * 1000ll;
const qint64 accountWindow = SignInThrottle::accountWindowSeconds * 1000ll;

QString addressKey(const QString& account, const QString& address) { return account + QLatin1Char('\n') + address; }
} // namespace

QString SignInThrottle::key(const QString& name)
{
    return name.trimmed().toLower();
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

qint64 SignInThrottle::turnOf(Count& count, const QString& address, qint64 addressWait, qint64 now)
{
    QVector<Turn>& turns = count.turns;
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
    if (turns.size() < maxTurns)
        turns.append(Turn { address, at });
    return at - now;
}

void SignInThrottle::forgetOld(qint64 now)
{
    const auto prune = [now](QHash<QString, Count>& counts, qint64 window) {
        for (auto it = counts.begin(); it != counts.end();) {
            if (it->last + window < now && it->turns.isEmpty())
                it = counts.erase(it);
            else
                ++it;
        }
    };
    if (m_addresses.size() >= maxRecords)
        prune(m_addresses, addressWindow);
    if (m_accounts.size() >= maxRecords)
        prune(m_accounts, accountWindow);
}

qint64 SignInThrottle::admit(const QString& account, const QString& address, Attempt* attempt)
{
    *attempt = Attempt();
    const QString name = key(account);
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 now = currentTime();
    forgetOld(now);
    const auto current = [now](QHash<QString, Count>& counts, const QString& k, qint64 window) {
        Count& c = counts[k];
        if (c.last + window < now && c.turns.isEmpty())
            c = Count();
        return &c;
    };
    Count* fromAddress = current(m_addresses, addressKey(name, address), addressWindow);
    const bool stranger = !m_known.value(name).contains(address);
    Count* forAccount = stranger ? current(m_accounts, name, accountWindow) : nullptr;
    const qint64 addressWait = waitOf(*fromAddress, freeAttempts, now);
    const qint64 wait = qMax(addressWait, forAccount ? turnOf(*forAccount, address, addressWait, now) : 0);
    if (wait > 0)
        return wait;
    // A stranger's check is counted as failed until told otherwise.
    for (Count* c : { stranger ? fromAddress : nullptr, forAccount }) {
        if (c) {
            ++c->failures;
            c->last = now;
        }
    }
    *attempt = Attempt { name, address, stranger };
    return 0;
}

void SignInThrottle::failed(const Attempt& attempt)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const qint64 now = currentTime();
    // The next check waits from the end of this one. A count cleared
    // meanwhile by a right password starts again with this failure.
    const auto fail = [now](Count& c) {
        c.failures = qMax(c.failures, 1);
        c.last = now;
    };
    Count& fromAddress = m_addresses[addressKey(attempt.account, attempt.address)];
    if (attempt.stranger) {
        fail(fromAddress);
    } else {
        ++fromAddress.failures;
        fromAddress.last = now;
    }
    if (attempt.stranger)
        fail(m_accounts[attempt.account]);
}

void SignInThrottle::succeeded(const Attempt& attempt)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_addresses.remove(addressKey(attempt.account, attempt.address));
    if (attempt.stranger) {
        // Strangers' failures stay counted; this check was none of them.
        const auto it = m_accounts.find(attempt.account);
        if (it != m_accounts.end() && it->failures > 0)
            --it->failures;
        QStringList& known = m_known[attempt.account];
        if (!known.contains(attempt.address))
            known.append(attempt.address);
        while (known.size() > knownAddresses)
            known.removeFirst();
    }
}

void SignInThrottle::abandoned(const Attempt& attempt)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto release = [](QHash<QString, Count>& counts, const QString& k) {
        const auto it = counts.find(k);
        if (it != counts.end() && it->failures > 0)
            --it->failures;
    };
    if (attempt.stranger) {
        release(m_addresses, addressKey(attempt.account, attempt.address));
        release(m_accounts, attempt.account);
    }
}
