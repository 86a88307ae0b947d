#pragma once
// File downloads on worker threads. Each task writes to storagePath + ".tmp"
// and renames it to storagePath only when the whole file has arrived and is
// on disk, so a cut or failed download never leaves a file at the target.
// Progress, success and error callbacks run on the main thread; each task ends
// in exactly one success or one error. Destroying the Downloader (also from
// one of its own callbacks) cancels its tasks; their callbacks then never run.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace engine::network {

struct DownloadTask {
    static constexpr int ERROR_NO_ERROR = 0;
    static constexpr int ERROR_INVALID_PARAMS = -1;
    static constexpr int ERROR_FILE_OP_FAILED = -2; ///< internal code: errno
    static constexpr int ERROR_NETWORK = -3;        ///< internal code: libcurl's CURLcode
    static constexpr int ERROR_HTTP_STATUS = -4;    ///< internal code: the HTTP status

    std::string identifier;
    std::string requestURL;
    std::string storagePath;
};

struct DownloaderHints {
    /// Seconds to connect, for the reply to begin once the request has gone out, and without a byte
    /// arriving once it has, before a task fails; no limit on the whole download.
    uint32_t timeoutInSeconds = 30;
    /// PEM bundle of trusted roots for HTTPS; empty: the system's. Verification is always on.
    std::string caFile;
    /// Bytes a downloaded file may hold; a longer one fails its task with
    /// ERROR_NETWORK (internal code: libcurl's CURLE_FILESIZE_EXCEEDED, 63), and
    /// no file is left. 0: no cap.
    int64_t maxFileSize = int64_t(1) << 30;
};

class Downloader {
public:
    Downloader();
    explicit Downloader(const DownloaderHints& hints);
    ~Downloader();
    Downloader(const Downloader&) = delete;
    Downloader& operator=(const Downloader&) = delete;

    /// Bytes since the last report, bytes so far, bytes expected (0 when unknown).
    std::function<void(const DownloadTask& task, int64_t bytesReceived, int64_t totalBytesReceived,
                       int64_t totalBytesExpected)>
        onTaskProgress;
    std::function<void(const DownloadTask& task)> onFileTaskSuccess;
    /// errorCode is one of DownloadTask::ERROR_*; errorCodeInternal as noted there.
    std::function<void(const DownloadTask& task, int errorCode, int errorCodeInternal, const std::string& errorStr)>
        onTaskError;

    /// Starts downloading srcUrl into storagePath (directories made as needed; an
    /// existing file is replaced only on success). Main thread only.
    std::shared_ptr<const DownloadTask> createDownloadFileTask(const std::string& srcUrl,
                                                               const std::string& storagePath,
                                                               const std::string& identifier = "");

    /// Removes the "<file>.tmp" files directly in directory: what downloads cut by a kill left.
    /// Call it only while no task of this process downloads there (at start-up); returns how many went.
    static size_t removeStaleTemporaries(const std::string& directory);

    struct State;

private:
    std::shared_ptr<State> _state;
};

} // namespace engine::network
