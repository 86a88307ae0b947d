#include "engine/ZipFile.h"

#include "engine/FileUtils.h"

#include <unzip.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <system_error>

namespace fs = std::filesystem;

namespace engine {

namespace {

constexpr size_t CHUNK_SIZE = 64 * 1024;
// A damaged header may claim any size; reserve no more than this up front.
constexpr uint64_t MAX_RESERVE = 16 * 1024 * 1024;

struct MemoryStream {
    const std::vector<unsigned char>* data;
    uint64_t position = 0;
};

voidpf ZCALLBACK memoryOpen(voidpf opaque, const void* /*name*/, int mode)
{
    if ((mode & ZLIB_FILEFUNC_MODE_READWRITEFILTER) != ZLIB_FILEFUNC_MODE_READ)
        return nullptr;
    return new MemoryStream{static_cast<const std::vector<unsigned char>*>(opaque)};
}

uLong ZCALLBACK memoryRead(voidpf /*opaque*/, voidpf stream, void* buf, uLong size)
{
    auto* s = static_cast<MemoryStream*>(stream);
    const uint64_t left = s->data->size() - s->position;
    const uLong n = static_cast<uLong>(std::min<uint64_t>(size, left));
    if (n > 0)
        std::memcpy(buf, s->data->data() + s->position, n);
    s->position += n;
    return n;
}

uLong ZCALLBACK memoryWrite(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK memoryTell(voidpf /*opaque*/, voidpf stream)
{
    return static_cast<MemoryStream*>(stream)->position;
}

long ZCALLBACK memorySeek(voidpf /*opaque*/, voidpf stream, ZPOS64_T offset, int origin)
{
    auto* s = static_cast<MemoryStream*>(stream);
    const uint64_t size = s->data->size();
    uint64_t base = 0;
    switch (origin) {
    case ZLIB_FILEFUNC_SEEK_SET: base = 0; break;
    case ZLIB_FILEFUNC_SEEK_CUR: base = s->position; break;
    case ZLIB_FILEFUNC_SEEK_END: base = size; break;
    default: return -1;
    }
    if (offset > size || base + offset > size)
        return -1;
    s->position = base + offset;
    return 0;
}

int ZCALLBACK memoryClose(voidpf /*opaque*/, voidpf stream)
{
    delete static_cast<MemoryStream*>(stream);
    return 0;
}

int ZCALLBACK memoryError(voidpf, voidpf) { return 0; }

// The entry name as a path below the target: empty with why set when the name
// could reach outside it, empty with why empty when it names the target itself.
fs::path safeRelativePath(const std::string& name, std::string& why)
{
    why.clear();
    std::string normalised = name;
    // Archives made on Windows may separate with backslashes; treat them alike
    // so "..\x" is caught too.
    std::replace(normalised.begin(), normalised.end(), '\\', '/');
    if (normalised.empty()) {
        why = "empty entry name";
        return {};
    }
    if (normalised.front() == '/' || (normalised.size() >= 2 && normalised[1] == ':')) {
        why = "absolute entry name \"" + name + "\"";
        return {};
    }
    fs::path relative;
    size_t start = 0;
    while (start <= normalised.size()) {
        size_t end = normalised.find('/', start);
        if (end == std::string::npos)
            end = normalised.size();
        const std::string part = normalised.substr(start, end - start);
        start = end + 1;
        if (part.empty() || part == ".")
            continue;
        if (part == "..") {
            why = "entry name \"" + name + "\" has a \"..\" part";
            return {};
        }
        relative /= part;
    }
    return relative;
}

bool isInside(const fs::path& root, const fs::path& candidate)
{
    auto r = root.begin();
    auto c = candidate.begin();
    for (; r != root.end(); ++r, ++c) {
        if (r->empty())
            continue; // trailing separator of root
        if (c == candidate.end() || *r != *c)
            return false;
    }
    return true;
}

std::string errnoText() { return std::strerror(errno); }

enum class Kind { FILE, DIRECTORY, OTHER };

// The entries of a directory by name; false when it cannot be listed.
bool listDirectory(const std::string& path, std::map<std::string, Kind>& out)
{
    DIR* dir = ::opendir(path.c_str());
    if (!dir)
        return false;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name == "." || name == "..")
            continue;
        unsigned char type = e->d_type;
        if (type == DT_UNKNOWN) {
            struct stat st {};
            type = ::lstat((path + "/" + name).c_str(), &st) != 0 ? DT_UNKNOWN
                   : S_ISDIR(st.st_mode)                           ? DT_DIR
                   : S_ISREG(st.st_mode)                           ? DT_REG
                                                                   : DT_UNKNOWN;
        }
        out[name] = type == DT_DIR ? Kind::DIRECTORY : type == DT_REG ? Kind::FILE : Kind::OTHER;
    }
    ::closedir(dir);
    return true;
}

// True when the staged tree holds everything the target tree holds, each
// name of the same kind: swapping the two then loses nothing. Symlinks and
// other kinds in the target never count as covered.
bool covers(const std::string& staged, const std::string& target)
{
    std::map<std::string, Kind> old;
    std::map<std::string, Kind> fresh;
    if (!listDirectory(target, old) || !listDirectory(staged, fresh))
        return false;
    for (const auto& [name, kind] : old) {
        const auto it = fresh.find(name);
        if (kind == Kind::OTHER || it == fresh.end() || it->second != kind)
            return false;
        if (kind == Kind::DIRECTORY && !covers(staged + "/" + name, target + "/" + name))
            return false;
    }
    return true;
}

// Moves everything under from into to: a missing target takes a whole subtree
// in one rename; an existing directory whose every file the archive replaces
// is swapped with its staged copy in one step (the old tree then sits in the
// staging directory, removed with it); any other is merged, a file replacing
// a file.
bool moveInto(const std::string& from, const std::string& to, std::string& why)
{
    std::map<std::string, Kind> staged;
    if (!listDirectory(from, staged)) {
        why = "cannot list \"" + from + "\": " + errnoText();
        return false;
    }
    for (const auto& [name, kind] : staged) {
        const std::string source = from + "/" + name;
        const std::string target = to + "/" + name;
        struct stat existing {};
        if (::lstat(target.c_str(), &existing) != 0) {
            if (errno != ENOENT || ::rename(source.c_str(), target.c_str()) != 0) {
                why = "cannot move the extracted \"" + target + "\" into place: " + errnoText();
                return false;
            }
            continue;
        }
        if (kind == Kind::DIRECTORY) {
            // A file system without the swap falls back to the merge.
            if (S_ISDIR(existing.st_mode) && covers(source, target)
                && ::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) == 0)
                continue;
            // Existing directories, symlinked ones too, were checked to stay inside the target.
            struct stat followed {};
            if (::stat(target.c_str(), &followed) != 0 || !S_ISDIR(followed.st_mode)) {
                why = "a file is in the way of the directory \"" + target + "\"";
                return false;
            }
            if (!moveInto(source, target, why))
                return false;
            continue;
        }
        if (S_ISDIR(existing.st_mode)) {
            why = "a directory is in the way of \"" + target + "\"";
            return false;
        }
        if (::rename(source.c_str(), target.c_str()) != 0) {
            why = "cannot move the extracted \"" + target + "\" into place: " + errnoText();
            return false;
        }
    }
    return true;
}

// Makes dir and its missing parents below base (base exists), remembering
// what exists so each directory costs one mkdir.
bool makeDirectories(const std::string& base, const std::string& relative, std::set<std::string>& made)
{
    if (relative.empty() || made.count(relative))
        return true;
    const size_t slash = relative.rfind('/');
    if (slash != std::string::npos && !makeDirectories(base, relative.substr(0, slash), made))
        return false;
    const std::string path = base + "/" + relative;
    if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
        return false;
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        return false;
    made.insert(relative);
    return true;
}

std::mutex g_limitsMutex;
ZipFile::Limits g_limits;

} // namespace

struct ZipFile::Source {
    std::string path;                 // when opened from a file
    std::vector<unsigned char> bytes; // when opened from memory
    bool inMemory = false;
};

void ZipFile::setLimits(const Limits& limits)
{
    std::lock_guard<std::mutex> lock(g_limitsMutex);
    g_limits = limits;
}

ZipFile::Limits ZipFile::getLimits()
{
    std::lock_guard<std::mutex> lock(g_limitsMutex);
    return g_limits;
}

ZipFile::ZipFile(std::unique_ptr<Source> source, void* handle)
    : _source(std::move(source)), _handle(handle)
{
}

ZipFile::~ZipFile()
{
    if (_handle)
        unzClose(static_cast<unzFile>(_handle));
}

std::unique_ptr<ZipFile> ZipFile::createWithFile(const std::string& path, std::string* error)
{
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) {
        if (error)
            *error = "no archive file at \"" + path + "\"";
        return nullptr;
    }
    auto source = std::make_unique<Source>();
    source->path = path;
    return open(std::move(source), error);
}

std::unique_ptr<ZipFile> ZipFile::createWithBuffer(std::vector<unsigned char> data, std::string* error)
{
    auto source = std::make_unique<Source>();
    source->bytes = std::move(data);
    source->inMemory = true;
    return open(std::move(source), error);
}

std::unique_ptr<ZipFile> ZipFile::open(std::unique_ptr<Source> source, std::string* error)
{
    unzFile handle = nullptr;
    if (source->inMemory) {
        zlib_filefunc64_def funcs{};
        funcs.zopen64_file = memoryOpen;
        funcs.zread_file = memoryRead;
        funcs.zwrite_file = memoryWrite;
        funcs.ztell64_file = memoryTell;
        funcs.zseek64_file = memorySeek;
        funcs.zclose_file = memoryClose;
        funcs.zerror_file = memoryError;
        funcs.opaque = &source->bytes; // stays put: the Source is heap-held by the ZipFile
        handle = unzOpen2_64("memory", &funcs);
    } else {
        handle = unzOpen64(source->path.c_str());
    }
    if (!handle) {
        if (error)
            *error = source->inMemory ? "the buffer is not a readable zip archive"
                                      : "\"" + source->path + "\" is not a readable zip archive";
        return nullptr;
    }
    std::unique_ptr<ZipFile> zip(new ZipFile(std::move(source), handle));
    std::string why;
    if (!zip->readEntries(why)) {
        if (error)
            *error = why;
        return nullptr;
    }
    return zip;
}

bool ZipFile::readEntries(std::string& error)
{
    auto* uf = static_cast<unzFile>(_handle);
    int rc = unzGoToFirstFile(uf);
    while (rc == UNZ_OK) {
        unz_file_info64 info{};
        char name[1024];
        if (unzGetCurrentFileInfo64(uf, &info, name, sizeof(name), nullptr, 0, nullptr, 0) != UNZ_OK) {
            error = "damaged entry header in the archive directory";
            return false;
        }
        // A name cut by the buffer or by a NUL inside it would be checked as
        // something other than what the archive says.
        if (info.size_filename >= sizeof(name) || strnlen(name, sizeof(name)) != info.size_filename) {
            error = "entry name too long or containing a NUL byte";
            return false;
        }
        Entry entry;
        entry.name.assign(name, info.size_filename);
        entry.uncompressedSize = info.uncompressed_size;
        entry.compressedSize = info.compressed_size;
        entry.isDirectory = !entry.name.empty() && (entry.name.back() == '/' || entry.name.back() == '\\');
        // Unix-made archives keep the file mode in the high half of the external attributes.
        constexpr unsigned long HOST_UNIX = 3;
        const unsigned long mode = (info.external_fa >> 16) & 0170000UL;
        entry.isSymlink = (info.version >> 8) == HOST_UNIX && mode == 0120000UL;
        _entries.push_back(std::move(entry));
        rc = unzGoToNextFile(uf);
    }
    if (rc != UNZ_END_OF_LIST_OF_FILE) {
        error = "damaged archive directory";
        return false;
    }
    return true;
}

bool ZipFile::fail(std::string message)
{
    _lastError = std::move(message);
    return false;
}

bool ZipFile::checkSize(const Entry& entry, const Limits& limits)
{
    if (entry.uncompressedSize <= limits.maxEntrySize)
        return true;
    return fail("damaged archive: \"" + entry.name + "\" claims " + std::to_string(entry.uncompressedSize)
                + " bytes, more than the limit of " + std::to_string(limits.maxEntrySize) + " for an entry");
}

bool ZipFile::fileExists(const std::string& name) const
{
    return std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
}

bool ZipFile::getFileData(const std::string& name, std::vector<unsigned char>& out)
{
    out.clear();
    auto* uf = static_cast<unzFile>(_handle);
    const auto it = std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.name == name; });
    if (it == _entries.end() || it->isDirectory)
        return fail("no file \"" + name + "\" in the archive");
    if (!checkSize(*it, getLimits()))
        return false;
    if (unzLocateFile(uf, name.c_str(), 1) != UNZ_OK || unzOpenCurrentFile(uf) != UNZ_OK)
        return fail("cannot open \"" + name + "\" in the archive");
    out.reserve(static_cast<size_t>(std::min(it->uncompressedSize, MAX_RESERVE)));
    unsigned char buffer[CHUNK_SIZE];
    int n = 0;
    while ((n = unzReadCurrentFile(uf, buffer, sizeof(buffer))) > 0 && out.size() + size_t(n) <= it->uncompressedSize)
        out.insert(out.end(), buffer, buffer + n);
    // minizip checks the CRC only when the claimed size was read whole, so a
    // short entry must be caught here.
    const bool whole = n == 0 && out.size() == it->uncompressedSize;
    const int closed = unzCloseCurrentFile(uf);
    if (!whole || closed != UNZ_OK) {
        out.clear();
        return fail("damaged data of \"" + name + "\" in the archive");
    }
    return true;
}

bool ZipFile::extractAll(const std::string& directory)
{
    std::error_code ec;
    fs::create_directories(directory, ec);
    const fs::path root = fs::canonical(directory, ec);
    if (ec)
        return fail("cannot create the directory \"" + directory + "\"");

    // Every name and size is checked before the first byte is written.
    const Limits limits = getLimits();
    std::vector<std::string> relatives(_entries.size()); // empty: skipped
    std::set<std::string> directories;                  // each checked once below
    uint64_t total = 0;
    for (size_t i = 0; i < _entries.size(); ++i) {
        const Entry& entry = _entries[i];
        std::string why;
        const fs::path relative = safeRelativePath(entry.name, why);
        if (relative.empty()) {
            if (!why.empty())
                return fail("refused archive: " + why);
            continue; // "./": the target directory itself
        }
        if (!entry.isDirectory) {
            if (!checkSize(entry, limits))
                return false;
            total += entry.uncompressedSize;
            if (total > limits.maxArchiveSize)
                return fail("damaged archive: its entries claim more than the limit of "
                            + std::to_string(limits.maxArchiveSize) + " bytes");
        }
        relatives[i] = relative.generic_string();
        const fs::path dir = entry.isDirectory ? relative : relative.parent_path();
        if (!dir.empty())
            directories.insert(dir.generic_string());
    }
    // Directories that exist already (and symlinks among them) must keep every
    // entry inside the target; those not there yet are made fresh by the move.
    for (const std::string& dir : directories) {
        const fs::path resolved = fs::weakly_canonical(root / dir, ec);
        if (ec || !isInside(root, resolved) || resolved == root)
            return fail("refused archive: \"" + dir + "\" resolves outside the target directory");
    }

    FileUtils::getInstance()->removeStaleTemporaries(root.string());
    std::string staging = (root / ".unzip-XXXXXX").string();
    if (!::mkdtemp(staging.data()))
        return fail("cannot create a staging directory in \"" + root.string() + "\": " + errnoText());
    bool ok = extractInto(staging, relatives);
    if (ok) {
        std::string why;
        ok = moveInto(staging, root.string(), why);
        if (!ok)
            fail(why);
    }
    fs::remove_all(staging, ec);
    return ok;
}

bool ZipFile::extractInto(const std::string& staging, const std::vector<std::string>& relatives)
{
    auto* uf = static_cast<unzFile>(_handle);
    if (unzGoToFirstFile(uf) != UNZ_OK && !_entries.empty())
        return fail("damaged archive directory");
    std::set<std::string> made;
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (i > 0 && unzGoToNextFile(uf) != UNZ_OK)
            return fail("damaged archive directory");
        const std::string& relative = relatives[i];
        if (relative.empty())
            continue;
        const Entry& entry = _entries[i];
        // Nothing but this archive's entries is under the staging directory, so
        // no symlink can redirect a write there.
        const size_t slash = relative.rfind('/');
        const std::string dir = entry.isDirectory ? relative
                                : slash == std::string::npos ? std::string()
                                                             : relative.substr(0, slash);
        if (!makeDirectories(staging, dir, made))
            return fail("cannot create the directory for \"" + entry.name + "\": " + errnoText());
        if (!entry.isDirectory && !extractEntry(entry, staging + "/" + relative))
            return false;
    }
    return true;
}

bool ZipFile::extractEntry(const Entry& entry, const std::string& target)
{
    auto* uf = static_cast<unzFile>(_handle);
    if (unzOpenCurrentFile(uf) != UNZ_OK)
        return fail("cannot open \"" + entry.name + "\" in the archive");
    const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        const std::string why = errnoText();
        unzCloseCurrentFile(uf);
        return fail("cannot write \"" + entry.name + "\": " + why);
    }
    bool ok = true;
    std::string why;
    uint64_t written = 0;
    unsigned char buffer[CHUNK_SIZE];
    int n = 0;
    while (ok && (n = unzReadCurrentFile(uf, buffer, sizeof(buffer))) > 0) {
        written += uint64_t(n);
        if (written > entry.uncompressedSize)
            break;
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(fd, buffer + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                ok = false;
                why = "cannot write \"" + entry.name + "\": " + errnoText();
                break;
            }
            done += w;
        }
    }
    // Closing checks the CRC, but only of an entry read to its claimed size:
    // a shorter one is damaged too.
    const int closed = unzCloseCurrentFile(uf);
    if (ok && (n != 0 || written != entry.uncompressedSize || closed != UNZ_OK)) {
        ok = false;
        why = "damaged data of \"" + entry.name + "\" in the archive";
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = "cannot write \"" + entry.name + "\": " + errnoText();
    }
    return ok || fail(why);
}

} // namespace engine
