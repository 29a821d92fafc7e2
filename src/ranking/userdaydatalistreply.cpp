/*
 * Gathers records one by one, telling each, and hands over the whole list once the count is
 * reached.
 */
#include "userdaydatalistreply.h"

UserDayDataListReply::UserDayDataListReply(QObject* parent)
    : QObject(parent)
{
}

void UserDayDataListReply::setCount(int count)
{
    m_count = count;
    emit counted(count);
}

void UserDayDataListReply::addDayData(const UserDayData& record)
{
    m_list.append(record);
    emit added(record);
    // A count of 0 finishes at the first record.
    if (m_list.size() < m_count)
        return;
    const QList<UserDayData> list = m_list;
    m_list.clear();
    emit finished(list);
    deleteLater();
}
