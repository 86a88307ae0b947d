/*
 * Loads image files into textures and shares each one under its resolved path. A direct load looks
 * in the map, then decodes and stores on the calling thread. An asynchronous load goes through a
 * queue to one loader thread, which only decodes; the texture is made and the callback run in a
 * function posted to the scheduler for the main thread. The queue and quit flag are guarded by a
 * mutex, but the texture map has no lock, so it must stay with the main thread.
 */
#include "engine/TextureCache.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"

#include <vector>

namespace engine {

namespace {
std::mutex g_instanceMutex;
std::unique_ptr<TextureCache> g_instance;

struct ImageRelease {
    void operator()(Image* image) const { image->release(); }
};
} // namespace

TextureCache* TextureCache::getInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_instance)
        g_instance = std::make_unique<TextureCache>();
    return g_instance.get();
}

void TextureCache::destroyInstance()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    g_instance.reset();
}

// The shared pointer is a sign of life: posted functions hold it weakly and can tell whether the
// cache still exists when they run.
TextureCache::TextureCache() : _alive(std::make_shared<TextureCache*>(this)) {}

TextureCache::~TextureCache()
{
    {
        // The flag is set under the queue's mutex so the loader cannot miss it between testing its
        // condition and going to sleep. The block ends before the join, because the loader needs
        // the same mutex to wake and leave.
        std::lock_guard<std::mutex> lock(_queueMutex);
        _quit = true;
        _queue.clear();
    }
    _queueCondition.notify_all();
    if (_loader.joinable())
        _loader.join();
    // Reset only after the join, since the loader copies _alive while it works. Functions already
    // posted then find nothing to lock and return without calling back.
    _alive.reset();
}

std::string TextureCache::keyFor(const std::string& path) const
{
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path)
{
    const std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        // Found nowhere: only a texture added under this very name can answer, and asking the file
        // system again (a miss is not cached) would cost each missing picture three more searches.
        auto it = _textures.find(path);
        if (it != _textures.end())
            return it->second.get();
        log("TextureCache: file not found: %s", path.c_str());
        return nullptr;
    }
    const std::string& key = full;
    if (Texture2D* cached = getTextureForKey(key))
        return cached;
    RefPtr<Image> image(new Image());
    image->release(); // the RefPtr holds the only reference
    if (!image->initWithImageFile(key)) {
        log("TextureCache: %s", image->getError().c_str());
        return nullptr;
    }
    return addImage(image.get(), key);
}

Texture2D* TextureCache::addImage(const Image* image, const std::string& key)
{
    // Checked again here because a texture may have been stored since an asynchronous request was
    // queued. Two requests for one file thus decode twice but share the first texture, and both
    // callbacks run.
    if (Texture2D* cached = getTextureForKey(key))
        return cached;
    if (!image)
        return nullptr;
    RefPtr<Texture2D> texture(new Texture2D());
    // Drops the reference from new, leaving the RefPtr's. Storing in the map adds another, so the
    // texture outlives this function and the returned pointer is borrowed from the cache.
    texture->release();
    if (!texture->initWithImage(image)) {
        log("TextureCache: empty image for \"%s\"", key.c_str());
        return nullptr;
    }
    texture->setPath(key);
    _textures[key] = texture;
    return texture.get();
}

void TextureCache::addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback)
{
    Director::getInstance(); // exists before the loader posts to its queue
    std::string fullPath = keyFor(path);
    {
        std::lock_guard<std::mutex> lock(_queueMutex);
        _queue.push_back({std::move(fullPath), std::move(callback)});
        // The thread starts with the first request and then serves all later ones, so requests are
        // decoded one at a time in queue order.
        if (!_loader.joinable())
            _loader = std::thread([this] { loaderLoop(); });
    }
    _queueCondition.notify_one();
}

void TextureCache::loaderLoop()
{
    while (true) {
        LoadRequest request;
        {
            std::unique_lock<std::mutex> lock(_queueMutex);
            _queueCondition.wait(lock, [this] { return _quit || !_queue.empty(); });
            // Quitting is tested before the queue, so shutdown does not wait for requests that
            // have not started.
            if (_quit)
                return;
            request = std::move(_queue.front());
            _queue.pop_front();
        }
        // Shared ownership lets copies of the posted function use one decoded image; the custom
        // deleter gives back the reference from new instead of deleting a counted object.
        std::shared_ptr<Image> image(new Image(), ImageRelease{});
        const bool decoded = image->initWithImageFile(request.fullPath);
        std::weak_ptr<TextureCache*> alive = _alive;
        auto done = [alive, image, decoded, request = std::move(request)]() {
            const auto cache = alive.lock();
            if (!cache)
                return; // the cache went away with its pending work
            Texture2D* texture = nullptr;
            if (decoded)
                texture = (*cache)->addImage(image.get(), request.fullPath);
            else
                log("TextureCache: %s", image->getError().c_str());
            // A failed decode still calls back, with null, so the requester learns the outcome.
            if (request.callback)
                request.callback(texture);
        };
        Director::getInstance()->getScheduler()->performFunctionInMainThread(std::move(done));
    }
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const
{
    auto it = _textures.find(key);
    if (it == _textures.end()) {
        const std::string full = FileUtils::getInstance()->fullPathForFilename(key);
        // When the resolved path equals the key, the lookup above has already failed for it and a
        // second one would be pointless.
        if (full.empty() || full == key)
            return nullptr;
        it = _textures.find(full);
        if (it == _textures.end())
            return nullptr;
    }
    return it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture)
{
    if (!texture)
        return;
    for (auto it = _textures.begin(); it != _textures.end(); ++it) {
        if (it->second.get() == texture) {
            _textures.erase(it);
            // Leaves at once because the erase has invalidated the loop's iterator.
            return;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key)
{
    // The literal key goes first, so textures stored under names that are not files can be removed
    // without a file search.
    if (_textures.erase(key) > 0)
        return;
    const std::string full = FileUtils::getInstance()->fullPathForFilename(key);
    if (!full.empty())
        _textures.erase(full);
}

void TextureCache::removeUnusedTextures()
{
    for (auto it = _textures.begin(); it != _textures.end();) {
        // One reference means the map alone holds the texture; a sprite or frame keeping it raises
        // the count and protects it.
        if (it->second->getReferenceCount() == 1)
            it = _textures.erase(it);
        else
            ++it;
    }
}

void TextureCache::removeAllTextures() { _textures.clear(); }

} // namespace engine
