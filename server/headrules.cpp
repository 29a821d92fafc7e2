/*
 * Checks a request head in two passes. bytes scans the raw bytes as they arrive, resuming from the
 * Scan it is handed, and stops at the blank line that ends the head. fields then checks the parsed
 * head: its target, the length of each field line, Host, the body framing fields, and whether the
 * method may carry a body. Each pass returns an empty Verdict when the head is fine, else a status
 * and a reason.
 */
#include "headrules.h"

#include <cctype>
#include <cstring>
#include <string>

namespace http = boost::beast::http;

namespace {
HeadRules::Verdict refuse(int status, const char* reason) { return HeadRules::Verdict { status, reason }; }

// A host and an optional port as Host carries them: a name or an IPv4
// address, or an IPv6 address in brackets.
bool hostValue(boost::beast::string_view value)
{
    // at ends just past the host part: after the closing bracket for IPv6, else at the first colon
    // or the end. The at == 1 test refuses an empty "[]".
    size_t at = 0;
    if (!value.empty() && value[0] == '[') {
        at = value.find(']');
        if (at == boost::beast::string_view::npos || at == 1)
            return false;
        for (size_t i = 1; i < at; ++i)
            if (!std::isxdigit(static_cast<unsigned char>(value[i])) && value[i] != ':' && value[i] != '.')
                return false;
        ++at;
    } else {
        for (; at < value.size() && value[at] != ':'; ++at) {
            const char c = value[at];
            if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr("-._~!$&'()*+,;=", c))
                return false;
        }
    }
    if (at == value.size())
        return true;
    // Whatever follows the host must be a colon and then digits only, so "host:8080" passes and
    // "[::1]x" fails.
    return value[at] == ':' && value.substr(at + 1).find_first_not_of("0123456789") == boost::beast::string_view::npos;
}
} // namespace

HeadRules::Verdict HeadRules::bytes(const char* data, size_t size, Scan* scan)
{
    // Resuming from scanned means a head that arrives in pieces is looked at once per byte, and
    // lines keeps counting across calls.
    size_t i = scan->scanned;
    for (; i < size; ++i) {
        const char c = data[i];
        if (c == '\0')
            return refuse(400, "the request head holds a NUL");
        if (c == '\n' && (i == 0 || data[i - 1] != '\r'))
            return refuse(400, "the request head holds a bare LF");
        if (c != '\r')
            continue;
        // A CR at the end of data stops the scan at the CR itself, so the next call looks at it
        // again once its LF has come.
        if (i + 1 == size)
            break; // its LF may still come
        if (data[i + 1] != '\n')
            return refuse(400, "the request head holds a bare CR");
        // With the CRLF last in data, the next byte is unknown; the CR is left for the next call,
        // which counts the line then.
        if (i + 2 == size)
            break;
        // The request line and a field each end in a CRLF.
        if (++scan->lines > mostFields + 1)
            return refuse(431, "the request head has too many fields");
        // A CR straight after a CRLF begins the blank line that ends the head. Setting scanned to
        // size leaves nothing for a later call.
        if (i > 0 && data[i + 2] == '\r') {
            scan->scanned = size; // the head ends here
            return Verdict();
        }
        if (data[i + 2] == ' ' || data[i + 2] == '\t')
            return refuse(400, "a header line is folded");
    }
    scan->scanned = i;
    return Verdict();
}

HeadRules::Verdict HeadRules::fields(const http::request_header<>& head)
{
    if (head.target().size() > longestTarget)
        return refuse(414, "the request target is too long");
    int hosts = 0;
    bool length = false;
    bool chunks = false;
    for (const auto& f : head) {
        // The 2 counts the ": " between name and value.
        if (f.name_string().size() + 2 + f.value().size() > longestLine)
            return refuse(431, "the request head is too large");
        if (f.name() == http::field::host) {
            if (++hosts > 1)
                return refuse(400, "the Host header is repeated");
            if (!hostValue(f.value()))
                return refuse(400, "the Host header is not valid");
        }
        length = length || f.name() == http::field::content_length;
        chunks = chunks || f.name() == http::field::transfer_encoding;
    }
    if (head.version() == 11 && hosts == 0)
        return refuse(400, "the Host header is missing");
    if (length && chunks)
        return refuse(400, "both Content-Length and Transfer-Encoding");
    if (chunks && head.version() != 11)
        return refuse(400, "Transfer-Encoding on HTTP/1.0");
    if (chunks) {
        // Only the first Transfer-Encoding field is read. Lowercasing lets "Chunked" pass, while
        // "gzip, chunked" is refused.
        std::string coding(head[http::field::transfer_encoding]);
        for (char& c : coding)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (coding != "chunked")
            return refuse(400, "the Transfer-Encoding is not chunked");
    }
    const http::verb m = head.method();
    const bool takesBody = m == http::verb::post || m == http::verb::put || m == http::verb::patch || m == http::verb::delete_;
    // Only the exact text "0" means no body; any other Content-Length counts as a body.
    const bool body = chunks || (length && head[http::field::content_length] != "0");
    if (body && !takesBody)
        return refuse(400, "a body on a request that takes none");
    return Verdict();
}
