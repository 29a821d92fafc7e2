// The HTTP helper, the account client and data, points, analytics and the
// per-user settings mirror, end to end against the real penlark-server.
#include "testenvironment.h"
#include "mainengine.h"

#include "penlarkserver.h"

#include "countly/countly.h"
#include "data/serviceconfig.h"
#include "data/settings.h"
#include "TovaUi/function/qmlkey.h"
#include "i18n/i18n.h"
#include "registertype/registertype.h"
#include "data/global.h"
#include "data/signalobject.h"
#include "TovaUi/function/function.h"
#include "TovaUi/function/message.h"
#include "function/network.h"
#include "function/networkiconitem.h"
#include "users/userdatas.h"
#include "users/userinfo.h"
#include "users/users.h"
#include "users/usersetting.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSettings>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTcpServer>

#include <sys/stat.h>

// The account client and data are process-wide objects from Users, so what one test leaves in them
// (held login, password, captcha, settings file) carries into the next. init() resets only the
// server, the account, the signed-in flag, the error and the notices.
class TestAccounts : public QObject
{
    Q_OBJECT

private:
    // Builds a page of the program under a plain window, with the real
    // context properties.
    static QObject* create(QQmlEngine* engine, QQuickWindow* window, const QString& file)
    {
        // Creating in two steps lets the parent be set while the object is still incomplete, so
        // bindings that read it see the window on their first evaluation. Items get a visual
        // parent; other objects are given it through a parent property.
        QQmlComponent component(engine, QUrl(file));
        QObject* object = component.beginCreate(engine->rootContext());
        // Returns null and prints the component's errors when the file fails to load, so the
        // caller's QVERIFY shows why.
        if (!object) {
            qWarning() << component.errors();
            return nullptr;
        }
        if (auto* item = qobject_cast<QQuickItem*>(object))
            item->setParentItem(window->contentItem());
        else
            object->setProperty("parent", QVariant::fromValue(window->contentItem()));
        component.completeCreate();
        return object;
    }

    static QObject* child(QObject* root, const char* name)
    {
        // Searches by objectName through the whole QObject tree below root, so pages must name the
        // items the tests reach; null when there is none.
        return root->findChild<QObject*>(QLatin1String(name));
    }

    // Presses a page's item with the mouse, or types into it, as a writer
    // does; false when the item is not there to press.
    static bool click(QQuickWindow* window, QObject* object)
    {
        // The click lands in the item's centre, mapped to scene coordinates. A hidden item counts
        // as absent, so the check fails rather than clicking whatever lies beneath.
        auto* item = qobject_cast<QQuickItem*>(object);
        if (!item || !item->isVisible())
            return false;
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint());
        return true;
    }
    static bool type(QQuickWindow* window, QObject* field, const QString& text)
    {
        if (!click(window, field))
            return false;
        // Each character is sent as its Latin-1 key, so only Latin-1 text can be typed. The
        // field's text is compared afterwards, which fails if focus went elsewhere.
        for (const QChar c : text)
            QTest::keyClick(window, c.toLatin1());
        return field->property("text").toString() == text;
    }

    // The test's own HTTP server. Its fault rules override its normal answers, and its journal of
    // requests is what the checks read.
    PenlarkServer m_server;
    // The id the server gave the account created in init().
    qint64 m_annId = 0;

    static UserDatas* data() { return Users::instance()->getUserData(); }
    static UserInfo* user() { return Users::instance()->getUserInfo(); }

    // Answers GET path with bytes (a fault rule of the test server).
    void serve(const QString& path, const QByteArray& bytes, int times = -1)
    {
        // The bytes travel Base64-encoded inside the JSON rule and are always labelled image/png.
        // A positive times limits how many requests the rule answers; otherwise it stays until
        // cleared.
        QJsonObject rule { { "path", path }, { "action", "status" }, { "status", 200 },
                           { "body_base64", QString::fromLatin1(bytes.toBase64()) }, { "content_type", "image/png" } };
        if (times > 0)
            rule.insert(QStringLiteral("times"), times);
        QCOMPARE(m_server.addFault(rule).size(), 1);
    }

    // Answers path with status and body, as a JSON text.
    void answer(const QString& path, int status, const QByteArray& body, const QByteArray& method = QByteArray())
    {
        // The body is sent as UTF-8 text. method restricts the rule to one verb, so a path can
        // answer GET and POST differently, as the registration test needs.
        QJsonObject rule { { "path", path }, { "action", "status" }, { "status", status }, { "body", QString::fromUtf8(body) } };
        if (!method.isEmpty())
            rule.insert(QStringLiteral("method"), QString::fromLatin1(method));
        QCOMPARE(m_server.addFault(rule).size(), 1);
    }

    // Gives ann an avatar through the real upload, signed in, then signs out.
    void giveAnnAnAvatar()
    {
        // The upload gives the server an avatar URL to return at the next sign-in. The logout
        // forgets the password, so callers set it again before signing in.
        signIn();
        QVERIFY(user()->updateAvatar(testPicture(qRgb(200, 100, 50))));
        user()->logout();
    }

    // A reply that does not finish within five seconds yields a default NetworkData, whose
    // complete is false, so callers checking complete catch a hang. The reply is queued for
    // deletion only once it has finished.
    static NetworkData wait(NetworkReply* reply)
    {
        QSignalSpy spy(reply, &NetworkReply::finished);
        if (!spy.wait(5000))
            return NetworkData();
        reply->deleteLater();
        return spy.at(0).at(0).value<NetworkData>();
    }

    // Sets the held login and password, signs in with them, then waits for the one balance change
    // the sign-in starts, so points are current on return. A failed check is recorded but returns
    // only from this helper, so the caller carries on.
    void signIn()
    {
        data()->setLogin(QStringLiteral("ann"));
        data()->setPassword(QStringLiteral("secret"));
        QSignalSpy spy(user(), &UserInfo::loginFinished);
        QSignalSpy balance(data(), &UserDatas::pointsChanged);
        user()->login();
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        QTRY_COMPARE(balance.count(), 1);
    }

    // Notices shown through the program's notification channel.
    QStringList m_notices;

private slots:
    void initTestCase()
    {
        global::instance();
        // Collects every text shown through the program's message channel, whatever sends it, so
        // tests can check notices without a window.
        connect(function::instance()->getMessage(), &Message::showMessage, this,
                [this](const QString& text) { m_notices << text; });
        // The server must be running before its address is set. The service addresses are read
        // from this variable when used, which lets tests clear it and restore it.
        QVERIFY(m_server.start());
        // One base address reaches the account server and the analytics.
        qputenv("PENLARK_SERVER", m_server.url().toUtf8());
    }

    void init()
    {
        // The account starts with 120 points, the balance the sign-in and points tests expect. The
        // sync timeout goes back to 25 seconds because the timeout tests lower it to 200 ms.
        QVERIFY(m_server.reset());
        m_annId = m_server.createAccount(QStringLiteral("ann"), QStringLiteral("secret"), QStringLiteral("ann@example.org"),
                                         QStringLiteral("Ann"), 120);
        QVERIFY(m_annId > 0);
        data()->setLogined(false);
        user()->setError(QString());
        m_notices.clear();
        network::setSyncTimeout(25000);
    }

    // ---- HTTP helper -----------------------------------------------------

    void reply_data()
    {
        // Rows cover how the HTTP helper reads an answer. A string error key becomes errorString
        // whatever the status, while a numeric or missing one gives an empty string. An ETag
        // header is copied with its quotes, and bodies that are not JSON objects pass through
        // unchanged.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("etag");
        QTest::addColumn<int>("wantStatus");
        QTest::addColumn<QString>("wantError");
        QTest::addColumn<QString>("wantETag");

        QTest::newRow("404 with json error") << 404 << QByteArray(R"({"ok":false,"error":"no such key"})") << QByteArray()
                                             << 404 << "no such key" << "";
        QTest::newRow("200 with ok false") << 200 << QByteArray(R"({"ok":false,"error":"quota"})") << QByteArray()
                                           << 200 << "quota" << "";
        QTest::newRow("200 ok false without error") << 200 << QByteArray(R"({"ok":false})") << QByteArray()
                                                    << 200 << "" << "";
        QTest::newRow("numeric error ignored") << 200 << QByteArray(R"({"ok":false,"error":5})") << QByteArray()
                                               << 200 << "" << "";
        QTest::newRow("array body") << 200 << QByteArray("[1,2]") << QByteArray("\"abc\"") << 200 << "" << "\"abc\"";
        QTest::newRow("xml body") << 200 << QByteArray("<a/>") << QByteArray() << 200 << "" << "";
        QTest::newRow("empty body") << 200 << QByteArray() << QByteArray() << 200 << "" << "";
    }

    void reply()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, etag);
        // The ETag header is added only for rows that have one, so the other rows expect an empty
        // eTag.
        QJsonObject rule { { "path", "/x" }, { "action", "status" }, { "status", status }, { "body", QString::fromUtf8(body) } };
        if (!etag.isEmpty())
            rule.insert(QStringLiteral("headers"), QJsonObject { { "ETag", QString::fromLatin1(etag) } });
        QCOMPARE(m_server.addFault(rule).size(), 1);
        const NetworkData d = wait(network::get(m_server.url() + QStringLiteral("/x")));
        // complete marks a reply that finished; the data must equal the served body byte for byte,
        // the empty body included.
        QVERIFY(d.complete);
        QTEST(d.statusCode, "wantStatus");
        QTEST(d.errorString, "wantError");
        QTEST(d.eTag, "wantETag");
        QCOMPARE(d.data, body);
    }

    void replyFailures()
    {
        // Nobody listens on a port we just released.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const quint16 port = probe.serverPort();
        probe.close();
        NetworkData d = wait(network::get(QStringLiteral("http://127.0.0.1:%1/x").arg(port)));
        QVERIFY(d.complete);
        // Status 0 marks a failure with no HTTP answer, and errorString holds the transport's
        // reason.
        QCOMPARE(d.statusCode, 0);
        QVERIFY(!d.errorString.isEmpty());

        // No server configured: fails at once without traffic.
        d = wait(network::get(QStringLiteral("/api/v1/x")));
        QVERIFY(d.complete);
        QCOMPARE(d.statusCode, 0);
        QCOMPARE(d.errorString, network::notConfiguredText());
        // A bare path has no server to go to, so the journal stays empty.
        QVERIFY(m_server.requests().isEmpty());

        // A NetworkData built by hand starts with status 200 and complete false, so only complete
        // tells a finished reply from the default one wait() returns after a timeout.
        NetworkData byHand;
        QCOMPARE(byHand.statusCode, 200);
        QVERIFY(!byHand.complete);
    }

    void basicAuthWithEmptyPassword()
    {
        wait(network::getByAuth(m_server.url() + QStringLiteral("/x"), QStringLiteral("ann"), QString()));
        QCOMPARE(m_server.requests().size(), 1);
        // An empty password still gives the user name followed by a colon in the Basic
        // credentials.
        QCOMPARE(m_server.requests().at(0).basicCredentials(), QByteArray("ann:"));
    }

    void getImage()
    {
        // An empty address gives the bundled default picture without any request.
        QCOMPARE(network::getImage(QString(), false), QStringLiteral(":/source/images/user.png"));
        QVERIFY(m_server.requests().isEmpty());
        // Two addresses that serve the same picture.
        serve(QStringLiteral("/pictures/*"), testPicture(qRgb(200, 100, 50)));
        const QString a = network::getImage(m_server.url() + QStringLiteral("/pictures/a.png"), false);
        QVERIFY(QFileInfo::exists(a));
        const QDateTime written = QFileInfo(a).lastModified();
        QTest::qWait(20);
        // The cached file is made read-only so that rewriting it would fail. The second address
        // must then return the same path with an unchanged time, so a picture already cached is
        // reused and not written again.
        QFile::setPermissions(a, QFileDevice::ReadOwner); // a rewrite would fail
        const QString b = network::getImage(m_server.url() + QStringLiteral("/pictures/b.png"), false);
        QCOMPARE(b, a);
        QCOMPARE(QFileInfo(b).lastModified(), written);
        QFile::setPermissions(a, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // A missing picture gives an empty path, not the default picture.
        QVERIFY(network::getImage(m_server.url() + QStringLiteral("/missing"), false).isEmpty());
        // 1073741824 is 1024 cubed, shown as 1 GB. 1023 stays in bytes, and the second argument
        // adds /S for a rate.
        QCOMPARE(network::transformUnit(1073741824, false), QStringLiteral("1 GB"));
        QCOMPARE(network::transformUnit(1023, true), QStringLiteral("1023 B/S"));
    }

    void iconItem()
    {
        networkIconItem item;
        QSignalSpy spy(&item, &networkIconItem::iconFileChanged);
        // An empty address shows the default picture without emitting a change.
        item.setHttpIcon(QString());
        QCOMPARE(item.iconFile(), QStringLiteral(":/source/images/user.png"));
        QCOMPARE(spy.count(), 0);
        serve(QStringLiteral("/pictures/icon.png"), testPicture(qRgb(20, 30, 40)));
        const QString url = m_server.url() + QStringLiteral("/pictures/icon.png");
        item.setHttpIcon(url);
        // The download arrives later, so the file switches to iconPath only after a wait.
        QTRY_COMPARE(item.iconFile(), item.iconPath());
        QVERIFY(QFileInfo::exists(item.iconPath()));
        // A second item with the same address finds the cached file at once and sends no request.
        networkIconItem cached;
        m_server.clearRequests();
        cached.setHttpIcon(url);
        QCOMPARE(cached.iconFile(), item.iconPath());
        QVERIFY(m_server.requests().isEmpty());
    }

    // ---- account data ----------------------------------------------------

    void accountDataDefaults()
    {
        UserDatas fresh;
        QSettings s;
        // autoLogin reads as true when the settings have no value for it.
        QCOMPARE(fresh.autologin(), s.value("userInfo/autoLogin", true).toBool());
        QSignalSpy spy(&fresh, &UserDatas::loginChanged);
        // Setting the same login again emits nothing.
        fresh.setLogin(fresh.login());
        QCOMPARE(spy.count(), 0);
        // What is typed is held, not kept: only a sign-in keeps it.
        fresh.setLogin(QStringLiteral("typed"));
        fresh.setPassword(QStringLiteral("p&ss=wörd"));
        QVERIFY(UserDatas().login() != QStringLiteral("typed") && UserDatas().password().isEmpty());

        // A downloaded avatar that was removed falls back to the default.
        const QString file = QDir::temp().filePath(QStringLiteral("avatar.jpg"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        fresh.setAvatar_file(QUrl::fromLocalFile(file).toString());
        QCOMPARE(fresh.avatar_file(), QUrl::fromLocalFile(file).toString());
        // Once the file is removed, both the avatar file and the avatar URL read as the default.
        QFile::remove(file);
        QCOMPARE(fresh.avatar_file(), UserDatas::defaultAvatar());
        QCOMPARE(fresh.avatar_url(), UserDatas::defaultAvatar());
        QSignalSpy avatar(&fresh, &UserDatas::avatar_fileChanged);
        // Clearing the avatar file signals once and reads as the default.
        fresh.setAvatar_file(QString());
        QCOMPARE(avatar.count(), 1);
        QCOMPARE(fresh.avatar_file(), UserDatas::defaultAvatar());

        // points is read-only for QML
        const QMetaObject* mo = fresh.metaObject();
        QVERIFY(!mo->property(mo->indexOfProperty("points")).isWritable());
        QCOMPARE(mo->indexOfProperty("username"), -1);
    }

    // ---- sign-in ---------------------------------------------------------

    void signInSucceeds()
    {
        // The avatar is uploaded and the local file cleared first, so the file: check below passes
        // only if this sign-in fetched the picture again.
        giveAnnAnAvatar();
        data()->setAvatar_file(QString());
        // Clearing the journal makes this sign-in's login request the first one recorded.
        m_server.clearRequests();
        signIn();
        QVERIFY(data()->logined());
        QCOMPARE(data()->id(), int(m_annId));
        QCOMPARE(data()->email(), QStringLiteral("ann@example.org"));
        QCOMPARE(data()->nickname(), QStringLiteral("Ann"));
        QCOMPARE(data()->error_code(), 0);
        QTRY_COMPARE(data()->points(), 120);
        QVERIFY(data()->avatar_file().startsWith(QStringLiteral("file:")));
        const ServerRequest r = m_server.requestsTo("/api/v1/users/login").at(0);
        // The body carries only the name; the password travels in the Authorization header.
        QCOMPARE(r.body, QByteArray("name=ann"));
        QCOMPARE(r.query.queryItemValue("version"), global::instance()->version());
        QCOMPARE(r.headers.value("content-type"), QByteArray("application/x-www-form-urlencoded"));
        QCOMPARE(user()->tips(), QStringLiteral("登录成功"));
        QVERIFY(m_notices.contains(QStringLiteral("登录成功")));
        // The password reaches the settings file only once a sign-in has succeeded.
        QCOMPARE(QSettings().value("userInfo/password").toString(), QStringLiteral("secret"));

        QSignalSpy out(global::instance()->signalObject(), &SignalObject::logoutFinish);
        // Signing out ends the session and emits logoutFinish once, but the login stays both held
        // and in the settings.
        user()->logout();
        QVERIFY(!data()->logined());
        QCOMPARE(out.count(), 1);
        QCOMPARE(data()->login(), QStringLiteral("ann"));
        QCOMPARE(QSettings().value("userInfo/userName").toString(), QStringLiteral("ann"));
    }

    void signInFails_data()
    {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QByteArray>("body"); // replaces the server's answer when set
        QTest::addColumn<int>("errorCode");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("kept"); // by a sign-in before a new start; stays so
        QTest::addColumn<int>("retryAfter"); // the body comes as a 429 with it
        // Rows: a wrong password; the same after a good sign-in kept the real password, which must
        // survive the refusal; an HTML body whose parse error becomes the error code; and two 429
        // answers. One has captcha false and a 7-second wait. The other has captcha true, and its
        // 290 seconds round up to 5 minutes.
        QTest::newRow("wrong password") << "nope" << QByteArray() << 401 << "用户名或密码错误" << "" << 0;
        QTest::newRow("another's password under a kept name") << "nope" << QByteArray() << 401 << "用户名或密码错误" << "secret" << 0;
        QTest::newRow("not json") << "secret" << QByteArray("<html>") << int(QJsonParseError::IllegalValue) << "" << "" << 0;
        QTest::newRow("slowed down") << "secret" << QByteArray(R"({"ok":false,"error":"登录失败次数过多，请稍后再试","captcha":false})") << 429
                                     << "登录失败次数过多，请 7 秒后再试" << "" << 7;
        QTest::newRow("held back by strangers") << "secret" << QByteArray(R"({"ok":false,"error":"登录失败次数过多，请稍后再试","captcha":true})")
                                                << 429 << "此账户登录失败次数过多：请 5 分钟后再试，或输入图中的验证码立即登录" << "" << 290;
    }

    void signInFails()
    {
        QFETCH(QString, password);
        QFETCH(QByteArray, body);
        QFETCH(QString, kept);
        // The kept password is removed first, so only the kept column decides what a new start
        // would read.
        QSettings().remove("userInfo/password");
        if (!kept.isEmpty())
            signIn();
        data()->setLogined(false);
        QFETCH(int, retryAfter);
        // A positive retryAfter sends the body as a 429 with a Retry-After header; otherwise a set
        // body replaces the login answer with status 200.
        if (retryAfter > 0)
            QCOMPARE(m_server.addFault(QJsonObject { { "path", "/api/v1/users/login" }, { "action", "status" }, { "status", 429 },
                                                      { "body", QString::fromUtf8(body) }, { "headers", QJsonObject { { "Retry-After", QString::number(retryAfter) } } } })
                         .size(),
                     1);
        else if (!body.isEmpty())
            answer(QStringLiteral("/api/v1/users/login"), 200, body);
        data()->setLogin(QStringLiteral("ann"));
        data()->setPassword(password);
        QSignalSpy spy(user(), &UserInfo::loginFinished);
        user()->login();
        QVERIFY(spy.wait(5000));
        // The short wait after the first loginFinished would catch a second emission, which must
        // not come.
        QTest::qWait(50);
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QFETCH(QString, message);
        if (!message.isEmpty())
            QCOMPARE(spy.at(0).at(1).toString(), message);
        QTEST(data()->error_code(), "errorCode");
        // Every failure also shows its text as a notice, even with no sign-in page open.
        QVERIFY(m_notices.contains(spy.at(0).at(1).toString()));
        QVERIFY(!data()->logined());
        QTEST(UserDatas().password(), "kept"); // what the next start reads
        // Held back by strangers: the next sign-in carries the captcha typed.
        QCOMPARE(user()->captchaNeeded(), retryAfter > 60);
        if (!user()->captchaNeeded())
            return;
        // Only the 290-second row gets here. The 429 rule still answers, so only the X-Captcha
        // header sent with the held login and password is checked.
        user()->loginWithCaptcha(QStringLiteral("k3y5z"));
        QVERIFY(spy.wait(5000));
        QCOMPARE(m_server.requestsTo("/api/v1/users/login").last().headers.value("x-captcha"), QByteArray("k3y5z"));
    }

    void signInGuards()
    {
        // An empty name or password sets its error at once and sends nothing.
        user()->login(QString(), QStringLiteral("x"));
        QCOMPARE(user()->error(), QStringLiteral("请输入用户名"));
        user()->login(QStringLiteral("ann"), QString());
        QCOMPARE(user()->error(), QStringLiteral("请输入密码"));
        QSignalSpy spy(user(), &UserInfo::loginFinished);
        // The first call sends nothing; of the next two, the second is dropped while the first is
        // under way, so exactly one login request reaches the server.
        user()->login(true, true);
        user()->login(QStringLiteral("ann"), QStringLiteral("secret"));
        user()->login(QStringLiteral("ann"), QStringLiteral("secret"));
        QVERIFY(spy.wait(5000));
        QCOMPARE(m_server.requestsTo("/api/v1/users/login").size(), 1);

        // A JSON array keeps the signed-in state as it was.
        answer(QStringLiteral("/api/v1/users/login"), 200, "[]");
        spy.clear();
        user()->login(QStringLiteral("ann"), QStringLiteral("secret"));
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        // The session from the first sign-in stays, because an answer that is not an object
        // changes neither the flag nor the error.
        QVERIFY(data()->logined());
    }

    void signInTimesOut()
    {
        // With 200 ms and a stalled login path, the transfer timeout ends the request and
        // loginFinished carries a non-empty error.
        network::setSyncTimeout(200);
        QCOMPARE(m_server.addFault(QJsonObject { { "path", "/api/v1/users/login" }, { "action", "stall" } }).size(), 1);
        QSignalSpy spy(user(), &UserInfo::loginFinished);
        user()->login(QStringLiteral("ann"), QStringLiteral("secret"));
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QVERIFY(!spy.at(0).at(1).toString().isEmpty());
        // The next sign-in is not blocked by the one that hung (with the
        // usual time limit: a loaded machine answers later than 200 ms).
        m_server.clearFaults();
        network::setSyncTimeout(25000);
        signIn();
    }

    void signInOffline()
    {
        // An empty base address leaves no account server, and the failure arrives through the
        // normal answer path with the not-configured text. The address is restored before the
        // checks, so a failing check cannot leave later tests offline.
        qputenv("PENLARK_SERVER", "");
        QSignalSpy spy(user(), &UserInfo::loginFinished);
        user()->login(QStringLiteral("ann"), QStringLiteral("secret"));
        QVERIFY(spy.wait(5000));
        qputenv("PENLARK_SERVER", m_server.url().toUtf8());
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QCOMPARE(spy.at(0).at(1).toString(), network::notConfiguredText());
        QVERIFY(m_server.requests().isEmpty());
    }

    void errorMapping()
    {
        // Exact raw keys map through the table, a text starting with the not-a-picture prefix maps
        // to the prefix alone, other texts pass through, and setting a tip clears the raw error.
        user()->setError(QStringLiteral("captcha_incorrect"));
        QCOMPARE(user()->error(), QStringLiteral("验证码不正确"));
        user()->setError(QStringLiteral("上传的文件不是一张图片: x"));
        QCOMPARE(user()->error(), QStringLiteral("上传的文件不是一张图片"));
        user()->setError(QStringLiteral("some other text"));
        QCOMPARE(user()->error(), QStringLiteral("some other text"));
        user()->setTips(QStringLiteral("busy"));
        QCOMPARE(user()->rawError(), QString());
    }

    // ---- registration ----------------------------------------------------

    // Fetches a captcha through the account data and types its answer.
    void solveCaptcha()
    {
        // The id must change, showing that a new captcha arrived, and its picture must be saved
        // locally before the server is asked for that id's answer.
        const QString before = data()->captchaId();
        data()->updateCaptcha();
        QTRY_VERIFY(data()->captchaId() != before);
        QTRY_VERIFY(data()->captchaFile().startsWith(QStringLiteral("file:")));
        data()->setCaptchaText(m_server.captchaAnswer(data()->captchaId()));
    }

    void registration()
    {
        solveCaptcha();
        // The saved captcha must decode as an image.
        QVERIFY(!QImage(QUrl(data()->captchaFile()).toLocalFile()).isNull());

        data()->setLogin(QStringLiteral("bob"));
        data()->setEmail(QStringLiteral("bob@example.org"));
        // A password with & and = checks that form values go out unescaped.
        data()->setPassword(QStringLiteral("a&b=c!"));
        data()->setReType(QStringLiteral("a&b=c!"));
        QSignalSpy spy(user(), &UserInfo::regFinished);
        user()->reg();
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.at(0).at(0).toBool(), true);
        // Values go out as typed, without escaping.
        QVERIFY(m_server.requestsTo("/api/v1/users/sign_up").last().body.contains("&password=a&b=c!&retype=a&b=c!&"));
        // Registering does not sign in.
        QVERIFY(!data()->logined());
        // The new account signs in with what was typed.
        QSignalSpy signedIn(user(), &UserInfo::loginFinished);
        user()->login();
        QVERIFY(signedIn.wait(5000));
        QCOMPARE(signedIn.at(0).at(0).toBool(), true);
        QCOMPARE(data()->login(), QStringLiteral("bob"));
        user()->logout();
        // The sign-out forgot the password; the form's is typed again.
        data()->setPassword(QStringLiteral("a&b=c!"));

        // The same again with a fresh captcha: the name is taken.
        solveCaptcha();
        spy.clear();
        user()->reg();
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.at(0).at(0).toBool(), false);
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("用户名已被占用"));

        // GET on sign_up is the captcha fetch, here answered ok false; POST answers a JSON array,
        // which reg reports with its unknown-error text.
        answer(QStringLiteral("/api/v1/users/sign_up"), 200, "{\"ok\":false}", "GET");
        answer(QStringLiteral("/api/v1/users/sign_up"), 200, "[1]", "POST");
        spy.clear();
        user()->reg();
        QVERIFY(spy.wait(5000));
        QCOMPARE(spy.at(0).at(1).toString(), QStringLiteral("未知错误"));

        // A refused captcha keeps the current one.
        const QString file = data()->captchaFile();
        const QString id = data()->captchaId();
        m_server.clearRequests();
        data()->updateCaptcha();
        // updateCaptcha asks sign_up by GET. The ok-false rule refuses it, and after a moment for
        // the answer to be handled, the id and the file are unchanged.
        QTRY_COMPARE(m_server.requestsTo("/api/v1/users/sign_up").size(), 1);
        QTest::qWait(50);
        QCOMPARE(data()->captchaFile(), file);
        QCOMPARE(data()->captchaId(), id);
    }

    // ---- profile, password, avatar ----------------------------------------

    void changesNeedSignIn()
    {
        // Signed out, every change fails at once with the sign-in text, and nothing reaches the
        // server, not even the avatar upload.
        QVERIFY(!user()->changePassword("a", "b", "b"));
        QCOMPARE(user()->error(), QStringLiteral("Please login first!"));
        QVERIFY(!user()->pushUserSetting("a@b", "n"));
        QVERIFY(!user()->updateAvatar(QByteArray("x")));
        QVERIFY(m_server.requests().isEmpty());
    }

    void profileChanges()
    {
        signIn();
        // A successful change puts the server's data text in error, and its table entry shows it
        // unchanged.
        QVERIFY(user()->pushUserSetting(QStringLiteral("new@example.org"), QStringLiteral("Annie")));
        QCOMPARE(user()->error(), QStringLiteral("Your profile has been updated successfully."));
        // The website defaults to empty but is still sent as an empty field.
        QVERIFY(m_server.requestsTo("/api/v1/user/settings").at(0).body.endsWith("&website="));
        // An invalid email comes back ok false with the server's err text.
        QVERIFY(!user()->pushUserSetting(QStringLiteral("bad"), QStringLiteral("Annie")));
        QCOMPARE(user()->error(), QStringLiteral("Email address is not a valid email address."));

        // Signed with the old password typed in the window.
        data()->setPassword(QStringLiteral("stale"));
        QVERIFY(user()->changePassword(QStringLiteral("secret"), QStringLiteral("new&pass"), QStringLiteral("new&pass")));
        // The credentials pair the login with the old password from the form, not the stale held
        // one.
        QCOMPARE(m_server.requestsTo("/api/v1/user/settings/password").at(0).basicCredentials(), QByteArray("ann:secret"));
        // The new password signs the session's requests from now on, and is kept.
        QCOMPARE(data()->password(), QStringLiteral("new&pass"));
        QCOMPARE(QSettings().value("userInfo/password").toString(), QStringLiteral("new&pass"));

        // A missing file is sent empty, and the server's refusal maps by prefix to the
        // not-a-picture text.
        QVERIFY(!user()->updateAvatar(QUrl::fromLocalFile(QStringLiteral("/nonexistent/pic.png"))));
        QCOMPARE(user()->error(), QStringLiteral("上传的文件不是一张图片"));
        QVERIFY(user()->updateAvatar(testPicture(qRgb(1, 2, 3))));
        const ServerRequest upload = m_server.requestsTo("/api/v1/user/settings/avatar").last();
        QVERIFY(upload.headers.value("content-type").startsWith("multipart/form-data"));
        // gravatar carries the email; for this ASCII address, local 8-bit and UTF-8 give the same
        // bytes.
        QCOMPARE(upload.part("gravatar").content, data()->email().toUtf8());
        QCOMPARE(upload.part("source").content, QByteArray("local"));
        QCOMPARE(upload.part("avatar").filename, QByteArray("file.png"));
        QCOMPARE(upload.part("avatar").contentType, QByteArray("image/png"));
        QCOMPARE(upload.part("avatar").content, testPicture(qRgb(1, 2, 3)));
        QSignalSpy spy(user(), &UserInfo::loginFinished);
        // login(true) forces the avatar to be fetched again after the sign-in.
        user()->login(true);
        QVERIFY(spy.wait(5000));
        QTRY_VERIFY(data()->avatar_file().startsWith(QStringLiteral("file:")));

        // Changed again on another computer: the next account request is
        // refused, and the writer is signed out with the reason, nothing kept.
        QVERIFY(m_server.changePassword("ann", "new&pass", "elsewhere"));
        // The balance request, signed with the replaced password, is refused, and the client signs
        // out, shows the reason and keeps no password.
        data()->updatePoints();
        QTRY_VERIFY(!data()->logined());
        QVERIFY(m_notices.contains(QStringLiteral("密码已失效（可能已在别处修改），已退出登录，请重新登录")));
        QCOMPARE(UserDatas().password(), QString());
    }

    void changeTimesOut()
    {
        signIn();
        // With the settings paths stalled and 200 ms to wait, each change fails with its own
        // timeout text; the wildcard also covers the avatar path.
        network::setSyncTimeout(200);
        QCOMPARE(m_server.addFault(QJsonObject { { "path", "/api/v1/user/settings*" }, { "action", "stall" } }).size(), 1);
        QVERIFY(!user()->pushUserSetting(QStringLiteral("a@b"), QStringLiteral("n")));
        QCOMPARE(user()->error(), QStringLiteral("超时"));
        QVERIFY(!user()->updateAvatar(QByteArray("x")));
        QCOMPARE(user()->error(), QStringLiteral("上传超时"));
    }

    // ---- points ----------------------------------------------------------

    void points()
    {
        signIn();
        QTRY_COMPARE(data()->points(), 120);
        QSignalSpy spy(data(), &UserDatas::pointsChanged);
        // The statistics reach addPoints by name.
        QVERIFY(QMetaObject::invokeMethod(data(), "addPoints", Q_ARG(int, 10), Q_ARG(QString, QString())));
        QTRY_COMPARE(data()->points(), 130);
        // An add with no explanation sends an empty explain, plus the user name, in the query.
        const ServerRequest add = m_server.requestsTo("/api/v2/points/add").at(0);
        QCOMPARE(add.query.queryItemValue("explain"), QString());
        QCOMPARE(add.query.queryItemValue("user_name"), QStringLiteral("ann"));
        // Deducting 30 from 130 leaves 100.
        data()->delPoints(30, QStringLiteral("Through"));
        QTRY_COMPARE(data()->points(), 100);
        // Unchanged balances still signal. A refresh started by the sign-in
        // may still be answered meanwhile, so count at least the four.
        QSignalSpy refreshed(data(), &UserDatas::pointsChanged);
        data()->updatePoints();
        data()->updatePoints();
        QTRY_VERIFY(refreshed.count() >= 2);
        QVERIFY(spy.count() >= 4);

        // A 500 answer puts the status code in the notice, and an ok-false answer puts its error
        // text there. The second rule matches every points path, so the balance refresh fails too,
        // with the plain failure text, and the balance stays 100.
        answer(QStringLiteral("/api/v2/points/add"), 500, "{}");
        data()->addPoints(1);
        QTRY_VERIFY(m_notices.contains(QStringLiteral("积分获取失败:(错误码:500)")));
        m_server.clearFaults();
        const QByteArray refused = R"({"ok":false,"error":"limit"})";
        answer(QStringLiteral("/api/v2/points*"), 200, refused);
        data()->addPoints(1);
        QTRY_VERIFY(m_notices.contains(QStringLiteral("积分获取失败:(limit)")));
        m_notices.clear();
        data()->updatePoints();
        QTRY_VERIFY(m_notices.contains(QStringLiteral("积分获取失败")));
        QCOMPARE(data()->points(), 100);

        // Signed out, a deduction sends nothing and shows nothing.
        user()->logout();
        m_server.clearRequests();
        m_notices.clear();
        data()->delPoints(5);
        QTest::qWait(50);
        QVERIFY(m_server.requests().isEmpty());
        QVERIFY(m_notices.isEmpty());
    }

    // A balance read before a change but answered after it (a busy server
    // answers in any order) never replaces the changed balance; nor does a
    // balance read while a change is still on its way.
    void pointsAnsweredOutOfOrder()
    {
        signIn();
        QTRY_COMPARE(data()->points(), 120);
        m_server.clearRequests();
        // The first balance GET is held 400 ms and answers the old 120, while the add of 10 brings
        // the balance to 130.
        const QByteArray stale = R"({"ok":true,"data":{"points":120}})";
        QCOMPARE(m_server.addFault(QJsonObject { { "method", "GET" }, { "path", "/api/v2/points" }, { "times", 1 },
                                                 { "action", "status" }, { "status", 200 }, { "delay_ms", 400 },
                                                 { "body", QString::fromUtf8(stale) } }).size(), 1);
        QSignalSpy shown(data(), &UserDatas::pointsChanged);
        data()->updatePoints();
        data()->addPoints(10);
        QTRY_COMPARE(data()->points(), 130);
        // The stale balance is answered 400 ms late; give it time to arrive.
        QTRY_VERIFY(m_server.requestsTo(QStringLiteral("/api/v2/points")).value(0).status == 200);
        QTest::qWait(300);
        QCOMPARE(data()->points(), 130);
        // Exactly one balance change is shown, the add's 130; the stale 120 is dropped.
        QCOMPARE(shown.count(), 1);

        // The change is slow; a balance read meanwhile is not shown.
        m_server.clearFaults();
        // Now the add itself is delayed: the balance read while it is pending is not shown, the
        // add gives 135, and a later read repeats 135, for three signals in all.
        QCOMPARE(m_server.addFault(QJsonObject { { "path", "/api/v2/points/add" }, { "times", 1 }, { "action", "delay" },
                                                 { "delay_ms", 400 } }).size(), 1);
        data()->addPoints(5);
        data()->updatePoints();
        QTRY_COMPARE(data()->points(), 135);
        data()->updatePoints();
        QTRY_COMPARE(shown.count(), 3);
        QCOMPARE(data()->points(), 135);
        QCOMPARE(shown.at(1).at(0).toInt(), 135);
        user()->logout();
    }

    // ---- analytics -------------------------------------------------------

    void analytics()
    {
        countly c;
        c.start();
        // start() sends one begin_session request with six query items, among them the device id
        // and the metrics whose app version is checked.
        QTRY_COMPARE(m_server.requestsTo("/i").size(), 1);
        ServerRequest begin = m_server.requestsTo("/i").at(0);
        QCOMPARE(begin.query.queryItems().size(), 6);
        QCOMPARE(begin.query.queryItemValue("begin_session"), QStringLiteral("1"));
        QCOMPARE(begin.query.queryItemValue("device_id"), function::deviceID());
        const QJsonObject metrics = QJsonDocument::fromJson(begin.query.queryItemValue("metrics", QUrl::FullyDecoded).toUtf8()).object();
        QCOMPARE(metrics.value("_app_version").toString(), QStringLiteral("2.0.13"));

        // While the window is not active the heartbeat stays silent.
        global::instance()->setIsAppAction(false);
        c.getActive();
        // hold() sends a heartbeat only when getActive found the window active.
        c.hold();
        QTest::qWait(50);
        QCOMPARE(m_server.requestsTo("/i").size(), 1);
        global::instance()->setIsAppAction(true);
        c.getActive();
        c.hold();
        QTRY_COMPARE(m_server.requestsTo("/i").size(), 2);
        global::instance()->setIsAppAction(false);
        signIn();
        c.addEvent(QStringLiteral("b"));
        c.addEvent(QStringLiteral("a"));
        c.addEvent(QStringLiteral("a"));
        // Events are counted per key and listed with a before b.
        QCOMPARE(c.getEvents(), QStringLiteral("[{\"key\":\"a\",\"count\":2},{\"key\":\"b\",\"count\":1}]"));
        c.setActive(true);
        m_server.clearRequests();
        c.hold();
        QTRY_COMPARE(m_server.requestsTo("/i").size(), 1);
        const ServerRequest beat = m_server.requestsTo("/i").at(0);
        // The heartbeat reports a 30-second duration and carries the signed-in name and email.
        QCOMPARE(beat.query.queryItemValue("session_duration"), QStringLiteral("30"));
        const QJsonObject details = QJsonDocument::fromJson(beat.query.queryItemValue("user_details", QUrl::FullyDecoded).toUtf8()).object();
        QCOMPARE(details.value("username").toString(), QStringLiteral("ann"));
        QCOMPARE(details.value("email").toString(), QStringLiteral("ann@example.org"));

        // A non-zero error code makes getUserInfo empty, so no user details are sent.
        data()->setError_code(3);
        QVERIFY(c.getUserInfo().isEmpty());
        data()->setError_code(0);

        m_server.clearRequests();
        // stop() sends an end request with two query items.
        c.stop();
        QTRY_COMPARE(m_server.requestsTo("/i").size(), 1);
        QCOMPARE(m_server.requestsTo("/i").at(0).query.queryItems().size(), 2);

        // The server counted two sessions begun, two heartbeats, one end
        // and the events of the heartbeat that carried them (once the last
        // request is answered: the journal has it as soon as it arrives).
        QTRY_COMPARE(m_server.requestsTo("/i").at(0).status, 200);
        const QJsonObject counts = m_server.analytics().value(QStringLiteral("events")).toObject();
        QCOMPARE(counts.value(QStringLiteral("[CLY]_session_begin")).toInt(), 1);
        QCOMPARE(counts.value(QStringLiteral("[CLY]_session_heartbeat")).toInt(), 2);
        QCOMPARE(counts.value(QStringLiteral("[CLY]_session_end")).toInt(), 1);
        QCOMPARE(counts.value(QStringLiteral("a")).toInt(), 2);
        QCOMPARE(counts.value(QStringLiteral("b")).toInt(), 1);
    }

    void serviceAddresses_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("account");
        QTest::addColumn<QString>("analytics");
        QTest::addColumn<QString>("wantAccount");
        QTest::addColumn<QString>("wantAnalytics");
        // A trailing slash on the base is dropped. The account and analytics addresses fall back
        // to the base unless their own variables are set, and with nothing set all are empty.
        QTest::newRow("base only") << "http://h:1/" << "" << "" << "http://h:1" << "http://h:1";
        QTest::newRow("account server of its own") << "http://h:1" << "http://a:2" << "" << "http://a:2" << "http://h:1";
        QTest::newRow("analytics of its own") << "http://h:1" << "" << "http://c:3" << "http://h:1" << "http://c:3";
        QTest::newRow("nothing") << "" << "" << "" << "" << "";
    }

    void serviceAddresses()
    {
        QFETCH(QString, base);
        QFETCH(QString, account);
        QFETCH(QString, analytics);
        // On every exit, failing checks included, the guard restores the base address and unsets
        // the other two, so later tests keep reaching the test server.
        const auto restore = qScopeGuard([this] {
            qputenv("PENLARK_SERVER", m_server.url().toUtf8());
            qunsetenv("PENLARK_ACCOUNT_SERVER");
            qunsetenv("PENLARK_ANALYTICS_SERVER");
        });
        qputenv("PENLARK_SERVER", base.toUtf8());
        qputenv("PENLARK_ACCOUNT_SERVER", account.toUtf8());
        qputenv("PENLARK_ANALYTICS_SERVER", analytics.toUtf8());
        QTEST(ServiceConfig::accountServer(), "wantAccount");
        QTEST(ServiceConfig::analyticsServer(), "wantAnalytics");
    }

    // ---- pages -----------------------------------------------------------

    void pages()
    {
        QQmlApplicationEngine engine;
        setUpMainEngine(engine, &engine);
        // A plain window with the showPointsWindow function the pages call, registered below as
        // applicationWindow.
        engine.loadData("import QtQuick 2.15\nimport QtQuick.Window 2.15\n"
                        "Window { width: 800; height: 600; visible: true\n"
                        "  function showPointsWindow() {} }");
        QCOMPARE(engine.rootObjects().size(), 1);
        auto* window = qobject_cast<QQuickWindow*>(engine.rootObjects().first());
        QVERIFY(window);
        engine.rootContext()->setContextProperty(QStringLiteral("applicationWindow"), window);
        auto create = [&](const char* file) { return TestAccounts::create(&engine, window, QLatin1String(file)); };

        UserDatas* d = data();
        QObject* me = create("qrc:/qml/page/MePage.qml");
        QVERIFY(me);
        // The page starts on its signed-out side.
        QCOMPARE(me->property("name").toString(), QStringLiteral("me"));
        QVERIFY(child(me, "signedOut")->property("visible").toBool());

        // An error left by an earlier attempt does not greet a fresh sheet.
        user()->setError(QStringLiteral("请输入用户名"));
        QObject* login = create("qrc:/qml/page/LoginPage.qml");
        QVERIFY(login);
        QVERIFY(QMetaObject::invokeMethod(login, "show"));
        QCOMPARE(child(login, "loginError")->property("text").toString(), QString());
        QVERIFY(!child(login, "offlineNotice")->property("visible").toBool());

        // Empty password: refused with the page's own text, nothing sent.
        d->setLogin(QStringLiteral("ann"));
        d->setPassword(QString());
        QVariant sent;
        // doLogin returns whether it sent a request; with an empty password the page refuses with
        // its own text.
        QVERIFY(QMetaObject::invokeMethod(login, "doLogin", Q_RETURN_ARG(QVariant, sent)));
        QCOMPARE(sent.toBool(), false);
        QCOMPARE(child(login, "loginError")->property("text").toString(), QStringLiteral("密码不能为空"));
        QVERIFY(m_server.requests().isEmpty());

        // The page shows the avatar while signed in: the picture still
        // arrives from the address the server sent.
        giveAnnAnAvatar();
        d->setLogin(QStringLiteral("ann"));
        d->setPassword(QStringLiteral("secret"));
        d->setAvatar_file(QString());
        // The page emits destroyWindow after a successful sign-in.
        QSignalSpy destroyed(login, SIGNAL(destroyWindow()));
        QVERIFY(QMetaObject::invokeMethod(login, "doLogin", Q_RETURN_ARG(QVariant, sent)));
        QTRY_VERIFY(d->logined());
        QTRY_COMPARE(destroyed.count(), 1);
        QTRY_VERIFY(child(me, "signedIn")->property("visible").toBool());
        QTRY_VERIFY(d->avatar_file().startsWith(QStringLiteral("file:")));
        // The avatar URL must point at the test server's avatars path.
        QVERIFY(d->avatar_url().startsWith(m_server.url() + QStringLiteral("/avatars/")));
        QTRY_COMPARE(child(me, "pointsText")->property("text").toString(), QStringLiteral("现有积分: 120"));

        QObject* points = create("qrc:/qml/page/PointsWindow.qml");
        QVERIFY(points);
        QCOMPARE(child(points, "pointsText")->property("text").toString(), QStringLiteral("现有积分: 120"));
        // With the first-login award pending, the claim adds 100 (120 to 220) and clears the flag.
        global::instance()->settings()->setIsFirstLogin(true);
        QObject* first = child(points, "firstLoginRow");
        QSignalSpy balance(d, &UserDatas::pointsChanged);
        QVERIFY(QMetaObject::invokeMethod(child(first, "claimButton"), "clicked"));
        // The claim sends the change and a balance request at once; the
        // server may read that balance before the change, so only the
        // change's own answer is shown. A balance asked for alone agrees.
        QTRY_COMPARE(balance.count(), 1);
        QCOMPARE(d->points(), 220);
        d->updatePoints();
        QTRY_COMPARE(balance.count(), 2);
        QCOMPARE(d->points(), 220);
        QVERIFY(!global::instance()->settings()->isFirstLogin());

        // A picked picture is uploaded from the page by its file URL.
        const QString png = QDir::temp().filePath(QStringLiteral("picked.png"));
        QFile pngFile(png);
        QVERIFY(pngFile.open(QIODevice::WriteOnly));
        pngFile.write(testPicture(qRgb(9, 9, 9)));
        pngFile.close();
        m_server.clearRequests();
        // The upload finishes within the call, so the request is already in the journal and the
        // page has shown its success notice.
        QVERIFY(QMetaObject::invokeMethod(me, "changeAvatar", Q_ARG(QVariant, QVariant::fromValue(QUrl::fromLocalFile(png)))));
        QCOMPARE(m_server.requestsTo("/api/v1/user/settings/avatar").size(), 1);
        QCOMPARE(m_server.requestsTo("/api/v1/user/settings/avatar").at(0).part("avatar").content, testPicture(qRgb(9, 9, 9)));
        QVERIFY(m_notices.contains(QStringLiteral("您的新头像更新成功")));
        QTRY_VERIFY(d->avatar_file().startsWith(QStringLiteral("file:")));

        // The other account pages build; a blank profile change is refused.
        for (const char* file : { "qrc:/qml/page/ClockInPage.qml", "qrc:/qml/page/PasswordWindow.qml" })
            delete create(file);
        QObject* profile = create("qrc:/qml/page/ProfileWindow.qml");
        QVERIFY(profile);
        // doOk with both fields blank shows a notice and sends nothing.
        QVERIFY(QMetaObject::invokeMethod(profile, "doOk"));
        QVERIFY(m_notices.contains(QStringLiteral("请输入新的昵称或邮箱")));
        QVERIFY(m_server.requestsTo("/api/v1/user/settings").isEmpty());
        delete profile;

        // The sign-up entries and the "signed in" line leave with the writer who signs out.
        const char* const signUpFields[] = { "signUpName", "signUpEmail", "signUpPassword", "signUpRetype", "signUpCaptcha" };
        QSignalSpy captcha(d, &UserDatas::captchaIdChanged);
        // Opening the sign-up side fetches one captcha.
        QVERIFY(QMetaObject::invokeMethod(login, "show") && QMetaObject::invokeMethod(login, "showSignUp"));
        QTRY_COMPARE(captcha.count(), 1);
        // Each field gets focus and one typed letter, so the sign-out has something to clear.
        for (const char* field : signUpFields) {
            QVERIFY(QMetaObject::invokeMethod(child(login, field), "forceActiveFocus"));
            QTest::keyClick(window, 'a');
            QCOMPARE(child(login, field)->property("text").toString(), QStringLiteral("a"));
        }
        QCOMPARE(child(login, "loginTips")->property("text").toString(), QStringLiteral("登录成功"));
        // After the sign-out the fields are empty, the tip is hidden, the pages show their
        // signed-out state and the points text reads not signed in.
        QVERIFY(QMetaObject::invokeMethod(child(me, "logoutButton"), "clicked"));
        QVERIFY(!d->logined());
        for (const char* field : signUpFields)
            QCOMPARE(child(login, field)->property("text").toString(), QString());
        QVERIFY(!child(login, "loginTips")->property("visible").toBool());
        QVERIFY(child(me, "signedOut")->property("visible").toBool());
        QCOMPARE(child(points, "pointsText")->property("text").toString(), QStringLiteral("未登录"));

        // A newcomer signs up by the page's own button with the captcha's
        // characters, finds the sign-in side filled in and signs in by its button.
        QVERIFY(QMetaObject::invokeMethod(login, "show") && QMetaObject::invokeMethod(login, "showSignIn"));
        captcha.clear();
        // The sign-up link fetches a fresh captcha, whose answer the server gives by id.
        QVERIFY(click(window, child(login, "signUpLink")));
        QTRY_COMPARE(captcha.count(), 1);
        const QString id = d->captchaId();
        const QString answer = m_server.captchaAnswer(id);
        // The password contains &, = and !, so the check below shows the page passes values
        // unchanged.
        const QStringList typed { "cleo", "cleo@example.org", "c&l=eo!", "c&l=eo!", answer };
        for (int i = 0; i < typed.size(); ++i)
            QVERIFY2(type(window, child(login, signUpFields[i]), typed.at(i)), signUpFields[i]);
        QVERIFY(click(window, child(login, "signUpButton")));
        QTRY_VERIFY2(m_notices.contains(QStringLiteral("注册成功，您可以登陆了")), qPrintable(user()->error()));
        QByteArray signUp;
        for (const ServerRequest& r : m_server.requestsTo("/api/v1/users/sign_up"))
            signUp = r.method == "POST" ? r.body : signUp;
        QVERIFY(signUp.endsWith("&captcha_id=" + id.toUtf8() + "&captcha=" + answer.toUtf8()));
        // After success the page returns to its sign-in side with the name and password filled in.
        QVERIFY(!login->property("signUp").toBool());
        QCOMPARE(child(login, "loginName")->property("text").toString(), QStringLiteral("cleo"));
        QCOMPARE(child(login, "loginPassword")->property("text").toString(), QStringLiteral("c&l=eo!"));
        QVERIFY(click(window, child(login, "loginButton")));
        QTRY_VERIFY(d->logined());
        QCOMPARE(d->login(), QStringLiteral("cleo"));

        // Signing out forgets the password: in the sheet, in memory and in
        // the settings file, which its owner alone may read. What the next
        // start reads signs nobody in; the user name stays.
        QTRY_VERIFY(child(me, "logoutButton")->property("visible").toBool());
        QVERIFY(click(window, child(me, "logoutButton")));
        QVERIFY(!d->logined());
        QCOMPARE(d->password(), QString());
        QCOMPARE(child(login, "loginPassword")->property("text").toString(), QString());
        QCOMPARE(child(login, "loginName")->property("text").toString(), QStringLiteral("cleo"));
        QFile settingsFile(global::settingsFileName());
        QVERIFY(settingsFile.open(QIODevice::ReadOnly));
        const QByteArray stored = settingsFile.readAll();
        // The file must hold the name but no password line and no part of the password.
        QVERIFY2(stored.contains("userName=cleo") && !stored.contains("\npassword=") && !stored.contains("eo!"), stored.constData());
        struct stat mode;
        QVERIFY(::stat(QFile::encodeName(settingsFile.fileName()).constData(), &mode) == 0);
        // Only the owner may read or write the settings file.
        QCOMPARE(mode.st_mode & 0777, mode_t(0600));
        const UserDatas restarted;
        QCOMPARE(restarted.password(), QString());
        QCOMPARE(restarted.login(), QStringLiteral("cleo"));
        // A wrong password typed under the kept name is refused and, like
        // any password that did not sign in, never reaches the file.
        QSignalSpy refused(user(), &UserInfo::loginFinished);
        QVERIFY(QMetaObject::invokeMethod(login, "show") && type(window, child(login, "loginPassword"), "wrong!"));
        QVERIFY(click(window, child(login, "loginButton")) && refused.wait(5000) && !refused.at(0).at(0).toBool());
        QCOMPARE(UserDatas().password(), QString());

        // Signed out, a claim opens the sign-in page and keeps the award.
        global::instance()->settings()->setIsFirstLogin(true);
        QSignalSpy showLogin(global::instance()->settings(), SIGNAL(showLogin()));
        QVERIFY(QMetaObject::invokeMethod(child(first, "claimButton"), "clicked"));
        // Signed out, the claim asks once for the sign-in page and leaves the award pending.
        QCOMPARE(showLogin.count(), 1);
        QVERIFY(global::instance()->settings()->isFirstLogin());
        delete points;
        delete me;

        // Without an account server the sheet says so before anything is typed.
        qunsetenv("PENLARK_SERVER");
        QObject* offline = create("qrc:/qml/page/LoginPage.qml");
        // The address is restored as soon as the page exists, so a failing check below cannot
        // leave later tests offline.
        qputenv("PENLARK_SERVER", m_server.url().toUtf8());
        QVERIFY(offline);
        QVERIFY(QMetaObject::invokeMethod(offline, "show"));
        QTRY_VERIFY(child(offline, "offlineNotice")->property("visible").toBool());
        delete offline;
    }
    // ---- per-user settings mirror ------------------------------------------

    void userSetting()
    {
        signIn();
        UserSetting setting;
        QMap<QString, QByteArray> store;
        int putStatus = 200;
        // Each request gets the answer set up for it.
        auto answer = [this](int status, const QByteArray& body) {
            m_server.addFault(QJsonObject { { "path", "/store" }, { "times", 1 }, { "action", "status" }, { "status", status },
                                            { "body", QString::fromUtf8(body) } });
            return network::get(m_server.url() + QStringLiteral("/store"));
        };
        setting.setStorage(this,
            [&](const QString& key) { return store.contains(key) ? answer(200, store.value(key)) : answer(404, "{}"); },
            [&](const QString& key, const QByteArray& body, const QString&) {
                if (putStatus == 200)
                    store.insert(key, body);
                return answer(putStatus, "{}");
            });
        // The changed mark is reset, so the download starts from an unchanged state.
        QSettings().setValue("Status/SettingChanged", false);
        setting.download();
        const QString key = UserSetting::objectKey(QStringLiteral("ann"));
        QCOMPARE(key, QStringLiteral("ranking/setting/ann/ann.setting.json"));
        // Downloading an object that is not there (404) ends with the settings written to the
        // store and nothing marked changed.
        QTRY_VERIFY(store.contains(key));
        QTRY_VERIFY(!setting.isValueChanged());

        // A failed upload (500) stores nothing and keeps the changed mark; a second upload at 200
        // clears it and stores the new value.
        putStatus = 500;
        setting.setValue(QStringLiteral("roomKey"), QStringLiteral("r1"));
        QVERIFY(setting.isValueChanged());
        setting.upload();
        QTest::qWait(100);
        QVERIFY(setting.isValueChanged());
        putStatus = 200;
        setting.upload();
        QTRY_VERIFY(!setting.isValueChanged());
        QCOMPARE(QJsonDocument::fromJson(store.value(key)).object().value("roomKey").toString(), QStringLiteral("r1"));

        // Same text: not marked changed.
        setting.setValue(QStringLiteral("roomKey"), QStringLiteral("r1"));
        QVERIFY(!setting.isValueChanged());
    }
};

PENLARK_TEST_MAIN(TestAccounts)
#include "tst_accounts.moc"
