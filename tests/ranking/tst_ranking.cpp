// Writing rooms: the XML records, the store against the real penlark-server,
// the room hall, the room ranking, the simulated writers and the ranking
// page.
#include "testenvironment.h"

#include "penlarkserver.h"
#include "trickleproxy.h"

#include "data/breply.h"
#include "data/data.h"
#include "data/signalobject.h"
#include "data/datatypeclass.h"
#include "data/global.h"
#include "data/settings.h"
#include "data/statsclock.h"
#include "files/cloudDisk/clouddisk.h"
#include "function/boolreply.h"
#include "TovaUi/function/function.h"
#include "TovaUi/function/message.h"
#include "ranking/bot.h"
#include "ranking/myrankingdata.h"
#include "ranking/botsdatareply.h"
#include "ranking/rankingdata.h"
#include "ranking/rankinghallmodel.h"
#include "ranking/roomdatalistreply.h"
#include "ranking/roomdatareply.h"
#include "ranking/roomdownloads.h"
#include "ranking/roommodel.h"
#include "ranking/rankingxml.h"
#include "ranking/roomname.h"
#include "ranking/roomreader.h"
#include "ranking/userdaydatalistreply.h"
#include "TovaUi/theme/lumotheme.h"
#include "users/userdatas.h"
#include "users/userinfo.h"
#include "users/usersetting.h"
#include "users/users.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QFile>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>

namespace {

// R(a, b) as the application draws it, but always the middle of the range.
int middle(int a, int b)
{
    // Returns 0 when b is 0, a when the range is empty or reversed, and otherwise the midpoint
    // rounded down toward a. For example, middle(10, 20) gives 15, middle(3, 4) gives 3 and
    // middle(7, 5) gives 7, so every draw of the simulated writers is fixed and can be compared
    // exactly.
    if (b == 0)
        return 0;
    if (b <= a)
        return a;
    return a + (b - a) / 2;
}

// Texts of warnings and critical messages seen while collectWarnings is installed. The test that
// installs the handler clears it first and checks it is empty at the end.
QStringList g_warnings;
// The handler that was in place before collectWarnings; it is set from the return value of
// qInstallMessageHandler and restored from it afterwards.
QtMessageHandler g_previous = nullptr;
// Keeps only warnings and criticals, then hands every message, of any type, to the previous
// handler, so the usual output and the test framework's handling of messages go on as before.
void collectWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg || type == QtCriticalMsg)
        g_warnings << text;
    g_previous(type, context, text);
}

// Attributes of one element, `count` of them.
QByteArray attributeFlood(int count)
{
    // Builds a run like ' a0="" a1="" a2=""' for count 3. Names are the index in base 36 after "a"
    // (index 35 gives "az", index 36 gives "a10"), so every attribute name is distinct and only
    // their number matters.
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += " a" + QByteArray::number(i, 36) + "=\"\"";
    return out;
}

} // namespace

// Runs against one real penlark-server for the whole run. initTestCase sets up state that lasts
// for the whole run: the signed-in account, the clock pinned at noon and the midpoint draw. init
// resets the server and the local cache before each slot, so no test sees another's objects or
// cached plans.
class TestRanking : public QObject
{
    Q_OBJECT

private:
    // Owned for the whole run. Tests write objects into it directly, add faults to it and read the
    // requests it has logged.
    PenlarkServer m_server;
    // Every text sent through Message::showMessage, in order of arrival. init clears it, so a test
    // compares only its own notices.
    QStringList m_notices;
    // StatsClock's seconds at noon today, set in initTestCase. Records ending at it count as
    // today's, and yesterday's records are made by subtracting 86400.
    qint32 m_noon = 0;

    static UserDatas* user() { return Users::instance()->getUserData(); }

    // Returns the arguments of the first emission, or an empty list after five seconds without
    // one. Callers read value(0), which is an invalid QVariant on an empty list, so a timeout
    // reads as false, zero or an empty list instead of indexing out of range.
    template <typename Reply, typename Signal>
    static QList<QVariant> wait(Reply* reply, Signal signal)
    {
        QSignalSpy spy(reply, signal);
        if (!spy.wait(5000))
            return QList<QVariant>();
        return spy.takeFirst();
    }
    // Signed in again against another server address (the old one's credentials go), and
    // back at the old address when the guard returned goes.
    static auto signedInAt(const QByteArray& server)
    {
        const auto at = [](const QByteArray& address) { qputenv("PENLARK_SERVER", address); user()->setLogined(false); user()->setLogined(true); };
        // Captured before the switch. If PENLARK_SERVER was unset, it reads as empty and the guard
        // sets it to empty rather than unsetting it.
        const QByteArray was = qgetenv("PENLARK_SERVER");
        at(server);
        // The lambda is copied into the guard together with the old address, so leaving the
        // caller's scope runs the same sign-out and sign-in against the old address.
        return qScopeGuard([at, was] { at(was); });
    }
    // A BoolReply that never finishes within the wait reads as false, the same as a refusal.
    static bool answer(BoolReply* reply) { return wait(reply, &BoolReply::finished).value(0).toBool(); }
    static QList<UserDayData> rows(UserDayDataListReply* reply)
    {
        // Timeout gives an empty list, so a count check fails rather than the test crashing.
        return wait(reply, &UserDayDataListReply::finished).value(0).value<QList<UserDayData>>();
    }

    // Builds a day record through RankingData's own writer, with BeginTime 100 seconds before
    // endTime (endTime m_noon gives BeginTime m_noon - 100). The record is for room Alpha unless
    // another room is given.
    QString userXml(const QString& id, const QString& name, int words, int second, qint32 endTime,
                    const QString& room = QStringLiteral("Alpha")) const
    {
        UserDayData r;
        r.ID = id;
        r.Name = name;
        r.RoomID = room;
        r.Words = words;
        r.Second = second;
        r.BeginTime = endTime - 100;
        r.EndTime = endTime;
        return RankingData::userDayDataToXml(r);
    }
    // Writes the hall entry ranking/hall/<name>.room.xml. A room without a password stores the md5
    // of the empty string. padding adds trailing spaces, so a test can push the object past a size
    // limit while its XML stays the same.
    void putRoom(const QString& name, int type, const QString& password = QString(), int padding = 0)
    {
        RoomData room;
        room.RoomKey = name;
        room.Name = name;
        room.Type = type;
        room.PassWd = function::md5(password);
        QVERIFY(m_server.putObject(QStringLiteral("ranking/hall/") + name + QStringLiteral(".room.xml"),
                                   RankingData::roomDataToXml(room).toUtf8() + QByteArray(padding, ' ')));
    }
    void putCatalogue(const QString& room, const QByteArray& entries)
    {
        // The entries are inserted raw inside a BotUsers root, so tests can put in unknown or
        // malformed children.
        QVERIFY(m_server.putObject(QStringLiteral("ranking/") + room + QStringLiteral(".bot.user.xml"),
                                   "<?xml version=\"1.0\"?><BotUsers>" + entries + "</BotUsers>"));
    }
    // Counts a request if its key matches, or if it has a multipart field named key with that
    // value, so both direct requests and form uploads count. Each boolean match adds 0 or 1.
    int requestsFor(const QString& key) const
    {
        int n = 0;
        for (const ServerRequest& r : m_server.storageRequests())
            n += r.key() == key || r.part("key").content == key.toUtf8();
        return n;
    }

private slots:
    void initTestCase()
    {
        // Created first, so the settings and the signal object exist before any model or reply
        // connects to them.
        global::instance();
        connect(function::instance()->getMessage(), &Message::showMessage, this,
                [this](const QString& text) { m_notices << text; });
        // The single account ann is created once and stays signed in for the whole run.
        // PENLARK_SERVER then points the client at this server.
        QVERIFY(m_server.start());
        QVERIFY(m_server.createAccount(QStringLiteral("ann"), QStringLiteral("secret"), QString(), QStringLiteral("Ann")) > 0);
        qputenv("PENLARK_SERVER", m_server.url().toUtf8());
        // rowsAtTheCurrentTime expects generated avatar URLs to start with this base.
        qputenv("PENLARK_AVATAR_PROXY", "http://127.0.0.1:1");
        user()->setLogin(QStringLiteral("ann"));
        user()->setPassword(QStringLiteral("secret"));
        user()->setNickname(QStringLiteral("Ann"));
        user()->setLogined(true);
        // Noon today: every record of the day lies strictly inside it.
        StatsClock::setNow(QDateTime(QDate::currentDate(), QTime(12, 0)));
        m_noon = StatsClock::currentSeconds();
        // Every random draw of the simulated writers now returns the middle of its range, which is
        // what makes the exact times in planFollowsTheDraws hold.
        bot::setRandomSource(&middle);
        // The app counts as active from the start. refreshRunsOnlyWhileActive turns this off and
        // back on, and ends with it on.
        global::instance()->setIsAppAction(true);
    }

    void init()
    {
        // Each test starts from a reset server and an empty local cache, so a plan cached by an
        // earlier test is never read.
        QVERIFY(m_server.reset(true));
        m_notices.clear();
        QDir(global::dataPath() + QStringLiteral("/cache")).removeRecursively();
    }

    // ---- XML ------------------------------------------------------------------

    void roomDocumentIsExactAndRoundTrips()
    {
        // The key and the name contain the characters that XML escapes inside attributes. The
        // expected text shows &, <, " and > escaped, while the apostrophe is written as is because
        // attributes use double quotes.
        RoomData room;
        room.RoomKey = QStringLiteral("A&<\"b'>");
        room.Name = QStringLiteral("露墨 & <co>\"");
        room.Type = 1;
        room.PassWd = function::md5(QStringLiteral("pw"));
        room.Number = 7;
        room.Owner = QStringLiteral("ann");
        room.CreateTime = 1234;
        const QString xml = RankingData::roomDataToXml(room);
        // The expected text fixes the attribute order, and AvatarUrl is written empty even when it
        // was never set.
        QCOMPARE(xml, QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<Room RoomKey=\"A&amp;&lt;&quot;b'&gt;\" Name=\"露墨 &amp; &lt;co&gt;&quot;\" "
                                     "Type=\"1\" PassWd=\"%1\" Number=\"7\" Owner=\"ann\" AvatarUrl=\"\" "
                                     "CreateTime=\"1234\"/>\n")
                          .arg(room.PassWd));
        // Reading the text back and writing it again must give the same text, so both escaping and
        // attribute order are stable through a round trip.
        const RoomData back = RankingData::roomXmlToRoomData(xml);
        QVERIFY(back.valid);
        QCOMPARE(back.Name, room.Name);
        QCOMPARE(back.RoomKey, room.RoomKey);
        QCOMPARE(back.Type, 1);
        QCOMPARE(RankingData::roomDataToXml(back), xml);
    }

    void userDocumentsRoundTrip()
    {
        UserRoomData r;
        r.ID = QStringLiteral("ann");
        r.RoomID = QStringLiteral("Alpha");
        // The tab and the newline in the name must come back unchanged, so the writer must keep
        // them when it escapes attribute values.
        r.Name = QStringLiteral("Ann\tA\nB");
        r.Grade = 3;
        r.AvatarUrl = QStringLiteral("http://a/b?c=1&d=2");
        r.Words = 1200;
        r.Second = 3600;
        r.BeginTime = m_noon - 3600;
        r.EndTime = m_noon;
        r.DeviceIdList = { QStringLiteral("dev-1"), QStringLiteral("dev-2") };
        const QString xml = RankingData::userRoomDateToXml(r);
        // From the third line on: each device id is written as its own child element, indented two
        // more spaces than its list.
        QCOMPARE(xml.section(QLatin1Char('\n'), 2),
                 QStringLiteral(" <DeviceIdList>\n  <DeviceId id=\"dev-1\"/>\n  <DeviceId id=\"dev-2\"/>\n"
                                " </DeviceIdList>\n</User>\n"));
        const UserRoomData room = RankingData::userXmlToUserRoomData(xml);
        QCOMPARE(RankingData::userRoomDateToXml(room), xml);
        // The same text read as a day record keeps the name, the words and the devices, and writes
        // back to the identical text.
        const UserDayData day = RankingData::userXmlToUserDayData(xml);
        QVERIFY(day.valid);
        QCOMPARE(day.Name, r.Name);
        QCOMPARE(day.Words, 1200);
        QCOMPARE(day.DeviceIdList, r.DeviceIdList);
        QCOMPARE(RankingData::userDayDataToXml(day), xml);

        UserDayData empty;
        // An empty device list is written as a self-closing element, not left out.
        QCOMPARE(RankingData::userDayDataToXml(empty).section(QLatin1Char('\n'), 2),
                 QStringLiteral(" <DeviceIdList/>\n</User>\n"));
    }

    void botsDocumentRoundTrips()
    {
        BotsData plan;
        plan.RoomKey = QStringLiteral("Alpha");
        plan.InitTime = m_noon;
        BotUserData b;
        b.LoginName = QStringLiteral("bot1");
        b.Nickname = QStringLiteral("小明");
        b.AllSecond = 90;
        b.BeginTime = m_noon - 90;
        b.EndTime = m_noon;
        b.WordsOnTime = { { m_noon - 90, 30, 5 }, { m_noon - 60, 60, 9 } };
        // The second writer is default-constructed, to check that a writer with no steps is
        // written with a self-closing WordsOnTime.
        plan.BotList << b << BotUserData();
        const QString xml = RankingData::botDataToXml(plan);
        QVERIFY(xml.contains(QStringLiteral("  <Bot LoginName=\"bot1\"")));
        // Steps are written as t, w, s, although botTime is built as {t, s, w}. For example, {
        // m_noon - 90, 30, 5 } becomes t=m_noon-90 w="5" s="30", and WordsOnTime[1].w reads back
        // as 9.
        QVERIFY(xml.contains(QStringLiteral("    <w t=\"%1\" w=\"5\" s=\"30\"/>").arg(m_noon - 90)));
        QVERIFY(xml.contains(QStringLiteral("   <WordsOnTime/>")));
        const BotsData back = RankingData::botXmlToBotData(xml);
        QVERIFY(back.valid);
        QCOMPARE(back.BotList.size(), 2);
        QCOMPARE(back.BotList[0].WordsOnTime.size(), 2);
        QCOMPARE(back.BotList[0].WordsOnTime[1].w, 9);
        QCOMPARE(RankingData::botDataToXml(back), xml);
        // A plan with no writers writes an empty BotList element.
        QCOMPARE(RankingData::botDataToXml(BotsData()).section(QLatin1Char('\n'), 2), QStringLiteral(" <BotList/>\n</Bots>\n"));
    }

    void readersFollowTheDocumentRules()
    {
        // The root name is case-sensitive: <room> is refused. A <Room> without Type reads as Type
        // 0.
        QVERIFY(!RankingData::roomXmlToRoomData(QStringLiteral("<room Name=\"x\"/>")).valid);
        QCOMPARE(RankingData::roomXmlToRoomData(QStringLiteral("<Room Name=\"x\"/>")).Type, 0);

        const qint32 yesterday = m_noon - 86400;
        // A record that ended yesterday still reads as valid, but its words and seconds count as
        // 0. It stays in the list with nothing written, rather than being dropped.
        const UserDayData old = RankingData::userXmlToUserDayData(userXml("bob", "Bob", 500, 600, yesterday));
        QVERIFY(old.valid);
        QCOMPARE(old.Words, 0);
        QCOMPARE(old.Second, 0);

        const UserDayData devices = RankingData::userXmlToUserDayData(QStringLiteral(
            "<User ID=\"a\"><DeviceIdList><DeviceId id=\"1\"/><Other/></DeviceIdList>"
            "<DeviceIdList><DeviceId id=\"2\"/></DeviceIdList></User>"));
        // Every DeviceIdList is read, not only the first one, and any child inside it adds an
        // entry. The unknown <Other/> gives an empty id, which is why the list is 1, empty, 2.
        QCOMPARE(devices.DeviceIdList, QList<QString>({ "1", "", "2" }));

        const BotsData plan = RankingData::botXmlToBotData(
            QStringLiteral("<Bots InitTime=\"5\"><BotList><Bot Nickname=\"a\"/><Stranger/></BotList></Bots>"));
        // An unknown child of BotList counts as a writer as well, so there are two entries, and
        // InitTime is read from the root.
        QCOMPARE(plan.BotList.size(), 2);
        QCOMPARE(plan.InitTime, 5);
    }

    void hostileDocumentsGiveDefaultRecords_data()
    {
        QTest::addColumn<QString>("xml");
        // Every row must be refused by all three readers: user record, room and plan.
        QTest::newRow("empty") << QString();
        QTest::newRow("garbage") << QStringLiteral("not xml at all <<<");
        QTest::newRow("unclosed") << QStringLiteral("<User ID=\"a\">");
        // Content after the first root element makes the whole document fail, not just the second
        // element.
        QTest::newRow("two roots") << QStringLiteral("<User ID=\"a\"/><User ID=\"b\"/>");
        // Well-formed and small, so only the depth limit refuses it.
        QTest::newRow("deep") << QStringLiteral("<User><Bots><Room>") + QStringLiteral("<a>").repeated(200)
                + QStringLiteral("</a>").repeated(200) + QStringLiteral("</Room></Bots></User>");
        QTest::newRow("deep plan") << QStringLiteral("<Bots><BotList><Bot>") + QStringLiteral("<a>").repeated(200)
                + QStringLiteral("</a>").repeated(200) + QStringLiteral("</Bot></BotList></Bots>");
        // Seven levels of tenfold references inside the document type. The row must fail before
        // any expansion reaches the Name attribute.
        QTest::newRow("entity bomb") << QStringLiteral(
            "<!DOCTYPE User [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">"
            "<!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\"><!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">"
            "<!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">]><User Name=\"&g;&g;&g;&g;\"/>");
        QTest::newRow("external entity") << QStringLiteral(
            "<!DOCTYPE User [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><User Name=\"&x;\"/>");
    }

    void hostileDocumentsGiveDefaultRecords()
    {
        QFETCH(QString, xml);
        // A refused document gives a default record: valid is false and the fields are empty,
        // never a partly filled record.
        const UserDayData r = RankingData::userXmlToUserDayData(xml);
        QVERIFY(!r.valid);
        QVERIFY(r.Name.isEmpty());
        QVERIFY(!RankingData::roomXmlToRoomData(xml).valid);
        QVERIFY(!RankingData::botXmlToBotData(xml).valid);
    }

    // A document type that declares entities or attribute defaults is
    // refused by every room reader before anything is expanded: nested, or
    // flat (thousands of references to one large entity) in an attribute.
    void declaredEntitiesAreRefused_data()
    {
        QTest::addColumn<QString>("doctype");
        QTest::addColumn<QString>("value");
        QTest::newRow("nested") << QStringLiteral(
            "<!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
            "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\"><!ENTITY e \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>")
                                << QStringLiteral("&e;&e;&e;&e;");
        // Flat form: a single entity of 4000 characters referenced 3000 times, so nesting depth
        // alone cannot be what refuses it.
        QTest::newRow("flat") << QStringLiteral("<!DOCTYPE d [<!ENTITY e \"%1\">]>").arg(QString(4000, QLatin1Char('e')))
                              << QStringLiteral("&e;").repeated(3000);
        // Only an attribute default is declared; the value x is plain, so the declaration itself
        // must cause the refusal.
        QTest::newRow("attribute defaults") << QStringLiteral("<!DOCTYPE d [<!ATTLIST w t CDATA \"%1\">]>").arg(QString(8000, QLatin1Char('7')))
                                            << QStringLiteral("x");
    }

    void declaredEntitiesAreRefused()
    {
        QFETCH(QString, doctype);
        QFETCH(QString, value);
        // The same document type is put in front of each of the four kinds of document: member
        // record, room, plan and catalogue.
        const QString head = QStringLiteral("<?xml version=\"1.0\"?>") + doctype;
        QVERIFY(!RankingData::userXmlToUserDayData(head + QStringLiteral("<User ID=\"a\" Name=\"%1\"/>").arg(value)).valid);
        QVERIFY(!RankingData::roomXmlToRoomData(head + QStringLiteral("<Room Name=\"%1\"/>").arg(value)).valid);
        // The plan carries 2000 empty steps, so it is refused for its document type even with a
        // body of that size.
        const QString steps = QStringLiteral("<w/>").repeated(2000);
        QVERIFY(!RankingData::botXmlToBotData(head + QStringLiteral("<Bots InitTime=\"5\"><BotList><Bot Nickname=\"%1\"><WordsOnTime>%2</WordsOnTime></Bot></BotList></Bots>")
                                                      .arg(value, steps)).valid);
        // The catalogue reader returns an empty list instead of a validity flag, with a limit of
        // 100 entries.
        QVERIFY(bot::botXmlToBotUser((head + QStringLiteral("<BotUsers><BotUser Nickname=\"%1\"/></BotUsers>").arg(value)).toUtf8(), 100).isEmpty());
    }

    // The reader of a refresh parses on a thread of its own and hands the
    // result over on the GUI thread; past its budget of bytes it reads no
    // more, while a new refresh has a new budget; a reply that is gone gets
    // nothing.
    void roomReaderKeepsItsBudget()
    {
        // Budget of 100 bytes, with three reads of 45 each. The first two bring the total to 45
        // and 90. The third would bring it to 135, so it is not parsed and its callback gets a
        // default int, which gives the 1, 2, 0 at the start of the expected results.
        const RoomReader reader(100);
        QList<int> results;
        QThread* parsedOn = nullptr;
        QObject context;
        for (int i = 1; i <= 3; ++i)
            reader.read<int>(&context, 45, [i, &parsedOn]() { parsedOn = QThread::currentThread(); return i; },
                             [&results](const int& r) { results << r; QVERIFY(QThread::currentThread() == qApp->thread()); });
        // A new reader starts with a new budget, so the same 45 bytes are read again and 4
        // arrives.
        RoomReader().read<int>(&context, 45, []() { return 4; }, [&results](const int& r) { results << r; });
        auto* gone = new QObject;
        // The parse sleeps 50 ms and its context is deleted first, so this callback must never
        // run. The final 100 ms wait checks that no fifth result arrives late.
        RoomReader().read<int>(gone, 1, []() { QThread::msleep(50); return 5; }, [&results](const int& r) { results << r; });
        delete gone;
        QTRY_COMPARE(results.size(), 4);
        QCOMPARE(results, QList<int>({1, 2, 0, 4}));
        // Set from inside the parse function, so it names the worker thread and must differ from
        // the GUI thread, while the callbacks check that they run on the GUI thread.
        QVERIFY(parsedOn && parsedOn != qApp->thread());
        QTest::qWait(100);
        QCOMPARE(results.size(), 4);
    }

    // Records of a size or with entries no client writes are refused whole:
    // each limit, at and past its bound.
    void oversizedDocumentsAreRefused()
    {
        // Builds a member record with the given number of device entries and that many spaces
        // before the closing tag, so each limit can be hit exactly.
        auto user = [](int devices, int extra) {
            QString xml = QStringLiteral("<User ID=\"a\"><DeviceIdList>");
            for (int i = 0; i < devices; ++i)
                xml += QStringLiteral("<DeviceId id=\"d%1\"/>").arg(i);
            return xml + QStringLiteral("</DeviceIdList>") + QString(extra, QLatin1Char(' ')) + QStringLiteral("</User>");
        };
        // Exactly MaxDevices devices are kept in full; one more refuses the whole record.
        QCOMPARE(RankingData::userXmlToUserDayData(user(RankingXml::MaxDevices, 0)).DeviceIdList.size(), RankingXml::MaxDevices);
        QVERIFY(!RankingData::userXmlToUserDayData(user(RankingXml::MaxDevices + 1, 0)).valid);
        const QString fits = user(1, 0);
        // The record padded to exactly MaxRecordSize characters reads, and one character more is
        // refused, so the bound is inclusive. The content is ASCII, so characters and bytes agree.
        QVERIFY(RankingData::userXmlToUserDayData(fits + QString(RankingXml::MaxRecordSize - fits.size(), QLatin1Char(' '))).valid);
        QVERIFY(!RankingData::userXmlToUserDayData(fits + QString(RankingXml::MaxRecordSize - fits.size() + 1, QLatin1Char(' '))).valid);
        const QString room = QStringLiteral("<Room Name=\"x\"/>");
        QVERIFY(!RankingData::roomXmlToRoomData(room + QString(RankingXml::MaxRecordSize, QLatin1Char(' '))).valid);

        // Builds a plan of identical writers, each with steps {t, t, t}, written by RankingData's
        // own writer.
        auto plan = [](int writers, int steps) {
            BotsData p;
            p.InitTime = 5;
            for (int i = 0; i < writers; ++i) {
                BotUserData b;
                for (int t = 0; t < steps; ++t)
                    b.WordsOnTime.append(botTime {t, t, t});
                p.BotList << b;
            }
            return RankingData::botDataToXml(p);
        };
        const BotsData full = RankingData::botXmlToBotData(plan(RankingXml::MaxPlanWriters, 10));
        QVERIFY(full.valid);
        QCOMPARE(full.BotList.size(), RankingXml::MaxPlanWriters);
        // The writer and step limits are checked one past each bound. The size limit is checked by
        // padding a one-step plan with MaxPlanSize spaces.
        QVERIFY(!RankingData::botXmlToBotData(plan(RankingXml::MaxPlanWriters + 1, 1)).valid);
        const BotsData day = RankingData::botXmlToBotData(plan(1, RankingXml::MaxPlanSteps));
        QCOMPARE(day.BotList.value(0).WordsOnTime.size(), RankingXml::MaxPlanSteps);
        QVERIFY(!RankingData::botXmlToBotData(plan(1, RankingXml::MaxPlanSteps + 1)).valid);
        QVERIFY(!RankingData::botXmlToBotData(plan(1, 1) + QString(RankingXml::MaxPlanSize, QLatin1Char(' '))).valid);
        {
            // Past the reading thread's deadline a parse stops.
            const RankingXml::ParseDeadline passed(QDeadlineTimer(0));
            QVERIFY(!RankingData::botXmlToBotData(plan(1, 10)).valid);
        }
        QVERIFY(RankingData::botXmlToBotData(plan(1, 10)).valid);
        // A catalogue past MaxCatalogueSize yields no entries at all, even its valid first
        // BotUser.
        QCOMPARE(bot::botXmlToBotUser("<BotUsers><BotUser/>" + QByteArray(RankingXml::MaxCatalogueSize, ' ') + "</BotUsers>", 100).size(), 0);
    }

    // A member record or plan of tens of megabytes in the bucket costs a
    // refresh neither the time nor the memory of reading it: it is refused
    // by its listed size and never requested, and the member is listed with
    // nothing written; a room record that announces more than a record's
    // size is stopped at its headers and reads as the default (open) room.
    void oversizedObjectsInTheBucket()
    {
        // The room record is padded to more than MaxRecordSize, so the refresh treats Open as a
        // room with no record it can read.
        putRoom(QStringLiteral("Open"), 0, QString(), RankingXml::MaxRecordSize);
        // The spaces go inside the root element, so the member record is still well-formed; only
        // its size is over four times the limit.
        const QByteArray huge = userXml("bob", "Bob", 500, 600, m_noon, "Open").toUtf8().replace("</User>", QByteArray(RankingXml::MaxRecordSize * 4 + 8, ' ') + "</User>");
        m_server.putObject(QStringLiteral("ranking/rooms/Open/bob.user.xml"), huge);
        BotsData plan;
        plan.InitTime = m_noon;
        BotUserData writer;
        writer.Nickname = QStringLiteral("Huge");
        writer.BeginTime = m_noon - 60;
        writer.WordsOnTime << botTime {m_noon - 60, 30, 5};
        plan.BotList << writer;
        // One byte past MaxPlanSize, again inside the root, so only the plan's size refuses it.
        const QByteArray bigPlan = RankingData::botDataToXml(plan).toUtf8().replace("</Bots>", QByteArray(RankingXml::MaxPlanSize + 1, ' ') + "</Bots>");
        m_server.putObject(QStringLiteral("ranking/rooms/Open/bot.xml"), bigPlan);
        // Two refreshes, and each lists bob once with RoomID empty and 0 words: the default record
        // given to a refused member.
        for (int refresh = 0; refresh < 2; ++refresh) {
            const QList<UserDayData> list = rows(bot::sneakIntoBot(QStringLiteral("Open")));
            QCOMPARE(list.size(), 1);
            QCOMPARE(list[0].RoomID, QString());
            QCOMPARE(list[0].Words, 0);
        }
        // No local plan is written, because no plan was read or built for the room.
        QVERIFY(!QFile::exists(bot::localBotsFile(QStringLiteral("Open"))));
        QCOMPARE(requestsFor(QStringLiteral("ranking/rooms/Open/bob.user.xml")), 0);
        QCOMPARE(requestsFor(QStringLiteral("ranking/rooms/Open/bot.xml")), 0);
        // Two refreshes give two requests: the refused room record is asked for again on every
        // refresh.
        QCOMPARE(requestsFor(QStringLiteral("ranking/hall/Open.room.xml")), 2);
    }

    // Two hundred hostile member records (16 KB each, full of entity
    // references) cost the refresh only their own rows: each reads as an
    // empty record, and the honest member's row is whole.
    void hostileRecordsCostOnlyThemselves()
    {
        // Type 1 is a password room, which gets no simulated writers. That makes the expected
        // count 201: bob and the 200 hostile records.
        putRoom(QStringLiteral("Closed"), 1);
        m_server.putObject(QStringLiteral("ranking/rooms/Closed/bob.user.xml"), userXml("bob", "Bob", 500, 600, m_noon, "Closed").toUtf8());
        // 4000 references to an entity of 4000 characters, which would be 16 million characters if
        // expanded. The raw document is checked next to fit MaxRecordSize, so only its document
        // type can get it refused.
        const QByteArray hostile = "<!DOCTYPE User [<!ENTITY e \"" + QByteArray(4000, 'e') + "\">]><User ID=\"x\" Name=\""
            + QByteArray("&e;").repeated(4000) + "\"/>";
        QVERIFY(hostile.size() <= RankingXml::MaxRecordSize);
        for (int i = 0; i < 200; ++i)
            QVERIFY(m_server.putObject(QStringLiteral("ranking/rooms/Closed/h%1.user.xml").arg(i), hostile));
        QSignalSpy refreshed(bot::sneakIntoBot(QStringLiteral("Closed")), &UserDayDataListReply::finished);
        // A generous 60 seconds: the point is that 200 refusals stay cheap and the list arrives
        // whole, not the exact time they take.
        QVERIFY(refreshed.wait(60000));
        const QList<UserDayData> list = refreshed.at(0).at(0).value<QList<UserDayData>>();
        QCOMPARE(list.size(), 201);
        for (const UserDayData& r : list) {
            QCOMPARE(r.Words, r.ID == QLatin1String("bob") ? 500 : 0);
            // No row's name is longer than a few characters, so no entity was expanded into any
            // row.
            QVERIFY(r.Name.size() < 10);
        }
    }

    // A record, plan or catalogue whose element carries thousands of
    // attributes (the parser's check for repeated names takes the square of
    // their number: minutes for a plan) is refused by their count, and the
    // refresh lists the honest member in the usual time. A refused record or
    // plan is not fetched again by the next refreshes, until it changes (the
    // catalogue, which only the operators write, is fetched each time).
    void slowDocumentsCostOnlyThemselves_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("document");
        // The record is flooded with 2000 attributes; the plan and the catalogue are flooded with
        // 100000 each.
        const QByteArray noon = QByteArray::number(m_noon);
        QTest::newRow("record") << "ranking/rooms/Open/eve.user.xml"
                                << "<User ID=\"eve\" Words=\"900\" EndTime=\"" + noon + "\"" + attributeFlood(2000) + "/>";
        QTest::newRow("plan") << "ranking/rooms/Open/bot.xml"
                              << "<Bots InitTime=\"" + noon + "\"><BotList><Bot Nickname=\"Slow\" BeginTime=\"" + noon
                                     + "\"" + attributeFlood(100000) + "><WordsOnTime/></Bot></BotList></Bots>";
        QTest::newRow("catalogue") << "ranking/Open.bot.user.xml"
                                   << "<BotUsers><BotUser Nickname=\"Slow\" Speed=\"20\" TimeLength=\"3660\""
                                          + attributeFlood(100000) + "/></BotUsers>";
    }

    void slowDocumentsCostOnlyThemselves()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, document);
        putRoom(QStringLiteral("Open"), 0);
        m_server.putObject(QStringLiteral("ranking/rooms/Open/bob.user.xml"), userXml("bob", "Bob", 500, 600, m_noon, "Open").toUtf8());
        m_server.putObject(QStringLiteral("ranking/rooms/Open/eve.user.xml"), userXml("eve", "Eve", 5, 60, m_noon, "Open").toUtf8());
        QVERIFY(m_server.putObject(key, document));
        // A refused record lists its member with nothing written.
        const QString eve = key.contains(QLatin1String("eve")) ? QStringLiteral(":0") : QStringLiteral("Eve:5");
        QStringList expected = {QStringLiteral("Bob:500"), eve};
        expected.sort();
        // Requests per refresh: the first fetches the document (1) and the second skips it (0).
        // The third finds it changed by one trailing space and fetches it (1), and the fourth
        // skips it again (0). The catalogue is fetched on all four.
        for (int refresh = 0; refresh < 4; ++refresh) {
            // The third refresh finds the document changed (still refused).
            if (refresh == 2)
                QVERIFY(m_server.putObject(key, document + ' '));
            // Cleared before each refresh, so requestsFor counts only that refresh's requests.
            m_server.clearRequests();
            QSignalSpy refreshed(bot::sneakIntoBot(QStringLiteral("Open")), &UserDayDataListReply::finished);
            // Fifteen seconds is far below what reading a flood of attributes would take, so
            // passing shows the flood was refused by its count.
            QVERIFY(refreshed.wait(15000));
            QStringList names;
            for (const UserDayData& r : refreshed.at(0).at(0).value<QList<UserDayData>>())
                names << QStringLiteral("%1:%2").arg(r.Name).arg(r.Words);
            names.sort();
            QCOMPARE(names, expected);
            QCOMPARE(requestsFor(key), refresh % 2 == 0 || key.endsWith(QLatin1String(".bot.user.xml")) ? 1 : 0);
        }
    }

    // The seed corpus of the rooms' fuzz target (scripts/fuzz.sh sets
    // PENLARK_FUZZ_SEEDS): one document of each kind, each of which reads.
    void fuzzSeeds()
    {
        RoomData room;
        room.RoomKey = QStringLiteral("Alpha");
        room.Name = QStringLiteral("露墨 & <co>");
        room.Type = 1;
        UserRoomData member;
        member.ID = QStringLiteral("ann");
        member.RoomID = QStringLiteral("Alpha");
        member.EndTime = m_noon;
        member.DeviceIdList = {QStringLiteral("d1"), QStringLiteral("d2")};
        BotsData plan;
        plan.InitTime = m_noon;
        BotUserData writer;
        writer.Nickname = QStringLiteral("小明");
        writer.WordsOnTime = {{m_noon - 60, 30, 5}, {m_noon - 30, 60, 9}};
        plan.BotList << writer;
        const QList<QByteArray> seeds = {
            RankingData::roomDataToXml(room).toUtf8(), RankingData::userRoomDateToXml(member).toUtf8(),
            RankingData::botDataToXml(plan).toUtf8(),
            "<BotUsers><BotUser LoginName=\"q\" Nickname=\"Quick\" Speed=\"20\" Endurance=\"120\" TimeLength=\"3660\"/><X/></BotUsers>",
            // Refused for its document type, and fuzzed around.
            "<?xml version=\"1.0\"?><!DOCTYPE User [<!ENTITY e \"ee\"><!ATTLIST User Words CDATA \"9\">]><User ID=\"a\" Name=\"&e;&e;\"/>",
            // Refused for the attributes of one element.
            "<User ID=\"a\"" + attributeFlood(40) + "/>"};
        // The first four seeds must read; the two refused ones must not. The catalogue seed gives
        // two entries because its unknown <X/> counts as one.
        QVERIFY(RankingData::roomXmlToRoomData(QString::fromUtf8(seeds[0])).valid);
        QVERIFY(RankingData::userXmlToUserDayData(QString::fromUtf8(seeds[1])).valid);
        QCOMPARE(RankingData::botXmlToBotData(QString::fromUtf8(seeds[2])).BotList.size(), 1);
        QCOMPARE(bot::botXmlToBotUser(seeds[3], 100).size(), 2);
        QVERIFY(!RankingData::userXmlToUserDayData(QString::fromUtf8(seeds[4])).valid);
        QVERIFY(!RankingData::userXmlToUserDayData(QString::fromUtf8(seeds[5])).valid);
        // Seeds are written out only when the variable names a folder. Otherwise the test still
        // checks that each seed reads as described.
        const QString target = qEnvironmentVariable("PENLARK_FUZZ_SEEDS");
        if (target.isEmpty())
            return;
        QVERIFY(QDir().mkpath(target + QStringLiteral("/ranking")));
        for (int i = 0; i < seeds.size(); ++i) {
            QFile file(QStringLiteral("%1/ranking/seed-%2.xml").arg(target).arg(i));
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The full length of each seed must be written, so a short write fails the test
            // instead of leaving a truncated seed.
            QCOMPARE(file.write(seeds[i]), qint64(seeds[i].size()));
        }
    }

    void numbersAreRangeChecked()
    {
        // Values out of range are read as 0: a negative word count, seconds beyond a 32-bit int,
        // and a grade that is not a number. The record still counts as valid.
        const UserDayData r = RankingData::userXmlToUserDayData(
            QStringLiteral("<User Words=\"-50\" Second=\"99999999999\" Grade=\"x\" EndTime=\"%1\"/>").arg(m_noon));
        QVERIFY(r.valid);
        QCOMPARE(r.Words, 0);
        QCOMPARE(r.Second, 0);
        QCOMPARE(r.Grade, 0);
        // Characters XML cannot carry are left out when writing.
        RoomData room;
        // The literal is split because "\x01b" would be read as one hex escape, \x1b, since b is a
        // hex digit. This way the string is a, U+0001, b.
        room.Name = QStringLiteral("a\x01" "b");
        QCOMPARE(RankingData::roomXmlToRoomData(RankingData::roomDataToXml(room)).Name, QStringLiteral("ab"));
    }

    void keyHelpers()
    {
        // fixRoomKey takes the name out of a hall path. fixRoomKeyToPath builds the path from a
        // name and leaves a full path unchanged.
        QCOMPARE(RankingData::fixRoomKey(QStringLiteral("ranking/hall/Alpha.room.xml")), QStringLiteral("Alpha"));
        QCOMPARE(RankingData::fixRoomKeyToPath(QStringLiteral("Alpha")), QStringLiteral("ranking/hall/Alpha.room.xml"));
        QCOMPARE(RankingData::fixRoomKeyToPath(QStringLiteral("ranking/hall/Alpha.room.xml")),
                 QStringLiteral("ranking/hall/Alpha.room.xml"));
        QCOMPARE(RankingData::fixUserKeyToRoomPath(QStringLiteral("bob"), QStringLiteral("ranking/hall/Alpha.room.xml")),
                 QStringLiteral("ranking/rooms/Alpha/bob.user.xml"));
        // A user key that is already a full path keeps its own room, Beta, and the Alpha argument
        // is ignored.
        QCOMPARE(RankingData::fixUserKeyToRoomPath(QStringLiteral("ranking/rooms/Beta/bob.user.xml"), QStringLiteral("Alpha")),
                 QStringLiteral("ranking/rooms/Beta/bob.user.xml"));
        // The day-record path drops the folder and the .user.xml suffix from the key, and writes
        // the date as yyyyMMdd.
        QCOMPARE(RankingData::fixUserKeyToPathForDayData(QStringLiteral("a/bob.user.xml"), QDate(2026, 3, 4)),
                 QStringLiteral("ranking/date/bob/20260304.date.xml"));
    }

    // ---- store --------------------------------------------------------------------

    void hallListingDeliversEveryRoom()
    {
        putRoom(QStringLiteral("Alpha"), 0);
        putRoom(QStringLiteral("Beta"), 1, QStringLiteral("pw"));
        putRoom(QStringLiteral("Gamma"), 0);
        // notes.txt is not a room file, so it does not count towards the three rooms reported.
        QVERIFY(m_server.putObject(QStringLiteral("ranking/hall/notes.txt"), "x"));
        // Gamma's record fails with status 500, yet addedRoomData is still emitted for it with a
        // default record, which gives the empty name among the three.
        m_server.addFault(QJsonObject { { "path", "*Gamma.room.xml" }, { "action", "status" }, { "status", 500 } });
        RoomDataListReply* reply = RankingData::getHallDataList();
        QSignalSpy added(reply, &RoomDataListReply::addedRoomData);
        QSignalSpy done(reply, &RoomDataListReply::finished);
        QVERIFY(done.wait(5000));
        QCOMPARE(added.size(), 3);
        QStringList names;
        for (const QList<QVariant>& a : added)
            names << a.at(0).value<RoomData>().Name;
        names.sort();
        QCOMPARE(names, QStringList({ "", "Alpha", "Beta" }));
    }

    void hallWithoutRoomsFinishesAtOnce()
    {
        // A folder entry and a non-room file: neither is a room, so the listing is the only GET
        // and finished comes without any addedRoomData.
        QVERIFY(m_server.putObject(QStringLiteral("ranking/hall/"), ""));
        QVERIFY(m_server.putObject(QStringLiteral("ranking/hall/readme.txt"), "x"));
        RoomDataListReply* reply = RankingData::getHallDataList();
        QSignalSpy added(reply, &RoomDataListReply::addedRoomData);
        QSignalSpy done(reply, &RoomDataListReply::finished);
        QVERIFY(done.wait(5000));
        QCOMPARE(added.size(), 0);
        QCOMPARE(m_server.storageRequests("GET").size(), 1);
    }

    void roomExistenceAndRefusedUploads()
    {
        putRoom(QStringLiteral("Alpha"), 0);
        QVERIFY(answer(RankingData::isHasRoomKey(QStringLiteral("Alpha"))));
        // The room key is accepted both bare and with its .room.xml suffix.
        QVERIFY(answer(RankingData::isHasRoomKey(QStringLiteral("Alpha.room.xml"))));
        QVERIFY(!answer(RankingData::isHasRoomKey(QStringLiteral("Beta"))));

        m_server.clearRequests();
        // A room without a key and a member without a login are both refused before any request,
        // which the empty request log confirms.
        QVERIFY(!answer(RankingData::pushRoomData(RoomData())));
        UserRoomData noLogin;
        noLogin.RoomID = QStringLiteral("Alpha");
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("No LoginName:"));
        QVERIFY(!answer(RankingData::pushUserRoomData(noLogin)));
        QVERIFY(m_server.storageRequests().isEmpty());
    }

    void membersArePublishedListedAndRemoved()
    {
        UserRoomData me;
        me.ID = QStringLiteral("ann");
        me.RoomID = QStringLiteral("Alpha");
        me.Words = 321;
        me.EndTime = m_noon;
        // Publishing writes the member's record under ranking/rooms/<room>/<login>.user.xml.
        QVERIFY(answer(RankingData::pushUserRoomData(me)));
        QVERIFY(m_server.hasObject(QStringLiteral("ranking/rooms/Alpha/ann.user.xml")));
        m_server.putObject(QStringLiteral("ranking/rooms/Alpha/bob.user.xml"),
                           userXml("bob", "Bob", 500, 600, m_noon - 86400).toUtf8());
        // bot.xml sits in the same folder but is not a member record, so the list has two rows,
        // not three.
        m_server.putObject(QStringLiteral("ranking/rooms/Alpha/bot.xml"), "<Bots/>");

        QList<UserDayData> list = rows(RankingData::getRoomDateList(QStringLiteral("Alpha")));
        QCOMPARE(list.size(), 2);
        // Sorted by ID first, because the check does not depend on the order the list is returned
        // in.
        std::sort(list.begin(), list.end(), [](const UserDayData& a, const UserDayData& b) { return a.ID < b.ID; });
        QCOMPARE(list[0].Words, 321);
        QCOMPARE(list[1].ID, QStringLiteral("bob"));
        // bob's record ended yesterday, so he is listed with 0 words.
        QCOMPARE(list[1].Words, 0);

        QVERIFY(answer(RankingData::removeUserDataFromRoom(QStringLiteral("Alpha"), QStringLiteral("ann"))));
        QVERIFY(!m_server.hasObject(QStringLiteral("ranking/rooms/Alpha/ann.user.xml")));
        // A room with no objects gives an empty list, not a failure that times out.
        QCOMPARE(rows(RankingData::getRoomDateList(QStringLiteral("Empty"))).size(), 0);
    }

    // ---- hall ---------------------------------------------------------------------------

    void hallPinsThreeRooms()
    {
        RankingHallModel hall;
        for (const char* name : { "神秘地带", "Beta", "露墨", "Alpha" }) {
            RoomData r;
            r.Name = QString::fromUtf8(name);
            // A bool converted to int: Type is 1 for Beta and 0 for the others.
            r.Type = r.Name == QLatin1String("Beta");
            hall.addRoomData(r);
        }
        QStringList order;
        for (int i = 0; i < hall.rowCount(); ++i)
            order << hall.index(i, 0).data(RankingHallModel::DisplayTextRole).toString();
        // Rows are not kept in insertion order. 露墨 and 神秘地带 come first, then Beta with SortRole 5
        // before Alpha with SortRole 7.
        QCOMPARE(order, QStringList({ "露墨", "神秘地带", "Beta", "Alpha" }));
        QCOMPARE(hall.index(2, 0).data(RankingHallModel::SortRole).toInt(), 5);
        QCOMPARE(hall.index(3, 0).data(RankingHallModel::SortRole).toInt(), 7);
        QCOMPARE(hall.index(2, 0).data(RankingHallModel::IconFileRole).toString(), QStringLiteral("qrc:/source/images/lock.png"));
        QVERIFY(hall.index(2, 0).data(RankingHallModel::HasPasswordRole).toBool());
        // The model exposes exactly four QML roles.
        QCOMPARE(hall.roleNames().size(), 4);
    }

    // Loaded at the first activation; emptied at sign-out and listed again at sign-in.
    void hallFollowsActivationAndAccount()
    {
        putRoom(QStringLiteral("Alpha"), 0);
        RankingHallModel hall;
        // The first activation is simulated by emitting the signal directly; the hall lists Alpha
        // in response.
        emit global::instance()->signalObject()->isAppActionFirstChanged(true);
        QTRY_COMPARE(hall.rowCount(), 1);
        QCOMPARE(hall.index(0, 0).data(RankingHallModel::IconFileRole).toString(), QStringLiteral("qrc:/source/images/open.png"));
        Users::instance()->getUserInfo()->logout();
        // Checked without waiting: signing out empties the hall at once.
        QCOMPARE(hall.rowCount(), 0);
        user()->setLogin(QStringLiteral("ann"));
        user()->setPassword(QStringLiteral("secret"));
        user()->setNickname(QStringLiteral("Ann"));
        user()->setLogined(true);
        // Signing in again lists the hall once more, without another activation.
        QTRY_COMPARE(hall.rowCount(), 1);
    }

    void createRoomRefusals()
    {
        RankingHallModel hall;
        user()->setLogined(false);
        // Signed out, the request is refused with a notice and nothing is sent.
        hall.createRoom(QStringLiteral("Alpha"), QString(), 0);
        user()->setLogined(true);
        // Signed in again, the hall is listed once; nothing else is sent.
        QTRY_COMPARE(m_server.storageRequests().size(), 1);
        // An empty name, and a password room (Type 1) without a password, are both refused
        // locally. The request count stays at the single hall listing.
        hall.createRoom(QString(), QString(), 0);
        hall.createRoom(QStringLiteral("Alpha"), QString(), 1);
        QCOMPARE(m_notices, QStringList({ "请先登录", "请输入房间名", "请输入房间密码" }));
        QCOMPARE(m_server.storageRequests().size(), 1);

        putRoom(QStringLiteral("Taken"), 1, QStringLiteral("old"));
        const QByteArray before = m_server.object(QStringLiteral("ranking/hall/Taken.room.xml"));
        // The name is already taken, so the attempt ends with a notice and the stored record,
        // compared byte for byte, is left as it was.
        hall.createRoom(QStringLiteral("Taken"), QStringLiteral("new"), 1);
        QTRY_COMPARE(m_notices.size(), 4);
        QCOMPARE(m_notices.last(), QStringLiteral("房间名已存在"));
        QCOMPARE(m_server.object(QStringLiteral("ranking/hall/Taken.room.xml")), before);
    }

    // Room names are checked like file names before anything is sent.
    void createRoomRefusesBadNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("notice");
        QTest::newRow("slash") << "a/b" << "房间名不能包含“/”";
        QTest::newRow("control") << QStringLiteral("a\tb") << "房间名不能包含控制字符";
        QTest::newRow("nul") << QString(QChar(0)) << "房间名不能包含控制字符";
        // A lone surrogate is not a valid character and gets the same notice as control
        // characters.
        QTest::newRow("lone surrogate") << QString(QChar(0xD800)) << "房间名不能包含控制字符";
        QTest::newRow("dot") << "." << "房间名不能是“.”或“..”";
        QTest::newRow("dots") << ".." << "房间名不能是“.”或“..”";
        // MaxLength + 1 copies of one BMP character, so the limit counts characters.
        QTest::newRow("too long") << QString(RoomName::MaxLength + 1, QChar(0x58A8)) << "房间名不能超过 32 个字符";
    }

    void createRoomRefusesBadNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, notice);
        RankingHallModel hall;
        hall.createRoom(name, QString(), 0);
        QCOMPARE(m_notices, QStringList({notice}));
        QVERIFY(m_server.storageRequests().isEmpty());
        // The store refuses such a key too.
        RoomData room;
        room.RoomKey = name;
        // The store's own push refuses the same keys without sending, so code that bypasses the
        // hall's check cannot write them.
        QVERIFY(!answer(RankingData::pushRoomData(room)));
        QVERIFY(m_server.storageRequests().isEmpty());
        // At the limit a name is fine.
        QCOMPARE(RoomName::check(QString(RoomName::MaxLength, QChar(0x58A8)) ), RoomName::None);
        // "露墨 😀" is five UTF-16 units, including one surrogate pair, and is accepted: a valid pair
        // does not count as a lone surrogate.
        QCOMPARE(RoomName::check(QString::fromUtf8("露墨 😀")), RoomName::None);
    }

    // The first room through the page's sheet, confirmed by Enter in its name field.
    void createRoomWritesAndReloads()
    {
        Page page;
        page.window.show();
        page.window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&page.window));
        // The sheet gives its name field focus, so the key clicks below go into it and Return
        // confirms without pressing any button.
        QMetaObject::invokeMethod(page.item.data(), "showCreateSheet");
        QTRY_VERIFY(page.child("roomNameField")->property("activeFocus").toBool());
        for (const char c : { 'O', 'p', 'e', 'n' })
            QTest::keyClick(&page.window, c);
        QTest::keyClick(&page.window, Qt::Key_Return);
        RankingHallModel& hall = *page.hall;
        QTRY_COMPARE(m_notices, QStringList({ "创建成功" }));
        const RoomData open = RankingData::roomXmlToRoomData(
            QString::fromUtf8(m_server.object(QStringLiteral("ranking/hall/Open.room.xml"))));
        QCOMPARE(open.Owner, QStringLiteral("ann"));
        // An open room still stores a hash: the md5 of the empty string.
        QCOMPARE(open.PassWd, function::md5(QString()));
        QTRY_COMPARE(hall.rowCount(), 1);

        hall.createRoom(QStringLiteral("Locked"), QStringLiteral("pw"), 1);
        QTRY_COMPARE(hall.rowCount(), 2);
        // Searched by name, because the hall's ordering decides where Locked lands.
        const QModelIndexList locked = hall.match(hall.index(0, 0), RankingHallModel::DisplayTextRole, QStringLiteral("Locked"));
        QCOMPARE(locked.size(), 1);
        QCOMPARE(locked[0].data(RankingHallModel::PasswordRole).toString(), function::md5(QStringLiteral("pw")));
        QCOMPARE(locked[0].data(RankingHallModel::IconFileRole).toString(), QStringLiteral("qrc:/source/images/lock.png"));

        // Every POST to the store fails with 500, so creating Broken ends with the failure notice.
        m_server.addFault(QJsonObject { { "method", "POST" }, { "path", "/lumoranking" }, { "action", "status" }, { "status", 500 } });
        hall.createRoom(QStringLiteral("Broken"), QString(), 0);
        QTRY_COMPARE(m_notices.last(), QStringLiteral("创建失败"));
    }

    // ---- room ranking ------------------------------------------------------------------------

    void rankingRows()
    {
        RoomModel model;
        auto row = [](const char* id, const char* name, int words, int second = 0) {
            UserDayData r;
            r.ID = QString::fromUtf8(id);
            r.Name = QString::fromUtf8(name);
            r.Words = words;
            r.Second = second;
            return r;
        };
        // Six rows in, five shown. B has 0 words and is dropped, while ann with 0 words is kept
        // because the row is the user's own.
        model.applyRows({ row("a", "A", 120, 119), row("b", "B", 0), row("c", "", 300), row("ann", "Ann", 0),
                          row("d", "D", 50), row("e", "E", 50) });
        QCOMPARE(model.rowCount(), 5);
        auto at = [&](int i, int role) { return model.index(i, 0).data(role); };
        // c has an empty name and shows its ID instead. Rows are sorted by words: c 300, a 120, D
        // 50, E 50, Ann 0. D and E are tied and keep their input order.
        QCOMPARE(at(0, RoomModel::DisplayTextRole).toString(), QStringLiteral("c"));
        QCOMPARE(at(0, RoomModel::NumberRole).toInt(), 1);
        // a's 119 seconds show as 1 minute, so minutes are rounded down.
        QCOMPARE(at(1, RoomModel::MinuteRole).toInt(), 1);
        QCOMPARE(at(2, RoomModel::DisplayTextRole).toString(), QStringLiteral("D"));
        QCOMPARE(at(3, RoomModel::DisplayTextRole).toString(), QStringLiteral("E"));
        QCOMPARE(at(4, RoomModel::DisplayTextRole).toString(), QStringLiteral("Ann"));
        QVERIFY(at(4, RoomModel::IsMeRole).toBool());
        QVERIFY(!at(0, RoomModel::IsMeRole).toBool());

        QStandardItem* first = model.item(0);
        model.applyRows({ row("x", "X", 10), row("y", "Y", 20), row("ann", "Ann", 5) });
        QCOMPARE(model.rowCount(), 3);
        // The first item object is reused across updates; only its contents change to the new
        // leader, Y.
        QCOMPARE(model.item(0), first);
        QCOMPARE(at(0, RoomModel::DisplayTextRole).toString(), QStringLiteral("Y"));

        // An update whose only row has no words and is not the user's leaves the previous three
        // rows in place and does not leave the model loading.
        model.applyRows({ row("b", "B", 0) });
        QCOMPARE(model.rowCount(), 3);
        QVERIFY(!model.loading());
    }

    void enteringPublishesAndRanks()
    {
        // Type 1 with a password. The user enters by setting the room name directly, so no
        // password is asked here.
        putRoom(QStringLiteral("Alpha"), 1, QStringLiteral("pw"));
        m_server.putObject(QStringLiteral("ranking/rooms/Alpha/bob.user.xml"), userXml("bob", "Bob", 900, 600, m_noon).toUtf8());
        QPointer<DataTypeClass> today = data::instance()->getRankingTodayData();
        QVERIFY(today);
        today->addData(60, 40, false);

        RoomModel model;
        QSignalSpy named(&model, &RoomModel::roomNameChanged);
        model.setRoomName(QStringLiteral("Alpha"));
        // Emitted once, at once, before any network reply.
        QCOMPARE(named.size(), 1);
        QTRY_COMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0, 0).data(RoomModel::DisplayTextRole).toString(), QStringLiteral("Bob"));
        // Row 1 is the user's own row, behind bob's 900 words, and its words equal today's record.
        QCOMPARE(model.index(1, 0).data(RoomModel::WordsRole).toInt(), today->words());
        QVERIFY(model.index(1, 0).data(RoomModel::IsMeRole).toBool());
        QCOMPARE(model.roomTitle(), QStringLiteral("Alpha"));
        QCOMPARE(global::instance()->settings()->roomName(), QStringLiteral("Alpha"));
        QVERIFY(model.refreshTimer()->isActive());
        QCOMPARE(model.refreshTimer()->interval(), RoomModel::refreshInterval);
        // The record published for ann carries today's words and the account's nickname.
        const UserRoomData published = RankingData::userXmlToUserRoomData(
            QString::fromUtf8(m_server.object(QStringLiteral("ranking/rooms/Alpha/ann.user.xml"))));
        QCOMPARE(published.Words, today->words());
        QCOMPARE(published.Name, QStringLiteral("Ann"));

        // A change of today's record is published at once.
        const int before = today->words();
        // The changed record is sent out through dayDataChanged; the user's row must then show the
        // 25 added words.
        today->addData(60, 25, false);
        emit data::instance()->dayDataChanged(today);
        QTRY_COMPARE(model.index(1, 0).data(RoomModel::WordsRole).toInt(), before + 25);

        // The same room again does nothing.
        m_server.clearRequests();
        // Setting the same room again emits nothing and sends nothing.
        model.setRoomName(QStringLiteral("Alpha"));
        QCOMPARE(named.size(), 1);
        QVERIFY(m_server.storageRequests().isEmpty());

        // Leaving stops publication and refresh.
        model.leaveRoom();
        QVERIFY(!model.refreshTimer()->isActive());
        today->addData(60, 5, false);
        emit data::instance()->dayDataChanged(today);
        QTest::qWait(50);
        QVERIFY(m_server.storageRequests().isEmpty());
    }

    void refreshRunsOnlyWhileActive()
    {
        putRoom(QStringLiteral("Alpha"), 1);
        RoomModel model;
        model.setRoomName(QStringLiteral("Alpha"));
        QTRY_VERIFY(model.refreshTimer()->isActive());
        QTRY_VERIFY(!model.loading());

        global::instance()->setIsAppAction(false);
        // Let requests still under way from entering the room finish first.
        for (int before = -1; before != m_server.storageRequests().size();) {
            before = m_server.storageRequests().size();
            QTest::qWait(100);
        }
        m_server.clearRequests();
        // With the app inactive, the timer fires once, stops itself and sends nothing.
        model.refreshTimer()->start(0);
        QTRY_VERIFY(!model.refreshTimer()->isActive());
        QTest::qWait(20);
        QVERIFY(m_server.storageRequests().isEmpty());

        global::instance()->setIsAppAction(true);
        // Becoming active again restarts the timer and starts loading at once, without waiting for
        // an interval.
        QVERIFY(model.refreshTimer()->isActive());
        QVERIFY(model.loading());
        QTRY_VERIFY(!model.loading());
        QVERIFY(!m_server.storageRequests().isEmpty());
    }

    void publishingSignedOutAnswersFalse()
    {
        RoomModel model;
        user()->setLogined(false);
        // Signed out, the reply finishes with false within a second and without a request.
        bReply* reply = model.pushTodayData(data::instance()->getRankingTodayData());
        QSignalSpy spy(reply, &bReply::finished);
        QVERIFY(spy.wait(1000));
        user()->setLogined(true);
        QCOMPARE(spy.at(0).at(0).toBool(), false);

        putRoom(QStringLiteral("Alpha"), 1);
        // Every POST fails with 500, so the push made after entering Alpha also answers false.
        m_server.addFault(QJsonObject { { "method", "POST" }, { "path", "/lumoranking" }, { "action", "status" }, { "status", 500 } });
        model.setRoomName(QStringLiteral("Alpha"));
        reply = model.pushTodayData(data::instance()->getRankingTodayData());
        QSignalSpy failed(reply, &bReply::finished);
        QVERIFY(failed.wait(5000));
        QCOMPARE(failed.at(0).at(0).toBool(), false);
    }

    // ---- simulated writers ------------------------------------------------------------------

    void planFollowsTheDraws()
    {
        BotUser quick { QStringLiteral("Quick"), QStringLiteral("q"), QString(), 20, 120, 3660 };
        BotUser idle { QStringLiteral("Idle"), QStringLiteral("i"), QString(), 1, 0, 0 };
        BotUser hostile { QStringLiteral("H"), QStringLiteral("h"), QString(), 2147483647, -5, 2147483647 };
        const BotsData plan = bot::planFor(QStringLiteral("Alpha"), { quick, idle, hostile });
        // InitTime is StatsClock's current time, m_noon.
        QCOMPARE(plan.InitTime, m_noon);
        QCOMPARE(plan.BotList.size(), 3);

        const BotUserData& q = plan.BotList[0];
        const qint32 dayStart = m_noon - 12 * 3600;
        // With every draw at its midpoint, the total time and both ends of the writing period are
        // fixed values, compared here exactly.
        QCOMPARE(q.AllSecond, 1860);
        QCOMPARE(q.BeginTime, dayStart + 86400 - 1860 - 42270);
        QCOMPARE(q.EndTime, q.BeginTime + 42270 - 21435);
        QVERIFY(!q.WordsOnTime.isEmpty());
        // Steps are strictly later each time, seconds grow by exactly 30 per step, and the word
        // count never falls.
        for (int i = 1; i < q.WordsOnTime.size(); ++i) {
            QVERIFY(q.WordsOnTime[i].t > q.WordsOnTime[i - 1].t);
            QCOMPARE(q.WordsOnTime[i].s, q.WordsOnTime[i - 1].s + 30);
            QVERIFY(q.WordsOnTime[i].w >= q.WordsOnTime[i - 1].w);
        }

        // The idle writer writes nothing: 0 seconds, and every step has 0 words.
        QCOMPARE(plan.BotList[1].AllSecond, 0);
        for (const botTime& step : plan.BotList[1].WordsOnTime)
            QCOMPARE(step.w, 0);
        // Values beyond a day are held to one day of 30-second steps.
        QVERIFY(plan.BotList[2].WordsOnTime.size() <= 86400 / 30);
    }

    void rowsAtTheCurrentTime()
    {
        BotsData plan;
        BotUserData early;
        early.Nickname = QStringLiteral("Early");
        early.BeginTime = m_noon - 60;
        early.WordsOnTime = { { m_noon - 60, 30, 4 }, { m_noon - 30, 60, 9 }, { m_noon, 90, 15 } };
        BotUserData starting = early;
        starting.Nickname = QStringLiteral("Now");
        starting.BeginTime = m_noon;
        starting.WordsOnTime = { { m_noon, 30, 3 } };
        starting.AvatarUrl = QStringLiteral("http://pic");
        BotUserData later = early;
        // later starts one second after now, and yesterday starts a day early. Neither is listed,
        // which leaves two rows.
        later.BeginTime = m_noon + 1;
        BotUserData yesterday = early;
        yesterday.BeginTime = m_noon - 86400;
        plan.BotList << early << starting << later << yesterday;
        const QList<UserDayData> rows = bot::botToUser(plan);
        QCOMPARE(rows.size(), 2);
        // Steps taken at the current second are not yet counted. Early shows 9 words and 60
        // seconds from its step at m_noon - 30, not 15 from its step at m_noon.
        QCOMPARE(rows[0].Words, 9);
        QCOMPARE(rows[0].Second, 60);
        // Without a picture, the avatar URL is built on the proxy base from the md5 of the
        // nickname.
        QCOMPARE(rows[0].AvatarUrl, QStringLiteral("http://127.0.0.1:1/gravatarproxy/%1?s=80&default=identicon")
                                        .arg(function::md5(QStringLiteral("Early"))));
        // A writer starting exactly now is listed with 0 words and keeps its own picture.
        QCOMPARE(rows[1].Words, 0);
        QCOMPARE(rows[1].AvatarUrl, QStringLiteral("http://pic"));
    }

    void planIsBuiltSharedAndCached()
    {
        putRoom(QStringLiteral("Open"), 0);
        putCatalogue(QStringLiteral("Open"),
                     "<BotUser LoginName=\"q\" Nickname=\"Quick\" Speed=\"20\" Endurance=\"120\" TimeLength=\"3660\"/>"
                     "<Other/>");
        m_server.putObject(QStringLiteral("ranking/rooms/Open/bob.user.xml"), userXml("bob", "Bob", 5, 60, m_noon, "Open").toUtf8());
        const QList<UserDayData> list = rows(bot::sneakIntoBot(QStringLiteral("Open")));
        QCOMPARE(list.size(), 3);
        QCOMPARE(list[0].ID, QStringLiteral("bob"));
        QCOMPARE(list[1].Name, QStringLiteral("Quick"));
        QVERIFY(list[1].Words > 0);
        // The plan is built from the catalogue and uploaded as the room's shared bot.xml. It is
        // also saved locally, together with the catalogue.
        QTRY_VERIFY(m_server.hasObject(QStringLiteral("ranking/rooms/Open/bot.xml")));
        QVERIFY(QFile::exists(bot::localBotsFile(QStringLiteral("Open"))));
        QVERIFY(QFile::exists(bot::localBotUserFile(QStringLiteral("Open"))));

        // The next refresh takes the local plan: no catalogue or plan download.
        m_server.clearRequests();
        QCOMPARE(rows(bot::sneakIntoBot(QStringLiteral("Open"))).size(), 3);
        QCOMPARE(requestsFor(QStringLiteral("ranking/rooms/Open/bot.xml")), 0);
        QCOMPARE(requestsFor(QStringLiteral("ranking/Open.bot.user.xml")), 0);

        // Another client without a local copy takes the shared plan.
        QDir(global::dataPath() + QStringLiteral("/cache")).removeRecursively();
        const BotsData shared = RankingData::botXmlToBotData(
            QString::fromUtf8(m_server.object(QStringLiteral("ranking/rooms/Open/bot.xml"))));
        // Without a cache or a catalogue, the only plan that can be found is the shared one, so
        // the result must match it exactly.
        m_server.removeObject(QStringLiteral("ranking/Open.bot.user.xml"));
        BotsDataReply* reply = bot::checkBotsData(QStringLiteral("Open"));
        const BotsData taken = wait(reply, &BotsDataReply::finished).value(0).value<BotsData>();
        QCOMPARE(RankingData::botDataToXml(taken), RankingData::botDataToXml(shared));
    }

    void staleAndClosedRooms()
    {
        // A local plan written today that holds yesterday's plan is ignored.
        BotsData old;
        old.InitTime = m_noon - 86400;
        old.BotList << BotUserData();
        // The local copy is written today but holds a plan initialised yesterday, so reading it
        // gives no writers.
        QVERIFY(bot::saveLocalBots(QStringLiteral("Open"), RankingData::botDataToXml(old).toUtf8()));
        QVERIFY(bot::getLocalBots(QStringLiteral("Open")).BotList.isEmpty());

        // A password room gets its members only; a room without record gets
        // simulated writers.
        putRoom(QStringLiteral("Closed"), 1);
        putCatalogue(QStringLiteral("Closed"), "<BotUser Nickname=\"Q\" Speed=\"20\" Endurance=\"120\" TimeLength=\"3660\"/>");
        putCatalogue(QStringLiteral("Nowhere"), "<BotUser Nickname=\"Q\" Speed=\"20\" Endurance=\"120\" TimeLength=\"3660\"/>");
        // Closed has a password and gets no simulated writers. Nowhere has no room record and gets
        // its single catalogue writer.
        QCOMPARE(rows(bot::sneakIntoBot(QStringLiteral("Closed"))).size(), 0);
        QCOMPARE(rows(bot::sneakIntoBot(QStringLiteral("Nowhere"))).size(), 1);

        // A room key that names a path stays inside the cache folder.
        QVERIFY(bot::localBotsFile(QStringLiteral("../../x")).startsWith(global::dataPath() + QStringLiteral("/cache/")));
        QVERIFY(!bot::localBotsFile(QStringLiteral("../../x")).contains(QStringLiteral("/../")));
    }

    void catalogueParsing()
    {
        // The root must be BotUsers, and a truncated document yields nothing.
        QCOMPARE(bot::botXmlToBotUser("<Other><BotUser/></Other>", 100).size(), 0);
        QCOMPARE(bot::botXmlToBotUser("<BotUsers><BotUser", 100).size(), 0);
        // The limit of 2 keeps the first two entries, the <X/> included. A non-numeric Speed reads
        // as 0, while TimeLength 90 is kept.
        const QList<BotUser> users = bot::botXmlToBotUser(
            "<BotUsers><BotUser Nickname=\"a\" Speed=\"x\" TimeLength=\"90\"/><X/><BotUser/></BotUsers>", 2);
        QCOMPARE(users.size(), 2);
        QCOMPARE(users[0].Speed, 0);
        QCOMPARE(users[0].TimeLength, 90);
        QVERIFY(users[1].Nickname.isEmpty());
    }

    // ---- personal ranking data ---------------------------------------------------------------

    void personalRecordMovesBetweenRooms()
    {
        putRoom(QStringLiteral("Old"), 0);
        putRoom(QStringLiteral("Alpha"), 0);
        putRoom(QStringLiteral("Secret"), 1, QStringLiteral("pw"));
        putRoom(QStringLiteral("Invited"), 2);
        m_server.putObject(QStringLiteral("ranking/rooms/Old/ann.user.xml"), userXml("ann", "Ann", 5, 60, m_noon, "Old").toUtf8());
        UserInfo* info = Users::instance()->getUserInfo();
        // The account's setting says ann is currently in Old, where her record already exists.
        info->getUserSetting()->setValue(QStringLiteral("RoomKey"), QStringLiteral("Old"));

        myRankingData mine;
        // Without a UserInfo set, gotoRoom answers false before doing anything.
        QVERIFY(!answer(mine.gotoRoom(QStringLiteral("Alpha")))); // no account client yet
        mine.setUserInfo(info);
        QVERIFY(answer(mine.CheckAccess(QStringLiteral("Alpha"))));
        // Access to Secret depends on the md5 stored in the settings. A wrong one is refused;
        // after it is replaced with the right one, access is allowed.
        global::instance()->settings()->setRoomPassword(QStringLiteral("Secret"), function::md5(QStringLiteral("other")));
        QVERIFY(!answer(mine.CheckAccess(QStringLiteral("Secret"))));
        global::instance()->settings()->setRoomPassword(QStringLiteral("Secret"), function::md5(QStringLiteral("pw")));
        QVERIFY(answer(mine.CheckAccess(QStringLiteral("Secret"))));
        // Type 2 is refused, and the refusal opens a modal message box, which is closed before the
        // test goes on.
        QVERIFY(!answer(mine.CheckAccess(QStringLiteral("Invited"))));
        QMessageBox* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("立入禁止"));
        box->close();

        // Moving to Alpha removes ann's record from Old, announces leaving Old, and saves Alpha as
        // the account's RoomKey.
        QVERIFY(answer(mine.gotoRoom(QStringLiteral("Alpha"))));
        QVERIFY(m_notices.contains(QStringLiteral("已离开 Old 房间")));
        QVERIFY(!m_server.hasObject(QStringLiteral("ranking/rooms/Old/ann.user.xml")));
        QCOMPARE(info->getUserSetting()->value(QStringLiteral("RoomKey")).toString(), QStringLiteral("Alpha"));
        const QString member = QStringLiteral("ranking/rooms/Alpha/ann.user.xml");
        QTRY_VERIFY(m_server.hasObject(member));
        const int words = data::instance()->getRankingTodayData()->words();
        QCOMPARE(RankingData::userXmlToUserRoomData(QString::fromUtf8(m_server.object(member))).Words, words);
        // Today's day record for ann names Alpha as her room.
        const QString day = RankingData::fixUserKeyToPathForDayData(QStringLiteral("ann"), StatsClock::today());
        QCOMPARE(RankingData::userXmlToUserDayData(QString::fromUtf8(m_server.object(day))).RoomID,
                 QStringLiteral("Alpha"));

        // Staying in the same room publishes again.
        m_server.removeObject(member);
        QVERIFY(answer(mine.gotoRoom(QStringLiteral("Alpha"))));
        QVERIFY(m_server.hasObject(member));

        // A push still in flight when its object goes answers no.
        auto* gone = new myRankingData;
        gone->setUserInfo(info);
        BoolReply* pushed = gone->pushData();
        // Deleted before its push finishes; the reply still finishes, and answers false.
        delete gone;
        QSignalSpy answered(pushed, &BoolReply::finished);
        QVERIFY(answered.wait(5000));
        QCOMPARE(answered.at(0).at(0).toBool(), false);
    }

    // ---- page ------------------------------------------------------------------------------------

private:
    // The ranking page in a window, with the context objects it uses and
    // models of its own; item is null when the page did not build.
    struct Page
    {
        // Declared first, so it is destroyed last. The item and the window go before the engine
        // whose context they use.
        QQmlEngine engine;
        // Parented to the engine, so both models are deleted with it; the raw pointers need no
        // delete.
        RankingHallModel* hall = new RankingHallModel(&engine);
        RoomModel* room = new RoomModel(&engine);
        QQuickWindow window;
        QScopedPointer<QObject> item;
        Page()
        {
            // Lets the page's imports be resolved from the resources.
            engine.addImportPath(QStringLiteral("qrc:///"));
            QQmlContext* context = engine.rootContext();
            // The theme is parented to the engine as well; the other context objects are the
            // application's singletons.
            context->setContextProperty(QStringLiteral("g_theme"), new LumoTheme(&engine));
            context->setContextProperty(QStringLiteral("functions"), function::instance());
            context->setContextProperty(QStringLiteral("message"), function::instance()->getMessage());
            context->setContextProperty(QStringLiteral("csettings"), global::instance()->settings());
            context->setContextProperty(QStringLiteral("userdata"), user());
            context->setContextProperty(QStringLiteral("cglobal"), global::instance());
            context->setContextProperty(QStringLiteral("rankingHallModel"), hall);
            context->setContextProperty(QStringLiteral("roomModel"), room);
            QQmlComponent component(&engine, QUrl(QStringLiteral("qrc:/qml/page/RankingPage.qml")));
            item.reset(component.create());
            // On a build failure, the errors are logged and item stays null. Callers check
            // page.item before using child().
            if (!item) {
                qWarning() << component.errorString();
                return;
            }
            window.resize(320, 480);
            // The page is placed inside the window's content item, in a 320 by 480 window.
            qobject_cast<QQuickItem*>(item.data())->setParentItem(window.contentItem());
        }
        // Finds a descendant by objectName. item must not be null.
        QObject* child(const char* name) const { return item->findChild<QObject*>(QLatin1String(name)); }
    };

private slots:

    void emptyHallSaysWhy_data()
    {
        QTest::addColumn<bool>("server");
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("notice");
        QTest::newRow("no server") << false << true << "未配置服务器地址，拼字房间不可用。";
        QTest::newRow("signed out") << true << false << "请先登录";
        QTest::newRow("signed in") << true << true << "";
    }

    void emptyHallSaysWhy()
    {
        QFETCH(bool, server);
        QFETCH(bool, signedIn);
        QFETCH(QString, notice);
        const QByteArray address = qgetenv("PENLARK_SERVER");
        // Restores the address and signs back in whatever the row changed, even if a check fails
        // first.
        const auto restore = qScopeGuard([address] {
            qputenv("PENLARK_SERVER", address);
            user()->setLogined(true);
        });
        if (!server)
            qunsetenv("PENLARK_SERVER");
        user()->setLogined(signedIn);
        Page page;
        // A missing label fails the QVERIFY rather than crashing on a null page.
        QObject* label = page.item ? page.child("hallNotice") : nullptr;
        QVERIFY(label);
        QCOMPARE(label->property("text").toString(), notice);
        // The notice is visible only when it has text, so with a signed-in account and a server it
        // is hidden.
        QCOMPARE(label->property("visible").toBool(), !notice.isEmpty());
    }

    void pageLoadsWithoutWarnings()
    {
        putRoom(QStringLiteral("Alpha"), 0);
        putRoom(QStringLiteral("Secret"), 1, QStringLiteral("pw"));
        g_warnings.clear();
        // Installed just before the page is built, so warnings raised while the QML loads are
        // collected.
        g_previous = qInstallMessageHandler(collectWarnings);
        Page p;
        QVERIFY(p.item);
        QObject* page = p.item.data();
        RankingHallModel* hall = p.hall;
        RoomModel* room = p.room;
        QCOMPARE(page->property("name").toString(), QStringLiteral("ranking"));
        hall->updateHall();
        QTRY_COMPARE(hall->rowCount(), 2);

        // A password room asks; the right password enters and is remembered.
        global::instance()->settings()->setRoomPassword(QStringLiteral("Secret"), QString());
        QVERIFY(QMetaObject::invokeMethod(page, "openRoom", Q_ARG(QVariant, "Secret"), Q_ARG(QVariant, true),
                                          Q_ARG(QVariant, function::md5(QStringLiteral("pw")))));
        QObject* sheet = page->findChild<QObject*>(QStringLiteral("roomPasswordSheet"));
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->property("visible").toBool());
        QVariant ok;
        // An empty entry is refused first, then a wrong one. The right one succeeds, and its md5
        // is stored for the room.
        QMetaObject::invokeMethod(sheet, "check", Q_RETURN_ARG(QVariant, ok));
        QCOMPARE(sheet->property("error").toString(), QStringLiteral("请输入密码"));
        sheet->setProperty("input", QStringLiteral("wrong"));
        QMetaObject::invokeMethod(sheet, "check", Q_RETURN_ARG(QVariant, ok));
        QCOMPARE(sheet->property("error").toString(), QStringLiteral("密码错误"));
        sheet->setProperty("input", QStringLiteral("pw"));
        QMetaObject::invokeMethod(sheet, "check", Q_RETURN_ARG(QVariant, ok));
        QVERIFY(ok.toBool());
        QCOMPARE(global::instance()->settings()->roomPassword(QStringLiteral("Secret")), function::md5(QStringLiteral("pw")));

        // From the page's first control, where the shell's key leaves it, two Tabs reach the
        // hall, Down walks it, Enter enters the open room; leaving clears the setting.
        p.window.show();
        p.window.requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        auto* hallList = qobject_cast<QQuickItem*>(p.child("hallList"));
        // Focus starts on the page's first control; two Tabs from there must reach the hall list.
        qobject_cast<QQuickItem*>(page)->nextItemInFocusChain(true)->forceActiveFocus();
        QTest::keyClick(&p.window, Qt::Key_Tab);
        QTest::keyClick(&p.window, Qt::Key_Tab);
        QVERIFY(hallList->hasActiveFocus());
        // Presses Down once for each row before Alpha, so the key count follows the hall's sort
        // order.
        for (int row = 0; hall->item(row)->data(RankingHallModel::DisplayTextRole) != QStringLiteral("Alpha"); ++row)
            QTest::keyClick(&p.window, Qt::Key_Down);
        QTest::keyClick(&p.window, Qt::Key_Return);
        // Depth 2 means the room page was pushed, and focus lands on its leave button.
        QCOMPARE(page->property("depth").toInt(), 2);
        QCOMPARE(p.window.activeFocusItem()->objectName(), QStringLiteral("leaveRoomButton"));
        QCOMPARE(room->roomName(), QStringLiteral("Alpha"));
        QTRY_VERIFY(m_notices.contains(QStringLiteral("已进入 Alpha 房间")));
        // Up to 15 seconds for the room's single member row to arrive.
        QTRY_COMPARE_WITH_TIMEOUT(room->rowCount(), 1, 15000);
        QObject* roomPage = page->findChild<QObject*>(QStringLiteral("roomPage"));
        QVERIFY(roomPage);
        // Leaving pops back to the hall, clears the saved room, announces leaving and empties the
        // model's room name.
        QMetaObject::invokeMethod(roomPage, "leave");
        QTRY_COMPARE(page->property("depth").toInt(), 1);
        QCOMPARE(global::instance()->settings()->roomName(), QString());
        QVERIFY(m_notices.contains(QStringLiteral("已离开 Alpha 房间")));
        QVERIFY(room->roomName().isEmpty());

        // Restored before the check, so later tests are not collected.
        qInstallMessageHandler(g_previous);
        QVERIFY2(g_warnings.isEmpty(), qPrintable(g_warnings.join(QLatin1Char('\n'))));
    }

    // A room and its password belong to the account that entered it: after
    // ann entered her private room, bob on the same computer starts in the
    // hall, publishes nothing into it and is asked for its password; ann
    // enters it again at her next sign-in.
    void roomBelongsToItsAccount()
    {
        QVERIFY(m_server.createAccount(QStringLiteral("bob"), QStringLiteral("secret")) > 0);
        putRoom(QStringLiteral("Secret"), 1, QStringLiteral("pw"));
        global::instance()->settings()->setRoomPassword(QStringLiteral("Secret"), QString());
        Page page;
        QVERIFY(page.item);
        QObject* sheet = page.child("roomPasswordSheet");
        // Opens Secret from the page and reports whether the password sheet became visible.
        const auto open = [&page, sheet]() {
            QMetaObject::invokeMethod(page.item.data(), "openRoom", Q_ARG(QVariant, "Secret"), Q_ARG(QVariant, true),
                                      Q_ARG(QVariant, function::md5(QStringLiteral("pw"))));
            return QTest::qWaitFor([sheet] { return sheet->property("visible").toBool(); });
        };
        const auto signIn = [](const QString& name) {
            Users::instance()->getUserInfo()->logout();
            user()->setLogin(name);
            user()->setPassword(QStringLiteral("secret"));
            user()->setLogined(true);
        };
        QVERIFY(open());
        sheet->setProperty("input", QStringLiteral("pw"));
        // Calls the button's clicked signal directly, as a press would.
        QVERIFY(QMetaObject::invokeMethod(sheet->findChild<QObject*>(QStringLiteral("passwordOkButton")), "clicked"));
        QCOMPARE(page.item->property("depth").toInt(), 2);
        // The entered room is saved per account, under ann.
        QTRY_COMPARE(global::instance()->settings()->enteredRoom(QStringLiteral("ann")), QStringLiteral("Secret"));

        // bob on the same computer starts in the hall, is asked for the password with an empty
        // field, and his push answers false without any request for a record in Secret.
        signIn(QStringLiteral("bob"));
        QCOMPARE(page.item->property("depth").toInt(), 1);
        QVERIFY(page.room->roomName().isEmpty());
        QVERIFY(open());
        QCOMPARE(sheet->property("input").toString(), QString());
        QCOMPARE(page.item->property("depth").toInt(), 1);
        QSignalSpy published(page.room->pushTodayData(data::instance()->getRankingTodayData()), &bReply::finished);
        QVERIFY(published.wait());
        QCOMPARE(published.at(0).at(0).toBool(), false);
        QCOMPARE(requestsFor(QStringLiteral("ranking/rooms/Secret/bob.user.xml")), 0);

        signIn(QStringLiteral("ann"));
        // When ann signs in again, the page goes straight back into Secret.
        QCOMPARE(page.item->property("depth").toInt(), 2);
        QCOMPARE(page.room->roomName(), QStringLiteral("Secret"));
    }

    // One member's record behind a peer at the socket that trickles, stalls, cuts it short or
    // fails: the others and the simulated writer show meanwhile, its row is marked unavailable
    // (last, in the page too), a changed record shows at the next refresh, and once the peer
    // heals the member is ranked.
    void slowMemberCostsOnlyItsRow_data()
    {
        QTest::addColumn<int>("stepMs");
        QTest::addColumn<int>("padding");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("then"); // six slow among 200, and then
        // stepMs is the pause per byte at the proxy, and padding adds bytes to slow records. fault
        // names a server-side failure for the slow record.
        QTest::newRow("a byte every 2 s") << 2000 << 0 << "" << "";
        QTest::newRow("200 bytes a second, past the deadline") << 5 << 3000 << "" << "";
        QTest::newRow("stalled") << 0 << 0 << "stall" << "";
        QTest::newRow("cut short") << 0 << 0 << "cut" << "";
        QTest::newRow("failing store") << 0 << 0 << "status" << "";
        QTest::newRow("six trickling among 200") << 2000 << 0 << "" << "wait";
        QTest::newRow("six at 80 B/s among 200") << 12 << 300 << "" << "wait";
        QTest::newRow("room left during a slow refresh") << 2000 << 0 << "" << "leave";
        QTest::newRow("signed out during a slow refresh") << 2000 << 0 << "" << "sign out";
        QTest::newRow("six trickling, then a refresh") << 2000 << 0 << "" << "refresh";
        QTest::newRow("12 members of 3 s each") << 5 << 0 << "" << "all slow";
    }

    // Six slow members listed first among 200, the leader last: every other
    // record is shown within a second of its answer, no one else is ever
    // shown first, and the ranking says it is incomplete while the slow ones
    // come, until they are given up at their deadline. Left or signed out
    // meanwhile, the room empties its rows at once and gets no more requests.
    // A refresh keeps the ranks shown, without the note. A room of 12 all
    // slow gets every record, and says it is incomplete from the first row on.
    void sixSlowAmong200(int stepMs, int padding, const QString& then)
    {
        putRoom(QStringLiteral("Crowd"), 1);
        const QString room = QStringLiteral("ranking/rooms/Crowd/");
        const bool allSlow = then == QLatin1String("all slow");
        QStringList honest;
        for (int i = 0; i < (allSlow ? 12 : 200); ++i) {
            // ids: slow0 to slow5 (5000 + i words), then w006 to w198 (100 + i words), then zz
            // with 9000 words as the honest leader. In the all-slow case, all twelve are slow0 to
            // slow11.
            const QString id = i < 6 || allSlow ? QStringLiteral("slow%1").arg(i) : i < 199 ? QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0')) : QStringLiteral("zz");
            if (i >= 6 || allSlow)
                honest << id;
            // Only the six slow records are padded.
            QVERIFY(m_server.putObject(room + id + QStringLiteral(".user.xml"), userXml(id, id, i < 6 ? 5000 + i : i < 199 ? 100 + i : 9000, 600, m_noon, "Crowd").toUtf8() + QByteArray(i < 6 ? padding : 0, ' ')));
        }
        TrickleProxy proxy(m_server.port());
        QVERIFY(proxy.listen());
        // Every path containing "slow" is delayed by the proxy, one byte per step.
        proxy.setSlowPath("slow", stepMs);
        // The client is signed in at the proxy, and signed back in at the server when the guard
        // goes.
        const auto restore = signedInAt(proxy.url().toUtf8());
        Page page;
        page.window.show();
        QHash<QString, qint64> shownAt;
        QString wrongFirst;
        const QString leader = allSlow ? QStringLiteral("slow11") : QStringLiteral("zz");
        const auto incomplete = [&page]() {
            const QObject* note = page.child("roomIncomplete");
            return note && note->property("visible").toBool();
        };
        // Cleared again before the refresh branch, so each flag covers only its own phase.
        bool unranked = false; // a row without its rank while no one is slow
        bool noteWithFirstRow = false;
        bool noted = false; // the note shown since the last complete ranking
        QTimer look;
        // Samples every 5 ms. It records when each name first appears, any rank-1 row that is
        // neither the leader nor the user, and any available row without a rank.
        connect(&look, &QTimer::timeout, [&]() {
            noted = noted || incomplete();
            for (int i = 0; i < page.room->rowCount(); ++i) {
                const QModelIndex r = page.room->index(i, 0);
                const QString name = r.data(RoomModel::DisplayTextRole).toString();
                if (shownAt.isEmpty())
                    noteWithFirstRow = page.room->incomplete();
                if (!shownAt.contains(name))
                    shownAt.insert(name, QDateTime::currentMSecsSinceEpoch());
                if (r.data(RoomModel::NumberRole).toInt() == 1 && name != leader && !r.data(RoomModel::IsMeRole).toBool())
                    wrongFirst = name;
                unranked = unranked || (!r.data(RoomModel::UnavailableRole).toBool() && r.data(RoomModel::NumberRole).toInt() == 0);
            }
        });
        look.start(5);
        // Left mid-way, honest records come at a pace, so that most still wait.
        if (then == QLatin1String("leave") || then == QLatin1String("sign out"))
            m_server.addFault({ { "method", "GET" }, { "path", "/lumoranking/ranking/rooms/Crowd/w*" }, { "delay_ms", 200 } });
        QVERIFY(QMetaObject::invokeMethod(page.item.data(), "enterRoom", Q_ARG(QVariant, "Crowd")));
        // Counts every request under the room's folder, so the check below sees whether the room
        // keeps sending after it was left.
        const auto roomRequests = [this, room]() {
            int n = 0;
            for (const ServerRequest& r : m_server.storageRequests())
                n += r.key().startsWith(room);
            return n;
        };
        if (allSlow) {
            // Waits at most the deadline of a full-size record plus 3 s. All twelve must arrive
            // with none marked unavailable, and the note must have been showing from the first
            // row.
            QTRY_VERIFY_WITH_TIMEOUT(shownAt.size() >= 12 && !incomplete(), RoomDownloads::pace(RankingXml::MaxRecordSize).deadlineMs + 3000);
            QVERIFY(noteWithFirstRow);
            for (int i = 0; i < 12; ++i)
                QVERIFY(!page.room->index(i, 0).data(RoomModel::UnavailableRole).toBool());
            return;
        }
        if (then != QLatin1String("wait") && then != QLatin1String("refresh")) {
            // All six slow requests are under way, and some rows are shown, before the user leaves
            // or signs out.
            QTRY_COMPARE(proxy.slowed(), 6);
            QTRY_VERIFY(page.room->rowCount() > 0);
            if (then == QLatin1String("leave"))
                QVERIFY(QMetaObject::invokeMethod(page.child("leaveRoomButton"), "clicked"));
            else
                user()->setLogined(false);
            QCOMPARE(page.room->rowCount(), 0); // none of its rows stays
            QTest::qWait(300);
            // Taken after a 300 ms settle. Seven seconds later the count must not have grown, and
            // fewer than 100 of the 200 requests were ever sent.
            const int sent = roomRequests();
            QTest::qWait(7000);
            QCOMPARE(roomRequests(), sent);
            QVERIFY2(sent < 100, QByteArray::number(sent));
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(std::all_of(honest.begin(), honest.end(), [&shownAt](const QString& id) { return shownAt.contains(id); }), 5000);
        QVERIFY(incomplete());
        for (const QString& id : qAsConst(honest)) {
            // The proxy's answer time is looked up by the URL-encoded path. Each honest row must
            // be shown within a second of it.
            const qint64 answered = proxy.answered(("/lumoranking/" + function::urlEncode(room + id + ".user.xml")).toUtf8());
            QVERIFY2(answered > 0 && shownAt.value(id) - answered < 1000, qPrintable(id + QStringLiteral(" shown %1 ms after its answer").arg(shownAt.value(id) - answered)));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!incomplete(), RoomDownloads::pace(RankingXml::MaxRecordSize).deadlineMs + 3000);
        QVERIFY2(wrongFirst.isEmpty(), qPrintable(wrongFirst + QStringLiteral(" shown first")));
        const QModelIndex slow = page.room->index(1, 0); // the slow ones given up go last
        // Row 0 is zz. Row 1 is w198 with 100 + 198 = 298 words, giving "w198298", because the
        // slow ones with over 5000 words were given up and moved last.
        QCOMPARE(slow.data(RoomModel::DisplayTextRole).toString() + slow.data(RoomModel::WordsRole).toString(), QStringLiteral("w198298"));
        if (then != QLatin1String("refresh"))
            return;
        unranked = false;
        noted = false;
        page.room->refreshTimer()->start(0);
        QTRY_VERIFY_WITH_TIMEOUT(page.room->loading(), 3000);
        QTRY_VERIFY_WITH_TIMEOUT(!page.room->loading(), RoomDownloads::pace(RankingXml::MaxRecordSize).deadlineMs + 3000);
        QVERIFY(!unranked && wrongFirst.isEmpty() && !noted);
    }

    void slowMemberCostsOnlyItsRow()
    {
        QFETCH(int, stepMs);
        QFETCH(int, padding);
        QFETCH(QString, fault);
        QFETCH(QString, then);
        // Rows with a "then" column belong to the crowd scenario.
        if (!then.isEmpty())
            return sixSlowAmong200(stepMs, padding, then);
        putRoom(QStringLiteral("Trickle"), 0);
        const QByteArray before = QByteArray::number(m_noon - 60);
        // The plan's single writer kit is shown with 400 words.
        QVERIFY(m_server.putObject(QStringLiteral("ranking/rooms/Trickle/bot.xml"),
                                   "<Bots InitTime=\"" + before + "\"><BotList><Bot Nickname=\"kit\" BeginTime=\"" + before
                                       + "\"><WordsOnTime><w t=\"" + before + "\" w=\"400\"/></WordsOnTime></Bot></BotList></Bots>"));
        const auto member = [this](const char* id, int words, int padding = 0) {
            return m_server.putObject(QStringLiteral("ranking/rooms/Trickle/%1.user.xml").arg(QLatin1String(id)),
                                      userXml(id, id, words, 600, m_noon, "Trickle").toUtf8() + QByteArray(padding, ' '));
        };
        QVERIFY(member("bob", 500) && member("eve", 300) && member("slow", 700, padding));
        // The fault applies to slow's record only. bytes and status are supplied for whichever
        // action the row names.
        if (!fault.isEmpty())
            m_server.addFault({ { "method", "GET" }, { "path", "/lumoranking/ranking/rooms/Trickle/slow.user.xml" },
                                { "action", fault }, { "bytes", 10 }, { "status", 503 } });
        TrickleProxy proxy(m_server.port());
        QVERIFY(proxy.listen());
        proxy.setSlowPath("slow.user.xml", stepMs);
        const auto restore = signedInAt(proxy.url().toUtf8());
        Page page;
        page.window.show();
        const auto shown = [&page]() {
            QStringList rows;
            for (int i = 0; i < page.room->rowCount(); ++i) {
                const QModelIndex r = page.room->index(i, 0);
                if (!r.data(RoomModel::IsMeRole).toBool())
                    rows << r.data(RoomModel::DisplayTextRole).toString() + QLatin1Char(':')
                            + (r.data(RoomModel::UnavailableRole).toBool() ? QStringLiteral("-") : r.data(RoomModel::WordsRole).toString());
            }
            return rows.join(QLatin1Char(' '));
        };
        QVERIFY(QMetaObject::invokeMethod(page.item.data(), "enterRoom", Q_ARG(QVariant, "Trickle")));
        // The first 23 characters are "bob:500 kit:400 eve:300": three entries of 7 characters
        // plus two spaces. Whatever follows is the slow row, if any.
        QTRY_COMPARE_WITH_TIMEOUT(shown().left(23), QStringLiteral("bob:500 kit:400 eve:300"), 3000);
        // At one byte every 2 seconds, exactly one request is held at the proxy and slow is not
        // yet shown at all.
        QVERIFY2(stepMs != 2000 || (proxy.slowed() == 1 && !shown().contains(QLatin1String("slow"))), qPrintable(shown()));
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("bob:500 kit:400 eve:300 slow:-"), 15000);
        // Walks the list's items recursively for a visible text of 暂不可用.
        std::function<bool(QQuickItem*)> says = [&says](QQuickItem* item) {
            const QList<QQuickItem*> children = item->childItems();
            return (item->isVisible() && item->property("text").toString() == QStringLiteral("暂不可用"))
                || std::any_of(children.begin(), children.end(), says);
        };
        QTRY_VERIFY(says(qobject_cast<QQuickItem*>(page.child("roomList"))));
        // A refresh asked for while entering (the day's words published) may
        // still run; the one below must start, not follow it.
        QTRY_VERIFY_WITH_TIMEOUT(!page.room->loading(), RoomDownloads::pace(RankingXml::MaxRecordSize).deadlineMs + 3000);

        // bob's record changes, and the refresh started right after must show 900.
        QVERIFY(member("bob", 900));
        QElapsedTimer sinceRefresh;
        sinceRefresh.start();
        page.room->refreshTimer()->start(0);
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("bob:900 kit:400 eve:300 slow:-"), 3000);
        // The proxy and the server heal. The refresh asked for next runs after the current one,
        // and ranks slow with 700 in second place.
        proxy.setSlowPath(QByteArray(), 0);
        m_server.clearFaults();
        // Asked for while the last still runs, the refresh follows it.
        page.room->refreshTimer()->start(0);
        QTRY_COMPARE_WITH_TIMEOUT(shown(), QStringLiteral("bob:900 slow:700 kit:400 eve:300"), RoomDownloads::pace(RankingXml::MaxRecordSize).deadlineMs + 3000);
        // The refresh before, given up by its deadline at the latest, changes nothing landing late.
        QTest::qWait(qMax<qint64>(0, (stepMs ? RoomDownloads::pace(RankingXml::MaxRecordSize).deadlineMs : 0) + 1000 - sinceRefresh.elapsed()));
        QCOMPARE(shown(), QStringLiteral("bob:900 slow:700 kit:400 eve:300"));
    }

    // Entering publishes, then reads the room once: an open room's plan that
    // does not read is fetched once, not by two refreshes.
    void enteringFetchesTheRoomOnce()
    {
        putRoom(QStringLiteral("Open"), 0);
        const QString plan = QStringLiteral("ranking/rooms/Open/bot.xml");
        // 100000 attributes on one writer, so the plan is refused and remembered.
        QVERIFY(m_server.putObject(plan, "<Bots><BotList><Bot" + attributeFlood(100000) + "/></BotList></Bots>"));
        RoomModel model;
        model.setRoomName(QStringLiteral("Open"));
        QTRY_VERIFY_WITH_TIMEOUT(model.refreshTimer()->isActive() && !model.loading(), 15000);
        QTest::qWait(500);
        // Half a second after the room settles, the plan has been requested exactly once.
        QCOMPARE(requestsFor(plan), 1);
    }

    // A device clock a week behind the server's: the sync and the writing
    // rooms say so, with both times, instead of an empty list.
    void clockFarFromTheServer()
    {
        PenlarkServer ahead;
        // The clock library preloaded by env, which becomes the server: the
        // faketime program would leave its child running when stopped.
        ahead.setLauncher({ QStringLiteral("env"), QStringLiteral("FAKETIME=+7d"),
                            QStringLiteral("LD_PRELOAD=/usr/$LIB/faketime/libfaketime.so.1") });
        QVERIFY(ahead.start());
        QVERIFY(ahead.createAccount(QStringLiteral("ann"), QStringLiteral("secret")) > 0);
        const auto restore = signedInAt(ahead.url().toUtf8());
        // Either day when the test runs across midnight.
        const QDateTime started = QDateTime::currentDateTime();
        // Both dates are checked, the device's and the server's seven days later. The start time
        // and the current time are both tried, in case midnight passes during the test.
        const auto named = [started](const QString& text) {
            for (const QDateTime& now : { started, QDateTime::currentDateTime() }) {
                if (text.contains(QStringLiteral("本机时钟与服务器相差太多（本机时间 ") + now.toString(QStringLiteral("yyyy-MM-dd ")))
                    && text.contains(QStringLiteral("服务器时间 ") + now.addDays(7).toString(QStringLiteral("yyyy-MM-dd "))))
                    return true;
            }
            return false;
        };
        cloudDisk disk(QString(), QString(), 3600000);
        disk.doUpdate(true);
        QTRY_VERIFY(!disk.updating());
        // The sync reports the error prefix together with both times, and the same message goes
        // out as a notice.
        QVERIFY2(disk.cloudTips().startsWith(QStringLiteral("获取云端列表出错:")) && named(disk.cloudTips()), qPrintable(disk.cloudTips()));
        QVERIFY2(named(m_notices.last()), qPrintable(m_notices.last()));

        Page page;
        QVERIFY(page.item);
        page.hall->updateHall();
        // The hall's notice names both times instead of showing an empty list.
        QTRY_VERIFY(named(page.child("hallNotice")->property("text").toString()));
        QVERIFY(QMetaObject::invokeMethod(page.item.data(), "enterRoom", Q_ARG(QVariant, "Alpha")));
        // Entering a room shows the same message on the room page, visible at once.
        QVERIFY(named(page.child("roomNotice")->property("text").toString()) && page.child("roomNotice")->property("visible").toBool());
    }
};

PENLARK_TEST_MAIN(TestRanking)
#include "tst_ranking.moc"
