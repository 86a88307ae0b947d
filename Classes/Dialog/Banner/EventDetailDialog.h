#pragma once
// A help dialog of pages: an animation page of a data key shown in the banner layout; closes with 1.

#include "Dialog/Banner/BannerBaseDialog.h"

#include <string>
#include <vector>

class EventDetailDialog : public BannerBaseDialog
{
  public:
    /// The page (an animation of the page data key) as a help dialog; null when init fails.
    static EventDetailDialog* createWithPage(const std::string& pageDataKey, const std::string& animation);
    /// Keeps the page data key ("ui_menu_main" when empty) and builds the dialog for the animation.
    virtual bool initWithPage(const std::string& pageDataKey, const std::string& animation);

    /// Shows its page when it enters the scene.
    void onEnter() override;
    [[nodiscard]] const std::string& getPageDataKey() const { return _pageDataKey; }

  protected:
    EventDetailDialog() = default;
    std::string getMotionName() override { return "dlg_eventnews_tuto"; }
    std::string getLayoutName() override { return "dlg_eventnews_dlg_eventnews_tu_1"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
};
