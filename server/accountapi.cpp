/*
 * Serves the account part of the HTTP API: sign-up with captcha, sign-in, password, profile and
 * avatar settings, point balances, and storage credentials, all answered as JSON. Apart from
 * sign-up, every call is authenticated from a Basic Authorization header, with each attempt first
 * admitted by the sign-in throttle and then checked against the account store. checkHead can do
 * that check from the request head alone and leave the credential in the context; handle then only
 * rechecks it against the store, without the throttle, before it dispatches. Store failures become
 * a 503 through unavailable, and each refusal returns an invalid Account, which callers test with
 * isValid.
 */
#include "accountapi.h"

#include "accountrules.h"
#include "avatarstore.h"
#include "captchastore.h"
#include "credentialstore.h"
#include "httpserver.h"
#include "jsonreply.h"
#include "postpolicy.h"
#include "rawform.h"
#include "requestbody.h"
#include "requestsignature.h"
#include "serveroptions.h"
#include "serverlog.h"
#include "signinaddresses.h"
#include "signinthrottle.h"
#include "storageapi.h"

#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

#include "httpexchange.h"


// The same prefix goes into the signed post policy and into the "dir" field of policyToken's
// reply, so the client's upload folder and the policy it carries agree.
const QByteArray AccountApi::policyFolder = "ranking/";

namespace {
// Builds the array from data and size rather than from a C string, so embedded zero bytes in a
// request body are kept.
QByteArray bytes(const std::string& s) { return QByteArray(s.data(), int(s.size())); }

// Largest amount that one add or spend in points() accepts; amounts from 0 to 100000 inclusive
// pass.
const qint64 maxPointsChange = 100000;
} // namespace

// The token lifetime and the registration switch are taken from the options here, once.
AccountApi::AccountApi(const ServerOptions& options, const Parts& parts)
    : m_options(options)
    , m_parts(parts)
    , m_tokenLifetime(options.tokenLifetime)
    , m_registration(options.registration)
{
}

QString AccountApi::avatarUrl(const RequestContext& context, const Account& account)
{
    // An empty avatar gives an empty string rather than a bare folder path; otherwise a base B and
    // avatar "x.png" give "B/avatars/x.png".
    return account.avatar.isEmpty() ? QString() : context.publicBase + QStringLiteral("/avatars/") + account.avatar;
}

void AccountApi::unavailable(HttpAnswer& response, RequestContext& context)
{
    // Every store failure is answered the same way, with a 503 that asks the client to retry after
    // 5 seconds.
    context.note = QStringLiteral("database failed");
    JsonReply::error(response, 503, QStringLiteral("服务器暂时无法处理，请稍后再试"));
    response.setHeader("Retry-After", "5");
}

void AccountApi::slowedDown(HttpAnswer& response, RequestContext& context, qint64 wait, bool captcha, bool captchaWrong)
{
    // "captcha" tells the client whether solving one could get it through; slowedDown is only
    // called with true when the account itself is held.
    JsonReply::send(response, 429,
                    QJsonObject { { QStringLiteral("ok"), false },
                                  { QStringLiteral("error"), captchaWrong ? QStringLiteral("captcha_incorrect")
                                                                          : QStringLiteral("登录失败次数过多，请稍后再试") },
                                  { QStringLiteral("captcha"), captcha } });
    // The wait is in milliseconds and is rounded up to whole seconds, so the client never retries
    // too early: 1 ms and 1000 ms give 1, 1001 ms gives 2.
    response.setHeader("Retry-After", QByteArray::number((wait + 999) / 1000).constData());
    context.note = QStringLiteral("slowed down %1 ms%2").arg(wait).arg(captcha ? QStringLiteral(", captcha offered") : QString());
}

// Returns an invalid Account so that callers can refuse with one return statement.
Account AccountApi::unauthorised(HttpAnswer& response, RequestContext& context, const QString& note, const QString& message)
{
    // No "error" text: the client shows its own message for a 401.
    JsonReply::send(response, 401, QJsonObject { { QStringLiteral("ok"), false },
                                                 { QStringLiteral("message"),
                                                   message.isEmpty() ? QStringLiteral("wrong user name or password") : message } });
    context.note = note;
    return Account();
}

// Each outcome writes the whole response itself, a 401, 429 or 503, and returns an invalid
// Account; only on success is the response left alone, context.account set, and the plain password
// handed back through passwordOut when it is not null.
Account AccountApi::authenticate(const HttpRequest& request, HttpAnswer& response, RequestContext& context,
                                 QString* passwordOut)
{
    const auto refuse = [&](const QString& note, const QString& message = QString()) {
        return unauthorised(response, context, note, message);
    };
    const QByteArray header = HttpServer::header(request, "Authorization");
    // "Basic " is six bytes long, which is why the encoded part is taken from offset 6.
    if (!header.startsWith("Basic "))
        return refuse(QStringLiteral("unauthorised"));
    // Aborting on decoding errors makes malformed base64 fail the decoded test below instead of
    // yielding partial text.
    const QByteArray::FromBase64Result decoded
        = QByteArray::fromBase64Encoding(header.mid(6).trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    // The split is at the first colon, so "ann:a:b" gives name "ann" and password "a:b"; a missing
    // colon (-1) or an empty name (0) is refused.
    const int colon = decoded.decoded.indexOf(':');
    QString name;
    QString password;
    if (!decoded || colon <= 0 || !AccountRules::credentialText(decoded.decoded.left(colon), &name)
        || !AccountRules::credentialText(decoded.decoded.mid(colon + 1), &password))
        return refuse(QStringLiteral("malformed credentials"));
    // No account is signed in by a longer name or e-mail address: such a
    // name is refused before it is looked up or counted.
    if (AccountStore::key(name).size() > AccountRules::maxSignInLength)
        return refuse(QStringLiteral("name too long"), QStringLiteral("no account has a name this long"));
    // Every check is counted before it is made, per account whether its
    // name or its e-mail address was given; one that would come too soon is
    // answered at once with the time to wait, so that no worker waits.
    Account named;
    // The check carries the address, the account key, the password digest and whether the address
    // is known, so the throttle can count attempts per address and per account.
    SignInThrottle::Check check;
    check.address = context.remote;
    switch (m_parts.accounts->find(name, &named)) {
    case AccountStore::Lookup::Found:
        // Found accounts are counted under "#" plus their id, e.g. "#42", so that sign-ins by name
        // and by e-mail address share one counter; absent names are counted by the text given.
        check.account = QStringLiteral("#%1").arg(named.id);
        check.digest = m_parts.throttle->digest(named.passwordRecord, password);
        // A failure to read the known addresses answers 503 before anything is counted.
        switch (m_parts.addresses->known(named.id, context.remote)) {
        case SignInAddresses::Known::Yes: check.known = true; break;
        case SignInAddresses::Known::No: break;
        case SignInAddresses::Known::Failed:
            unavailable(response, context);
            return Account();
        }
        break;
    case AccountStore::Lookup::Absent: check.account = name; break;
    case AccountStore::Lookup::Failed:
        unavailable(response, context);
        return Account();
    }
    SignInThrottle::Attempt attempt;
    SignInThrottle::Hold hold = SignInThrottle::Hold::None;
    // admit returns the milliseconds to wait, 0 when the check may go ahead, fills attempt, and
    // reports in hold what is holding it back.
    qint64 wait = m_parts.throttle->admit(check, &attempt, &hold);
    // Where strangers hold the account back, a right captcha (the one
    // sign-up serves, used up by this) lets the check through at once.
    const QByteArray captchaId = HttpServer::header(request, "X-Captcha-Id");
    bool captchaWrong = false;
    // Only an account hold can be lifted by a captcha, and only when the client sent a captcha id;
    // a right answer repeats admit with check.captcha set.
    if (wait > 0 && hold == SignInThrottle::Hold::Account && !captchaId.isEmpty()) {
        switch (m_parts.captchas->consume(QString::fromUtf8(captchaId), QString::fromUtf8(HttpServer::header(request, "X-Captcha")))) {
        case CaptchaStore::Check::Right:
            check.captcha = true;
            wait = m_parts.throttle->admit(check, &attempt, &hold);
            break;
        case CaptchaStore::Check::Wrong: captchaWrong = true; break;
        case CaptchaStore::Check::Failed:
            unavailable(response, context);
            return Account();
        }
    }
    if (wait > 0) {
        slowedDown(response, context, wait, hold == SignInThrottle::Hold::Account, captchaWrong);
        return Account();
    }
    Account account;
    // When the throttle has already recognised the attempt, the store's password check is skipped
    // and the account found by the lookup is used.
    switch (attempt.recognised ? AccountStore::Lookup::Found : m_parts.accounts->authenticate(name, password, &account)) {
    case AccountStore::Lookup::Found:
        if (attempt.recognised)
            account = named;
        // Each path reports its attempt back to the throttle: succeeded, failed for a wrong
        // password, abandoned when the store itself failed.
        m_parts.throttle->succeeded(attempt);
        // A new address is remembered only after a success; if remembering fails, it is only
        // logged and the sign-in still stands.
        if (!check.known && !m_parts.addresses->remember(account.id, context.remote))
            ServerLog::warning(QStringLiteral("cannot keep the address that signed %1 in").arg(account.name));
        break;
    case AccountStore::Lookup::Absent:
        m_parts.throttle->failed(attempt);
        return refuse(QStringLiteral("unauthorised"));
    case AccountStore::Lookup::Failed:
        m_parts.throttle->abandoned(attempt);
        unavailable(response, context);
        return Account();
    }
    context.account = account.name;
    if (passwordOut)
        *passwordOut = password;
    return account;
}

// Uses the credential that checkHead left in the context, without going through the throttle
// again; password must not be null, since it is written through. A password changed between the
// two checks gives a 401.
Account AccountApi::recheck(HttpAnswer& response, RequestContext& context, QString* password)
{
    Account account;
    switch (m_parts.accounts->authenticate(context.checked.name, context.checked.password, &account)) {
    case AccountStore::Lookup::Found:
        context.account = account.name;
        *password = context.checked.password;
        return account;
    case AccountStore::Lookup::Absent:
        return unauthorised(response, context, QStringLiteral("password changed"));
    case AccountStore::Lookup::Failed:
        unavailable(response, context);
        break;
    }
    return Account();
}

// Only exact method and path pairs match; sign-up is absent here, so checkHead never asks for
// credentials on it.
AccountApi::Call AccountApi::callOf(const HttpRequest& request, const QByteArray& path)
{
    const bool get = request.method == "GET";
    const bool post = request.method == "POST";
    if (post && path == "/api/v1/users/login")
        return Call::SignIn;
    if (post && path == "/api/v1/user/settings/password")
        return Call::Password;
    if (post && path == "/api/v1/user/settings")
        return Call::Profile;
    if (post && path == "/api/v1/user/settings/avatar")
        return Call::Avatar;
    if (get && path == "/api/v2/points")
        return Call::Points;
    if (get && path == "/api/v2/points/add")
        return Call::AddPoints;
    if (get && path == "/api/v2/ranking/ststoken")
        return Call::Sts;
    if (get && path == "/api/v2/ranking/osstoken")
        return Call::Policy;
    return Call::None;
}

void AccountApi::checkHead(const HttpRequest& request, HttpAnswer& response, RequestContext& context)
{
    // Status starts at 0 here, and only authenticate's refusals change it for this request.
    response.status = 0;
    if (callOf(request, context.path) == Call::None)
        return;
    QString password;
    const Account account = authenticate(request, response, context, &password);
    // Only a successful check is kept; handle then rechecks this credential instead of
    // authenticating a second time.
    if (account.isValid())
        context.checked = CheckedCredential { account.name, password };
}

void AccountApi::handle(const HttpRequest& request, HttpAnswer& response, RequestContext& context)
{
    const QByteArray& path = context.path;
    const bool get = request.method == "GET";
    const bool post = request.method == "POST";
    // Sign-up needs no credentials, so both of its methods are routed before authentication.
    if (path == "/api/v1/users/sign_up" && get) {
        captcha(response, context);
        return;
    }
    if (path == "/api/v1/users/sign_up" && post) {
        signUp(request, response, context);
        return;
    }
    const Call call = callOf(request, path);
    if (call == Call::None) {
        JsonReply::error(response, 404, QStringLiteral("not found"));
        return;
    }
    QString password;
    // A credential already checked from the head is rechecked against the store; otherwise the
    // full throttled authentication runs here.
    const Account account = context.checked.isValid() ? recheck(response, context, &password)
                                                      : authenticate(request, response, context, &password);
    if (!account.isValid())
        return;
    switch (call) {
    case Call::SignIn: signIn(response, context, account); break;
    case Call::Password: changePassword(request, response, context, account, password); break;
    case Call::Profile: changeProfile(request, response, context, account); break;
    case Call::Avatar: changeAvatar(request, response, context, account); break;
    case Call::Points: points(response, context, account, false); break;
    case Call::AddPoints: points(response, context, account, true); break;
    case Call::Sts: stsToken(response, context, account); break;
    case Call::Policy: policyToken(response, context, account); break;
    case Call::None: break;
    }
}

// full_name repeats the nickname, and the id is sent as a double because JSON numbers are doubles.
void AccountApi::signIn(HttpAnswer& response, RequestContext& context, const Account& account)
{
    // The account record itself, without an envelope.
    JsonReply::send(response, 200, QJsonObject {
                                       { QStringLiteral("id"), double(account.id) },
                                       { QStringLiteral("login"), account.name },
                                       { QStringLiteral("email"), account.email },
                                       { QStringLiteral("nickname"), account.nickname },
                                       { QStringLiteral("full_name"), account.nickname },
                                       { QStringLiteral("avatar_url"), avatarUrl(context, account) },
                                   });
}

// The captcha URL is relative, "captcha/<id>.png", and the answer stays with the store for a later
// consume.
void AccountApi::captcha(HttpAnswer& response, RequestContext& context)
{
    QString id;
    QString answer;
    if (!m_parts.captchas->create(&id, &answer)) {
        unavailable(response, context);
        return;
    }
    context.note = QStringLiteral("captcha ") + id;
    JsonReply::data(response, QJsonObject { { QStringLiteral("captcha_id"), id },
                                            { QStringLiteral("captcha_url"), QStringLiteral("captcha/%1.png").arg(id) } });
}

// With registration switched off, no captcha is consumed and the form is not read.
void AccountApi::signUp(const HttpRequest& request, HttpAnswer& response, RequestContext& context)
{
    if (!m_registration) {
        JsonReply::err(response, QStringLiteral("DisableRegistration"));
        return;
    }
    RawForm::SignUp form;
    QString name;
    QString email;
    QString password;
    if (!RawForm::signUp(bytes(request.body), &form) || !AccountRules::credentialText(form.userName, &name)
        || !AccountRules::credentialText(form.email, &email) || !AccountRules::credentialText(form.password, &password)) {
        JsonReply::err(response, QStringLiteral("HasError"));
        return;
    }
    context.account = name;
    QString problem;
    // The captcha is consumed before any other field is judged, so it is used up even when the
    // form is refused for another reason.
    switch (m_parts.captchas->consume(QString::fromUtf8(form.captchaId), QString::fromUtf8(form.captcha))) {
    case CaptchaStore::Check::Right: break;
    case CaptchaStore::Check::Wrong: problem = QStringLiteral("captcha_incorrect"); break;
    case CaptchaStore::Check::Failed:
        unavailable(response, context);
        return;
    }
    // Checks run in this order and stop at the first problem: captcha, name, retype, password
    // strength, e-mail. Branches with an empty body have already set problem inside their
    // condition.
    if (!problem.isEmpty())
        ;
    else if (!(problem = AccountRules::nameProblem(name)).isEmpty())
        ;
    else if (form.password != form.retype)
        problem = QStringLiteral("password_not_match");
    else if (!(problem = AccountRules::passwordProblem(password)).isEmpty())
        ;
    else if (!AccountRules::validEmail(email))
        problem = QStringLiteral("Email address is not a valid email address.");
    if (problem.isEmpty()) {
        Account created;
        switch (m_parts.accounts->create(name, email, password, name, 0, &created)) {
        case AccountStore::Outcome::Done:
            context.note = QStringLiteral("account created");
            JsonReply::data(response, QJsonObject { { QStringLiteral("id"), double(created.id) },
                                                    { QStringLiteral("login"), created.name } });
            return;
        case AccountStore::Outcome::NameTaken: problem = QStringLiteral("username_been_taken"); break;
        case AccountStore::Outcome::EmailTaken: problem = QStringLiteral("email_been_used"); break;
        // Every outcome other than the three handled is treated as a store failure.
        default:
            unavailable(response, context);
            return;
        }
    }
    context.note = problem;
    JsonReply::err(response, problem);
}

// The current password, already verified by authentication, is passed to RawForm::passwordChange
// together with the body.
void AccountApi::changePassword(const HttpRequest& request, HttpAnswer& response, RequestContext& context,
                                const Account& account, const QString& password)
{
    RawForm::PasswordChange form;
    QString newPassword;
    if (!RawForm::passwordChange(bytes(request.body), password.toUtf8(), &form)
        || !AccountRules::credentialText(form.password, &newPassword)) {
        JsonReply::err(response, QStringLiteral("HasError"));
        return;
    }
    // The two new passwords are compared as raw form bytes, before the strength check.
    if (form.password != form.retype) {
        JsonReply::err(response, QStringLiteral("password_not_match"));
        return;
    }
    const QString problem = AccountRules::passwordProblem(newPassword);
    if (!problem.isEmpty()) {
        JsonReply::err(response, problem);
        return;
    }
    if (m_parts.accounts->setPassword(account.id, newPassword, context.remote) != AccountStore::Outcome::Done) {
        unavailable(response, context);
        return;
    }
    // The throttle is told under the same "#id" key that authenticate counts under.
    m_parts.throttle->passwordChanged(QStringLiteral("#%1").arg(account.id));
    JsonReply::data(response, QStringLiteral("Your password has been changed successfully."));
}

void AccountApi::changeProfile(const HttpRequest& request, HttpAnswer& response, RequestContext& context,
                               const Account& account)
{
    RawForm::Profile form;
    if (!RawForm::profile(bytes(request.body), &form)) {
        JsonReply::err(response, QStringLiteral("HasError"));
        return;
    }
    // Both fields are trimmed before they are validated and stored.
    const QString email = QString::fromUtf8(form.email).trimmed();
    const QString nickname = QString::fromUtf8(form.fullName).trimmed();
    if (!AccountRules::validEmail(email)) {
        JsonReply::err(response, QStringLiteral("Email address is not a valid email address."));
        return;
    }
    // The limit counts UTF-16 code units of the trimmed nickname, so 60 characters pass and 61 are
    // refused.
    if (nickname.size() > 60) {
        JsonReply::err(response, QStringLiteral("昵称太长"));
        return;
    }
    switch (m_parts.accounts->setProfile(account.id, email, nickname)) {
    case AccountStore::Outcome::Done:
        JsonReply::data(response, QStringLiteral("Your profile has been updated successfully."));
        return;
    case AccountStore::Outcome::EmailTaken:
        JsonReply::err(response, QStringLiteral("email_been_used"));
        return;
    default:
        unavailable(response, context);
    }
}

void AccountApi::changeAvatar(const HttpRequest& request, HttpAnswer& response, RequestContext& context,
                              const Account& account)
{
    // Read only now that the sender is known, and only the picture's part
    // is kept (the body's limit bounds it).
    QByteArray upload;
    bool picture = false;
    bool received = false;
    if (context.body && request.isForm())
        received = context.body->readForm(
            [&](const FormPart& part) {
                // Only the first "avatar" part that yields data is kept; once upload has bytes,
                // later parts are not picked, even when they carry the same name.
                picture = part.name == "avatar" && upload.isEmpty();
                return true;
            },
            [&](const char* data, size_t length) {
                if (picture)
                    upload.append(data, int(length));
                return true;
            });
    else if (context.body)
        received = context.body->read([](const char*, size_t) { return true; });
    if (!received) {
        context.note = QStringLiteral("body did not arrive");
        JsonReply::error(response, 400, QStringLiteral("the body did not arrive"));
        return;
    }
    QString problem;
    // save returns an empty name on failure and explains why in problem.
    const QString name = m_parts.avatars->save(upload, &problem);
    if (name.isEmpty()) {
        context.note = problem;
        JsonReply::err(response, QStringLiteral("上传的文件不是一张图片: ") + problem);
        return;
    }
    if (m_parts.accounts->setAvatar(account.id, name) != AccountStore::Outcome::Done) {
        unavailable(response, context);
        return;
    }
    JsonReply::data(response, QStringLiteral("Your avatar setting has been updated successfully."));
}

// When change is false, the balance is the one loaded with the account at authentication; when
// true, the store returns the new balance.
void AccountApi::points(HttpAnswer& response, RequestContext& context, const Account& account, bool change)
{
    const QUrlQuery query(QString::fromUtf8(context.query));
    const auto item = [&query](const char* name) { return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded); };
    // Points are asked for by name; an account answers only for itself.
    if (AccountStore::key(item("user_name")) != AccountStore::key(account.name)) {
        JsonReply::error(response, 403, QStringLiteral("user_name is not the signed-in account"));
        return;
    }
    qint64 balance = account.points;
    if (change) {
        bool ok = false;
        const qint64 amount = item("points").toLongLong(&ok);
        const QString type = item("type");
        // Points and type errors and a short balance are answered with status 200 and an error
        // body, not with a 4xx status.
        if (!ok || amount < 0 || amount > maxPointsChange || (type != QLatin1String("0") && type != QLatin1String("1"))) {
            JsonReply::error(response, 200, QStringLiteral("bad points or type"));
            return;
        }
        // Type "0" adds and "1" spends: points=50 with type=1 gives a delta of -50.
        const qint64 delta = type == QLatin1String("0") ? amount : -amount;
        switch (m_parts.accounts->changePoints(account.id, delta, item("explain"), item("platform"), item("version"), &balance)) {
        case AccountStore::Outcome::Done: break;
        case AccountStore::Outcome::NotEnoughPoints:
            JsonReply::error(response, 200, QStringLiteral("not enough points"));
            return;
        default:
            unavailable(response, context);
            return;
        }
        // A plus sign is added only for deltas that are not negative, since arg prints the minus
        // itself: +50 gives "points +50 = 150".
        context.note = QStringLiteral("points %1%2 = %3").arg(delta >= 0 ? QStringLiteral("+") : QString()).arg(delta).arg(balance);
    }
    JsonReply::data(response, QJsonObject { { QStringLiteral("points"), double(balance) } });
}

void AccountApi::stsToken(HttpAnswer& response, RequestContext& context, const Account& account)
{
    // An invalid credential from the store is answered as a 503.
    const StorageCredential c = m_parts.credentials->issue("sts", account, m_tokenLifetime);
    if (!c.isValid()) {
        unavailable(response, context);
        return;
    }
    // The host is the public base followed by the bucket, and the endpoint is that URL's host and
    // port part.
    const QString host = context.publicBase + QLatin1Char('/') + QString::fromLatin1(StorageApi::bucket);
    JsonReply::data(response, QJsonObject {
                                  { QStringLiteral("accesskeyid"), QString::fromLatin1(c.accessId) },
                                  { QStringLiteral("accesskeysecret"), QString::fromLatin1(c.secret) },
                                  { QStringLiteral("securitytoken"), QString::fromLatin1(c.securityToken) },
                                  { QStringLiteral("endpoint"), QUrl(host).authority() },
                                  { QStringLiteral("host"), host },
                                  { QStringLiteral("bucket"), QString::fromLatin1(StorageApi::bucket) },
                                  { QStringLiteral("expire"), double(c.expires) },
                              });
}

void AccountApi::policyToken(HttpAnswer& response, RequestContext& context, const Account& account)
{
    // The policy's expiry is the credential's own expiry, so the policy and the key that signs it
    // lapse together.
    const StorageCredential c = m_parts.credentials->issue("policy", account, m_tokenLifetime);
    if (!c.isValid()) {
        unavailable(response, context);
        return;
    }
    const QByteArray policy = PostPolicy::make(policyFolder, c.expires, m_options.maxObjectSize);
    // The signature is the policy text signed with the credential's secret, which is never sent in
    // this reply.
    JsonReply::data(response, QJsonObject {
                                  { QStringLiteral("accessid"), QString::fromLatin1(c.accessId) },
                                  { QStringLiteral("policy"), QString::fromLatin1(policy) },
                                  { QStringLiteral("signature"), QString::fromLatin1(RequestSignature::sign(c.secret, policy)) },
                                  { QStringLiteral("host"), context.publicBase + QLatin1Char('/') + QString::fromLatin1(StorageApi::bucket) },
                                  { QStringLiteral("dir"), QString::fromLatin1(policyFolder) },
                                  { QStringLiteral("expire"), double(c.expires) },
                              });
}
