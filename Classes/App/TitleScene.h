#pragma once
// The title: a tap starts the game-start loading.

#include "App/BaseScene.h"

class TitleScene : public BaseScene
{
  public:
    /// The engine scene of this scene layer; null when it cannot be made.
    [[nodiscard]] static engine::Scene* createScene(ECreateCode code);
    [[nodiscard]] const char* getSceneName() const override { return "TitleScene"; }

  protected:
    TitleScene() = default;
    BaseWnd* createWnd() override;
    void onWndClosed(EResultCode code) override;
};
