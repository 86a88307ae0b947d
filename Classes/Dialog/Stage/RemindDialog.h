#pragma once
// The base of the dialogs that remind the player what giving up a play would lose: the serial-clear
// campaign, the go-go mission, the companion mission and the drum party's fever and points. The flags are
// shared by the whole family and recomputed by every checkReward().

#include "UI/BaseDialog.h"

#include <string>

class EventData;

class RemindDialog : public BaseDialog
{
  public:
    /// What giving up would lose, in the order the contents are shown.
    enum Reward { CLEAR_CP = 0, GOGO_POMU, OTOMO_MISSION, DRUM_PARTY_FEVER, DRUM_PARTY_POINT, REWARD_COUNT };

    /// Recomputes the five flags; true when any is set.
    static bool checkReward();
    /// A flag as the last checkReward() left it.
    [[nodiscard]] static bool isReward(Reward reward);
    /// The serial-clear campaign of the last stage; null on the event and dinner maps, trial stages and the
    /// festival, dojo and craft maps.
    [[nodiscard]] static const EventData* getContinueClearCpEventData();

    /// The contents, each a new player added to the node; nothing for a null node.
    void setBonusClearCp(engine::Node* node);
    void setBonusGogoPomu(engine::Node* node);
    void setBonusOtomoMission(engine::Node* node);
    void setDramPartyFever(engine::Node* node);
    void setDramPartyEventPoint(engine::Node* node);

    /// checkReward(), then the dialog's own init.
    bool init() override;

  protected:
    RemindDialog() = default;
    /// Fills "content_1" and "content_2" of the player with the first two set flags among the first
    /// `kinds` kinds, in priority order.
    void fillReminderContents(AnimationPlayer* player, int kinds);

  private:
    AnimationPlayer* addContent(engine::Node* node, const std::string& animation);
    static void setContentText(AnimationPlayer* content, const std::string& part, const std::string& text, float size);
};
