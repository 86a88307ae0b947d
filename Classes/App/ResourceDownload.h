#pragma once
// Fetching the resource archives the game info holder lists and this device
// lacks: their sizes by HEAD requests on a background task, then each archive
// through the engine downloader, its scrambled first bytes restored, checked
// and unpacked into the resource directory; only a wholly unpacked archive is
// added to the local version list. Callbacks run on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Master/ResourceMast.h"

class ResourceDownload
{
  public:
    /// Leading bytes of an archive that are scrambled on the resource server.
    static constexpr size_t SCRAMBLED_HEADER_SIZE = 64;
    /// The resource list archive below the resource base URL, and its local name in the resource directory.
    static constexpr const char* RESOURCE_LIST_PATH = "/pm2/resource/resource.pm2";
    static constexpr const char* RESOURCE_LIST_FILE = "downloadtmp.pm2";

    /// Restores (or scrambles: it is its own inverse) the first SCRAMBLED_HEADER_SIZE bytes.
    static void unscrambleHeader(std::vector<unsigned char>& bytes);
    /// The trusted roots (PEM) of the resource server: the ones the server client trusts (its CA bundle
    /// setting); empty: the system's. Verification is always on.
    [[nodiscard]] static std::string getCaFile();
    /// The resource base URL followed by a path below it (one '/' between them).
    [[nodiscard]] static std::string getResourceUrl(const std::string& path);
    /// The address of an archive: its "filePath" below the resource base URL.
    [[nodiscard]] static std::string getArchiveUrl(const ResourceMast& row)
    {
        return getResourceUrl(row.filePath);
    }

    /// Unpacks one downloaded archive file into the resource directory and records it as installed.
    /// Refused, with nothing written or recorded: an archive that is not a whole zip after restoring its
    /// header, or one holding an entry named with "..", an absolute name, a link, or the name of one of the
    /// records the game keeps in the resource directory (or a folder of that name).
    [[nodiscard]] static bool installArchive(const std::string& archivePath, const ResourceMast& row,
                                             std::string& error);

    /// The rows still needed (borrowed from the game info holder, valid until its list is replaced).
    explicit ResourceDownload(std::vector<const ResourceMast*> rows);
    ~ResourceDownload();
    ResourceDownload(const ResourceDownload&) = delete;
    ResourceDownload& operator=(const ResourceDownload&) = delete;

    [[nodiscard]] const std::vector<const ResourceMast*>& getRows() const { return _rows; }

    /// Sums the archives' "Content-Length:" of HEAD requests on a background task; `done` gets the total
    /// bytes, or false when a size could not be had. Nothing runs after this object is gone.
    void probeSizes(std::function<void(bool ok, int64_t totalBytes)> done);
    /// Whole megabytes the player is asked to confirm (rounded up; 0 only for nothing to fetch).
    [[nodiscard]] static int toMegabytes(int64_t bytes);

    /// Downloads and installs the archives one after another. `progress` gets the archive index and its
    /// bytes so far; `finished` gets true when all are installed, or false with the first failed file's
    /// name and the reason (archives installed before it stay installed).
    void
    start(std::function<void(size_t index, int64_t received, int64_t expected)> progress,
          std::function<void(bool ok, const std::string& failedFile, const std::string& error)> finished);
    /// Archives installed so far by start.
    [[nodiscard]] size_t getInstalledCount() const { return _next; }

  private:
    struct State;
    void downloadNext();

    std::vector<const ResourceMast*> _rows;
    size_t _next = 0;
    std::shared_ptr<State> _state;
};
