#pragma once
// The puzzle scene: its window plays one stage and closes with a code the scene
// turns into the next scene (the map with a stage-result create code, the
// puzzle again, or the title).

#include "App/BaseScene.h"

#include <functional>

class MainScene : public BaseScene
{
  public:
    /// Where a close of the puzzle window leads.
    struct Next
    {
        /// Scene (ClearTextureCacheScene::SCENE) and its create code.
        int scene;
        int createCode;
    };
    /// The close-code table: 105 -> map 107, 106 -> map 112, 107 -> map 113, 108 -> puzzle again,
    /// 110 and 111 -> map with the stage result code, 112 -> map with it when it is 109 or 111 else 103,
    /// 253 -> map 104, 601 -> map 0, 109 and any other -> title.
    [[nodiscard]] static Next getNextScene(int closeCode, int stageResultCode);

    /// Reads the stage result code a closed puzzle window holds (0 when it has none).
    using StageResultReader = std::function<int(const BaseWnd* wnd)>;
    static void setStageResultReader(StageResultReader reader);

    [[nodiscard]] static engine::Scene* createScene(ECreateCode code);
    [[nodiscard]] const char* getSceneName() const override { return "MainScene"; }

  protected:
    MainScene() = default;
    BaseWnd* createWnd() override;
    void onWndClosed(EResultCode code) override;
};
