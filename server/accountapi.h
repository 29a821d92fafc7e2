#ifndef ACCOUNTAPI_H
#define ACCOUNTAPI_H

#include "accountstore.h"
#include "requestcontext.h"

#include <atomic>

class AvatarStore;
class CaptchaStore;
class CredentialStore;
class SignInAddresses;
class SignInThrottle;
struct ServerOptions;

// The account server's API under "/api": sign-in, captcha and sign-up,
// password, profile and avatar changes, points, and the storage
// credentials. Requests of an account carry the Basic authorization of its
// name (or e-mail address) and password; form bodies are read as the
// client writes them (RawForm).
class AccountApi
{
public:
    struct Parts
    {
        AccountStore* accounts = nullptr;
        CredentialStore* credentials = nullptr;
        CaptchaStore* captchas = nullptr;
        AvatarStore* avatars = nullptr;
        SignInThrottle* throttle = nullptr;
        SignInAddresses* addresses = nullptr;
    };

    AccountApi(const ServerOptions& options, const Parts& parts);

    void handle(const HttpRequest& request, HttpAnswer& response, RequestContext& context);
    // The credential of a request that takes one, checked on its head
    // before its body is taken: answers 401, 429 or 503 as handle would, or
    // leaves the credential it found right for handle.
    void checkHead(const HttpRequest& request, HttpAnswer& response, RequestContext& context);

    // Test control: credentials of this lifetime from now on (seconds; a
    // negative one hands out credentials that have already expired).
    void setTokenLifetime(qint64 seconds) { m_tokenLifetime = seconds; }
    void setRegistration(bool open) { m_registration = open; }

    // The address of an account's avatar picture, empty for none.
    static QString avatarUrl(const RequestContext& context, const Account& account);

    static const QByteArray policyFolder;

private:
    enum class Call { None, SignIn, Password, Profile, Avatar, Points, AddPoints, Sts, Policy };
    static Call callOf(const HttpRequest& request, const QByteArray& path);
    static Account unauthorised(HttpAnswer& response, RequestContext& context, const QString& note,
                                const QString& message = QString());
    // Answers 503: the database failed, the client may try again.
    static void unavailable(HttpAnswer& response, RequestContext& context);
    // Answers 429 with the seconds to wait, and whether a captcha lets the
    // check through now (strangers hold the account back).
    static void slowedDown(HttpAnswer& response, RequestContext& context, qint64 wait, bool captcha, bool captchaWrong);
    // The account of a right Basic authorization; otherwise answers 401,
    // 429 while the name is slowed down, or 503. A captcha in the head
    // (X-Captcha-Id, X-Captcha) is used up only where strangers hold the
    // account back.
    Account authenticate(const HttpRequest& request, HttpAnswer& response, RequestContext& context,
                         QString* password = nullptr);
    // The same for a credential its head check found right, checked again
    // (a password changed meanwhile makes it wrong) and not counted again.
    Account recheck(HttpAnswer& response, RequestContext& context, QString* password);
    void signIn(HttpAnswer& response, RequestContext& context, const Account& account);
    void captcha(HttpAnswer& response, RequestContext& context);
    void signUp(const HttpRequest& request, HttpAnswer& response, RequestContext& context);
    void changePassword(const HttpRequest& request, HttpAnswer& response, RequestContext& context,
                        const Account& account, const QString& password);
    void changeProfile(const HttpRequest& request, HttpAnswer& response, RequestContext& context,
                       const Account& account);
    void changeAvatar(const HttpRequest& request, HttpAnswer& response, RequestContext& context,
                      const Account& account);
    void points(HttpAnswer& response, RequestContext& context, const Account& account, bool change);
    void stsToken(HttpAnswer& response, RequestContext& context, const Account& account);
    void policyToken(HttpAnswer& response, RequestContext& context, const Account& account);

    const ServerOptions& m_options;
    Parts m_parts;
    std::atomic<qint64> m_tokenLifetime;
    std::atomic<bool> m_registration;
};

#endif
