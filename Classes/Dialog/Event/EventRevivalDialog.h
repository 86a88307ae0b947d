#pragma once
// The past events open again (revival), three at most: each a button with the event's head picture, its
// completion with a gauge and up to four of its special rewards marked when received. Choosing an event
// closes with 402 (the map switches to it) or, for the event shown now or one no longer open, 0; the close
// button closes with 0.

#include "UI/BaseDialog.h"

#include <memory>
#include <string>
#include <vector>

class EventData;

class EventRevivalDialog : public BaseDialog
{
  public:
    /// The events the layout has buttons for.
    static constexpr int MAX_EVENT_BUTTONS = 3;
    /// The reward slots of an event button.
    static constexpr int MAX_ICON_REWARDS = 4;

    /// The list of the revived events open now; null when none is open or the dialog cannot be built.
    static EventRevivalDialog* create();
    /// Creates the dialog, adds it to the dialog layer and opens it; the callback gets its close code.
    static void showMessageDialog(const Callback& callback);

    bool init() override;

    /// A revived sub-event 1 open now or within a day after its end.
    [[nodiscard]] static bool isValidEventData(const EventData* event);
    /// The same for an event's sub-event 1.
    [[nodiscard]] static bool isValidEventId(const std::string& eventId);
    /// The ids of the events listed, earliest end first.
    [[nodiscard]] const std::vector<std::string>& getEventIds() const { return _eventIds; }
    /// Notes a special reward of the event being laid out; one already noted is only marked received.
    void addIconRewardData(int commodityId, int paramId, int received);
    /// Lays the event buttons out.
    void setList();
    /// Forgets the events of the previous opening, so the next one fetches the player's event info again.
    static void resetPreviousEventIds();

  protected:
    EventRevivalDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_event_revival.ssbp"; }
    std::string getDataKey() override { return "ui_event_revival"; }
    std::string getSsaeName() override { return "anm_dlg_event_revival"; }
    std::string getMotionName() override { return "dlg_event_revival"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    struct IconReward
    {
        int commodityId;
        int paramId;
        int received;
    };

    [[nodiscard]] AnimationPlayer* page() const;
    void setEventButton(AnimationPlayer* button, const std::string& eventId);
    void showIconRewards(AnimationPlayer* button);
    void onEventTap(const std::string& eventId);

    std::vector<std::string> _eventIds;
    std::vector<std::unique_ptr<IconReward>> _iconRewards;
};
