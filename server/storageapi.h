#ifndef STORAGEAPI_H
#define STORAGEAPI_H

#include "objectfile.h"
#include "requestcontext.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

#include <atomic>
#include <functional>

class CredentialStore;
class ObjectStore;
struct ServerOptions;
struct StorageCredential;

// The bucket "lumoranking" under the path "/lumoranking": listings
// (prefix, marker, delimiter, max-keys), GET, HEAD, PUT and DELETE of
// objects with header signatures, and form uploads with a signed policy.
// Every request is checked against the credential it names (signature,
// security token, expiry, Date within the allowed skew) and against what
// the credential's account may reach (StorageAccess). Failures are
// answered with the storage's XML error document.
class StorageApi
{
public:
    StorageApi(const ServerOptions& options, ObjectStore& store, CredentialStore& credentials);

    void handle(const HttpRequest& request, HttpAnswer& response, RequestContext& context);
    // Looks at a request's head before its body arrives: one whose method,
    // signature, key or reach fails is answered here (response.status set),
    // so that its body is never taken. Form uploads carry their
    // credential in the body and pass.
    void checkHead(const HttpRequest& request, HttpAnswer& response, RequestContext& context);
    qint64 signatureFailures() const { return m_signatureFailures; }

    static const QByteArray bucket;
    // What a form upload may hold besides its file.
    static const qint64 formOverhead = 64 * 1024;

private:
    using Fields = QList<QPair<QString, QString>>;

    // What every request passes before its method is served: false after
    // answering the refusal. A credential is named for keyed requests.
    bool admit(const HttpRequest& request, HttpAnswer& response, RequestContext& context, const QByteArray& key,
               StorageCredential* credential);
    bool authenticate(const HttpRequest& request, HttpAnswer& response, RequestContext& context,
                      const QByteArray& key, StorageCredential* credential);
    void list(HttpAnswer& response, RequestContext& context, const StorageCredential& credential);
    // An object, or the one range of it asked for.
    void get(const HttpRequest& request, HttpAnswer& response, RequestContext& context, const QByteArray& key);
    void put(const HttpRequest& request, HttpAnswer& response, RequestContext& context,
             const QByteArray& key, const StorageCredential& credential);
    void postForm(const HttpRequest& request, HttpAnswer& response, RequestContext& context);
    // Whether a form upload's fields, all there when its file begins, let
    // it store key; false after answering the refusal.
    bool admitForm(HttpAnswer& response, RequestContext& context, const QMap<QByteArray, QByteArray>& fields,
                   StorageCredential* credential);
    // Starts an upload's file; false after answering the refusal.
    bool begin(HttpAnswer& response, RequestContext& context, ObjectFile::Writer* writer, const QByteArray& key,
               const QByteArray& type, const StorageCredential& credential);
    // An upload's file as its bytes arrive.
    struct Upload
    {
        ObjectFile::Writer file;
        bool tooLarge = false;
    };
    // Writes one piece of an upload; false once it is too large.
    bool take(Upload& upload, RequestContext& context, const char* data, size_t length) const;
    // Puts a received upload in place, when its credential is still
    // issued, and names its ETag in the answer; false after answering a
    // refusal or a failure.
    // The upload's own condition on the object it replaces, weighed as it
    // is put in place: empty, or why it does not hold (answered 412).
    using Precondition = std::function<QString(const ObjectMeta* current)>;
    bool finish(HttpAnswer& response, RequestContext& context, Upload& upload, bool received,
                const StorageCredential& credential, ObjectMeta* stored, const Precondition& precondition = Precondition());
    // 503 when storing ran out of descriptors, 500 otherwise.
    void storeFailed(HttpAnswer& response, RequestContext& context, const QString& error);
    void fail(HttpAnswer& response, RequestContext& context, int status, const QString& code,
              const QString& message, const Fields& extra = Fields());

    const ServerOptions& m_options;
    ObjectStore& m_store;
    CredentialStore& m_credentials;
    std::atomic<qint64> m_signatureFailures { 0 };
};

#endif
