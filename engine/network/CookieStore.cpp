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
    std::string_view domain = fields[0];
    if (!domain.empty() && domain.front() == '.')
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

// A cookie is one by its domain, path and name, as libcurl replaces them.
bool sameSlot(const Cookie& a, const Cookie& b)
{
    return a.path == b.path && a.name == b.name;
}

std::string slotKey(const Cookie& c)
{
    std::string key = lowerCase(c.domain);
    key += '\t';
    key += c.path;
    key += '\t';
    key += c.name;
    return key;
}

// The host of url in lower case, without an IPv6 address's brackets; empty when it has none.
std::string hostOf(const std::string& url)
{
    CURLU* parsed = curl_url();
    if (!parsed)
        return {};
    std::string host;
    char* part = nullptr;
    if (curl_url_set(parsed, CURLUPART_URL, url.c_str(), CURLU_GUESS_SCHEME) == CURLUE_OK &&
        curl_url_get(parsed, CURLUPART_HOST, &part, 0) == CURLUE_OK) {
        host = part;
        curl_free(part);
    }
    curl_url_cleanup(parsed);
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    return lowerCase(std::move(host));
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
    const std::string host = hostOf(url);
    const int64_t now = unixNow();
    Handout handout;
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_loaded)
        load();
    if (host.empty())
        return handout;
    // The host itself, then every domain above it: libcurl sends what of them matches.
    std::vector<Cookie*> matching;
    for (size_t from = 0;;) {
        const auto found = _byDomain.find(host.substr(from));
        if (found != _byDomain.end())
            for (Cookie& cookie : found->second)
                if (!isExpired(cookie, now))
                    matching.push_back(&cookie);
        const size_t dot = host.find('.', from);
        if (dot == std::string::npos)
            break;
        from = dot + 1;
    }
    // Used now, in the order they were used before.
    std::sort(matching.begin(), matching.end(),
              [](const Cookie* a, const Cookie* b) { return a->lastUsed < b->lastUsed; });
    for (Cookie* cookie : matching) {
        cookie->lastUsed = ++_clock;
        handout.lines.push_back(formatLine(*cookie));
        handout.cookies.push_back(*cookie);
    }
    return handout;
}

bool CookieStore::takeBack(const Handout& handout, const std::vector<std::string>& lines)
{
    const int64_t now = unixNow();
    std::vector<Cookie> returned;
    returned.reserve(lines.size());
    for (const std::string& line : lines) {
        Cookie cookie;
        if (parseLine(line, cookie) && !isExpired(cookie, now))
            returned.push_back(std::move(cookie));
    }
    std::unordered_map<std::string, const Cookie*> handed;
    for (const Cookie& cookie : handout.cookies)
        handed.emplace(slotKey(cookie), &cookie);

    std::lock_guard<std::mutex> lock(_mutex);
    bool changed = false;
    std::unordered_set<std::string> present;
    for (Cookie& cookie : returned) {
        std::string key = slotKey(cookie);
        const auto before = handed.find(key);
        const bool unchanged = before != handed.end() && sameCookie(*before->second, cookie);
        present.insert(std::move(key));
        if (unchanged)
            continue;
        cookie.lastUsed = ++_clock;
        const std::string domain = lowerCase(cookie.domain);
        put(std::move(cookie));
        keepBounds(domain, now);
        changed = true;
    }
    // Gone from the transfer: deleted by its reply, or expired. A cookie another transfer has set since
    // is that one's.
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
    return changed;
}

void CookieStore::put(Cookie cookie)
{
    std::vector<Cookie>& list = _byDomain[lowerCase(cookie.domain)];
    const auto at = std::find_if(list.begin(), list.end(), [&](const Cookie& c) { return sameSlot(c, cookie); });
    if (at != list.end()) {
        *at = std::move(cookie);
        return;
    }
    list.push_back(std::move(cookie));
    ++_count;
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
