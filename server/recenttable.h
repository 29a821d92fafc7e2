#ifndef RECENTTABLE_H
#define RECENTTABLE_H

#include <QByteArray>
#include <QHash>

#include <list>
#include <utility>

// Entries by key in the order they were last used, at most capacity of
// them: a new entry in a full table forgets the one least recently used.
// Every operation costs the same however full the table is, so a flood of
// new keys costs a fixed amount of memory and never a scan. Keys are
// expected to be of one fixed size (digests), so that the bytes a full
// table holds are fixed too, whatever text they stand for.
template<typename Value>
class RecentTable
{
public:
    explicit RecentTable(int capacity)
        : m_capacity(capacity)
    {
    }

    // The entry of key, made when missing, now the most recently used.
    Value& use(const QByteArray& key)
    {
        const auto it = m_index.constFind(key);
        if (it != m_index.constEnd()) {
            m_order.splice(m_order.end(), m_order, *it);
            return m_order.back().second;
        }
        if (int(m_order.size()) >= m_capacity)
            removeOldest();
        m_order.emplace_back(key, Value());
        m_index.insert(key, std::prev(m_order.end()));
        return m_order.back().second;
    }
    // The entry of key without using it; null when there is none.
    Value* find(const QByteArray& key)
    {
        const auto it = m_index.constFind(key);
        return it == m_index.constEnd() ? nullptr : &(*it)->second;
    }
    void remove(const QByteArray& key)
    {
        const auto it = m_index.find(key);
        if (it == m_index.end())
            return;
        m_order.erase(*it);
        m_index.erase(it);
    }
    // The least recently used entry; null when empty.
    Value* oldest() { return m_order.empty() ? nullptr : &m_order.front().second; }
    void removeOldest()
    {
        if (m_order.empty())
            return;
        m_index.remove(m_order.front().first);
        m_order.pop_front();
    }
    int size() const { return int(m_order.size()); }
    bool full() const { return size() >= m_capacity; }

private:
    using Entries = std::list<std::pair<QByteArray, Value>>;
    const int m_capacity;
    Entries m_order; // least recently used first
    QHash<QByteArray, typename Entries::iterator> m_index;
};

#endif
