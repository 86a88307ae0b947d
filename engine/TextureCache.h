#pragma once
// Textures by key: a file's full path, or the key given with an image.
// The cache holds one reference to each texture.

#include "engine/RefPtr.h"
#include "engine/Texture2D.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>

namespace engine {

class Image;

class TextureCache {
public:
    /// The process-wide cache, made on first use.
    static TextureCache* getInstance();
    /// Drops every texture and stops the loader; pending async completions are dropped.
    static void destroyInstance();

    TextureCache();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The texture of a PNG file (relative names through FileUtils), decoded on first use;
    /// null when it cannot be read (the reason is logged).
    Texture2D* addImage(const std::string& path);
    /// A texture of a decoded image under key; an existing texture under that key is returned as is.
    Texture2D* addImage(const Image* image, const std::string& key);
    /// Decodes on the loader thread; callback(texture or null) runs on the main thread,
    /// exactly once, in a later frame.
    void addImageAsync(const std::string& path, std::function<void(Texture2D*)> callback);

    /// The texture under key (or under the full path of key); null when absent.
    [[nodiscard]] Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    /// Drops textures nobody but the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    [[nodiscard]] size_t getTextureCount() const { return _textures.size(); }

private:
    struct LoadRequest {
        std::string fullPath;
        std::function<void(Texture2D*)> callback;
    };

    [[nodiscard]] std::string keyFor(const std::string& path) const;
    void loaderLoop();

    std::unordered_map<std::string, RefPtr<Texture2D>> _textures;

    // The loader: one worker thread, started on the first async request.
    std::mutex _queueMutex;
    std::condition_variable _queueCondition;
    std::deque<LoadRequest> _queue;
    bool _quit = false;
    std::thread _loader;
    // Completions posted to the main thread check this before touching the cache.
    std::shared_ptr<TextureCache*> _alive;
};

} // namespace engine
