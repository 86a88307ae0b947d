#pragma once
// The game's view of the animation-file registry: synchronous loads and queries
// over the platform registry, file-wide cell-map texture swaps, and asynchronous
// loading (one worker reads and decodes; registration and completions run on the
// main thread in request order).

#include "engine/anim/ProjectData.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace engine {
class Image;
class Texture2D;
} // namespace engine

class AnimationResourceManager {
public:
    using Completion = std::function<void(const std::string& dataKey)>;

    /// One queued asynchronous load; owned by the manager from queuing to completion.
    struct AsyncStruct {
        std::string path;
        std::string fullPath;
        std::string dataKey;
        Completion completion;
        std::shared_ptr<ss::ProjectData> project; // null until loaded, or when loading failed
        std::string error;
        std::string imageDir; // the file's directory, where its images are looked up
        std::unordered_map<std::string, engine::Image*> images{10}; // image path -> decoded image (held)
        ~AsyncStruct();
    };

    static AnimationResourceManager* getInstance();
    ~AnimationResourceManager();

    /// Loads a file now and registers it with its cell-map textures; returns the data key or "" on failure.
    std::string addData(const std::string& path, const std::string& imageDir = "");
    /// Unregisters a file and releases it.
    void removeData(const std::string& dataKey);
    [[nodiscard]] bool isDataKeyExists(const std::string& dataKey) const;
    [[nodiscard]] std::vector<std::string> getDataNameList() const;
    /// Image paths and textures of a registered file (empty for an unknown key).
    [[nodiscard]] std::vector<std::string> getTextureNameList(const std::string& dataKey) const;
    [[nodiscard]] std::vector<engine::Texture2D*> getTextureList(const std::string& dataKey) const;

    /// Queues a file; the completion gets the data key on the main thread once it is registered (or
    /// failed: check isDataKeyExists). Missing or already registered files complete before this returns.
    void addDataAsync(const std::string& path, Completion completion);
    /// Stops and joins the worker.
    void waitForQuit();
    /// The per-frame main-thread step that registers finished loads (scheduled by the manager).
    void addDataAsyncCallBack(float dt);
    /// Requests queued and not yet completed.
    [[nodiscard]] int getRequestsInFlight() const { return _inFlight; }
    /// Test hook: runs on the worker before each file is read (lets a test hold the worker).
    void setWorkerHook(std::function<void(const std::string& fullPath)> hook);

    /// Every cell of the cell map of a registered file is drawn from this texture from now on, in every
    /// player of the file; an unknown key or cell map changes nothing.
    void changeTexture(const std::string& dataKey, const std::string& cellMap, engine::Texture2D* texture);
    /// The texture a cell map of a registered file uses, or null.
    [[nodiscard]] engine::Texture2D* getTexture(const std::string& dataKey, const std::string& cellMap) const;

    /// "dir/name.ext" into "dir/" and "name.ext".
    static void splitPath(std::string& directory, std::string& fileName, const std::string& path);
    /// "ui/ui_menu_main.ssbp" gives "ui_menu_main".
    [[nodiscard]] static std::string getDataKey(const std::string& path);

private:
    AnimationResourceManager() = default;
    void workerLoop();
    void loadRequest(AsyncStruct& request);

    std::thread _worker;
    std::vector<AsyncStruct*> _requests; // main thread only
    std::deque<AsyncStruct*> _loadQueue; // under _loadMutex
    std::deque<AsyncStruct*> _doneQueue; // under _doneMutex
    std::mutex _loadMutex;
    std::mutex _doneMutex;
    std::condition_variable _wake;
    std::atomic<bool> _quit{false};
    int _inFlight = 0;
    std::mutex _hookMutex;
    std::function<void(const std::string&)> _workerHook;
};
