#include "engine/ZipFile.h"

#include <unzip.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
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

// The entry name as a path below the target, or empty with why set when the
// name could reach outside it.
fs::path safeRelativePath(const std::string& name, std::string& why)
{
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
    if (relative.empty())
        why = "entry name \"" + name + "\" names no file";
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

} // namespace

struct ZipFile::Source {
    std::string path;                 // when opened from a file
    std::vector<unsigned char> bytes; // when opened from memory
    bool inMemory = false;
};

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
    if (unzLocateFile(uf, name.c_str(), 1) != UNZ_OK || unzOpenCurrentFile(uf) != UNZ_OK)
        return fail("cannot open \"" + name + "\" in the archive");
    out.reserve(static_cast<size_t>(std::min(it->uncompressedSize, MAX_RESERVE)));
    unsigned char buffer[CHUNK_SIZE];
    int n = 0;
    while ((n = unzReadCurrentFile(uf, buffer, sizeof(buffer))) > 0)
        out.insert(out.end(), buffer, buffer + n);
    const int closed = unzCloseCurrentFile(uf);
    if (n < 0 || closed != UNZ_OK) {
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

    // Every name is checked before the first byte is written.
    std::vector<fs::path> targets;
    targets.reserve(_entries.size());
    for (const Entry& entry : _entries) {
        std::string why;
        const fs::path relative = safeRelativePath(entry.name, why);
        if (relative.empty())
            return fail("refused archive: " + why);
        const fs::path target = fs::weakly_canonical(root / relative, ec);
        if (ec || !isInside(root, target) || target == root)
            return fail("refused archive: entry \"" + entry.name + "\" resolves outside the target directory");
        targets.push_back(target);
    }

    auto* uf = static_cast<unzFile>(_handle);
    if (unzGoToFirstFile(uf) != UNZ_OK && !_entries.empty())
        return fail("damaged archive directory");
    for (size_t i = 0; i < _entries.size(); ++i) {
        if (i > 0 && unzGoToNextFile(uf) != UNZ_OK)
            return fail("damaged archive directory");
        const Entry& entry = _entries[i];
        if (entry.isDirectory) {
            fs::create_directories(targets[i], ec);
            if (ec)
                return fail("cannot create the directory \"" + targets[i].string() + "\"");
            continue;
        }
        // Directories made by earlier entries may be symlinks planted by the
        // archive's owner outside the zip; check again now they exist.
        fs::create_directories(targets[i].parent_path(), ec);
        if (ec)
            return fail("cannot create the directory \"" + targets[i].parent_path().string() + "\"");
        const fs::path parent = fs::canonical(targets[i].parent_path(), ec);
        if (ec || !isInside(root, parent))
            return fail("refused entry \"" + entry.name + "\": it resolves outside the target directory");
        if (!extractEntry(entry, (parent / targets[i].filename()).string()))
            return false;
    }
    return true;
}

bool ZipFile::extractEntry(const Entry& entry, const std::string& target)
{
    auto* uf = static_cast<unzFile>(_handle);
    if (unzOpenCurrentFile(uf) != UNZ_OK)
        return fail("cannot open \"" + entry.name + "\" in the archive");

    std::string temp = fs::path(target).parent_path().string() + "/.unzip-XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0) {
        unzCloseCurrentFile(uf);
        return fail("cannot create a file beside \"" + target + "\"");
    }
    fchmod(fd, 0644);

    bool ok = true;
    std::string why;
    unsigned char buffer[CHUNK_SIZE];
    int n = 0;
    while (ok && (n = unzReadCurrentFile(uf, buffer, sizeof(buffer))) > 0) {
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(fd, buffer + done, static_cast<size_t>(n - done));
            if (w < 0) {
                ok = false;
                why = "cannot write \"" + target + "\": " + std::strerror(errno);
                break;
            }
            done += w;
        }
    }
    // Closing checks the CRC of everything read.
    const int closed = unzCloseCurrentFile(uf);
    if (ok && (n < 0 || closed != UNZ_OK)) {
        ok = false;
        why = "damaged data of \"" + entry.name + "\" in the archive";
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        why = "cannot write \"" + target + "\"";
    }
    if (ok && std::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        why = "cannot move the extracted file to \"" + target + "\": " + std::strerror(errno);
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return fail(why);
    }
    return true;
}

} // namespace engine
