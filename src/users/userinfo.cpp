/*
 * Sends the account server's sign-in, registration and account-change requests, and keeps the
 * outcome in a raw error text and a tip text that error() maps to what the user reads. Sign-in is
 * asynchronous: login() checks its input, refuses to overlap with a running sign-in, numbers the
 * request and passes the answer to onLoginFinished. That method fills the shared account data from
 * Users and only then keeps the password. endSession() bumps the same number, so answers still on
 * their way are dropped. Profile, password and avatar changes instead wait in sendAndWait for the
 * reply or the sync timeout, and changeRequest turns the server's ok/err/data answer into a bool
 * and an error text.
 */
#include "userinfo.h"

#include "data/global.h"
#include "data/signalobject.h"
#include "TovaUi/function/message.h"
#include "function/network.h"
#include "TovaUi/function/osinfo.h"
#include "TovaUi/function/t.h"
#include "support/log.h"
#include "users/userdatas.h"
#include "users/users.h"
#include "users/usersetting.h"

#include <QDesktopServices>
#include <QFile>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrlQuery>

namespace {
// Returns the account data object that Users hands out; every method here reads from it and writes
// to it.
UserDatas* account()
{
    return Users::instance()->getUserData();
}

// Takes an account record of the server into the account data.
void readAccount(UserDatas* d, const QJsonObject& o, const QString& nicknameKey)
{
    // Missing keys read as empty strings, and a missing or non-numeric id reads as 0. The nickname
    // key is a parameter because the sign-in path passes nickname and the repository path passes
    // full_name. Reading a record resets the error code to 0.
    d->setAvatar_url(o.value(QStringLiteral("avatar_url")).toString());
    d->setEmail(o.value(QStringLiteral("email")).toString());
    d->setId(o.value(QStringLiteral("id")).toInt(0));
    d->setNickname(o.value(nicknameKey).toString());
    d->setLogin(o.value(QStringLiteral("login")).toString());
    d->setError_code(0);
}

// Builds a request to a path on the account server with a form-encoded content type; only sign-up
// uses it, and its body is name=value pairs joined by &.
QNetworkRequest formRequest(const QString& path)
{
    QNetworkRequest request(QUrl(network::accountUrl(path)));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    return request;
}
}

UserInfo::UserInfo(QObject* parent)
    : QObject(parent)
{
}

// ---- texts -----------------------------------------------------------------

QString UserInfo::error() const
{
    // Maps raw server or library texts to the messages shown. A match must be exact, so a raw text
    // with extra words falls through to t::r. QT_TR_NOOP only marks the strings for translation;
    // tr(row.message) translates them each time error() is read, so the current language applies.
    static const struct {
        const char* raw;
        const char* message;
    } table[] = {
        { "DisableRegistration", QT_TR_NOOP("服务端暂时关闭了注册通道") },
        { "HasError", QT_TR_NOOP("出错") },
        { "captcha_incorrect", QT_TR_NOOP("验证码不正确") },
        { "password_not_match", QT_TR_NOOP("密码不匹配") },
        { "username_been_taken", QT_TR_NOOP("用户名已被占用") },
        { "email_been_used", QT_TR_NOOP("邮箱地址已被使用") },
        { "name_reserved", QT_TR_NOOP("此用户名是被保留的") },
        { "name_pattern_not_allowed", QT_TR_NOOP("用户名格式不正确") },
        { "ACTIVATE", QT_TR_NOOP("等待验证邮箱") },
        { "Host requires authentication", QT_TR_NOOP("用户名或密码错误") },
        { "Your profile has been updated successfully.", QT_TR_NOOP("Your profile has been updated successfully.") },
        { "Your avatar setting has been updated successfully.", QT_TR_NOOP("Your avatar setting has been updated successfully.") },
        { "Email address is not a valid email address.", QT_TR_NOOP("Email address is not a valid email address.") },
        { "Network access is disabled.", QT_TR_NOOP("网络访问被禁用。") },
    };
    for (const auto& row : table) {
        if (m_error == QLatin1String(row.raw))
            return tr(row.message);
    }
    // The not-a-picture reply carries details after its prefix (for example ": x"), so only the
    // prefix is compared, and the shown text drops the details.
    const QString notPicture = QStringLiteral("上传的文件不是一张图片");
    if (m_error.startsWith(notPicture))
        return tr("上传的文件不是一张图片");
    // Texts that the caller already translated, such as the input checks and the retry-wait
    // messages, also end up here, because setError stores every text raw.
    return t::r(m_error);
}

void UserInfo::setError(const QString& error)
{
    // Setting an error clears the tip and setting a tip clears the error, so at most one of them
    // is non-empty. The clearing runs only for a non-empty value, and clearing with an empty text
    // never calls back, so the pair does not recurse. Every change is logged, clearing included.
    if (error == m_error)
        return;
    logWarning(lcAccount) << "error:" << error;
    if (!error.isEmpty())
        setTips(QString());
    m_error = error;
    emit errorChanged(error);
}

void UserInfo::setTips(const QString& tips)
{
    if (tips == m_tips)
        return;
    if (!tips.isEmpty())
        setError(QString());
    m_tips = tips;
    emit tipsChanged(tips);
}

// Encodes user:password as UTF-8, then Base64, for an HTTP Basic header. For example, user a and
// password b give "Basic YTpi". An empty password still keeps the colon.
QString UserInfo::Authorization(const QString& user, const QString& password)
{
    return QStringLiteral("Basic ") + QString::fromLatin1((user + QLatin1Char(':') + password).toUtf8().toBase64());
}

UserSetting* UserInfo::getUserSetting()
{
    // Created on first use, with no parent. If the object is deleted elsewhere, the QPointer reads
    // null and the next call creates a fresh one.
    if (!m_userSetting)
        m_userSetting = new UserSetting();
    return m_userSetting;
}

// ---- sign-in and sign-out --------------------------------------------------

void UserInfo::login(bool forceUpdateAvatar, bool forceShowLoginWidget)
{
    // With forceShowLoginWidget set, this overload sends nothing and emits nothing; otherwise it
    // signs in with the login and password the account data holds now.
    if (forceShowLoginWidget)
        return;
    UserDatas* d = account();
    login(d->login(), d->password(), forceUpdateAvatar);
}

void UserInfo::login(const QString& username, const QString& password, bool forceUpdateAvatar)
{
    // Empty input is refused before the in-flight check, so it sets an error even while another
    // sign-in runs, and no loginFinished follows.
    if (username.isEmpty()) {
        setError(tr("请输入用户名"));
        return;
    }
    if (password.isEmpty()) {
        setError(tr("请输入密码"));
        return;
    }
    // Only one sign-in at a time: a call made while one is under way is dropped without an error
    // or a loginFinished. Every path of onLoginFinished clears the flag, and so does endSession.
    if (m_logining)
        return;
    m_logining = true;

    // The client's OS name and version go in the query. The credentials go in the Basic
    // Authorization header, and the body carries only the name.
    QUrl url(network::accountUrl(QStringLiteral("/api/v1/users/login")));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("system"), osInfo::osName());
    query.addQueryItem(QStringLiteral("version"), global::instance()->version());
    url.setQuery(query);
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    request.setRawHeader("Authorization", network::basicAuthorization(username, password));
    // A captcha answer set by loginWithCaptcha is sent once with its id and then cleared, so a
    // later retry needs a new answer; m_captchaId keeps its value.
    if (!m_captcha.isEmpty()) {
        request.setRawHeader("X-Captcha-Id", m_captchaId.toUtf8());
        request.setRawHeader("X-Captcha", m_captcha.toUtf8());
        m_captcha.clear();
    }
    // A server that never answers would otherwise block every later sign-in.
    request.setTransferTimeout(network::syncTimeout());
    QByteArray body = QByteArrayLiteral("name=") + username.toUtf8();

    NetworkReply* reply = network::post(request, body);
    // The counter is bumped once the request is posted and captured by the callback; endSession
    // bumps it too. Example: sign-in 4 is sent, the user signs out (counter 5), and the answer for
    // 4 arrives and is ignored, so m_logining stays false as endSession left it.
    const quint64 sent = ++m_loginRequests;
    // A sign-out while the answer is on its way leaves nobody signed in.
    reply->whenFinished(this, [this, sent, username, password](const NetworkData& data) {
        if (sent == m_loginRequests)
            onLoginFinished(data, username, password);
    });
    // onLoginFinished reads this flag when the answer comes, so it is stored on the object rather
    // than captured.
    m_forceUpdateAvatar = forceUpdateAvatar;
    setTips(tr("正在登录..."));
}

void UserInfo::onLoginFinished(const NetworkData& data, const QString& username, const QString& password)
{
    UserDatas* d = account();
    // Any status other than 200 fails. That includes status 0, used for a transport failure or a
    // missing server, where data.errorString holds the reason.
    if (data.statusCode != 200) {
        d->setError_code(data.statusCode);
        d->setLogined(false);
        logWarning(lcAccount) << "login error:" << data.errorString;
        // A refused password is never kept, so no later start sends it.
        if (data.kind == NetworkData::Kind::Answer && data.statusCode == 401)
            d->dropRefused(username, password);
        // Both special cases require an actual server answer (Kind::Answer); a failure of another
        // kind with the same number neither drops credentials nor produces the retry text.
        if (data.kind == NetworkData::Kind::Answer && data.statusCode == 429)
            slowedDown(data);
        else
            setError(data.errorString);
        // m_logining is cleared before loginFailed emits loginFinished, so a handler of that
        // signal can start another sign-in at once.
        m_logining = false;
        loginFailed();
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(data.data, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The parse error's enum value becomes the error code, so a non-JSON body leaves a number
        // there that is not an HTTP status.
        d->setError_code(parseError.error);
        setError(parseError.errorString());
        d->setLogined(false);
        m_logining = false;
        loginFailed();
        return;
    }
    // Valid JSON that is not an object (an array, say) fails without touching the signed-in flag
    // or the error text. A session already signed in stays so, and loginFinished carries whatever
    // error() already held.
    if (!doc.isObject()) {
        m_logining = false;
        loginFailed();
        return;
    }
    readAccount(d, doc.object(), QStringLiteral("nickname"));
    // Only now, having signed in, are the name and password kept.
    d->keepSignedIn(d->login(), password);
    d->setLogined(true);
    setCaptchaNeeded(false);
    message::show(Message::Note, tr("登录成功"), nullptr, 5000);
    setTips(tr("登录成功"));
    m_logining = false;
    d->updatePoints();
    emit loginFinished(true, QString());
    loadAvatar(d, m_forceUpdateAvatar);
}

// Takes the captcha id from the account data at this moment together with the typed answer, then
// signs in with the held login and password; login() sends the answer once and clears it.
void UserInfo::loginWithCaptcha(const QString& captcha)
{
    m_captchaId = account()->captchaId();
    m_captcha = captcha;
    login();
}

void UserInfo::slowedDown(const NetworkData& data)
{
    // A body that is not a JSON object reads as an empty object, so captcha is false and the plain
    // wait message is shown.
    const QJsonObject o = QJsonDocument::fromJson(data.data).object();
    const bool captcha = o.value(QStringLiteral("captcha")).toBool();
    setCaptchaNeeded(captcha);
    // A wrong captcha answer is reported instead of a wait time. The raw key is stored so that
    // error() maps it through the table.
    if (o.value(QStringLiteral("error")).toString() == QLatin1String("captcha_incorrect")) {
        setError(QStringLiteral("captcha_incorrect"));
        return;
    }
    // A missing or zero Retry-After still shows one second. With a captcha, waits under two
    // minutes are shown in seconds and longer ones in whole minutes rounded up: 290 gives (290 +
    // 59) / 60 = 5, and 120 gives 2.
    const int seconds = qMax(1, data.retryAfter);
    if (!captcha)
        setError(tr("登录失败次数过多，请 %n 秒后再试", "", seconds));
    else if (seconds < 120)
        setError(tr("此账户登录失败次数过多：请 %n 秒后再试，或输入图中的验证码立即登录", "", seconds));
    else
        setError(tr("此账户登录失败次数过多：请 %n 分钟后再试，或输入图中的验证码立即登录", "", (seconds + 59) / 60));
}

void UserInfo::setCaptchaNeeded(bool needed)
{
    if (needed == m_captchaNeeded)
        return;
    m_captchaNeeded = needed;
    emit captchaNeededChanged();
}

void UserInfo::loginFailed()
{
    // Shown here rather than by the sign-in page, so that a failed automatic
    // sign-in at start-up, with no page open, is reported too.
    const QString text = error();
    // An empty error, as after a non-object answer with no earlier error, shows no notice, but
    // loginFinished still fires with the empty text.
    if (!text.isEmpty())
        message::show(Message::Error, text, nullptr, 5000);
    emit loginFinished(false, text);
}

void UserInfo::loadAvatar(UserDatas* account, bool force)
{
    // Static, so it works on any account data. A null account, or one without an avatar URL, is
    // left as it is. An empty path from getImage clears the avatar file; otherwise the local path
    // is stored as a file: URL.
    if (!account || account->avatar_url().isEmpty())
        return;
    const QString path = network::getImage(account->avatar_url(), force);
    account->setAvatar_file(path.isEmpty() ? QString() : QUrl::fromLocalFile(path).toString());
}

void UserInfo::reLogin()
{
    // The data shows no session while the new sign-in runs, using the held login and password. If
    // a sign-in is already under way, the new one is dropped but the signed-out flag stays.
    account()->setLogined(false);
    login(false, false);
}

void UserInfo::logout()
{
    // The "signed in" line goes with the session, so that no sheet tells
    // whoever comes next that someone is signed in.
    setTips(QString());
    // Tip and error are cleared before endSession, so handlers of logoutFinish see neither.
    setError(QString());
    endSession();
}

void UserInfo::credentialsRefused(const QString& login, const QString& password)
{
    UserDatas* d = account();
    // A refusal of credentials the writer has since replaced says nothing
    // about the session now.
    if (!d->logined() || d->login() != login || d->password() != password)
        return;
    // The error is set after endSession, so the reason stays once the session is gone; the notice
    // reads it back through error() and its table mapping.
    logWarning(lcAccount) << "the account server refused the session's password; signing out";
    setTips(QString());
    endSession();
    setError(tr("密码已失效（可能已在别处修改），已退出登录，请重新登录"));
    message::show(Message::Error, error(), nullptr, 5000);
}

void UserInfo::endSession()
{
    // Bumping the counter makes a pending sign-in answer stale, and clearing m_logining lets the
    // next login start at once even if that answer never comes. The signed-in flag drops and the
    // password is forgotten before logoutFinish, so its handlers see a fully ended session.
    ++m_loginRequests;
    m_logining = false;
    account()->setLogined(false);
    // The password is forgotten, so that neither the sheet, nor the next
    // start, signs anybody in as this writer.
    account()->forgetPassword();
    emit global::instance()->signalObject()->logoutFinish();
}

// ---- registration ----------------------------------------------------------

void UserInfo::reg()
{
    // Sends what the account data holds now, including its captcha id and the typed captcha text.
    UserDatas* d = account();
    reg(d->login(), d->email(), d->password(), d->reType(), d->captchaId(), d->captchaText());
}

void UserInfo::reg(const QString& user_name, const QString& email, const QString& password,
                   const QString& retype, const QString& captcha_id, const QString& captcha)
{
    QNetworkRequest request = formRequest(QStringLiteral("/api/v1/users/sign_up"));
    // When no server is reachable, nothing is built from the user's values. The empty post only
    // supplies the standard failure, which arrives after reg() returns, so callers connected
    // afterwards still get regFinished.
    if (!network::isReachable(request.url())) {
        // No account server: answer from the event loop like a failed request.
        QByteArray nothing;
        NetworkReply* refused = network::post(request, nothing);
        refused->whenFinished(this, [this](const NetworkData& data) {
            setError(data.errorString);
            emit regFinished(false, error());
        });
        return;
    }
    // The fields are joined raw with & and =, without form escaping, so a password containing & or
    // = goes out exactly as typed.
    const QByteArray body = QByteArrayLiteral("user_name=") + user_name.toUtf8()
        + QByteArrayLiteral("&email=") + email.toUtf8()
        + QByteArrayLiteral("&password=") + password.toUtf8()
        + QByteArrayLiteral("&retype=") + retype.toUtf8()
        + QByteArrayLiteral("&captcha_id=") + captcha_id.toUtf8()
        + QByteArrayLiteral("&captcha=") + captcha.toUtf8();
    // Goes through the shared QNetworkAccessManager directly rather than the network helper used
    // for sign-in.
    QNetworkReply* reply = global::instance()->NetworkAccessManager()->post(request, body);
    connect(reply, &QNetworkReply::finished, this, [this, reply]() {
        // Queuing the reply for deletion first covers every return below, while the handler can
        // still read it.
        reply->deleteLater();
        if (reply->error() != QNetworkReply::NoError) {
            setError(reply->errorString());
            emit regFinished(false, error());
            return;
        }
        QJsonParseError parseError;
        const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &parseError);
        if (parseError.error != QJsonParseError::NoError) {
            setError(parseError.errorString());
            emit regFinished(false, error());
            return;
        }
        if (!doc.isObject()) {
            setError(tr("未知错误"));
            emit regFinished(false, error());
            return;
        }
        const QJsonObject o = doc.object();
        // ok true clears the error, so regFinished carries an empty text on success. ok false or
        // missing takes the server's err key (username_been_taken, say), which error() maps; a
        // missing err gives an empty error.
        if (o.value(QStringLiteral("ok")).toBool(false)) {
            setError(QString());
            emit regFinished(true, error());
        } else {
            setError(o.value(QStringLiteral("err")).toString());
            emit regFinished(false, error());
        }
    });
}

// ---- profile, password and avatar -------------------------------------------

QNetworkReply* UserInfo::sendAndWait(QNetworkRequest request, const QByteArray& verb, const QString& password,
                                     const QByteArray& body, QHttpMultiPart* multiPart,
                                     const QString& timeoutText)
{
    // With no reachable server, the not-configured text is set and nothing is sent; callers get
    // null, just as for a timeout.
    if (!network::isReachable(request.url())) {
        setError(network::notConfiguredText());
        return nullptr;
    }
    // Signed with the account's current login but the caller's password, so changePassword can
    // sign with the old password typed in its form while the other calls use the held one.
    request.setRawHeader("Authorization", network::basicAuthorization(account()->login(), password));
    QNetworkAccessManager* manager = global::instance()->NetworkAccessManager();
    QNetworkReply* reply = nullptr;
    if (verb == "GET")
        reply = manager->get(request);
    else if (multiPart) {
        reply = manager->post(request, multiPart);
        // Reparenting also tells changeRequest afterwards that the multipart was posted.
        multiPart->setParent(reply); // lives as long as the upload
    }
    else
        reply = manager->post(request, body);
    // On timeout the reply is aborted and queued for deletion, and the error becomes the caller's
    // timeoutText, such as the upload-timeout text for avatars.
    if (!network::waitFor(reply)) {
        reply->abort();
        reply->deleteLater();
        setError(timeoutText);
        return nullptr;
    }
    // A finished reply is returned even when it carries an HTTP or network error; the caller reads
    // it and deletes it.
    return reply;
}

bool UserInfo::changeRequest(const QString& path, const QString& password, const QByteArray& body,
                             QHttpMultiPart* multiPart, const QString& timeoutText)
{
    // Every change needs a session. The caller hands over a multipart it created, so on this early
    // return it is deleted here.
    if (!account()->logined()) {
        setError(tr("Please login first!"));
        delete multiPart;
        return false;
    }
    QNetworkRequest request(QUrl(network::accountUrl(path)));
    if (!multiPart)
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/x-www-form-urlencoded"));
    QNetworkReply* reply = sendAndWait(request, "POST", password, body, multiPart, timeoutText);
    // A multipart that was posted belongs to its reply and goes with it, also after a timeout.
    if (multiPart && !multiPart->parent())
        delete multiPart; // never sent
    if (!reply)
        return false;
    // Body, error flag and error string are read before deleteLater. The JSON is parsed even on
    // failure, but a network or HTTP error wins over a parse error.
    const QByteArray answer = reply->readAll();
    const bool failed = reply->error() != QNetworkReply::NoError;
    const QString failure = reply->errorString();
    reply->deleteLater();

    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(answer, &parseError);
    if (failed) {
        setError(failure);
        return false;
    }
    if (parseError.error != QJsonParseError::NoError) {
        setError(parseError.errorString());
        return false;
    }
    if (!doc.isObject()) {
        setError(tr("未知错误"));
        return false;
    }
    const QJsonObject o = doc.object();
    // On success, the server's data text becomes the error; that is how success messages such as
    // the profile-updated text reach error() and its table. A failure takes err.
    if (o.value(QStringLiteral("ok")).toBool(false)) {
        setError(o.value(QStringLiteral("data")).toString());
        return true;
    }
    setError(o.value(QStringLiteral("err")).toString());
    return false;
}

bool UserInfo::changePassword(const QString& old_password, const QString& password, const QString& retype)
{
    const QByteArray body = QByteArrayLiteral("old_password=") + old_password.toUtf8()
        + QByteArrayLiteral("&password=") + password.toUtf8()
        + QByteArrayLiteral("&retype=") + retype.toUtf8();
    // The old password both signs the request and goes in the body.
    if (!changeRequest(QStringLiteral("/api/v1/user/settings/password"), old_password, body, nullptr, tr("超时")))
        return false;
    // The new password is the one that signs in from now on: the session's
    // requests use it, and it is kept in place of the old one.
    account()->keepSignedIn(account()->login(), password);
    return true;
}

bool UserInfo::pushUserSetting(const QString& email, const QString& nickname, const QString& website)
{
    UserDatas* d = account();
    const QByteArray body = QByteArrayLiteral("name=") + d->login().toUtf8()
        + QByteArrayLiteral("&email=") + email.toUtf8()
        + QByteArrayLiteral("&full_name=") + nickname.toUtf8()
        + QByteArrayLiteral("&website=") + website.toUtf8();
    return changeRequest(QStringLiteral("/api/v1/user/settings"), d->password(), body, nullptr, tr("超时"));
}

bool UserInfo::updateAvatar(const QByteArray& icon)
{
    UserDatas* d = account();
    // Three form parts: the account email as local 8-bit text, the source "local", and the given
    // bytes, always labelled image/png under the file name file.png.
    auto* multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart gravatar;
    gravatar.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"gravatar\""));
    gravatar.setBody(d->email().toLocal8Bit());
    QHttpPart source;
    source.setHeader(QNetworkRequest::ContentDispositionHeader, QStringLiteral("form-data; name=\"source\""));
    source.setBody(QByteArrayLiteral("local"));
    QHttpPart avatar;
    avatar.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("image/png"));
    avatar.setHeader(QNetworkRequest::ContentDispositionHeader,
                     QStringLiteral("form-data; name=\"avatar\";filename=\"file.png\""));
    avatar.setBody(icon);
    multiPart->append(gravatar);
    multiPart->append(source);
    multiPart->append(avatar);
    return changeRequest(QStringLiteral("/api/v1/user/settings/avatar"), d->password(), QByteArray(), multiPart,
                         tr("上传超时"));
}

bool UserInfo::updateAvatar(const QUrl& url)
{
    logDebug(lcAccount) << "avatar" << url.toString();
    // A local file URL is opened by its path; for any other URL, its text is tried as a path.
    QFile file(url.isLocalFile() ? url.toLocalFile() : url.toString());
    if (!file.open(QIODevice::ReadOnly)) {
        // A file that exists but cannot be opened fails without sending anything and leaves the
        // error text as it was.
        if (file.exists())
            return false;
        // A missing file is sent empty; the server's answer says why it fails.
        return updateAvatar(QByteArray());
    }
    return updateAvatar(file.readAll());
}

void UserInfo::rePassword()
{
    // Opens the forgotten-password page in the system browser when an account server is reachable;
    // otherwise only the error text changes.
    const QUrl page(network::accountUrl(QStringLiteral("/user/forget_password")));
    if (network::isReachable(page))
        QDesktopServices::openUrl(page);
    else
        setError(network::notConfiguredText());
}

// ---- repository (kept for the server's API; nothing calls these) -----------

void UserInfo::createRepo()
{
    // Waits like the changes do. A missing server or a timeout marks the account signed out with
    // error code 408, and a non-JSON answer does the same with the parse error's number. A JSON
    // object answer is read as an account record, with full_name as the nickname.
    UserDatas* d = account();
    QNetworkRequest request(QUrl(network::accountUrl(QStringLiteral("/api/v1/user/repos"))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QJsonObject repo;
    repo.insert(QStringLiteral("name"), QStringLiteral("index"));
    repo.insert(QStringLiteral("description"), QStringLiteral("Default book path, create by app"));
    repo.insert(QStringLiteral("private"), true);
    QNetworkReply* reply = sendAndWait(request, "POST", d->password(), QJsonDocument(repo).toJson(QJsonDocument::Compact),
                                       nullptr, tr("超时"));
    if (!reply) {
        d->setError_code(408);
        d->setLogined(false);
        return;
    }
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll(), &parseError);
    reply->deleteLater();
    if (parseError.error != QJsonParseError::NoError) {
        d->setError_code(parseError.error);
        d->setLogined(false);
        return;
    }
    if (doc.isObject())
        readAccount(d, doc.object(), QStringLiteral("full_name"));
}

bool UserInfo::isHasRepo()
{
    // A missing server, a timeout or any answer that is not an array ends in false; only an entry
    // named index counts. The first two cases also sign the account out with code 408.
    UserDatas* d = account();
    QNetworkRequest request(QUrl(network::accountUrl(QStringLiteral("/api/v1/user/repos"))));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    QNetworkReply* reply = sendAndWait(request, "GET", d->password(), QByteArray(), nullptr, tr("超时"));
    if (!reply) {
        d->setError_code(408);
        d->setLogined(false);
        return false;
    }
    const QJsonDocument doc = QJsonDocument::fromJson(reply->readAll());
    reply->deleteLater();
    for (const QJsonValue& v : doc.array()) {
        if (v.toObject().value(QStringLiteral("name")).toString() == QLatin1String("index"))
            return true;
    }
    return false;
}
