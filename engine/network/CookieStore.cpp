#include "engine/network/CookieStore.h"

#include "engine/FileUtils.h"
#include "engine/Log.h"

#include <curl/curl.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string_view>
#include <unordered_set>

namespace engine::network {

namespace {

using Cookie = CookieStore::Cookie;

constexpr std::string_view HTTP_ONLY = "#HttpOnly_";
constexpr const char* FILE_HEADER = "# Netscape HTTP Cookie File\n";

std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

bool hasControlCharacter(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7f;
    });
}

// libcurl's expiry rule: a cookie lives through its last second.
bool isExpired(const Cookie& cookie, int64_t now)
{
    return cookie.expires != 0 && cookie.expires < now;
}

int64_t unixNow()
{
    return static_cast<int64_t>(std::time(nullptr));
}

bool isTrue(std::string_view field)
{
    return field.size() == 4 && std::equal(field.begin(), field.end(), "TRUE", [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) == b;
           });
}

// One cookie of a file or of CURLINFO_COOKIELIST: domain, tail match, path, secure, expiry, name and value,
// tab-separated. A line libcurl could not take back as it is (a control character, no name) is none.
bool parseLine(std::string_view line, Cookie& out)
{
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    out.httpOnly = line.compare(0, HTTP_ONLY.size(), HTTP_ONLY) == 0;
    if (out.httpOnly)
        line.remove_prefix(HTTP_ONLY.size());
    if (line.empty() || line.front() == '#')
        return false;
    std::string_view fields[7];
    for (int i = 0; i < 6; ++i) {
        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos)
            return false;
        fields[i] = line.substr(0, tab);
        line.remove_prefix(tab + 1);
    }
    fields[6] = line;
    for (const std::string_view& field : fields)
        if (hasControlCharacter(field))
            return false;
    // Leading dots are dropped however many: the flag field tells a domain cookie, and a save writes one
    // form each time ("..a.test" is saved as ".a.test" is).
    std::string_view domain = fields[0];
    while (!domain.empty() && domain.front() == '.')
        domain.remove_prefix(1);
    if (domain.empty() || fields[5].empty())
        return false;
    int64_t expires = 0;
    const std::string expiry(fields[4]);
    char* end = nullptr;
    errno = 0;
    expires = std::strtoll(expiry.c_str(), &end, 10);
    if (expiry.empty() || *end != '\0' || errno == ERANGE)
        return false;
    out.domain = std::string(domain);
    out.tailMatch = isTrue(fields[1]);
    out.path = fields[2].empty() ? std::string("/") : std::string(fields[2]);
    out.secure = isTrue(fields[3]);
    out.expires = expires;
    out.name = std::string(fields[5]);
    out.value = std::string(fields[6]);
    return true;
}

// The line as libcurl writes it: a domain cookie's domain with its dot.
std::string formatLine(const Cookie& c)
{
    std::string line;
    line.reserve(c.domain.size() + c.path.size() + c.name.size() + c.value.size() + 48);
    if (c.httpOnly)
        line += HTTP_ONLY;
    if (c.tailMatch)
        line += '.';
    line += c.domain;
    line += c.tailMatch ? "\tTRUE\t" : "\tFALSE\t";
    line += c.path;
    line += c.secure ? "\tTRUE\t" : "\tFALSE\t";
    line += std::to_string(c.expires);
    line += '\t';
    line += c.name;
    line += '\t';
    line += c.value;
    return line;
}

bool sameCookie(const Cookie& a, const Cookie& b)
{
    return a.domain == b.domain && a.tailMatch == b.tailMatch && a.path == b.path && a.secure == b.secure &&
           a.expires == b.expires && a.name == b.name && a.value == b.value && a.httpOnly == b.httpOnly;
}

// A cookie is one by its domain, host-only or not, path and name, as libcurl replaces them.
bool sameSlot(const Cookie& a, const Cookie& b)
{
    return a.tailMatch == b.tailMatch && a.path == b.path && a.name == b.name;
}

std::string slotKey(const Cookie& c)
{
    std::string key = lowerCase(c.domain);
    key += c.tailMatch ? "\tT\t" : "\tF\t";
    key += c.path;
    key += '\t';
    key += c.name;
    return key;
}

// The host of url in lower case, without an IPv6 address's brackets (empty when it has none), and its path.
void hostAndPathOf(const std::string& url, std::string& host, std::string& path)
{
    CURLU* parsed = curl_url();
    if (!parsed)
        return;
    char* part = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) == CURLUE_OK) {
        if (curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
            host = part;
            curl_free(part);
        }
        if (curl_url_get(parsed, CURLUPART_PATH, &part, 0) == CURLUE_OK) {
            path = part;
            curl_free(part);
        }
    }
    curl_url_cleanup(parsed);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    host = lowerCase(std::move(host));
}

bool equalsIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

std::string_view trimmed(std::string_view text)
{
    const size_t start = text.find_first_not_of(" \t");
    if (start == std::string_view::npos)
        return {};
    return text.substr(start, text.find_last_not_of(" \t") - start + 1);
}

bool isIpAddress(std::string_view host)
{
    return host.find(':') != std::string_view::npos ||
           std::all_of(host.begin(), host.end(), [](char c) { return c == '.' || (c >= '0' && c <= '9'); });
}

// A cookie path as libcurl compares them: without surrounding quotes or a trailing slash, "/" when it is
// no path.
std::string comparablePath(std::string_view path)
{
    if (!path.empty() && path.front() == '"')
        path.remove_prefix(1);
    if (!path.empty() && path.back() == '"')
        path.remove_suffix(1);
    if (path.empty() || path.front() != '/')
        return "/";
    if (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    return std::string(path);
}

// Which cookie one Set-Cookie line of a reply sets.
struct ReplySet {
    std::string name;
    std::string domain; // lower case
    bool tailMatch = false;
    std::string path; // comparablePath
};

// The cookies the reply's Set-Cookie lines set, in the reply's order; RFC 6265's defaults for a request to
// host and path.
std::vector<ReplySet> replySets(const std::vector<std::string>& headers, const std::string& host,
                                const std::string& requestPath)
{
    constexpr std::string_view SET_COOKIE = "set-cookie:";
    std::vector<ReplySet> sets;
    for (const std::string& header : headers) {
        if (header.size() < SET_COOKIE.size() ||
            !equalsIgnoringCase(std::string_view(header).substr(0, SET_COOKIE.size()), SET_COOKIE))
            continue;
        std::string_view rest = std::string_view(header).substr(SET_COOKIE.size());
        size_t semicolon = rest.find(';');
        const std::string_view pair = rest.substr(0, semicolon);
        const size_t equals = pair.find('=');
        if (equals == std::string_view::npos || trimmed(pair.substr(0, equals)).empty())
            continue;
        ReplySet set;
        set.name = std::string(trimmed(pair.substr(0, equals)));
        std::string_view domain, path;
        bool hasPath = false;
        while (semicolon != std::string_view::npos) {
            rest.remove_prefix(semicolon + 1);
            semicolon = rest.find(';');
            const std::string_view attribute = rest.substr(0, semicolon);
            const size_t at = attribute.find('=');
            const std::string_view key = trimmed(attribute.substr(0, at));
            const std::string_view value =
                at == std::string_view::npos ? std::string_view() : trimmed(attribute.substr(at + 1));
            if (equalsIgnoringCase(key, "domain")) {
                domain = value;
            } else if (equalsIgnoringCase(key, "path")) {
                path = value;
                hasPath = true;
            }
        }
        while (!domain.empty() && domain.front() == '.')
            domain.remove_prefix(1);
        // libcurl keeps a cookie whose domain is an address host-only.
        set.domain = domain.empty() ? host : lowerCase(std::string(domain));
        set.tailMatch = !domain.empty() && !isIpAddress(domain);
        if (hasPath) {
            set.path = comparablePath(path);
        } else {
            const size_t slash = requestPath.rfind('/');
            set.path =
                comparablePath(slash == std::string::npos ? std::string_view()
                                                          : std::string_view(requestPath).substr(0, slash));
        }
        sets.push_back(std::move(set));
    }
    return sets;
}

// The place in sets of the last line that set cookie; -1: none did.
int lastSetOf(const Cookie& cookie, const std::vector<ReplySet>& sets)
{
    if (sets.empty())
        return -1;
    const std::string domain = lowerCase(cookie.domain);
    const std::string path = comparablePath(cookie.path);
    for (size_t i = sets.size(); i-- > 0;) {
        const ReplySet& set = sets[i];
        if (set.tailMatch == cookie.tailMatch && set.name == cookie.name && set.domain == domain &&
            set.path == path)
            return static_cast<int>(i);
    }
    return -1;
}

bool isRegularFile(const struct stat& st)
{
    return S_ISREG(st.st_mode);
}

// libcurl saved a cookie file as "<40 hex digits>.tmp" beside it, renamed over it once whole; a process
// killed in between left that file behind, holding the cookies or nothing.
bool isCurlSaveTemporary(const std::string& name)
{
    constexpr size_t HEX_DIGITS = 40;
    if (name.size() != HEX_DIGITS + 4 || name.compare(HEX_DIGITS, 4, ".tmp") != 0)
        return false;
    return std::all_of(name.begin(), name.begin() + HEX_DIGITS,
                       [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

// Removes the temporaries of saves cut short beside file: libcurl's, and with own, those of the engine's
// whole-file write of this very file.
void removeSaveTemporaries(const std::string& file, bool own)
{
    namespace fs = std::filesystem;
    const fs::path path(file);
    fs::path directory = path.parent_path();
    if (directory.empty())
        directory = ".";
    const std::string ownPrefix = path.filename().string() + ".tmp-";
    std::error_code error;
    std::vector<fs::path> stale;
    for (fs::directory_iterator it(directory, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        const bool ours = own && name.compare(0, ownPrefix.size(), ownPrefix) == 0 &&
                          FileUtils::isTemporaryName(name);
        std::error_code typeError;
        if ((ours || isCurlSaveTemporary(name)) && it->symlink_status(typeError).type() == fs::file_type::regular)
            stale.push_back(it->path());
    }
    for (const fs::path& leftover : stale)
        fs::remove(leftover, error);
}

bool readWhole(int fd, std::string& out)
{
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0)
            return true;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        out.append(buffer, static_cast<size_t>(n));
    }
}

} // namespace

CookieStore::CookieStore(std::string file, bool fresh) : _file(std::move(file)), _loaded(fresh) {}

void CookieStore::load()
{
    _loaded = true;
    removeSaveTemporaries(_file, false);
    struct stat st {};
    // Looked at before it is opened: opening a device can act on it.
    const bool found = ::stat(_file.c_str(), &st) == 0;
    if (!found && errno == ENOENT)
        return;
    if (found && !isRegularFile(st)) {
        log("HttpClient: the cookie file %s is no regular file: it is neither read nor written, cookies are kept "
            "in memory only",
            _file.c_str());
        _writable = false;
        return;
    }
    const int fd = found ? ::open(_file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC) : -1;
    std::string text;
    const bool read = fd >= 0 && ::fstat(fd, &st) == 0 && isRegularFile(st) && readWhole(fd, text);
    const int readError = errno;
    if (fd >= 0)
        ::close(fd);
    if (!read) {
        // Not written over either: what it holds may be readable another time.
        log("HttpClient: the cookie file %s cannot be read (%s): cookies are kept in memory only", _file.c_str(),
            std::strerror(readError));
        _writable = false;
        return;
    }

    // The lines in the order of their last use; a later line of the same cookie replaces an earlier one.
    const int64_t now = unixNow();
    const auto lineCount = static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    std::vector<Cookie> all;
    all.reserve(lineCount);
    std::unordered_map<std::string, size_t> slots;
    slots.reserve(lineCount);
    uint64_t order = 0;
    for (size_t from = 0; from < text.size();) {
        size_t end = text.find('\n', from);
        if (end == std::string::npos)
            end = text.size();
        Cookie cookie;
        if (parseLine(std::string_view(text).substr(from, end - from), cookie) && !isExpired(cookie, now)) {
            cookie.lastUsed = ++order;
            const auto [slot, added] = slots.emplace(slotKey(cookie), all.size());
            if (added)
                all.push_back(std::move(cookie));
            else
                all[slot->second] = std::move(cookie);
        }
        from = end + 1;
    }
    slots.clear();
    _clock = order;

    // Bounded at once: the newest of each domain, then the newest of all.
    const auto newestFirst = [](const Cookie& a, const Cookie& b) { return a.lastUsed > b.lastUsed; };
    for (Cookie& cookie : all)
        _byDomain[lowerCase(cookie.domain)].push_back(std::move(cookie));
    all.clear();
    std::vector<uint64_t> uses;
    for (auto& [domain, list] : _byDomain) {
        if (list.size() > MAX_PER_DOMAIN) {
            std::nth_element(list.begin(), list.begin() + MAX_PER_DOMAIN, list.end(), newestFirst);
            list.resize(MAX_PER_DOMAIN);
        }
        for (const Cookie& cookie : list)
            uses.push_back(cookie.lastUsed);
    }
    _count = uses.size();
    if (_count <= MAX_COOKIES)
        return;
    std::nth_element(uses.begin(), uses.begin() + MAX_COOKIES - 1, uses.end(), std::greater<uint64_t>());
    const uint64_t oldestKept = uses[MAX_COOKIES - 1];
    for (auto it = _byDomain.begin(); it != _byDomain.end();) {
        std::vector<Cookie>& list = it->second;
        list.erase(std::remove_if(list.begin(), list.end(),
                                  [oldestKept](const Cookie& c) { return c.lastUsed < oldestKept; }),
                   list.end());
        it = list.empty() ? _byDomain.erase(it) : std::next(it);
    }
    _count = MAX_COOKIES;
}

CookieStore::Handout CookieStore::handOut(const std::string& url)
{
    Handout handout;
    hostAndPathOf(url, handout.host, handout.path);
    const std::string& host = handout.host;
    const int64_t now = unixNow();
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_loaded)
        load();
    if (host.empty())
        return handout;
    // The host itself, then every domain above it: libcurl sends what of them matches. A host-only cookie
    // of a domain above it is handed as well, so that libcurl sees what its own jar would, but it does not
    // go with the request: it is not used.
    struct Match {
        Cookie* cookie;
        bool goes;
    };
    std::vector<Match> matching;
    for (size_t from = 0;;) {
        const auto found = _byDomain.find(host.substr(from));
        if (found != _byDomain.end())
            for (Cookie& cookie : found->second)
                if (!isExpired(cookie, now))
                    matching.push_back({&cookie, from == 0 || cookie.tailMatch});
        const size_t dot = host.find('.', from);
        if (dot == std::string::npos)
            break;
        from = dot + 1;
    }
    // In the order they were used before: of cookies libcurl ranks alike it sends the last handed first,
    // so the most recently used goes first.
    std::sort(matching.begin(), matching.end(),
              [](const Match& a, const Match& b) { return a.cookie->lastUsed < b.cookie->lastUsed; });
    for (const Match& match : matching) {
        if (match.goes)
            match.cookie->lastUsed = ++_clock;
        handout.lines.push_back(formatLine(*match.cookie));
        handout.cookies.push_back(*match.cookie);
    }
    return handout;
}

bool CookieStore::takeBack(const Handout& handout, const std::vector<std::string>& lines,
                           const std::vector<std::string>& replyHeaders)
{
    const int64_t now = unixNow();
    const std::vector<ReplySet> sets = replySets(replyHeaders, handout.host, handout.path);
    std::unordered_map<std::string, const Cookie*> handed;
    for (const Cookie& cookie : handout.cookies)
        handed.emplace(slotKey(cookie), &cookie);
    // What the reply set, changed or not, and what the transfer holds otherwise than it was handed.
    struct Touched {
        Cookie cookie;
        bool unchanged;
        int setAt;
    };
    std::vector<Touched> touched;
    std::unordered_set<std::string> present;
    for (const std::string& line : lines) {
        Cookie cookie;
        if (!parseLine(line, cookie) || isExpired(cookie, now))
            continue;
        std::string key = slotKey(cookie);
        const auto before = handed.find(key);
        const bool unchanged = before != handed.end() && sameCookie(*before->second, cookie);
        present.insert(std::move(key));
        const int setAt = lastSetOf(cookie, sets);
        if (!unchanged || setAt >= 0)
            touched.push_back({std::move(cookie), unchanged, setAt});
    }
    // Used now; of one reply the cookie set first is the most recent, so that it goes first of those libcurl
    // ranks alike, as libcurl's own jar sent them. A change the reply's lines do not account for is older.
    std::vector<size_t> order(touched.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&touched](size_t a, size_t b) {
        const int setA = touched[a].setAt;
        const int setB = touched[b].setAt;
        if ((setA < 0) != (setB < 0))
            return setA < 0;
        return setA != setB ? setA > setB : a > b;
    });

    std::lock_guard<std::mutex> lock(_mutex);
    bool changed = false;
    std::unordered_set<std::string> domainsChanged;
    for (const size_t i : order) {
        Cookie& cookie = touched[i].cookie;
        cookie.lastUsed = ++_clock;
        const std::string domain = lowerCase(cookie.domain);
        if (touched[i].unchanged) {
            // A cookie another transfer has changed since is that one's.
            const auto found = _byDomain.find(domain);
            if (found == _byDomain.end())
                continue;
            for (Cookie& kept : found->second)
                if (sameCookie(kept, cookie))
                    kept.lastUsed = cookie.lastUsed;
        } else if (put(std::move(cookie))) {
            domainsChanged.insert(domain);
            changed = true;
        }
    }
    // Gone from the transfer: deleted by its reply, or expired. A cookie another transfer has set since
    // is that one's. Gone before the bounds are kept, so that they make room first.
    for (const auto& [key, cookie] : handed) {
        if (present.count(key) != 0)
            continue;
        const auto found = _byDomain.find(lowerCase(cookie->domain));
        if (found == _byDomain.end())
            continue;
        std::vector<Cookie>& list = found->second;
        const auto at = std::find_if(list.begin(), list.end(),
                                     [cookie = cookie](const Cookie& c) { return sameCookie(c, *cookie); });
        if (at == list.end())
            continue;
        list.erase(at);
        --_count;
        if (list.empty())
            _byDomain.erase(found);
        changed = true;
    }
    for (const std::string& domain : domainsChanged)
        keepBounds(domain, now);
    return changed;
}

// False when the store held the cookie as it is: it is only used.
bool CookieStore::put(Cookie cookie)
{
    std::vector<Cookie>& list = _byDomain[lowerCase(cookie.domain)];
    const auto at = std::find_if(list.begin(), list.end(), [&](const Cookie& c) { return sameSlot(c, cookie); });
    if (at != list.end()) {
        const bool same = sameCookie(*at, cookie);
        *at = std::move(cookie);
        return !same;
    }
    list.push_back(std::move(cookie));
    ++_count;
    return true;
}

void CookieStore::keepBounds(const std::string& domain, int64_t now)
{
    // Expired first, then the least recently used.
    const auto victim = [now](std::vector<Cookie>& list) {
        const auto expired =
            std::find_if(list.begin(), list.end(), [now](const Cookie& c) { return isExpired(c, now); });
        if (expired != list.end())
            return expired;
        return std::min_element(list.begin(), list.end(),
                                [](const Cookie& a, const Cookie& b) { return a.lastUsed < b.lastUsed; });
    };
    const auto remove = [this](std::unordered_map<std::string, std::vector<Cookie>>::iterator domainAt,
                               std::vector<Cookie>::iterator at) {
        domainAt->second.erase(at);
        --_count;
        if (domainAt->second.empty())
            _byDomain.erase(domainAt);
    };
    const auto own = _byDomain.find(domain);
    while (own != _byDomain.end() && own->second.size() > MAX_PER_DOMAIN)
        remove(own, victim(own->second));
    while (_count > MAX_COOKIES) {
        auto domainAt = _byDomain.end();
        std::vector<Cookie>::iterator at;
        for (auto it = _byDomain.begin(); it != _byDomain.end(); ++it) {
            const auto candidate = victim(it->second);
            const bool expired = isExpired(*candidate, now);
            if (domainAt == _byDomain.end() || expired || candidate->lastUsed < at->lastUsed) {
                domainAt = it;
                at = candidate;
                if (expired)
                    break;
            }
        }
        remove(domainAt, at);
    }
}

std::string CookieStore::text() const
{
    const int64_t now = unixNow();
    std::vector<const Cookie*> cookies;
    cookies.reserve(_count);
    for (const auto& [domain, list] : _byDomain)
        for (const Cookie& cookie : list)
            if (!isExpired(cookie, now))
                cookies.push_back(&cookie);
    std::sort(cookies.begin(), cookies.end(),
              [](const Cookie* a, const Cookie* b) { return a->lastUsed < b->lastUsed; });
    std::string text = FILE_HEADER;
    for (const Cookie* cookie : cookies) {
        text += formatLine(*cookie);
        text += '\n';
    }
    return text;
}

void CookieStore::save()
{
    std::string text;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        if (!_writable)
            return;
        text = this->text();
    }
    struct stat st {};
    if (::stat(_file.c_str(), &st) == 0 && !isRegularFile(st)) {
        log("HttpClient: the cookie file %s is no regular file: cookies are not saved", _file.c_str());
        return;
    }
    std::string error;
    if (!FileUtils::getInstance()->writeFile(text.data(), text.size(), _file, error))
        log("HttpClient: cookies are not saved: %s", error.c_str());
}

void CookieStore::removeFile(const std::string& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) == 0) {
        if (!isRegularFile(st))
            log("HttpClient: the cookie file %s is no regular file: it is not removed", file.c_str());
        else if (::unlink(file.c_str()) != 0 && errno != ENOENT)
            log("HttpClient: the cookie file %s cannot be removed: %s", file.c_str(), std::strerror(errno));
    }
    removeSaveTemporaries(file, true);
}

} // namespace engine::network
