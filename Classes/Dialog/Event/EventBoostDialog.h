#pragma once
// The boost characters of an area event in their slots (nine, or ten when the event has a tenth), each with
// its rate badge and current score; picking one remembers it and leads to the gacha (255) when it is not
// owned and a running gacha lists it, else to the collection book (254). "button_event_boost" opens the
// explanation of the main characters. Closes with 0 otherwise.

#include "UI/BaseDialog.h"

#include <string>
#include <vector>

class EventAreaBoostPomuMast;

class EventBoostDialog : public BaseDialog
{
  public:
    static constexpr EResultCode RESULT_BOOK = static_cast<EResultCode>(254);
    static constexpr EResultCode RESULT_GACHA = static_cast<EResultCode>(255);

    /// A new dialog of the event's boost characters; null when the base init fails.
    static EventBoostDialog* createWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId);
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }
    /// Fills one slot's player with the boost row: its pick button on the button part, texture, rate badge
    /// and score. Nothing without player or row.
    void setPomu(AnimationPlayer* player, const EventAreaBoostPomuMast* row, const std::string& buttonPart);
    /// The name of the layout part the flags chose.
    [[nodiscard]] std::string getLayoutName() const;
    [[nodiscard]] bool isFirstTimeLayout() const { return _firstTime; }
    [[nodiscard]] bool isLatterHalf() const { return _latterHalf; }

  protected:
    EventBoostDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_area_event_renewal.ssbp"; }
    std::string getDataKey() override { return "ui_area_event_renewal"; }
    std::string getSsaeName() override { return "anm_dlg_e_boost"; }
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId;
    // Both fixed before the base init: the motion depends on them.
    bool _firstTime = true;
    bool _latterHalf = false;
};
