/*
 * Forwards loads, queries and texture swaps to ss::ResourceManager and adds a background path for
 * loading files. addDataAsync fills an AsyncStruct on the main thread and puts it in _loadQueue;
 * workerLoop takes it, reads the file and decodes its images without holding a queue lock, then
 * hands it back through _doneQueue. The scheduled addDataAsyncCallBack caches the textures,
 * registers the project and calls the completion. A request belongs to one thread at a time, and
 * the queues are the handover points; _requests lists it until it is deleted.
 */
#include "UI/Player/AnimationResourceManager.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/TextureCache.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/anim/ResourceManager.h"

#include <algorithm>
#include <cstdio>

namespace {
// Names the step in the scheduler together with the this pointer. Scheduling, the isScheduled test
// and unscheduling must use the same pair, or the step would be missed or left running.
const char* const ASYNC_STEP_KEY = "AnimationResourceManager::addDataAsyncCallBack";
}

AnimationResourceManager::AsyncStruct::~AsyncStruct()
{
    // Each image was created with new in loadRequest, and the map holds that one reference.
    for (auto& entry : images)
        if (entry.second)
            entry.second->release();
}

AnimationResourceManager* AnimationResourceManager::getInstance()
{
    static AnimationResourceManager instance;
    return &instance;
}

AnimationResourceManager::~AnimationResourceManager()
{
    // The worker must be joined before the requests are deleted, because it may still be filling
    // one. Destroying a std::thread that is still joinable would also end the program. Completions
    // of requests deleted here are not called.
    waitForQuit();
    for (AsyncStruct* request : _requests)
        delete request;
}

std::string AnimationResourceManager::addData(const std::string& path, const std::string& imageDir)
{
    return ss::ResourceManager::getInstance()->addData(path, imageDir);
}

void AnimationResourceManager::removeData(const std::string& dataKey)
{
    ss::ResourceManager::getInstance()->removeData(dataKey);
}

bool AnimationResourceManager::isDataKeyExists(const std::string& dataKey) const
{
    return ss::ResourceManager::getInstance()->isDataKeyExists(dataKey);
}

std::vector<std::string> AnimationResourceManager::getDataNameList() const
{
    return ss::ResourceManager::getInstance()->getDataNameList();
}

std::vector<std::string> AnimationResourceManager::getTextureNameList(const std::string& dataKey) const
{
    return ss::ResourceManager::getInstance()->getTextureNameList(dataKey);
}

std::vector<engine::Texture2D*> AnimationResourceManager::getTextureList(const std::string& dataKey) const
{
    // The order is that of the entry's texture list, the one getTexture indexes by cell map. The
    // pointers are borrowed, so a caller that keeps one must retain it. An unknown key gives an
    // empty list.
    std::vector<engine::Texture2D*> list;
    const ss::DataEntry* entry = ss::ResourceManager::getInstance()->getEntry(dataKey);
    if (entry && entry->textures)
        for (const auto& texture : *entry->textures)
            list.push_back(texture.get());
    return list;
}

void AnimationResourceManager::changeTexture(const std::string& dataKey, const std::string& cellMap,
                                             engine::Texture2D* texture)
{
    ss::ResourceManager* manager = ss::ResourceManager::getInstance();
    const ss::DataEntry* entry = manager->getEntry(dataKey);
    if (!entry || !entry->project)
        return;
    manager->swapTexture(dataKey, entry->project->cellMapIndex(cellMap), texture);
}

engine::Texture2D* AnimationResourceManager::getTexture(const std::string& dataKey, const std::string& cellMap) const
{
    const ss::DataEntry* entry = ss::ResourceManager::getInstance()->getEntry(dataKey);
    if (!entry || !entry->project || !entry->textures)
        return nullptr;
    int index = entry->project->cellMapIndex(cellMap);
    // The index comes from the project but is used on a separate list, so it is checked against
    // that list's size as well as for a negative result.
    if (index < 0 || static_cast<size_t>(index) >= entry->textures->size())
        return nullptr;
    return (*entry->textures)[static_cast<size_t>(index)].get();
}

void AnimationResourceManager::splitPath(std::string& directory, std::string& fileName, const std::string& path)
{
    // Both kinds of slash count, and the last one wins. The slash stays with the directory, so
    // joining the two parts gives the path back; "ui/" gives "ui/" and an empty file name.
    auto slash = path.find_last_of("/\\");
    if (slash == std::string::npos) {
        directory.clear();
        fileName = path;
        return;
    }
    directory = path.substr(0, slash + 1);
    fileName = path.substr(slash + 1);
}

std::string AnimationResourceManager::getDataKey(const std::string& path)
{
    std::string directory, fileName;
    splitPath(directory, fileName, path);
    // Only the last dot of the file name is cut, so "ui/a.b.ssbp" gives "a.b", and a dot in a
    // directory name has no effect. The directory is not part of the key: "a/x.ssbp" and
    // "b/x.ssbp" both give "x".
    auto dot = fileName.rfind('.');
    return dot == std::string::npos ? fileName : fileName.substr(0, dot);
}

void AnimationResourceManager::setWorkerHook(std::function<void(const std::string&)> hook)
{
    std::lock_guard<std::mutex> lock(_hookMutex);
    _workerHook = std::move(hook);
}

void AnimationResourceManager::addDataAsync(const std::string& path, Completion completion)
{
    const std::string key = getDataKey(path);
    // The completion runs inside this call here and in the not-found case below, so callers must
    // be ready for it before addDataAsync returns. Neither case starts the worker or changes
    // _inFlight.
    if (isDataKeyExists(key)) {
        if (completion)
            completion(key);
        return;
    }
    engine::FileUtils* files = engine::FileUtils::getInstance();
    std::string fullPath = files->fullPathForFilename(path);
    if (fullPath.empty() || !files->isFileExist(fullPath)) {
        engine::log("AnimationResourceManager: \"%s\" not found", path.c_str());
        if (completion)
            completion(key);
        return;
    }
    // The thread starts with the first real request, and again after waitForQuit has joined the
    // previous one. _quit is cleared first, or the new loop would end at once.
    if (!_worker.joinable()) {
        _quit = false;
        _worker = std::thread([this] { workerLoop(); });
    }
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    // An engine reset drops the step; look again rather than trusting the count.
    if (_inFlight == 0 || !scheduler->isScheduled(ASYNC_STEP_KEY, this))
        scheduler->schedule([this](float dt) { addDataAsyncCallBack(dt); }, this, 0, false, ASYNC_STEP_KEY);
    ++_inFlight;

    // Every field is filled before the request enters _loadQueue, since the worker may take it as
    // soon as the lock is released. From then on the main thread leaves its contents alone until
    // it comes back through _doneQueue.
    auto* request = new AsyncStruct();
    request->path = path;
    request->fullPath = fullPath;
    request->dataKey = key;
    request->completion = std::move(completion);
    request->imageDir = ss::ResourceManager::directoryOf(fullPath);
    _requests.push_back(request);
    {
        std::lock_guard<std::mutex> lock(_loadMutex);
        _loadQueue.push_back(request);
    }
    _wake.notify_one();
}

void AnimationResourceManager::workerLoop()
{
    // Runs on the worker until _quit is set. An empty queue leads to a wait and then back to the
    // loop test, so a wake-up for quitting never reaches front() on an empty queue.
    while (!_quit) {
        AsyncStruct* request = nullptr;
        {
            std::unique_lock<std::mutex> lock(_loadMutex);
            if (_loadQueue.empty()) {
                _wake.wait(lock, [this] { return _quit || !_loadQueue.empty(); });
                continue;
            }
            request = _loadQueue.front();
            _loadQueue.pop_front();
        }
        // The load runs with no queue lock held, so the main thread can keep adding requests
        // meanwhile. Once pushed to _doneQueue the request may be deleted by the main thread, so
        // it must not be touched after that.
        loadRequest(*request);
        std::lock_guard<std::mutex> lock(_doneMutex);
        _doneQueue.push_back(request);
    }
}

void AnimationResourceManager::loadRequest(AsyncStruct& request)
{
    {
        std::function<void(const std::string&)> hook;
        {
            // The hook is copied under the lock and called outside it. A hook that holds the
            // worker therefore doesn't block setWorkerHook on the main thread.
            std::lock_guard<std::mutex> lock(_hookMutex);
            hook = _workerHook;
        }
        if (hook)
            hook(request.fullPath);
    }
    // A null project marks the request as failed, and error goes to the log on the main thread. An
    // image that can't be opened or decoded is only left out of images; the request still counts
    // as loaded.
    request.project = ss::ResourceManager::loadFile(request.fullPath, request.error);
    if (!request.project)
        return;
    for (const ss::CellMap& map : request.project->cellMaps) {
        const std::string image = ss::ResourceManager::resolveImagePath(request.imageDir, map.imagePath);
        // Cell maps that share an image file have it read and decoded once.
        if (image.empty() || request.images.count(image))
            continue;
        // Read here rather than through the file utilities, which belong to the main thread.
        std::FILE* file = std::fopen(image.c_str(), "rb");
        if (!file)
            continue;
        std::vector<unsigned char> bytes;
        unsigned char buffer[16384];
        size_t n = 0;
        while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0)
            bytes.insert(bytes.end(), buffer, buffer + n);
        std::fclose(file);
        auto* decoded = new engine::Image();
        if (decoded->initWithImageData(bytes.data(), bytes.size()))
            request.images[image] = decoded;
        else
            decoded->release();
    }
}

void AnimationResourceManager::addDataAsyncCallBack(float)
{
    // Takes every finished request in one call. _doneMutex is held only while one is taken out, so
    // the worker can deliver more while textures are made and completions run.
    while (true) {
        AsyncStruct* request = nullptr;
        {
            std::lock_guard<std::mutex> lock(_doneMutex);
            if (_doneQueue.empty())
                break;
            request = _doneQueue.front();
            _doneQueue.pop_front();
        }
        // The worker takes requests in order, so the finished one is the oldest; it is looked up rather
        // than assumed, so the list never keeps a request deleted here.
        auto listed = std::find(_requests.begin(), _requests.end(), request);
        if (listed != _requests.end())
            _requests.erase(listed);
        // The worker only decodes; the images enter the texture cache here, before the project is
        // registered, under the paths that loadRequest resolved.
        for (const auto& image : request->images)
            engine::TextureCache::getInstance()->addImage(image.second, image.first);
        if (request->project) {
            const std::string dir = !request->project->imageBaseDir.empty() ? request->project->imageBaseDir
                                                                             : request->imageDir;
            ss::ResourceManager::getInstance()->addDataWithKey(request->dataKey, request->project,
                                                               request->fullPath, dir);
        } else {
            engine::log("AnimationResourceManager: %s", request->error.c_str());
        }
        // The completion and key are moved or copied out, the request deleted and the count
        // lowered before the call. The completion may then queue another file itself and sees a
        // correct getRequestsInFlight. It also runs after a failed load.
        Completion completion = std::move(request->completion);
        const std::string key = request->dataKey;
        delete request;
        --_inFlight;
        if (completion)
            completion(key);
    }
    // Tested after the loop, because a completion may have queued new work; the step must then
    // stay scheduled.
    if (_inFlight <= 0) {
        _inFlight = 0;
        engine::Director::getInstance()->getScheduler()->unschedule(ASYNC_STEP_KEY, this);
    }
}

void AnimationResourceManager::waitForQuit()
{
    {
        // _quit is set under the mutex the worker waits with. Otherwise the worker could test it,
        // miss the notification and then sleep forever, and join would never return.
        std::lock_guard<std::mutex> lock(_loadMutex);
        _quit = true;
    }
    _wake.notify_all();
    // A load already under way is finished first. Requests still in _loadQueue stay there for the
    // next worker that addDataAsync starts.
    if (_worker.joinable())
        _worker.join();
    _quit = false;
}
