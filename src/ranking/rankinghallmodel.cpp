/*
 * Lists the hall's rooms for the UI, filled one room at a time from RankingData::getHallDataList.
 * It is reloaded when the app's first-action flag turns true and at sign-in, and emptied at
 * sign-out. createRoom checks the name and password, asks whether the key is taken, uploads the
 * room and then reloads. m_loading keeps the latest load's reply so a clear can cut it off.
 */
#include "rankinghallmodel.h"

#include "data/global.h"
#include "data/signalobject.h"
#include "function/boolreply.h"
#include "TovaUi/function/function.h"
#include "TovaUi/function/message.h"
#include "ranking/rankingdata.h"
#include "ranking/roomdatalistreply.h"
#include "ranking/roomname.h"
#include "users/userdatas.h"
#include "users/users.h"

RankingHallModel::RankingHallModel(QObject* parent)
    : QStandardItemModel(parent)
{
    setSortRole(SortRole);
    connect(global::instance()->signalObject(), &SignalObject::isAppActionFirstChanged, this, [this](bool first) {
        if (first)
            updateHall();
    });
    // The rooms are the signed-in account's: listed again at sign-in (a
    // load while signed out finds none), gone at sign-out.
    connect(Users::instance()->getUserData(), &UserDatas::loginedChanged, this, [this](bool signedIn) {
        if (signedIn)
            updateHall();
        else
            clearHall();
    });
}

QHash<int, QByteArray> RankingHallModel::roleNames() const
{
    return { { IconFileRole, "iconfile" },
             { DisplayTextRole, "displaytext" },
             { HasPasswordRole, "haspassword" },
             { PasswordRole, "password" } };
}

void RankingHallModel::clearHall()
{
    // Disconnecting stops rooms of an earlier load that arrive later from being appended. That
    // reply still finishes and deletes itself.
    if (m_loading)
        disconnect(m_loading, nullptr, this, nullptr);
    removeRows(0, rowCount());
}

void RankingHallModel::updateHall()
{
    clearHall();
    RoomDataListReply* reply = RankingData::getHallDataList();
    m_loading = reply;
    connect(reply, &RoomDataListReply::addedRoomData, this, &RankingHallModel::addRoomData);
}

void RankingHallModel::addRoomData(RoomData data)
{
    // Three rooms named by the literal strings take sort keys 0, 1 and 2. Any other room gets
    // rowCount()+4, so it follows them in arrival order; one arriving with two rows present gets
    // 6.
    int key = rowCount() + 4;
    if (data.Name == QStringLiteral("露墨"))
        key = 0;
    else if (data.Name == QStringLiteral("存稿营"))
        key = 1;
    else if (data.Name == QStringLiteral("神秘地带"))
        key = 2;
    // Any nonzero Type shows as locked, though createRoom requires a password only for type 1.
    const bool locked = data.Type != 0;
    auto* item = new QStandardItem(data.Name);
    item->setData(key, SortRole);
    item->setData(data.Name, DisplayTextRole);
    item->setData(locked ? QStringLiteral("qrc:/source/images/lock.png") : QStringLiteral("qrc:/source/images/open.png"),
                  IconFileRole);
    item->setData(locked, HasPasswordRole);
    // This exposes the stored PassWd, which createRoom fills with an md5 of the entered password.
    item->setData(data.PassWd, PasswordRole);
    appendRow(item);
    // The model is re-sorted after each append, because rooms arrive in any order.
    sort(0, Qt::AscendingOrder);
}

void RankingHallModel::createRoom(QString name, QString password, int type)
{
    UserDatas* user = Users::instance()->getUserData();
    if (!user->logined()) {
        message::show(Message::Tips, tr("请先登录"), 5000);
        return;
    }
    const QString login = user->login();
    if (login.isEmpty()) {
        message::show(Message::Error, tr("请先登录"), 5000);
        return;
    }
    // The name becomes the room's object key: it is checked before any
    // request is sent.
    switch (RoomName::check(name)) {
    case RoomName::None:
        break;
    case RoomName::Empty:
        message::show(Message::Error, tr("请输入房间名"), 5000);
        return;
    case RoomName::Slash:
        message::show(Message::Error, tr("房间名不能包含“/”"), 5000);
        return;
    case RoomName::ControlCharacter:
        message::show(Message::Error, tr("房间名不能包含控制字符"), 5000);
        return;
    case RoomName::DotName:
        message::show(Message::Error, tr("房间名不能是“.”或“..”"), 5000);
        return;
    case RoomName::TooLong:
        message::show(Message::Error, tr("房间名不能超过 %n 个字符", nullptr, RoomName::MaxLength), 5000);
        return;
    }
    // Only type 1 needs a password. Other types pass with an empty one.
    if (type == 1 && password.isEmpty()) {
        message::show(Message::Error, tr("请输入房间密码"), 5000);
        return;
    }
    // isHasRoomKey adds the room suffix and the hall prefix itself.
    BoolReply* exists = RankingData::isHasRoomKey(name);
    connect(exists, &BoolReply::finished, this, [this, name, password, type, login](bool taken) {
        if (taken) {
            message::show(Message::Error, tr("房间名已存在"), 5000);
            return;
        }
        RoomData room;
        room.RoomKey = name;
        room.Name = name;
        room.Owner = login;
        room.Type = type;
        // The password is hashed even when empty, as for an open room.
        room.PassWd = function::md5(password);
        BoolReply* pushed = RankingData::pushRoomData(room);
        connect(pushed, &BoolReply::finished, this, [this](bool ok) {
            if (ok) {
                message::show(Message::Tips, tr("创建成功"), 5000);
                // The hall is reloaded so that the new room shows.
                updateHall();
            } else {
                message::show(Message::Error, tr("创建失败"), 5000);
            }
        });
    });
}
