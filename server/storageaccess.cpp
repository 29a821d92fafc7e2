/*
 * Decides by key prefix what an account's credential may read, write, delete or list. The account
 * name is matched as the UTF-8 path segment after a fixed area, and room records add an owner
 * check on replacement.
 */
#include "storageaccess.h"

#include <QList>

namespace {
const QByteArray hall = "ranking/hall/";
const QByteArray rooms = "ranking/rooms/";

// An empty account owns nothing. Otherwise the name must be followed by a slash, so account "ann"
// does not own "data/anna/x".
bool ownArea(const QString& account, const QByteArray& key)
{
    if (account.isEmpty())
        return false;
    const QByteArray name = account.toUtf8();
    for (const char* area : { "data/", "ranking/date/", "ranking/setting/" }) {
        if (key.startsWith(QByteArray(area) + name + '/'))
            return true;
    }
    return false;
}

// Only a direct child of the hall counts: "ranking/hall/a.room.xml" does,
// "ranking/hall/x/a.room.xml" does not.
bool isRoomRecord(const QByteArray& key)
{
    const QByteArray name = key.mid(hall.size());
    return key.startsWith(hall) && !name.contains('/') && name.endsWith(".room.xml");
}
} // namespace

bool StorageAccess::allows(const QString& account, Operation operation, const QByteArray& key)
{
    if (ownArea(account, key))
        return true;
    // Nothing under the hall may be deleted, and only room records may be written.
    if (key.startsWith(hall))
        return operation == Operation::Read || (operation == Operation::Write && isRoomRecord(key));
    if (key.startsWith(rooms)) {
        if (operation == Operation::Read)
            return true;
        // The rest must be exactly room/record. Any named account may write "bot.xml", but none
        // may delete it.
        const QList<QByteArray> parts = key.mid(rooms.size()).split('/');
        if (parts.size() != 2 || account.isEmpty())
            return false;
        if (parts.at(1) == account.toUtf8() + ".user.xml")
            return true;
        return operation == Operation::Write && parts.at(1) == "bot.xml";
    }
    // mid(8) skips "ranking/", so only catalogues directly under it are readable.
    if (key.startsWith("ranking/") && key.endsWith(".bot.user.xml") && !key.mid(8).contains('/'))
        return operation == Operation::Read;
    return false;
}

// Only room records carry an owner check; every other key may be replaced by any write that
// allows() lets in.
bool StorageAccess::allowsReplacing(const QString& account, const QByteArray& key, const QByteArray& owner)
{
    return !isRoomRecord(key) || (!account.isEmpty() && owner == account.toUtf8());
}

bool StorageAccess::allowsListing(const QString& account, const QByteArray& prefix)
{
    return ownArea(account, prefix) || prefix.startsWith(hall) || prefix.startsWith(rooms);
}
