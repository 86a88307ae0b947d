/*
 * Resolves resource names, reads whole files and replaces files atomically, using POSIX calls and
 * std::filesystem. Reads go through fullPathForFilename, which searches in order and remembers
 * hits, then through readFile; value files add parsing on top. Writes end in writeFile, which
 * sweeps the target's directory, fills and syncs a temporary, renames it over the target and
 * purges the path cache. The instance's _mutex guards the paths and the cache and is not
 * recursive, so code holding it must not call a method that locks it. The set of swept directories
 * has its own process-wide mutex.
 */
#include "engine/FileUtils.h"

#include "engine/Log.h"
#include "engine/ValueMapFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace engine {

namespace {

std::mutex g_instanceMutex;
std::unique_ptr<FileUtils> g_instance;

// Directories already cleared of stale temporaries. Process-wide, not per
// instance: a FileUtils made afresh must not remove what a write of this
// process still has in flight.
std::mutex g_sweepMutex;
// Keys are canonical paths ending in '/', as built in removeStaleTemporaries.
std::set<std::string> g_swept;

constexpr const char* TEMP_INFIX = ".tmp-";
constexpr const char* STAGING_PREFIX = ".unzip-";
constexpr size_t TEMP_SUFFIX_LENGTH = 6; // the XXXXXX of mkstemp and mkdtemp

// True when exactly six letters or digits follow position from. For "save.dat.tmp-a1B2c3" the
// infix starts at 8, so from is 13 and the size must be 19. The size test comes first because it
// also keeps the iterator range inside the string.
bool isTempSuffix(const std::string& name, size_t from)
{
    if (name.size() != from + TEMP_SUFFIX_LENGTH)
        return false;
    return std::all_of(name.begin() + long(from), name.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

// An empty path stays empty: a slash added to it would turn "here" into the root directory.
std::string withSlash(std::string path)
{
    if (!path.empty() && path.back() != '/')
        path += '/';
    return path;
}

bool exists(const std::string& path)
{
    // stat follows symlinks, so a link whose target is gone counts as not existing.
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

bool isRegularFile(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isDirectory(const std::string& path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Reads errno, so it has to be called before another system call can overwrite the failure being
// reported.
std::string errnoText(const std::string& what, const std::string& path)
{
    return what + " " + path + ": " + std::strerror(errno);
}

// Makes a rename into path's directory durable.
void syncDirectoryOf(const std::string& path)
{
    // A bare file name has no parent part, and its directory is then the working directory.
    // Failures are not reported: the rename has already taken effect by now.
    const std::string dir = fs::path(path).parent_path().string();
    const int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}

// write may accept only part of the data: with 10 bytes to go and a result of 4, the loop moves on
// by 4 and tries the other 6. A signal that interrupts the call only causes a retry. With size 0
// the pointer is never used.
bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

} // namespace

FileUtils* FileUtils::getInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    // The constructor is private, so std::make_unique could not reach it.
    if (!g_instance)
        g_instance.reset(new FileUtils());
    return g_instance.get();
}

// Pointers obtained earlier from getInstance dangle after this, so no other thread may still be
// using the instance.
void FileUtils::destroyInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    g_instance.reset();
}

FileUtils::FileUtils()
{
    // The error_code overload keeps a missing or unreadable working directory from throwing; "./"
    // stands in for it.
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    _writablePath = ec ? std::string("./") : withSlash(cwd.string());
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths)
{
    // Paths and cache change under one lock, so no lookup can pair the new paths with a hit from
    // the old ones.
    std::lock_guard<std::mutex> lock(_mutex);
    _searchPaths.clear();
    for (const std::string& path : paths)
        _searchPaths.push_back(withSlash(path));
    _fullPathCache.clear();
}

void FileUtils::addSearchPath(const std::string& path, bool front)
{
    std::lock_guard<std::mutex> lock(_mutex);
    const std::string normalised = withSlash(path);
    if (front)
        _searchPaths.insert(_searchPaths.begin(), normalised);
    else
        _searchPaths.push_back(normalised);
    // A path put in front can shadow cached hits, and hits cached while the list was empty are
    // bare names that bypass the new path.
    _fullPathCache.clear();
}

std::vector<std::string> FileUtils::getSearchPaths() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _searchPaths;
}

void FileUtils::setWritablePath(const std::string& path)
{
    std::string dir = withSlash(path.empty() ? std::string("./") : path);
    {
        // The lock covers only the assignment, so lookups on other threads do not wait for the
        // directory sweep below.
        std::lock_guard<std::mutex> lock(_mutex);
        _writablePath = dir;
    }
    removeStaleTemporaries(dir);
}

std::string FileUtils::getWritablePath() const
{
    std::lock_guard<std::mutex> lock(_mutex);
    return _writablePath;
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

// With search paths "/a/" and "/b/", "x.png" gives "/a/x.png" if that exists, else "/b/x.png",
// else "". Absolute names come back without a look at the disk, so a non-empty result does not
// prove that the file exists.
std::string FileUtils::fullPathForFilename(const std::string& filename) const
{
    if (filename.empty())
        return {};
    if (isAbsolutePath(filename))
        return filename;
    std::lock_guard<std::mutex> lock(_mutex);
    // A hit is returned without checking the disk again, which is why the methods here that
    // remove, rename or write files purge the cache.
    const auto cached = _fullPathCache.find(filename);
    if (cached != _fullPathCache.end())
        return cached->second;
    // Misses are not cached: a resource downloaded later must be found.
    if (_searchPaths.empty()) {
        if (!exists(filename))
            return {};
        _fullPathCache.emplace(filename, filename);
        return filename;
    }
    for (const std::string& dir : _searchPaths) {
        std::string candidate = dir + filename;
        if (exists(candidate)) {
            _fullPathCache.emplace(filename, candidate);
            return candidate;
        }
    }
    return {};
}

void FileUtils::purgeCachedEntries()
{
    std::lock_guard<std::mutex> lock(_mutex);
    _fullPathCache.clear();
}

bool FileUtils::isFileExist(const std::string& filename) const
{
    const std::string path = fullPathForFilename(filename);
    return !path.empty() && isRegularFile(path);
}

bool FileUtils::isDirectoryExist(const std::string& dirPath) const
{
    if (dirPath.empty())
        return false;
    const std::string path = fullPathForFilename(dirPath);
    return !path.empty() && isDirectory(path);
}

int64_t FileUtils::getFileSize(const std::string& filepath) const
{
    const std::string path = fullPathForFilename(filepath);
    struct stat st {};
    // Directories and other non-regular files give -1 too, not just missing ones.
    if (path.empty() || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return -1;
    return static_cast<int64_t>(st.st_size);
}

std::vector<std::string> FileUtils::listFiles(const std::string& dirPath) const
{
    std::vector<std::string> out;
    const std::string path = fullPathForFilename(dirPath);
    if (path.empty() || !isDirectory(path))
        return out;
    std::error_code ec;
    const std::string base = withSlash(path);
    // Lists one level only. A failing step ends the loop, and the entries gathered so far are
    // still returned.
    for (fs::directory_iterator it(base, ec), end; !ec && it != end; it.increment(ec)) {
        std::string entry = base + it->path().filename().string();
        // Kept apart from ec, which the loop condition tests: one entry of unknown type must not
        // end the listing.
        std::error_code typeError;
        if (it->is_directory(typeError))
            entry += '/';
        out.push_back(std::move(entry));
    }
    // Directory order is unspecified, so sorting makes the result repeatable. The added '/' takes
    // part in the comparison: "a.txt" sorts before "a/".
    std::sort(out.begin(), out.end());
    return out;
}

bool FileUtils::createDirectory(const std::string& dirPath)
{
    if (dirPath.empty())
        return false;
    std::error_code ec;
    fs::create_directories(dirPath, ec);
    // create_directories also returns false when the directory was already there, so the outcome
    // is judged by looking at the disk.
    return isDirectory(dirPath);
}

bool FileUtils::removeFile(const std::string& filepath)
{
    std::error_code ec;
    // The symlink test admits links that are dangling or lead to a directory, which isRegularFile
    // rejects. unlink then removes the link, not its target.
    if (!isRegularFile(filepath) && !fs::is_symlink(filepath, ec))
        return false;
    const bool removed = ::unlink(filepath.c_str()) == 0;
    if (removed)
        purgeCachedEntries();
    return removed;
}

bool FileUtils::removeDirectory(const std::string& dirPath)
{
    if (dirPath.empty() || !isDirectory(dirPath))
        return false;
    std::error_code ec;
    fs::remove_all(dirPath, ec);
    // Purged even after a failure, since part of the tree may already be gone.
    purgeCachedEntries();
    return !ec && !exists(dirPath);
}

bool FileUtils::renameFile(const std::string& oldPath, const std::string& newPath)
{
    if (oldPath.empty() || newPath.empty())
        return false;
    // rename does not move across file systems; such a move fails here and leaves both paths as
    // they were.
    if (::rename(oldPath.c_str(), newPath.c_str()) != 0)
        return false;
    syncDirectoryOf(newPath);
    purgeCachedEntries();
    return true;
}

bool FileUtils::readFile(const std::string& filename, std::string& out, std::string& error) const
{
    out.clear();
    error.clear();
    const std::string path = fullPathForFilename(filename);
    // The second test is needed because absolute names are not checked by the lookup and a cached
    // hit may have been deleted since.
    if (path.empty() || !exists(path)) {
        error = "file not found: " + filename;
        return false;
    }
    if (!isRegularFile(path)) {
        error = "not a regular file: " + path;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = errnoText("cannot open", path);
        return false;
    }
    // The size is found by seeking to the end. An empty file skips the read and succeeds with an
    // empty out.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        out.resize(static_cast<size_t>(size));
        in.read(out.data(), size);
    }
    // Catches failed seeks as well as short reads, for instance when the file shrank after it was
    // measured. Clearing out keeps partial content from the caller.
    if (!in) {
        out.clear();
        error = "cannot read " + path;
        return false;
    }
    return true;
}

// An empty file and a failed read look the same here; callers that must tell them apart use
// readFile.
std::string FileUtils::getStringFromFile(const std::string& filename) const
{
    std::string out;
    std::string error;
    if (!readFile(filename, out, error))
        return {};
    return out;
}

std::vector<unsigned char> FileUtils::getDataFromFile(const std::string& filename) const
{
    std::string out;
    std::string error;
    if (!readFile(filename, out, error))
        return {};
    return std::vector<unsigned char>(out.begin(), out.end());
}

// Until the rename, only the temporary is touched, so a failure before it leaves the old file
// whole. The first error is the one reported.
bool FileUtils::writeFile(const void* data, size_t size, const std::string& fullPath, std::string& error)
{
    error.clear();
    if (fullPath.empty() || fullPath.back() == '/') {
        error = "not a file path: \"" + fullPath + "\"";
        return false;
    }
    // Checked early, because the rename would fail on a directory only after all the data had been
    // written.
    if (isDirectory(fullPath)) {
        error = "a directory is in the way: " + fullPath;
        return false;
    }
    const std::string dir = fs::path(fullPath).parent_path().string();
    // Must come before mkstemp: a first sweep run later would delete the very temporary made
    // below.
    removeStaleTemporaries(dir.empty() ? "." : dir);
    // The temporary file sits beside the target so the rename stays on one file system.
    std::string tempPath = fullPath + TEMP_INFIX + "XXXXXX";
    // mkstemp replaces the X's in place, so tempPath then names the real file, such as
    // "save.dat.tmp-a1B2c3", a form isTemporaryName recognises.
    const int fd = ::mkstemp(tempPath.data());
    if (fd < 0) {
        error = errnoText("cannot create a file beside", fullPath);
        return false;
    }
    bool ok = writeAll(fd, static_cast<const char*>(data), size);
    if (!ok)
        error = errnoText("cannot write", tempPath);
    // The data must reach the disk before the rename; otherwise a crash could leave the target
    // name on a file with missing content.
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = errnoText("cannot sync", tempPath);
    }
    // mkstemp makes the file 0600; saved data is an ordinary 0644 file.
    ::fchmod(fd, 0644);
    // close comes first in the condition so that the descriptor is released even when an earlier
    // step failed.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = errnoText("cannot close", tempPath);
    }
    // The switch is atomic: a reader opening the target gets either the whole old file or the
    // whole new one.
    if (ok && ::rename(tempPath.c_str(), fullPath.c_str()) != 0) {
        ok = false;
        error = errnoText("cannot replace", fullPath);
    }
    if (!ok) {
        ::unlink(tempPath.c_str());
        return false;
    }
    syncDirectoryOf(fullPath);
    // The new file may sit in an earlier search path than a cached hit of the same name.
    purgeCachedEntries();
    return true;
}

// The last ".tmp-" counts, and it needs a name before it: "a.tmp-b1C2d3" matches, ".tmp-b1C2d3"
// alone does not.
bool FileUtils::isTemporaryName(const std::string& filename)
{
    if (filename.compare(0, std::strlen(STAGING_PREFIX), STAGING_PREFIX) == 0
        && isTempSuffix(filename, std::strlen(STAGING_PREFIX)))
        return true;
    const size_t infix = filename.rfind(TEMP_INFIX);
    return infix != std::string::npos && infix > 0 && isTempSuffix(filename, infix + std::strlen(TEMP_INFIX));
}

size_t FileUtils::removeStaleTemporaries(const std::string& dirPath)
{
    if (dirPath.empty())
        return 0;
    // One key per directory however it is spelled: a second sweep could take a
    // temporary this process has in flight.
    // A directory that does not exist yet holds nothing stale.
    std::error_code ec;
    // Resolves dots and symlinks, so "saves", "./saves/" and a link to it share one key. A
    // directory that fails here is not recorded, and a call made once it exists still sweeps it.
    const fs::path resolved = fs::canonical(dirPath, ec);
    if (ec)
        return 0;
    const std::string key = withSlash(resolved.string());
    // Held through the sweep: a writer using the directory for the first time
    // waits for it instead of making a temporary the sweep could take.
    std::lock_guard<std::mutex> lock(g_sweepMutex);
    // Recorded before the sweep, so the directory gets one attempt per process even if some
    // removals fail.
    if (!g_swept.insert(key).second)
        return 0;
    size_t removed = 0;
    for (fs::directory_iterator it(dirPath, ec), end; !ec && it != end; it.increment(ec)) {
        if (!isTemporaryName(it->path().filename().string()))
            continue;
        std::error_code removeError;
        std::error_code typeError;
        // A symlink is removed itself, never followed.
        if (it->is_symlink(typeError) || !it->is_directory(typeError))
            removed += fs::remove(it->path(), removeError) ? 1 : 0;
        else
            removed += fs::remove_all(it->path(), removeError) > 0 ? 1 : 0;
    }
    return removed;
}

bool FileUtils::writeStringToFile(const std::string& data, const std::string& fullPath)
{
    std::string error;
    if (writeFile(data.data(), data.size(), fullPath, error))
        return true;
    log("FileUtils: %s", error.c_str());
    return false;
}

// An empty vector may hand over a null pointer, which is fine because writeAll does not touch it
// at size 0.
bool FileUtils::writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath)
{
    std::string error;
    if (writeFile(data.data(), data.size(), fullPath, error))
        return true;
    log("FileUtils: %s", error.c_str());
    return false;
}

// Reads, parses, then checks the type of the root; out is assigned only when all three succeed.
// The type message knows just two cases, so wanted should be MAP or VECTOR.
bool FileUtils::readValueFile(const std::string& filename, Value::Type wanted, Value& out,
                              std::string& error) const
{
    std::string text;
    if (!readFile(filename, text, error))
        return false;
    Value root;
    if (!ValueMapFile::parse(text, root, error)) {
        error = filename + ": " + error;
        return false;
    }
    if (root.getType() != wanted) {
        error = filename + ": holds no " + (wanted == Value::Type::MAP ? "map" : "list");
        return false;
    }
    out = std::move(root);
    return true;
}

bool FileUtils::readValueMapFile(const std::string& filename, ValueMap& out, std::string& error) const
{
    // Cleared up front so that a failed read leaves an empty map, which getValueMapFromFile then
    // returns.
    out.clear();
    Value root;
    if (!readValueFile(filename, Value::Type::MAP, root, error))
        return false;
    out = std::move(root.asValueMap());
    return true;
}

bool FileUtils::readValueVectorFile(const std::string& filename, ValueVector& out, std::string& error) const
{
    out.clear();
    Value root;
    if (!readValueFile(filename, Value::Type::VECTOR, root, error))
        return false;
    out = std::move(root.asValueVector());
    return true;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const
{
    ValueMap out;
    std::string error;
    if (!readValueMapFile(filename, out, error))
        log("FileUtils: %s", error.c_str());
    return out;
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const
{
    ValueVector out;
    std::string error;
    if (!readValueVectorFile(filename, out, error))
        log("FileUtils: %s", error.c_str());
    return out;
}

// The whole text is built in memory first, then written through the atomic path, which logs any
// failure.
bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& fullPath)
{
    return writeStringToFile(ValueMapFile::serialize(map), fullPath);
}

bool FileUtils::writeToFile(const ValueMap& map, const std::string& fullPath)
{
    return writeValueMapToFile(map, fullPath);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath)
{
    return writeStringToFile(ValueMapFile::serialize(vector), fullPath);
}

} // namespace engine
