#pragma once
// The collection book, reached from the map; it always returns to the map.

#include "App/BaseScene.h"

class PomuListScene : public BaseScene
{
  public:
    /// The engine scene of this scene layer; null when it cannot be made.
    [[nodiscard]] static engine::Scene* createScene(ECreateCode code);
    [[nodiscard]] const char* getSceneName() const override { return "PomuListScene"; }

  protected:
    PomuListScene() = default;
    BaseWnd* createWnd() override;
    void onWndClosed(EResultCode code) override;
};
