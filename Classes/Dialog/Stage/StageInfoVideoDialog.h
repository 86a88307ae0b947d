#pragma once
// Offers a before-play item for watching a video: watch 0, close 1.

#include "UI/NoTutorialBaseDialog.h"

#include <string>
#include <vector>

class StageInfoVideoDialog : public NoTutorialBaseDialog
{
  public:
    /// The score-up item, whose offer has a look of its own.
    static constexpr int COMMODITY_SCORE_UP = 301;

    /// The offer of a commodity; null when init fails.
    static StageInfoVideoDialog* createWithCommodityId(int commodityId);
    bool initWithCommodityId(int commodityId);

    [[nodiscard]] int getCommodityId() const { return _commodityId; }

  protected:
    StageInfoVideoDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_stage_video.ssbp"; }
    std::string getDataKey() override { return "ui_menu_stage_video"; }
    std::string getSsaeName() override { return "anm_dlg_video_item"; }
    std::string getMotionName() override { return getLayoutName(); }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    [[nodiscard]] const char* getLayoutName() const;

  private:
    int _commodityId = 0;
};
