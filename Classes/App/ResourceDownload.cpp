/*
 * Measures, downloads and installs resource archives one at a time. Each finished download is
 * unscrambled, checked, unpacked and recorded before the next one begins, with _next marking the
 * archive in progress. Size probing works on a copied job, while downloads run through callbacks
 * held by a shared State. That State lets late callbacks notice that the object is gone, so they
 * must check it before touching any member.
 */
#include "App/ResourceDownload.h"

#include "App/GameManager.h"
#include "Core/Platform/CommonPlatform.h"
#include "Data/GameInfo.h"
#include "Master/ResourceMast.h"
#include "engine/AsyncTaskPool.h"
#include "engine/FileUtils.h"
#include "engine/ZipFile.h"
#include "engine/network/CurlTransfer.h"
#include "engine/network/Downloader.h"
#include "engine/network/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace {

// The resource server scrambles the first bytes of every archive with this key, byte i with
// HEADER_KEY[i % 8] ^ i (see docs/server-protocol.md).
constexpr unsigned char HEADER_KEY[8] = {0x50, 0x30, 0x6d, 0x75, 0x5a, 0x69, 0x70, 0x21};

// The size of a HEAD reply, or -1.
int64_t contentLength(const std::vector<std::string>& headers)
{
    // Header names are case-insensitive, so the prefix is lowered before comparing.
    // "Content-Length: 1234" gives 1234, as strtoll skips the blank; a value without digits or
    // below zero gives -1.
    static const std::string NAME = "content-length:";
    for (const std::string& header : headers) {
        if (header.size() < NAME.size())
            continue;
        std::string start = header.substr(0, NAME.size());
        std::transform(start.begin(), start.end(), start.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        if (start != NAME)
            continue;
        const std::string value = header.substr(NAME.size());
        char* end = nullptr;
        const long long length = std::strtoll(value.c_str(), &end, 10);
        if (end == value.c_str() || length < 0)
            return -1;
        return length;
    }
    return -1;
}

std::string fileName(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The shell keeps its own records in the resource directory (the installed archives, the resource list); an
// archive entry in their place would replace them, so such an archive counts as damaged.
bool namesShellRecord(const std::string& entryName)
{
    // Finds the first real path component, skipping empty and "." parts: "./downloadtmp.pm2/x"
    // yields "downloadtmp.pm2". Comparing only the whole name would miss such spellings and
    // folders of that name.
    std::string first;
    for (size_t at = 0; at <= entryName.size();) {
        const size_t slash = std::min(entryName.find('/', at), entryName.size());
        const std::string part = entryName.substr(at, slash - at);
        if (!part.empty() && part != ".") {
            first = part;
            break;
        }
        at = slash + 1;
    }
    for (const std::string& record :
         {GameInfo::RESOURCE_VERSION_LIST_FILE, std::string(ResourceDownload::RESOURCE_LIST_FILE)}) {
        // The ".tmp" sibling of each record is reserved as well.
        if (first == record || first == record + ".tmp")
            return true;
    }
    return false;
}

} // namespace

// Shared by the object, a running size probe and, weakly, the download callbacks, so it can
// outlive the object.
struct ResourceDownload::State
{
    bool alive = true;
    std::unique_ptr<engine::network::Downloader> downloader;
    std::function<void(size_t, int64_t, int64_t)> progress;
    std::function<void(bool, const std::string&, const std::string&)> finished;
};

void ResourceDownload::unscrambleHeader(std::vector<unsigned char>& bytes)
{
    // Archives shorter than the scrambled length are handled up to their own end. XOR with the
    // same key byte and index twice restores the input, which is why one routine serves both
    // directions.
    const size_t n = std::min(bytes.size(), SCRAMBLED_HEADER_SIZE);
    for (size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<unsigned char>(bytes[i] ^ HEADER_KEY[i % sizeof(HEADER_KEY)] ^ i);
}

std::string ResourceDownload::getCaFile()
{
    return engine::network::HttpClient::getInstance()->getSSLVerification();
}

std::string ResourceDownload::getResourceUrl(const std::string& path)
{
    // One trailing slash of the base is dropped and one is added if the path lacks it: "base/"
    // with "a.zip" and "base" with "/a.zip" both give "base/a.zip".
    std::string base = GameInfo::getServerUrl();
    if (!base.empty() && base.back() == '/')
        base.pop_back();
    return path.empty() || path.front() == '/' ? base + path : base + "/" + path;
}

bool ResourceDownload::installArchive(const std::string& archivePath, const ResourceMast& row,
                                      std::string& error)
{
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::vector<unsigned char> bytes = files->getDataFromFile(archivePath);
    if (bytes.empty()) {
        error = "empty or missing archive " + fileName(row.filePath);
        return false;
    }
    // Has to precede opening the zip, since the leading bytes are unreadable as an archive until
    // restored.
    unscrambleHeader(bytes);
    std::unique_ptr<engine::ZipFile> zip = engine::ZipFile::createWithBuffer(std::move(bytes), &error);
    if (!zip)
        return false;
    // All entries are checked before anything is unpacked, so one refused entry leaves the
    // resource directory's files untouched.
    for (const engine::ZipFile::Entry& entry : zip->listEntries()) {
        if (entry.isSymlink) {
            error = "refused archive: \"" + entry.name + "\" is a link";
            return false;
        }
        if (namesShellRecord(entry.name)) {
            error = "refused archive: \"" + entry.name + "\" takes the name of the game's own record";
            return false;
        }
    }
    const std::string target = GameInfo::getResourceDirectory();
    files->createDirectory(target);
    // The engine refuses the whole archive for a name that could leave the directory, and unpacks into
    // a staging directory first, so a damaged entry leaves nothing half-written.
    if (!zip->extractAll(target)) {
        error = zip->getLastError();
        return false;
    }
    files->purgeCachedEntries();
    // Recorded last: a failure before this point leaves the archive unlisted, so it still counts
    // as needed.
    if (!GameManager::saveAddResourceVersionList(&row)) {
        error = "cannot record " + fileName(row.filePath);
        return false;
    }
    return true;
}

ResourceDownload::ResourceDownload(std::vector<const ResourceMast*> rows)
    : _rows(std::move(rows)), _state(std::make_shared<State>())
{
}

ResourceDownload::~ResourceDownload()
{
    // The flag is cleared first, so a callback arriving during or after the downloader's teardown
    // does nothing.
    _state->alive = false;
    _state->downloader.reset();
}

int ResourceDownload::toMegabytes(int64_t bytes)
{
    constexpr int64_t MB = 1024 * 1024;
    if (bytes <= 0)
        return 0;
    // Rounds up: 1 byte gives 1, 1048576 bytes give 1 and 1048577 give 2.
    return static_cast<int>((bytes + MB - 1) / MB);
}

void ResourceDownload::probeSizes(std::function<void(bool ok, int64_t totalBytes)> done)
{
    struct Probe
    {
        std::vector<std::string> urls;
        std::string caFile;
        bool ok = true;
        int64_t total = 0;
        std::shared_ptr<State> state;
        std::function<void(bool, int64_t)> done;
    };
    // The job copies everything the worker needs, so the worker never reads this object, which may
    // be destroyed meanwhile. The completion callback takes ownership and frees the job, even when
    // the result is no longer wanted.
    auto* probe = new Probe();
    for (const ResourceMast* row : _rows)
        probe->urls.push_back(getArchiveUrl(*row));
    probe->caFile = getCaFile();
    probe->state = _state;
    probe->done = std::move(done);
    engine::AsyncTaskPool::getInstance()->enqueue(
        engine::AsyncTaskPool::TaskType::TASK_NETWORK,
        [](void* param) {
            std::unique_ptr<Probe> result(static_cast<Probe*>(param));
            if (result->state->alive && result->done)
                result->done(result->ok, result->total);
        },
        probe,
        [probe] {
            engine::network::CurlTransfer::Options options;
            options.method = "HEAD";
            options.caFile = probe->caFile;
            options.timeoutSeconds = 30;
            for (const std::string& url : probe->urls) {
                const auto result = engine::network::CurlTransfer::perform(
                    url, options, [](const char*, size_t) { return true; });
                // Only a completed transfer with status 200 and a usable length counts. The first
                // failure ends the probe, and the partial total is then reported with ok false.
                const int64_t length =
                    result.transferOk && result.status == 200 ? contentLength(result.headers) : -1;
                if (length < 0) {
                    probe->ok = false;
                    return;
                }
                probe->total += length;
            }
        });
}

void ResourceDownload::start(std::function<void(size_t, int64_t, int64_t)> progress,
                             std::function<void(bool, const std::string&, const std::string&)> finished)
{
    // _next is not reset here, so a run begins at the first archive not yet installed.
    _state->progress = std::move(progress);
    _state->finished = std::move(finished);
    engine::network::DownloaderHints hints;
    hints.caFile = getCaFile();
    _state->downloader = std::make_unique<engine::network::Downloader>(hints);
    // State owns the downloader, which owns these callbacks; a strong pointer in them would form a
    // cycle and keep State alive forever.
    std::weak_ptr<State> weak = _state;
    _state->downloader->onTaskProgress = [this, weak](const engine::network::DownloadTask&, int64_t,
                                                      int64_t received, int64_t expected) {
        auto state = weak.lock();
        if (state && state->alive && state->progress)
            state->progress(_next, received, expected);
    };
    _state->downloader->onFileTaskSuccess = [this, weak](const engine::network::DownloadTask& task) {
        // The locked pointer also keeps State, and the finished function stored in it, alive if
        // that function destroys this object.
        auto state = weak.lock();
        if (!state || !state->alive)
            return;
        std::string error;
        const ResourceMast& row = *_rows[_next];
        const bool installed = installArchive(task.storagePath, row, error);
        // The temporary file goes whether or not the install succeeded, since unpacked content is
        // all that is kept.
        engine::FileUtils::getInstance()->removeFile(task.storagePath);
        if (!installed) {
            if (state->finished)
                state->finished(false, fileName(row.filePath), error);
            return;
        }
        // Advances only after a successful install, which keeps getInstalledCount exact and leaves
        // _next on the failed archive otherwise.
        ++_next;
        downloadNext();
    };
    _state->downloader->onTaskError = [this, weak](const engine::network::DownloadTask&, int, int,
                                                   const std::string& error) {
        // A transfer error ends the run, as no further download is queued.
        auto state = weak.lock();
        if (state && state->alive && state->finished)
            state->finished(false, fileName(_rows[_next]->filePath), error);
    };
    downloadNext();
}

void ResourceDownload::downloadNext()
{
    // With no rows, success is reported from within start itself, before it returns.
    if (_next >= _rows.size()) {
        if (_state->finished)
            _state->finished(true, "", "");
        return;
    }
    const ResourceMast& row = *_rows[_next];
    // Only the last path component is used, so "a/b.zip" is stored as "b.zip" and needs no
    // subfolder. The directory path is joined as is and must end with a separator.
    const std::string storage = CommonPlatform::getTmpDirectoryPath() + fileName(row.filePath);
    _state->downloader->createDownloadFileTask(getArchiveUrl(row), storage, row.filePath);
}
