#pragma once
// The first scene of a first launch: the splash, then the opening movie.

#include "App/BaseScene.h"

class SplashScene : public BaseScene
{
  public:
    /// The engine scene of this scene layer; null when it cannot be made.
    [[nodiscard]] static engine::Scene* createScene(ECreateCode code);
    [[nodiscard]] const char* getSceneName() const override { return "SplashScene"; }

  protected:
    SplashScene() = default;
    BaseWnd* createWnd() override;
    void onWndClosed(EResultCode code) override;
};
