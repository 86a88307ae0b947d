#pragma once
// The base of the single-screen event maps (craft, board game, dojo and
// festival): no stages to scroll to, no friend icons, one screen per stage.

#include "Wnd/Map/MapBaseWnd.h"

class IndoorMapWnd : public MapBaseWnd
{
  public:
    /// The size of the one screen every stage stands on (pixels).
    static constexpr float SCREEN_WIDTH = 750.0f;
    static constexpr float SCREEN_HEIGHT = 1624.0f;

    ~IndoorMapWnd() override;

    [[nodiscard]] bool isGreatFlagMode(int /*mapId*/) override { return false; }
    [[nodiscard]] bool isUnlockedStage(int /*stageId*/) override { return false; }
    [[nodiscard]] float getMapPosition(int /*stageId*/) override { return 0; }
    [[nodiscard]] engine::Size getMapSize(int /*stageId*/) override
    {
        return engine::Size(SCREEN_WIDTH, SCREEN_HEIGHT);
    }
    void updateFriendIcon(int /*areaId*/) override {}
    void updateFriendIconInfo() override {}
    void playFlagOnStageBtn(const Continuation& next) override;
    void setPicture() override {}
    /// Starts the first-visit tutorial of an event map (event tutorial kind 900 of the id) when it is due;
    /// true when it started.
    virtual bool checkAndPlayEvMapFirstDispTutorial(int id);

  protected:
    IndoorMapWnd();
};
