#pragma once
// The cookies of one cookie file, kept by the HTTP client rather than by
// libcurl: read from the file once, before the first transfer that uses them;
// handed to each transfer and taken back from it when it ends; written back
// whole after a change. The file is in the Netscape format libcurl reads and
// writes, least recently used cookie first. A cookie is one by its domain,
// whether it is host-only or a domain cookie, its path and its name, as the
// file and libcurl keep them: a host-only and a domain cookie of one name and
// path are two.
//
// Bounded as RFC 6265 (6.1) suggests: at most MAX_PER_DOMAIN cookies a domain
// (the cookie's own domain, a host for a host-only cookie) and MAX_COOKIES in
// all. Over a bound, what goes first is an expired cookie, then the least
// recently used one (of the domain, or of all): used is set by a reply, changed
// or not, or handed to a request for a host it may go to. Expired cookies are
// dropped at reading; session cookies (no expiry) are kept in the file like the
// others.

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::network {

class CookieStore {
public:
    static constexpr size_t MAX_PER_DOMAIN = 50;
    static constexpr size_t MAX_COOKIES = 3000;

    struct Cookie {
        std::string domain; ///< without the leading dots of a domain cookie
        bool tailMatch = false; ///< sent to the domain's subdomains as well
        std::string path;
        bool secure = false;
        int64_t expires = 0; ///< Unix seconds; 0: a session cookie
        std::string name;
        std::string value;
        bool httpOnly = false;
        uint64_t lastUsed = 0; ///< the store's own clock, not time
    };
    /// What one transfer was handed.
    struct Handout {
        std::vector<std::string> lines; ///< Netscape lines, for CURLOPT_COOKIELIST
        std::vector<Cookie> cookies;
        std::string host; ///< the request's, lower case
        std::string path; ///< the request's URL path
    };

    /// A store for file, read at the first handOut; fresh: one that holds nothing and reads nothing (its
    /// file has just been removed).
    CookieStore(std::string file, bool fresh);
    CookieStore(const CookieStore&) = delete;
    CookieStore& operator=(const CookieStore&) = delete;

    [[nodiscard]] const std::string& file() const { return _file; }

    /// The cookies a transfer to url may send or replace: those of its host and of the domains above it.
    /// The first call reads the file; calls beside it wait for that. Any thread.
    [[nodiscard]] Handout handOut(const std::string& url);
    /// Applies what a transfer did to the cookies it was handed, given as CURLINFO_COOKIELIST's lines:
    /// new and changed ones are kept, those it dropped go; replyHeaders ("Name: value" lines of the reply)
    /// tell which of them its reply set. True when the store changed. Any thread.
    bool takeBack(const Handout& handout, const std::vector<std::string>& lines,
                  const std::vector<std::string>& replyHeaders = {});
    /// Replaces the file with the store, whole (temporary, fsync, rename). Nothing is written over a file
    /// that could not be read, nor where the path is no regular file (logged). Any thread; the caller keeps
    /// saves of one file in order.
    void save();

    /// Removes file and what saves cut short left beside it. A path that is no regular file is left
    /// alone (logged).
    static void removeFile(const std::string& file);

private:
    void load();
    bool put(Cookie cookie);
    void keepBounds(const std::string& domain, int64_t now);
    [[nodiscard]] std::string text() const;

    const std::string _file;
    std::mutex _mutex;
    bool _loaded = false;
    bool _writable = true; // false once the file was found unreadable or no regular file
    uint64_t _clock = 0;
    size_t _count = 0;
    // By domain (lower case): the limit per domain keeps each list short.
    std::unordered_map<std::string, std::vector<Cookie>> _byDomain;
};

} // namespace engine::network
