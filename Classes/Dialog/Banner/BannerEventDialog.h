#pragma once
// An event's help picture, "ui_" + picture key (or the event id) + "_tuto.png" of the sprite sheets, as one
// scrolling page; closes with 1.

#include "Dialog/Banner/BannerBaseDialog.h"

#include <string>
#include <vector>

class BannerEventDialog : public BannerBaseDialog
{
  public:
    /// The help picture of an event, under its own picture key when not empty; null when init fails.
    static BannerEventDialog* createWithEventId(const std::string& eventId, const std::string& pictureKey = "");
    bool initWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId, const std::string& pictureKey);
    [[nodiscard]] std::string getLayoutName() override { return "dlg_eventnews_dlg_eventnews_tu_1"; }
    /// Builds the picture page instead of the base's page.
    void onEnter() override;

    [[nodiscard]] const std::string& getEventId() const { return _eventId; }
    /// The sprite frame of the page.
    [[nodiscard]] std::string getFrameName() const;

  protected:
    BannerEventDialog() = default;
    std::string getMotionName() override { return "dlg_eventnews_tuto"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId;
    std::string _pictureKey;
    bool _eventPageBuilt = false;
};
