#ifndef STORAGEACCESS_H
#define STORAGEACCESS_H

#include <QByteArray>
#include <QString>

// What one account's credentials reach in the bucket:
// - its own documents, statistics and settings: everything under
//   "data/<name>/", "ranking/date/<name>/" and "ranking/setting/<name>/";
// - the room hall "ranking/hall/": read and list everything; write a room
//   record "<room>.room.xml" that is not there yet, or that it stored
//   itself: a room record is its maker's (none deletes the hall's records);
// - rooms "ranking/rooms/<room>/": read and list every record, write the
//   shared day plan "bot.xml", write and delete only its own
//   "<name>.user.xml";
// - simulated writers' catalogues "ranking/<room>.bot.user.xml": read only.
class StorageAccess
{
public:
    enum class Operation { Read, Write, Delete };

    static bool allows(const QString& account, Operation operation, const QByteArray& key);
    // Whether an object stored by owner may be replaced by this account's
    // write, which allows() lets through.
    static bool allowsReplacing(const QString& account, const QByteArray& key, const QByteArray& owner);
    // A listing may only name a prefix whose every key is readable.
    static bool allowsListing(const QString& account, const QByteArray& prefix);
};

#endif
