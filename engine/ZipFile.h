#pragma once
// Read-only access to a zip archive, from a file or from bytes in memory.
// Archives come from outside (downloaded resources), so every entry name is
// checked before anything is written, sizes are capped, and a damaged
// archive is an error.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class ZipFile {
public:
    struct Entry {
        std::string name;              ///< as stored, '/' separated; directories end in '/'
        uint64_t uncompressedSize = 0; ///< bytes, as the archive claims
        uint64_t compressedSize = 0;   ///< bytes
        bool isDirectory = false;
        bool isSymlink = false;        ///< a symbolic link (its data is the link's target)
    };

    /// Caps on the sizes an archive may claim; beyond them it counts as damaged.
    struct Limits {
        uint64_t maxEntrySize = uint64_t(512) << 20;  ///< bytes of one entry, uncompressed
        uint64_t maxArchiveSize = uint64_t(2) << 30;  ///< bytes of all entries, uncompressed
    };
    /// Sets the caps for every archive read from now on (a process-wide setting).
    static void setLimits(const Limits& limits);
    [[nodiscard]] static Limits getLimits();

    /// Opens the archive at path; null with *error set when it cannot be read as a zip archive.
    [[nodiscard]] static std::unique_ptr<ZipFile> createWithFile(const std::string& path,
                                                                 std::string* error = nullptr);
    /// Opens an archive held in memory; the bytes are kept by the ZipFile.
    [[nodiscard]] static std::unique_ptr<ZipFile> createWithBuffer(std::vector<unsigned char> data,
                                                                   std::string* error = nullptr);

    ~ZipFile();
    ZipFile(const ZipFile&) = delete;
    ZipFile& operator=(const ZipFile&) = delete;

    /// The entries in archive order.
    [[nodiscard]] const std::vector<Entry>& listEntries() const { return _entries; }
    /// True when an entry of exactly this name exists.
    [[nodiscard]] bool fileExists(const std::string& name) const;

    /// Reads one entry whole into out; false with getLastError() when it is
    /// missing, larger than the entry cap, or its data is damaged or shorter
    /// than it claims (out is then empty).
    [[nodiscard]] bool getFileData(const std::string& name, std::vector<unsigned char>& out);

    /// Extracts every entry under directory (created when missing). Refuses the
    /// whole archive, writing nothing, when any entry name is absolute, has a
    /// ".." part or would land outside directory, or when the sizes pass the
    /// caps; an entry naming directory itself ("./") is skipped. Everything is
    /// extracted into a fresh staging directory inside directory first and
    /// moved into place only when every entry has arrived whole, so a damaged
    /// entry leaves the target as it was.
    [[nodiscard]] bool extractAll(const std::string& directory);

    /// Why the last failing call failed.
    [[nodiscard]] const std::string& getLastError() const { return _lastError; }

private:
    struct Source;
    ZipFile(std::unique_ptr<Source> source, void* handle);
    [[nodiscard]] static std::unique_ptr<ZipFile> open(std::unique_ptr<Source> source, std::string* error);
    [[nodiscard]] bool readEntries(std::string& error);
    [[nodiscard]] bool extractInto(const std::string& staging, const std::vector<std::string>& relatives);
    [[nodiscard]] bool extractEntry(const Entry& entry, const std::string& target);
    [[nodiscard]] bool checkSize(const Entry& entry, const Limits& limits);
    bool fail(std::string message);

    std::unique_ptr<Source> _source;
    void* _handle = nullptr; // unzFile
    std::vector<Entry> _entries;
    std::string _lastError;
};

} // namespace engine
