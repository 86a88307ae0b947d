#pragma once
// The gacha, reached from the map: back to the map, or the gacha again (E_RESULT_REOPEN).

#include "App/BaseScene.h"

class GachaScene : public BaseScene
{
  public:
    /// The engine scene of this scene layer; null when it cannot be made.
    [[nodiscard]] static engine::Scene* createScene(ECreateCode code);
    [[nodiscard]] const char* getSceneName() const override { return "GachaScene"; }

  protected:
    GachaScene() = default;
    BaseWnd* createWnd() override;
    void onWndClosed(EResultCode code) override;
};
