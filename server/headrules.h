#ifndef HEADRULES_H
#define HEADRULES_H

#include <boost/beast/http/message.hpp>

#include <cstddef>

// The server's own rules for a request head, beside what Beast's parser
// refuses: spellings another reader could take differently (a bare CR or
// LF, a NUL, a folded line), a Host missing, repeated or not a host, a
// length together with chunks, chunks on HTTP/1.0 or any coding but
// chunked, a body on a method that takes none; a target or a header line
// too long, or more than mostFields fields (each costs the parser memory
// of its own, however short).
class HeadRules
{
public:
    struct Verdict
    {
        int status = 0; // 0: the head is fine
        const char* reason = "";
    };
    static const size_t longestTarget = 8192;
    static const size_t longestLine = 8190;
    static const size_t longestHead = 32 * 1024;
    static const size_t mostFields = 100;

    // Where the look at a head's bytes stopped.
    struct Scan
    {
        size_t scanned = 0; // bytes of the data looked at
        size_t lines = 0;   // lines of the head ended so far
    };
    // Looks at the head's bytes from where the last look stopped to its
    // end or the end of data.
    static Verdict bytes(const char* data, size_t size, Scan* scan);
    static Verdict fields(const boost::beast::http::request_header<>& head);
};

#endif
