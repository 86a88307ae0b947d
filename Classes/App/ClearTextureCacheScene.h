#pragma once
// The scene every scene change passes through: one step per frame it unloads
// the animation files no scene keeps (the retained ones stay), then the unused
// textures and sprite frames, then (for the title after a full reset) applies the
// stored language again, preloads the next scene's files (asynchronously while
// the server's "SSBP_DATA_ASYNC" is "ON"), and finally runs the next scene.

#include "App/BaseScene.h"

#include <functional>
#include <set>
#include <string>
#include <vector>

class ClearTextureCacheScene : public BaseScene
{
  public:
    /// The scene to run after the clearing.
    enum SCENE : int {
        SPLASH = 0,
        /// The title after a full reset: the stored language, texts and search path are applied again.
        TITLE_RESET = 1,
        TITLE = 2,
        TITLE_MOVIE = 3,
        LOADING = 4,
        DOWNLOAD = 5,
        MAIN = 6,
        MAP = 7,
        GACHA = 8,
        POMU_LIST = 9,
    };

    /// The clearing scene that ends in `next` created with `code`.
    [[nodiscard]] static engine::Scene* createScene(SCENE next, ECreateCode code);
    /// The scene itself, made without the clearing (the first scene and tests); null when it cannot be made.
    [[nodiscard]] static engine::Scene* createNextScene(SCENE next, ECreateCode code);
    /// Makes the scenes in place of the default (tests); an empty function removes it.
    using SceneFactory = std::function<engine::Scene*(SCENE next, ECreateCode code)>;
    static void setSceneFactory(SceneFactory factory);

    /// Keeps an animation file (path such as "ui/ui_loading.ssbp") loaded across scene changes; false
    /// forgets it again.
    static void addSsbpDataRetain(const std::string& path, bool retain);
    [[nodiscard]] static bool isSsbpDataRetained(const std::string& path);
    /// Animation files preloaded before a scene runs.
    [[nodiscard]] static std::vector<std::string> getPreloadSsbpList(SCENE scene);

    [[nodiscard]] const char* getSceneName() const override { return "ClearTextureCacheScene"; }
    [[nodiscard]] SCENE getNextScene() const { return _next; }
    void update(float dt) override;

  protected:
    ClearTextureCacheScene() = default;
    bool initWithScene(SCENE next, ECreateCode code);
    BaseWnd* createWnd() override { return nullptr; }
    void onWndClosed(EResultCode) override {}
    void startScene() override;

  private:
    enum class Step { UNLOAD_FILES, UNLOAD_TEXTURES, LANGUAGE, PRELOAD, WAIT_PRELOAD, RUN, DONE };

    SCENE _next = TITLE;
    Step _step = Step::UNLOAD_FILES;
    std::vector<std::string> _unloadKeys;
    std::vector<std::string> _preload;
    size_t _preloadIndex = 0;
    int _pendingLoads = 0;
};
