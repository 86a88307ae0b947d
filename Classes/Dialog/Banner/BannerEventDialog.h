#pragma once
// An event's help page, the least the event lists need to open it: the banner dialog of the event, closing
// with 1. Its picture page is the banner dialogs' own.

#include "Dialog/Banner/BannerBaseDialog.h"

#include <string>
#include <vector>

class BannerEventDialog : public BannerBaseDialog
{
  public:
    /// The help of an event (under its own picture key when not empty); null when init fails.
    static BannerEventDialog* createWithEventId(const std::string& eventId, const std::string& pictureKey = "");
    bool initWithEventId(const std::string& eventId, const std::string& pictureKey);
    [[nodiscard]] std::string getLayoutName() override { return "dlg_eventnews_dlg_eventnews_tu_1"; }
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }

  protected:
    BannerEventDialog() = default;
    std::string getMotionName() override { return "dlg_eventnews_tuto"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId;
    std::string _pictureKey;
};
