#pragma once
// Files for the engine and the game: resources found along ordered search
// paths, a writable directory set by the host (or a test), and whole-file
// reads and writes. A write that replaces a file goes through a temporary file
// beside it and a rename, so a crash never leaves a half-written file; the
// temporaries a killed process left are removed when the engine next starts
// using their directory.

#include "engine/Value.h"

#include <cstdint>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class FileUtils {
public:
    /// The process-wide instance, made on first use.
    static FileUtils* getInstance();
    /// Drops the instance (search paths, writable path, cache); tests start afresh with it.
    static void destroyInstance();

    // --- search paths and the writable path ---

    /// Replaces the search paths; each gets a trailing '/'. Clears the path cache.
    void setSearchPaths(const std::vector<std::string>& paths);
    /// Adds one search path at the end, or at the front. Clears the path cache.
    void addSearchPath(const std::string& path, bool front = false);
    [[nodiscard]] std::vector<std::string> getSearchPaths() const;

    /// Sets the directory for saved data; a trailing '/' is added when missing.
    /// Stale temporaries in it are removed (see removeStaleTemporaries).
    void setWritablePath(const std::string& path);
    /// The directory for saved data, ending in '/' (the working directory until set).
    [[nodiscard]] std::string getWritablePath() const;

    /// An absolute name as it is; otherwise the first existing file or directory
    /// along the search paths (the bare name when there are none); "" when found
    /// nowhere. Hits are cached until purgeCachedEntries.
    [[nodiscard]] std::string fullPathForFilename(const std::string& filename) const;
    /// Forgets the cached name lookups (after resources were added or replaced).
    void purgeCachedEntries();
    [[nodiscard]] static bool isAbsolutePath(const std::string& path);

    // --- queries (relative names resolve through the search paths) ---

    /// True for an existing regular file.
    [[nodiscard]] bool isFileExist(const std::string& filename) const;
    /// True for an existing directory.
    [[nodiscard]] bool isDirectoryExist(const std::string& dirPath) const;
    /// Size in bytes, or -1 when the file does not exist.
    [[nodiscard]] int64_t getFileSize(const std::string& filepath) const;
    /// Full paths of the entries of a directory, sorted; directories end in '/'.
    [[nodiscard]] std::vector<std::string> listFiles(const std::string& dirPath) const;

    // --- changes (paths are used as given) ---

    /// Creates a directory and its missing parents; true when it exists afterwards.
    bool createDirectory(const std::string& dirPath);
    /// Removes one file; false when there was none or it could not be removed.
    bool removeFile(const std::string& filepath);
    /// Removes a directory with everything in it; false when there was none or it failed.
    bool removeDirectory(const std::string& dirPath);
    /// Moves a file, replacing newPath if it exists; the move is synced to disk.
    bool renameFile(const std::string& oldPath, const std::string& newPath);

    // --- whole-file reads ("" / empty on any failure; readFile says why) ---

    [[nodiscard]] std::string getStringFromFile(const std::string& filename) const;
    [[nodiscard]] std::vector<unsigned char> getDataFromFile(const std::string& filename) const;
    /// Reads a file through the search paths; false with the reason in error.
    [[nodiscard]] bool readFile(const std::string& filename, std::string& out, std::string& error) const;

    // --- atomic whole-file writes (false leaves any old file untouched) ---

    bool writeStringToFile(const std::string& data, const std::string& fullPath);
    bool writeDataToFile(const std::vector<unsigned char>& data, const std::string& fullPath);
    /// Writes bytes atomically; false with the reason in error.
    bool writeFile(const void* data, size_t size, const std::string& fullPath, std::string& error);

    // --- temporaries ---

    /// True for a name the engine gives its temporary files and directories:
    /// "<name>.tmp-XXXXXX" and ".unzip-XXXXXX" (X: a letter or digit of mkstemp).
    [[nodiscard]] static bool isTemporaryName(const std::string& filename);
    /// The first time this process uses dirPath, removes the temporaries found
    /// directly in it: no write of this process can have made them yet, so they
    /// are what a killed process left. Later calls for the same directory do
    /// nothing. Every writer of temporaries calls this before making one.
    /// Returns how many were removed.
    size_t removeStaleTemporaries(const std::string& dirPath);

    // --- value files (see ValueMapFile) ---

    /// The map in a value file; empty (and the reason logged) when the file is
    /// missing, malformed or holds no map.
    [[nodiscard]] ValueMap getValueMapFromFile(const std::string& filename) const;
    /// As above, with the reason in error instead of the log.
    [[nodiscard]] bool readValueMapFile(const std::string& filename, ValueMap& out, std::string& error) const;
    [[nodiscard]] ValueVector getValueVectorFromFile(const std::string& filename) const;
    [[nodiscard]] bool readValueVectorFile(const std::string& filename, ValueVector& out,
                                           std::string& error) const;
    bool writeValueMapToFile(const ValueMap& map, const std::string& fullPath);
    /// Same as writeValueMapToFile.
    bool writeToFile(const ValueMap& map, const std::string& fullPath);
    bool writeValueVectorToFile(const ValueVector& vector, const std::string& fullPath);

private:
    FileUtils();
    [[nodiscard]] bool readValueFile(const std::string& filename, Value::Type wanted, Value& out,
                                     std::string& error) const;

    mutable std::mutex _mutex; // worker threads (texture loading) read files too
    std::vector<std::string> _searchPaths;
    std::string _writablePath;
    mutable std::unordered_map<std::string, std::string> _fullPathCache;
};

} // namespace engine
