#include "signinthrottle.h"

#include <QDateTime>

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

qint64 SignInThrottle::waitOf(const Count& count, int free, qint64 now)
{
    if (count.failures < free)
        return 0;
    const qint64 delay = qMin<qint64>(count.failures - free + 1, maxDelaySeconds) * 1000;
    return qMax<qint64>(0, count.last + delay - now);
}

void SignInThrottle::forgetOld(qint64 now)
{
    const auto prune = [now](QHash<QString, Count>& counts, qint64 window) {
        for (auto it = counts.begin(); it != counts.end();) {
            if (it->last + window < now)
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
        if (c.last + window < now)
            c = Count();
        return &c;
    };
    Count* fromAddress = current(m_addresses, addressKey(name, address), addressWindow);
    const bool stranger = !m_known.value(name).contains(address);
    Count* forAccount = stranger ? current(m_accounts, name, accountWindow) : nullptr;
    const qint64 wait = qMax(waitOf(*fromAddress, freeAttempts, now),
                             forAccount ? waitOf(*forAccount, freeAccountAttempts, now) : 0);
    if (wait > 0)
        return wait;
    // Counted as failed until told otherwise.
    for (Count* c : { fromAddress, forAccount }) {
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
    fail(m_addresses[addressKey(attempt.account, attempt.address)]);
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
    release(m_addresses, addressKey(attempt.account, attempt.address));
    if (attempt.stranger)
        release(m_accounts, attempt.account);
}
