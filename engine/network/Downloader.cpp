/*
 * Runs downloads on four worker threads shared by the whole process and hands their results to the
 * main thread as posted steps. A task's storage path is claimed first and the job queued after; a
 * worker then streams the reply into a temporary file, syncs it and renames it. A
 * reference-counted State ties a Downloader to its jobs and posted steps, which may outlive it:
 * the destructor clears the owner and sets the cancel flag, and the later stages check these for
 * themselves. The claim has to come before the queueing, because the worker gives the path up when
 * its job ends.
 */
#include "engine/network/Downloader.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scheduler.h"
#include "engine/network/CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include <unistd.h>

namespace engine::network {

struct Downloader::State {
    Downloader* owner = nullptr; // main thread only; null once the Downloader is gone
    // Atomic because workers read it in mid-transfer while the main thread sets it.
    std::atomic<bool> cancelled{false};
    // Filled in by the constructor before a task can exist, so workers read it without a lock.
    DownloaderHints hints;
};

namespace {

using StatePtr = std::shared_ptr<Downloader::State>;
using TaskPtr = std::shared_ptr<const DownloadTask>;

constexpr auto PROGRESS_INTERVAL = std::chrono::milliseconds(100);
constexpr const char* TEMP_SUFFIX = ".tmp";
constexpr int WORKER_COUNT = 4;

// Runs a step on the main thread while the task's Downloader still exists.
void post(const StatePtr& state, std::function<void(Downloader&)> step)
{
    // The owner is tested when the step runs, not when it is posted, so a Downloader destroyed in
    // between is never touched. The captured state keeps the test itself valid.
    Director::getInstance()->getScheduler()->performFunctionInMainThread([state, step = std::move(step)] {
        if (state->owner && !state->cancelled)
            step(*state->owner);
    });
}

void postError(const StatePtr& state, const TaskPtr& task, int code, int internal, const std::string& text)
{
    post(state, [task, code, internal, text](Downloader& d) {
        // A copy: the callback may destroy the Downloader that holds it.
        const auto callback = d.onTaskError;
        if (callback)
            callback(*task, code, internal, text);
    });
}

// The process's download threads; Downloaders come and go, the threads stay
// until exit, so destroying a Downloader never waits for a transfer to stop.
class Workers {
public:
    static Workers& instance()
    {
        static Workers workers;
        return workers;
    }

    ~Workers()
    {
        {
            // Set under the lock so that a worker between testing its wait condition and going to
            // sleep cannot miss the wake-up. Queued jobs are dropped without a callback, and
            // running ones are cancelled so that the joins below need not wait for whole files.
            std::lock_guard<std::mutex> lock(_mutex);
            _stopping = true;
            _jobs.clear();
            for (const StatePtr& s : _running)
                s->cancelled = true;
        }
        _wake.notify_all();
        for (std::thread& t : _threads)
            t.join();
    }

    // Claims storagePath for one task at a time: two tasks writing the same
    // temporary file would corrupt each other.
    bool claim(const std::string& storagePath)
    {
        // False when the path is already queued or being downloaded. Paths are compared as plain
        // text, so two spellings of one file count as different.
        std::lock_guard<std::mutex> lock(_mutex);
        return _claimed.insert(storagePath).second;
    }

    void add(StatePtr state, TaskPtr task)
    {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _jobs.push_back({std::move(state), std::move(task)});
            // The threads start with the first job, so a process that downloads nothing has none.
            if (_threads.empty())
                for (int i = 0; i < WORKER_COUNT; ++i)
                    _threads.emplace_back([this] { loop(); });
        }
        _wake.notify_one();
    }

private:
    struct Job {
        StatePtr state;
        TaskPtr task;
    };

    void loop()
    {
        for (;;) {
            Job job;
            {
                std::unique_lock<std::mutex> lock(_mutex);
                _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
                if (_stopping)
                    return;
                job = std::move(_jobs.front());
                _jobs.pop_front();
                _running.push_back(job.state);
            }
            // Runs without the lock, so other workers can take jobs and the main thread can add
            // them meanwhile.
            download(job.state, job.task);
            std::lock_guard<std::mutex> lock(_mutex);
            // Reached however the download ended, so the path can be claimed again after a failure
            // or a cancel too.
            _claimed.erase(job.task->storagePath);
            // Takes out one entry only: a Downloader with three tasks running has its state in the
            // list three times, and the other two must stay reachable for the destructor.
            _running.erase(std::find(_running.begin(), _running.end(), job.state));
        }
    }

    static void download(const StatePtr& state, const TaskPtr& task)
    {
        // A job cancelled while still queued ends before any directory or file is touched.
        if (state->cancelled)
            return;
        namespace fs = std::filesystem;
        const std::string temp = task->storagePath + TEMP_SUFFIX;
        std::error_code ec;
        const fs::path parent = fs::path(task->storagePath).parent_path();
        // A bare file name has no parent; ec then stays clear and the file is opened in the
        // working directory.
        if (!parent.empty())
            fs::create_directories(parent, ec);
        FILE* file = ec ? nullptr : std::fopen(temp.c_str(), "wb");
        if (!file) {
            const int err = ec ? ec.value() : errno;
            postError(state, task, DownloadTask::ERROR_FILE_OP_FAILED, err,
                      "cannot write \"" + temp + "\": " + std::strerror(err));
            return;
        }

        CurlTransfer::Options options;
        options.caFile = state->hints.caFile;
        options.connectTimeoutSeconds = static_cast<long>(state->hints.timeoutInSeconds);
        // One hint sets three limits: 30 gives 30 s to connect, 30000 ms for the reply to begin
        // and 30000 ms of silence. A hint of 0 turns the last two off.
        options.replyWaitMs = static_cast<long>(state->hints.timeoutInSeconds) * 1000;
        options.silenceMs = options.replyWaitMs;
        // Points into the state, which the job holds until the transfer has returned.
        options.cancel = &state->cancelled;
        options.maxBodyBytes = state->hints.maxFileSize;

        int writeError = 0;
        int64_t reported = 0;
        // One interval in the past, so the first bytes are reported without a wait.
        auto lastReport = std::chrono::steady_clock::now() - PROGRESS_INTERVAL;
        const auto report = [&](int64_t received, int64_t expected) {
            // Reports at 1000 and then 5000 bytes carry deltas of 1000 and 4000, so the deltas add
            // up to the total.
            const int64_t delta = received - reported;
            reported = received;
            post(state, [task, delta, received, expected](Downloader& d) {
                const auto callback = d.onTaskProgress;
                if (callback)
                    callback(*task, delta, received, expected);
            });
        };
        int64_t expectedTotal = 0;
        const auto result = CurlTransfer::perform(
            task->requestURL, options,
            [&](const char* data, size_t n) {
                if (std::fwrite(data, 1, n, file) != n) {
                    // Kept because returning false makes the transfer fail as well; this value
                    // later tells a disk error from a network one.
                    writeError = errno;
                    return false;
                }
                return true;
            },
            [&](int64_t received, int64_t expected) {
                expectedTotal = expected;
                const auto now = std::chrono::steady_clock::now();
                // Calls that bring no new bytes are skipped, so a delta is always above zero.
                if (received > reported && now - lastReport >= PROGRESS_INTERVAL) {
                    lastReport = now;
                    report(received, expected);
                }
            });
        // On disk before the rename, as every writer of the engine does: a power cut must not leave an
        // empty file under the final name, which would pass for a download already made.
        if (writeError == 0 && result.transferOk && (std::fflush(file) != 0 || ::fsync(fileno(file)) != 0))
            writeError = errno ? errno : EIO;
        // Closes on every path, before any removal or rename. Closing can still write buffered
        // bytes, so its failure counts as a write error unless an earlier one is already held.
        if (std::fclose(file) != 0 && writeError == 0)
            writeError = errno ? errno : EIO;

        // The last look at the flag: a cancel arriving after it may still leave the finished file
        // in place, though its callbacks are dropped.
        if (state->cancelled) {
            fs::remove(temp, ec);
            return;
        }
        // Tested before the transfer's own result, or a full disk would be reported as a network
        // error.
        if (writeError != 0) {
            fs::remove(temp, ec);
            postError(state, task, DownloadTask::ERROR_FILE_OP_FAILED, writeError,
                      "cannot write \"" + temp + "\": " + std::strerror(writeError));
            return;
        }
        if (!result.transferOk) {
            fs::remove(temp, ec);
            // A cap passed while the body streamed stops at the writer, not in libcurl.
            const int code = result.bodyTooLarge ? int(CURLE_FILESIZE_EXCEEDED) : result.curlCode;
            postError(state, task, DownloadTask::ERROR_NETWORK, code, result.error);
            return;
        }
        // An error page, such as a 404's, transfers without fault and is in the temporary file by
        // now, so the status decides whether it is kept.
        if (result.status < 200 || result.status >= 300) {
            fs::remove(temp, ec);
            postError(state, task, DownloadTask::ERROR_HTTP_STATUS, static_cast<int>(result.status),
                      "HTTP status " + std::to_string(result.status));
            return;
        }
        // The engine's rename syncs the directory too, so the new name survives a power cut.
        if (!FileUtils::getInstance()->renameFile(temp, task->storagePath)) {
            // Saved first, as the removal below may change errno.
            const int err = errno;
            fs::remove(temp, ec);
            postError(state, task, DownloadTask::ERROR_FILE_OP_FAILED, err,
                      "cannot move the download to \"" + task->storagePath + "\": " + std::strerror(err));
            return;
        }
        // If the size cannot be read, the call returns the largest unsigned value, which becomes
        // -1 here and so skips the last report.
        const int64_t size = static_cast<int64_t>(fs::file_size(task->storagePath, ec));
        // Makes up for the bytes the interval held back: with 5000 on disk and 4800 reported, a
        // final delta of 200 goes out. An empty file gets no progress report.
        if (size > reported)
            report(size, expectedTotal > 0 ? expectedTotal : size);
        post(state, [task](Downloader& d) {
            const auto callback = d.onFileTaskSuccess;
            if (callback)
                callback(*task);
        });
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::deque<Job> _jobs;
    // One entry for each job in progress, so that the destructor can cancel them.
    std::vector<StatePtr> _running;
    // Paths of queued and running jobs alike, held from claim() until loop() has finished the job.
    std::set<std::string> _claimed;
    std::vector<std::thread> _threads;
    bool _stopping = false;
};

} // namespace

Downloader::Downloader() : Downloader(DownloaderHints()) {}

Downloader::Downloader(const DownloaderHints& hints) : _state(std::make_shared<State>())
{
    _state->owner = this;
    _state->hints = hints;
    Director::getInstance(); // exists before any worker posts to its queue
}

Downloader::~Downloader()
{
    // Stops steps already posted from reaching this object; the flag below stops the transfers.
    // Neither waits for a worker.
    _state->owner = nullptr;
    _state->cancelled = true;
}

size_t Downloader::removeStaleTemporaries(const std::string& directory)
{
    namespace fs = std::filesystem;
    const size_t suffixLength = std::strlen(TEMP_SUFFIX);
    size_t removed = 0;
    std::error_code ec;
    for (fs::directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // The name must be longer than the suffix: "a.tmp" matches, a file called just ".tmp" is
        // left alone.
        if (name.size() <= suffixLength || name.compare(name.size() - suffixLength, suffixLength, TEMP_SUFFIX) != 0)
            continue;
        std::error_code fileError;
        // Needed because fs::remove would also delete an empty directory with such a name.
        if (it->is_directory(fileError))
            continue;
        removed += fs::remove(it->path(), fileError) ? 1 : 0;
    }
    return removed;
}

std::shared_ptr<const DownloadTask> Downloader::createDownloadFileTask(const std::string& srcUrl,
                                                                       const std::string& storagePath,
                                                                       const std::string& identifier)
{
    auto task = std::make_shared<DownloadTask>();
    task->identifier = identifier;
    task->requestURL = srcUrl;
    task->storagePath = storagePath;
    if (srcUrl.empty() || storagePath.empty()) {
        postError(_state, task, DownloadTask::ERROR_INVALID_PARAMS, 0, "a download needs a URL and a storage path");
        return task;
    }
    // A refused task is never queued, so it cannot release the claim of the task that holds the
    // path.
    if (!Workers::instance().claim(storagePath)) {
        postError(_state, task, DownloadTask::ERROR_INVALID_PARAMS, 0,
                  "\"" + storagePath + "\" is already being downloaded");
        return task;
    }
    Workers::instance().add(_state, task);
    return task;
}

} // namespace engine::network
