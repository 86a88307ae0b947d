#pragma once
// The opening movie of a first launch, then the title.

#include "App/BaseScene.h"

class TitleMovieScene : public BaseScene
{
  public:
    /// The engine scene of this scene layer; null when it cannot be made.
    [[nodiscard]] static engine::Scene* createScene(ECreateCode code);
    [[nodiscard]] const char* getSceneName() const override { return "TitleMovieScene"; }

  protected:
    TitleMovieScene() = default;
    BaseWnd* createWnd() override;
    void onWndClosed(EResultCode code) override;
};
