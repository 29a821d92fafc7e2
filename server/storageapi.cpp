/*
 * Serves an object-storage HTTP protocol over one bucket kept in ObjectStore. handle runs admit,
 * which refuses sub-resources and other methods, authenticates the signed header, checks the key
 * against ObjectKey and StorageAccess, and then dispatches to list, get, put, delete or the form
 * upload. checkHead runs the same admission when only the head has arrived, so a refused request
 * can be answered before its body is read. Uploads pass through begin, take and finish: a writer
 * is opened, each piece of the body is appended, and then the credential is asked again and the
 * object is placed under a condition the store weighs.
 */
#include "storageapi.h"

#include "byterange.h"
#include "credentialstore.h"
#include "httpdate.h"
#include "httpserver.h"
#include "objectkey.h"
#include "objectstore.h"
#include "postpolicy.h"
#include "requestbody.h"
#include "requestsignature.h"
#include "secretcompare.h"
#include "serveroptions.h"
#include "storageaccess.h"
#include "storagexml.h"

#include <QDateTime>
#include <QFile>
#include <QUrlQuery>

#include <cerrno>
#include <cstring>

#include "httpexchange.h"

const QByteArray StorageApi::bucket = "lumoranking";

namespace {
QByteArray bytes(const std::string& s) { return QByteArray(s.data(), int(s.size())); }

// Query items that name a sub-resource of the storage protocol; none of
// them is served here, and their requests would sign differently.
const char* const subResources[] = { "acl",       "uploads",  "uploadId", "partNumber", "append",   "position",
                                     "delete",    "symlink",  "tagging",  "restore",    "objectMeta", "location",
                                     "cors",      "lifecycle", "logging", "website",    "referer",  "x-oss-process" };

// Why this account's upload may not replace the object stored now (null:
// none); empty when it may.
QString replacing(const QString& account, const ObjectMeta* current)
{
    // An empty answer means "go ahead": there is no current object, or allowsReplacing accepts
    // this account.
    if (!current || StorageAccess::allowsReplacing(account, current->key, current->owner))
        return QString();
    return QStringLiteral("The object belongs to the account that made it.");
}

// Why the object stored now (null: none) is not the one an upload's or a
// delete's If-Match names (an ETag, or "*" for any), or is one its
// If-None-Match names ("*": any at all); empty when it may go ahead. A weak
// tag ("W/…") names no version for If-Match, which compares strongly.
QString unmet(const QByteArray& ifMatch, const QByteArray& ifNoneMatch, const ObjectMeta* current)
{
    // strong is true for If-Match, where weak tags are skipped. For If-None-Match a W/ prefix is
    // stripped and the tag compared like any other. Quotes are removed and case is ignored. With
    // no current object nothing matches, not even "*".
    const auto names = [current](const QByteArray& header, bool strong) {
        for (QByteArray tag : header.split(',')) {
            tag = tag.trimmed();
            if (tag.startsWith("W/")) {
                if (strong)
                    continue;
                tag = tag.mid(2);
            }
            if (tag.size() >= 2 && tag.startsWith('"') && tag.endsWith('"'))
                tag = tag.mid(1, tag.size() - 2);
            if (current && !tag.isEmpty() && (tag == "*" || tag.toUpper() == current->etag.toUpper()))
                return true;
        }
        return false;
    };
    // A blank If-Match is ignored; a non-blank one must name the current object. Example: If-Match
    // "abc" against etag ABC passes, and If-None-Match * fails when any object is there but passes
    // when none is.
    if ((!ifMatch.trimmed().isEmpty() && !names(ifMatch, true)) || names(ifNoneMatch, false))
        return QStringLiteral("At least one of the pre-conditions you specified did not hold.");
    return QString();
}

// The same for what the key holds now, asked before the body is taken.
QString replacing(const ObjectStore& store, const QString& account, const QByteArray& key)
{
    // find fills current only when the key exists; otherwise null is passed on.
    ObjectMeta current;
    return replacing(account, store.find(key, &current) ? &current : nullptr);
}
} // namespace

StorageApi::StorageApi(const ServerOptions& options, ObjectStore& store, CredentialStore& credentials)
    : m_options(options)
    , m_store(store)
    , m_credentials(credentials)
{
}

void StorageApi::fail(HttpAnswer& response, RequestContext& context, int status, const QString& code,
                      const QString& message, const Fields& extra)
{
    // Each error gets a new request id, sent both in the XML and as a header. The error code is
    // kept in context.note.
    const QByteArray requestId = CredentialStore::randomText(24);
    HttpServer::reply(response, status, StorageXml::error(code, message, requestId, extra), "application/xml");
    response.setHeader("x-oss-request-id", requestId.constData());
    context.note = code;
}

void StorageApi::storeFailed(HttpAnswer& response, RequestContext& context, const QString& error)
{
    // Out of descriptors is a passing want, told as such; anything else is
    // the server's fault.
    if (error == QString::fromLocal8Bit(std::strerror(EMFILE)) || error == QString::fromLocal8Bit(std::strerror(ENFILE))) {
        // Recognised by comparing the store's error text with strerror's text for EMFILE and
        // ENFILE. The answer also carries Retry-After: 5.
        fail(response, context, 503, QStringLiteral("ServiceUnavailable"),
             QStringLiteral("The object cannot be stored now: too many files are open. Please try again."));
        response.setHeader("Retry-After", "5");
        return;
    }
    fail(response, context, 500, QStringLiteral("InternalError"), QStringLiteral("The object could not be stored: ") + error);
}

namespace {
// Skips as many bytes as "/" plus the bucket name, then the slash after it. "/<bucket>/a/b" gives
// "a/b", and "/<bucket>" or "/<bucket>/" gives an empty key, meaning the bucket itself.
QByteArray objectKey(const RequestContext& context)
{
    QByteArray key = context.path.mid(1 + StorageApi::bucket.size());
    if (key.startsWith('/'))
        key.remove(0, 1);
    return key;
}
} // namespace

// Runs admission on the head alone. It starts from status 0, and any refusal goes through fail,
// which replies with its own status. A POST to the bucket is skipped here because its credential
// is in the form fields, and the credential found here is thrown away.
void StorageApi::checkHead(const HttpRequest& request, HttpAnswer& response, RequestContext& context)
{
    response.status = 0;
    const QByteArray key = objectKey(context);
    StorageCredential credential;
    if (request.method != "POST" || !key.isEmpty())
        admit(request, response, context, key, &credential);
}

bool StorageApi::admit(const HttpRequest& request, HttpAnswer& response, RequestContext& context, const QByteArray& key,
                       StorageCredential* credential)
{
    // Sub-resources are refused with 501 before the method or signature is looked at.
    const QUrlQuery query(QString::fromUtf8(context.query));
    for (const char* name : subResources) {
        if (query.hasQueryItem(QLatin1String(name))) {
            fail(response, context, 501, QStringLiteral("NotImplemented"), QStringLiteral("This server does not serve \"%1\".").arg(QLatin1String(name)));
            return false;
        }
    }
    const std::string& method = request.method;
    // A form upload carries its credential in its fields, so header authentication is left to
    // admitForm.
    if (key.isEmpty() && method == "POST")
        return true;
    if (method != "GET" && method != "HEAD" && method != "PUT" && method != "DELETE") {
        fail(response, context, 405, QStringLiteral("MethodNotAllowed"), QStringLiteral("The method is not allowed here."));
        return false;
    }
    // The bucket itself only lists, through GET or HEAD.
    if (key.isEmpty() && method != "GET" && method != "HEAD") {
        fail(response, context, 405, QStringLiteral("MethodNotAllowed"), QStringLiteral("Buckets are not created or removed here."));
        return false;
    }
    if (!authenticate(request, response, context, key, credential))
        return false;
    // The listing's prefix is checked in list, not here.
    if (key.isEmpty())
        return true;
    const QString problem = ObjectKey::problem(key);
    if (!problem.isEmpty()) {
        fail(response, context, 400, QStringLiteral("InvalidObjectName"), problem);
        return false;
    }
    // HEAD and GET both map to Read.
    const StorageAccess::Operation operation = method == "PUT" ? StorageAccess::Operation::Write
        : method == "DELETE"                                     ? StorageAccess::Operation::Delete
                                                                 : StorageAccess::Operation::Read;
    if (!StorageAccess::allows(credential->accountName, operation, key)) {
        fail(response, context, 403, QStringLiteral("AccessDenied"), QStringLiteral("This credential does not reach the object."));
        return false;
    }
    // Asked before the body is taken, and again when it is stored.
    const QString refusal = method == "PUT" ? replacing(m_store, credential->accountName, key) : QString();
    if (!refusal.isEmpty()) {
        fail(response, context, 403, QStringLiteral("AccessDenied"), refusal);
        return false;
    }
    return true;
}

// Admits again even when checkHead already has, because credential must be filled for the
// operations below.
void StorageApi::handle(const HttpRequest& request, HttpAnswer& response, RequestContext& context)
{
    const QByteArray key = objectKey(context);
    StorageCredential credential;
    if (!admit(request, response, context, key, &credential))
        return;
    const std::string& method = request.method;
    if (key.isEmpty() && method == "POST") {
        postForm(request, response, context);
        return;
    }
    if (key.isEmpty()) {
        list(response, context, credential);
        return;
    }
    if (method == "PUT") {
        put(request, response, context, key, credential);
    } else if (method == "DELETE") {
        // A delete, like an upload, removes only the version it names
        // (If-Match): weighed as the object is removed, so an upload racing
        // it is either removed whole or kept.
        const QByteArray ifMatch = HttpServer::header(request, "If-Match");
        const QByteArray ifNoneMatch = HttpServer::header(request, "If-None-Match");
        ObjectStore::Condition condition;
        // Without either header no condition is passed to the store.
        if (!ifMatch.trimmed().isEmpty() || !ifNoneMatch.trimmed().isEmpty())
            condition = [&](const ObjectMeta* current) { return unmet(ifMatch, ifNoneMatch, current); };
        QString error;
        switch (m_store.remove(key, &error, condition)) {
        case ObjectStore::Removal::Removed:
        // Removing a key that is not there is still answered with 204.
        case ObjectStore::Removal::Absent: break;
        case ObjectStore::Removal::Refused:
            fail(response, context, 412, QStringLiteral("PreconditionFailed"), error);
            return;
        case ObjectStore::Removal::Failed:
            fail(response, context, 500, QStringLiteral("InternalError"), QStringLiteral("The object could not be removed: ") + error);
            return;
        }
        response.status = 204;
        response.setHeader("x-oss-request-id", CredentialStore::randomText(24).constData());
    } else {
        get(request, response, context, key);
    }
}

// Checks in this order: an Authorization the parser accepts, a credential of kind "sts", that it
// has not expired, the matching security token, a Date within maxSkew seconds, and the signature
// over the method, headers and /bucket/key. context.account is set as soon as the credential is
// known, so later refusals carry the account.
bool StorageApi::authenticate(const HttpRequest& request, HttpAnswer& response, RequestContext& context,
                              const QByteArray& key, StorageCredential* credential)
{
    QByteArray keyId;
    QByteArray signature;
    const auto refuse = [&](const QString& code, const QString& message, const Fields& extra = Fields()) {
        ++m_signatureFailures;
        fail(response, context, 403, code, message, extra);
        return false;
    };
    if (!RequestSignature::parseAuthorization(HttpServer::header(request, "Authorization"), &keyId, &signature))
        return refuse(QStringLiteral("AccessDenied"), QStringLiteral("The request is not signed."));
    bool failed = false;
    *credential = m_credentials.find(keyId, &failed);
    // A failed lookup is the credential store's trouble, so it answers 503 and does not count as a
    // signature failure.
    if (failed) {
        fail(response, context, 503, QStringLiteral("ServiceUnavailable"), QStringLiteral("The service is not available now; please try again."));
        return false;
    }
    if (!credential->isValid() || credential->kind != "sts")
        return refuse(QStringLiteral("InvalidAccessKeyId"), QStringLiteral("The access key id does not exist."));
    context.account = credential->accountName;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (credential->expires <= now)
        return refuse(QStringLiteral("SecurityTokenExpired"), QStringLiteral("The security token has expired."));
    if (!SecretCompare::equal(HttpServer::header(request, "x-oss-security-token"), credential->securityToken))
        return refuse(QStringLiteral("InvalidSecurityToken"), QStringLiteral("The security token does not belong to the access key id."));
    // A missing Date gives an invalid QDateTime and is refused the same way as one that cannot be
    // parsed.
    const QDateTime date = HttpServer::header(request, "Date").isEmpty() ? QDateTime() : HttpDate::parse(HttpServer::header(request, "Date"));
    if (!date.isValid())
        return refuse(QStringLiteral("AccessDenied"), QStringLiteral("The request has no valid Date header."));
    // Example: with maxSkew 900, a Date sixteen minutes off is refused, and the answer carries
    // both times.
    if (qAbs(date.toSecsSinceEpoch() - now) > m_options.maxSkew)
        return refuse(QStringLiteral("RequestTimeTooSkewed"), QStringLiteral("The difference between the request time and the server's time is too large."),
                      { { QStringLiteral("RequestTime"), QString::fromLatin1(HttpServer::header(request, "Date")) },
                        { QStringLiteral("ServerTime"), QString::fromLatin1(HttpDate::format(QDateTime::currentDateTimeUtc())) } });
    // The signed resource is always "/" + bucket + "/" + key, so for the bucket itself it ends in
    // a slash.
    RequestSignature::Headers headers;
    for (const auto& h : request.headers)
        headers << qMakePair(bytes(h.first), bytes(h.second));
    const QByteArray text = RequestSignature::stringToSign(bytes(request.method),
                                                           headers, '/' + bucket + '/' + key);
    if (!SecretCompare::equal(RequestSignature::sign(credential->secret, text), signature))
        return refuse(QStringLiteral("SignatureDoesNotMatch"),
                      QStringLiteral("The request signature we calculated does not match the signature you provided."),
                      { { QStringLiteral("StringToSign"), QString::fromUtf8(text) } });
    return true;
}

// max-keys defaults to 100 and must parse to a number from 1 to 1000; "abc", 0 or 1001 gives 400.
void StorageApi::list(HttpAnswer& response, RequestContext& context, const StorageCredential& credential)
{
    const QUrlQuery query(QString::fromUtf8(context.query));
    const auto item = [&query](const char* name) { return query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded).toUtf8(); };
    const QByteArray prefix = item("prefix");
    const QByteArray marker = item("marker");
    const QByteArray delimiter = item("delimiter");
    int maxKeys = 100;
    if (query.hasQueryItem(QStringLiteral("max-keys"))) {
        bool ok = false;
        maxKeys = query.queryItemValue(QStringLiteral("max-keys")).toInt(&ok);
        if (!ok || maxKeys < 1 || maxKeys > 1000) {
            fail(response, context, 400, QStringLiteral("InvalidArgument"), QStringLiteral("max-keys must be from 1 to 1000."));
            return;
        }
    }
    // Only the prefix is weighed: "ranking/hall/" may be listed, but "ranking/" may not, whatever
    // the delimiter.
    if (!StorageAccess::allowsListing(credential.accountName, prefix)) {
        fail(response, context, 403, QStringLiteral("AccessDenied"), QStringLiteral("This credential does not reach the prefix."));
        return;
    }
    const ListPage page = m_store.list(prefix, marker, delimiter, maxKeys);
    HttpServer::reply(response, 200, StorageXml::listing(bucket, prefix, marker, delimiter, maxKeys, page), "application/xml");
    response.setHeader("x-oss-request-id", CredentialStore::randomText(24).constData());
}

void StorageApi::get(const HttpRequest& request, HttpAnswer& response, RequestContext& context,
                     const QByteArray& key)
{
    ObjectMeta meta;
    auto file = std::make_shared<QFile>();
    // open fills meta and the file in one call. The file is held by a shared pointer and handed on
    // to replyFile.
    if (!m_store.open(key, &meta, file.get())) {
        fail(response, context, 404, QStringLiteral("NoSuchKey"), QStringLiteral("The specified key does not exist."),
             { { QStringLiteral("Key"), QString::fromUtf8(key) } });
        return;
    }
    const QByteArray modified = HttpDate::format(QDateTime::fromMSecsSinceEpoch(meta.modified));
    // Selects the part to send from the Range header and If-Range (an ETag or a date) against the
    // object's size.
    const ByteRange range = ByteRange::select(context.range, HttpServer::header(request, "If-Range"), meta.size,
                                              { meta.quotedETag(), modified });
    if (range.kind() == ByteRange::Kind::Unsatisfiable) {
        fail(response, context, 416, QStringLiteral("InvalidRange"), QStringLiteral("The requested range cannot be satisfied."));
        // A 416 answer still says how large the object is through Content-Range.
        response.setHeader("Content-Range", range.contentRange().constData());
        return;
    }
    HttpServer::replyFile(response, range, file, file->pos(), meta.size,
                          meta.contentType.isEmpty() ? QByteArray("application/octet-stream") : meta.contentType);
    response.setHeader("ETag", meta.quotedETag().constData());
    response.setHeader("Last-Modified", modified.constData());
    response.setHeader("x-oss-object-type", "Normal");
    response.setHeader("x-oss-request-id", CredentialStore::randomText(24).constData());
}

// Refuses a Content-Type longer than ObjectFile::maxContentType, then opens a writer for the key
// with the account as owner. An empty type becomes application/octet-stream.
bool StorageApi::begin(HttpAnswer& response, RequestContext& context, ObjectFile::Writer* writer,
                       const QByteArray& key, const QByteArray& type, const StorageCredential& credential)
{
    if (type.size() > ObjectFile::maxContentType) {
        fail(response, context, 400, QStringLiteral("InvalidArgument"),
             QStringLiteral("The Content-Type is longer than %1 bytes.").arg(ObjectFile::maxContentType));
        return false;
    }
    QString error;
    if (!m_store.begin(writer, key, type.isEmpty() ? QByteArray("application/octet-stream") : type,
                       credential.accountName.toUtf8(), &error)) {
        storeFailed(response, context, error);
        return false;
    }
    return true;
}

// Returns false only when the object would pass maxObjectSize, which stops the read, and tooLarge
// tells finish why. Example: with a 10 MiB limit, 9 MiB held and a 2 MiB piece arriving, nothing
// of that piece is appended.
bool StorageApi::take(Upload& upload, RequestContext& context, const char* data, size_t length) const
{
    if (upload.file.size() + qint64(length) > m_options.maxObjectSize) {
        upload.tooLarge = true;
        return false;
    }
    // A failed write (a full disk) is reported once the body is in.
    if (!upload.file.append(data, qint64(length)))
        context.body->refuse();
    return true;
}

// Turns a received upload into a stored object or an error answer. It checks, in order, the size,
// whether the body came whole, the sync to disk, whether the credential is still issued, and
// finally the store's condition.
bool StorageApi::finish(HttpAnswer& response, RequestContext& context, Upload& upload, bool received,
                        const StorageCredential& credential, ObjectMeta* stored, const Precondition& precondition)
{
    if (upload.tooLarge) {
        fail(response, context, 400, QStringLiteral("EntityTooLarge"), QStringLiteral("The object is larger than this server allows."));
        return false;
    }
    // A body that stopped partway after something was written is refused rather than stored.
    if (!received && upload.file.written()) {
        fail(response, context, 400, QStringLiteral("IncompleteBody"), QStringLiteral("The body did not arrive whole."));
        return false;
    }
    // A credential revoked (by a password change) while the body arrived
    // stores nothing; it is asked once the bytes are on the disk, just
    // before they are put in place.
    upload.file.sync();
    bool failed = false;
    if (!m_credentials.stillIssued(credential.accessId, &failed)) {
        if (failed)
            fail(response, context, 503, QStringLiteral("ServiceUnavailable"), QStringLiteral("The service is not available now; please try again."));
        else
            fail(response, context, 403, QStringLiteral("InvalidAccessKeyId"), QStringLiteral("The access key id does not exist."));
        return false;
    }
    QString error;
    const QString account = credential.accountName;
    bool preconditionFailed = false;
    // Ownership is weighed first and answered with 403. Only when it passes is the caller's
    // precondition asked, and preconditionFailed records which of the two refused, so the switch
    // can answer 412 instead.
    const auto condition = [&](const ObjectMeta* current) {
        const QString refusal = replacing(account, current);
        if (!refusal.isEmpty() || !precondition)
            return refusal;
        const QString failed = precondition(current);
        preconditionFailed = !failed.isEmpty();
        return failed;
    };
    switch (m_store.finish(upload.file, stored, &error, condition)) {
    case ObjectStore::Placing::Stored: break;
    case ObjectStore::Placing::Refused:
        if (preconditionFailed)
            fail(response, context, 412, QStringLiteral("PreconditionFailed"), error);
        else
            fail(response, context, 403, QStringLiteral("AccessDenied"), error);
        return false;
    case ObjectStore::Placing::Failed:
        storeFailed(response, context, error);
        return false;
    }
    // On success only the ETag and request id are set; the caller chooses the status.
    response.setHeader("ETag", stored->quotedETag().constData());
    response.setHeader("x-oss-request-id", CredentialStore::randomText(24).constData());
    return true;
}

void StorageApi::put(const HttpRequest& request, HttpAnswer& response, RequestContext& context,
                     const QByteArray& key, const StorageCredential& credential)
{
    bool known = false;
    // A declared length over maxObjectSize is refused before any writer is opened. A missing or
    // unparsable header leaves known false and is let through, so take enforces the limit instead.
    if (HttpServer::header(request, "Content-Length").toLongLong(&known) > m_options.maxObjectSize && known) {
        fail(response, context, 400, QStringLiteral("EntityTooLarge"), QStringLiteral("The object is larger than this server allows."));
        return;
    }
    Upload upload;
    if (!begin(response, context, &upload.file, key, HttpServer::header(request, "Content-Type"), credential))
        return;
    // read hands each piece of the body to take; received says whether the whole body arrived.
    const bool received = context.body->read(
        [&](const char* data, size_t length) { return take(upload, context, data, length); });
    const QByteArray md5 = HttpServer::header(request, "Content-MD5");
    // Content-MD5 is the base64 of the raw digest and is compared with the writer's own md5. It is
    // checked only when the body arrived and the writer reports that it wrote.
    if (received && upload.file.written() && !md5.isEmpty() && QByteArray::fromBase64(md5) != upload.file.md5()) {
        fail(response, context, 400, QStringLiteral("InvalidDigest"), QStringLiteral("The Content-MD5 you specified did not match what we received."));
        return;
    }
    // An upload replaces only the version it names (If-Match) or none
    // (If-None-Match: *): weighed as the object is put in place, so two
    // uploads racing on one key cannot both pass.
    const QByteArray ifMatch = HttpServer::header(request, "If-Match");
    const QByteArray ifNoneMatch = HttpServer::header(request, "If-None-Match");
    ObjectMeta stored;
    if (finish(response, context, upload, received, credential, &stored,
               [&](const ObjectMeta* current) { return unmet(ifMatch, ifNoneMatch, current); }))
        response.status = 200;
}

// Checks, in order: the key field, a credential of kind "policy" named by OSSAccessKeyId, its
// expiry, the Signature over the policy text, the policy's conditions, the key's shape,
// StorageAccess write, and ownership. The policy is asked with size 0 because the file's size is
// not known yet; postForm asks again with the real size. Only credential and signature refusals
// count in m_signatureFailures.
bool StorageApi::admitForm(HttpAnswer& response, RequestContext& context,
                           const QMap<QByteArray, QByteArray>& fields, StorageCredential* credential)
{
    const QByteArray key = fields.value("key");
    const QByteArray policy = fields.value("policy");
    const auto refuse = [&](int status, const QString& code, const QString& message, bool signature) {
        if (signature)
            ++m_signatureFailures;
        fail(response, context, status, code, message);
        return false;
    };
    if (key.isEmpty())
        return refuse(400, QStringLiteral("InvalidArgument"), QStringLiteral("A form upload needs the fields key and file."), false);
    bool failed = false;
    *credential = m_credentials.find(fields.value("OSSAccessKeyId"), &failed);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (failed)
        return refuse(503, QStringLiteral("ServiceUnavailable"), QStringLiteral("The service is not available now; please try again."), false);
    if (!credential->isValid() || credential->kind != "policy")
        return refuse(403, QStringLiteral("InvalidAccessKeyId"), QStringLiteral("The access id does not exist."), true);
    context.account = credential->accountName;
    if (credential->expires <= now)
        return refuse(403, QStringLiteral("AccessDenied"), QStringLiteral("The policy credential has expired."), true);
    if (!SecretCompare::equal(RequestSignature::sign(credential->secret, policy), fields.value("Signature")))
        return refuse(403, QStringLiteral("SignatureDoesNotMatch"), QStringLiteral("The policy signature does not match."), true);
    QString problem;
    if (!PostPolicy::admits(policy, key, 0, now, &problem))
        return refuse(403, QStringLiteral("AccessDenied"), problem, false);
    problem = ObjectKey::problem(key);
    if (!problem.isEmpty())
        return refuse(400, QStringLiteral("InvalidObjectName"), problem, false);
    if (!StorageAccess::allows(credential->accountName, StorageAccess::Operation::Write, key))
        return refuse(403, QStringLiteral("AccessDenied"), QStringLiteral("This credential does not reach the object."), false);
    problem = replacing(m_store, credential->accountName, key);
    if (!problem.isEmpty())
        return refuse(403, QStringLiteral("AccessDenied"), problem, false);
    return true;
}

void StorageApi::postForm(const HttpRequest& request, HttpAnswer& response, RequestContext& context)
{
    if (!request.isForm()) {
        fail(response, context, 400, QStringLiteral("InvalidArgument"), QStringLiteral("A form upload needs the fields key and file."));
        return;
    }
    // The fields come first (the file is the last part), so everything
    // but the file's size is checked before its bytes are taken.
    QMap<QByteArray, QByteArray> fields;
    QByteArray part;
    bool inFile = false;
    qint64 fieldBytes = 0;
    StorageCredential credential;
    Upload upload;
    bool writing = false;
    bool answered = false;
    bool fieldsTooLarge = false;
    const bool received = context.body->readForm(
        [&](const FormPart& header) {
            part = bytes(header.name);
            inFile = false;
            if (part != "file" || writing) {
                fields[part].clear();
                return true;
            }
            QByteArray type = bytes(header.contentType);
            if (type.isEmpty())
                type = fields.value("Content-Type");
            answered = !admitForm(response, context, fields, &credential)
                || !begin(response, context, &upload.file, fields.value("key"), type, credential);
            // The answer is already filled by fail, and the body is refused in the same way take
            // refuses it after a failed write.
            if (answered)
                context.body->refuse();
            writing = inFile = !answered;
            return true;
        },
        [&](const char* data, size_t length) {
            // All field bytes together are capped at formOverhead, and passing the cap stops the
            // read.
            if (!inFile) {
                fieldBytes += qint64(length);
                if (fieldBytes > formOverhead) {
                    fieldsTooLarge = true;
                    return false;
                }
                fields[part].append(data, int(length));
                return true;
            }
            return take(upload, context, data, length);
        });
    // A refusal made while reading the form stands as the answer.
    if (answered)
        return;
    if (fieldsTooLarge) {
        fail(response, context, 400, QStringLiteral("InvalidArgument"), QStringLiteral("The form's fields are too long."));
        return;
    }
    // writing stays false when no file part was admitted.
    if (!writing) {
        fail(response, context, 400, QStringLiteral("InvalidArgument"), QStringLiteral("A form upload needs the fields key and file."));
        return;
    }
    QString problem;
    // The policy is asked again now that the size is known, unless the object was too large, which
    // finish answers as EntityTooLarge.
    if (!upload.tooLarge
        && !PostPolicy::admits(fields.value("policy"), fields.value("key"), upload.file.size(), QDateTime::currentSecsSinceEpoch(), &problem)) {
        fail(response, context, 403, QStringLiteral("AccessDenied"), problem);
        return;
    }
    ObjectMeta stored;
    // Form uploads pass no precondition, so only ownership is weighed as the object is placed.
    if (!finish(response, context, upload, received, credential, &stored))
        return;
    const QByteArray key = fields.value("key");
    // success_action_status picks the answer: "200" gives an empty 200, "201" an XML description,
    // and anything else 204.
    const QByteArray status = fields.value("success_action_status");
    if (status == "200") {
        response.status = 200;
    } else if (status == "201") {
        // The key appears HTML-escaped in both Key and Location, and Location is built from the
        // public base, the bucket and that key.
        const QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<PostResponse><Bucket>" + bucket
            + "</Bucket><ETag>" + stored.quotedETag() + "</ETag><Key>" + QString::fromUtf8(key).toHtmlEscaped().toUtf8()
            + "</Key><Location>" + context.publicBase.toUtf8() + '/' + bucket + '/'
            + QString::fromUtf8(key).toHtmlEscaped().toUtf8() + "</Location></PostResponse>";
        HttpServer::reply(response, 201, xml, "application/xml");
    } else {
        response.status = 204;
    }
}
