#pragma once
// A help dialog of pages: an animation of a page data key shown as one scrolling page in the banner layout,
// with the medals of the last event's first rewards and its boost characters where the page has their
// parts; closes with 1.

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
    [[nodiscard]] std::string getLayoutName() override { return "dlg_eventnews_dlg_eventnews_tu_1"; }

    /// Shows its page when it enters the scene, in place of the base's step.
    void onEnter() override;
    [[nodiscard]] const std::string& getPageDataKey() const { return _pageDataKey; }

  protected:
    EventDetailDialog() = default;
    std::string getMotionName() override { return "dlg_eventnews_tuto"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// The last event's medals and boost characters on the page.
    void showEventParts();

  private:
    bool _detailBuilt = false;
};
