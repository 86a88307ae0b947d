#pragma once
// The resource download: its window fetches the missing archives, then the map
// opens with the scene's create code.

#include "App/BaseScene.h"

class DownloadScene : public BaseScene
{
  public:
    [[nodiscard]] static engine::Scene* createScene(ECreateCode code);
    [[nodiscard]] const char* getSceneName() const override { return "DownloadScene"; }

  protected:
    DownloadScene() = default;
    BaseWnd* createWnd() override;
    void onWndClosed(EResultCode code) override;
};
