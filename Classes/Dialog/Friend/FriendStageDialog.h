#pragma once
// The friends standing on a stage of the map, opened from their icon there: each
// row with the friend's flag counts (on an event map the friend's event progress),
// a button presenting the friend one clover a day and the friend's profile.
// Closes with 1 (close, back key).
//
// The rows are copies of the friend holder's records taken at each refresh (a
// reload replaces the holder's records at any time). Only one such dialog is
// open at a time.

#include "Data/FriendData.h"
#include "Dialog/Friend/FriendCloverPresent.h"
#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class FriendStageDialog : public UiListBaseDialog
{
  public:
    /// The part that holds the list and the stage number.
    static constexpr const char* LIST_PART = "dlg_friend_stage_dlg_friend_1";
    static constexpr const char* CLOVER_BUTTON = "button_all_clover_send_1";
    static constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";

    /// The friends of a stage; null when init fails.
    static FriendStageDialog* createWithStageId(int stageId);
    bool initWithStageId(int stageId);

    [[nodiscard]] int getStageId() const { return _stageId; }
    /// Rebuilds the rows of the friends on the stage and reloads the list.
    void updateList();
    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    /// The friends listed, in row order.
    [[nodiscard]] static const std::vector<FriendData>& getRows();
    ~FriendStageDialog() override;

  protected:
    FriendStageDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_friendstage.ssbp"; }
    std::string getDataKey() override { return "ui_menu_friendstage"; }
    std::string getSsaeName() override { return "anm_dlg_friend_stage"; }
    std::string getMotionName() override { return "dlg_friend_stage"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] AnimationPlayer* getListPlayer() const;
    /// The stage the friend stands on for this dialog; -1 when the friend stands nowhere on this map.
    [[nodiscard]] int standingStage(const FriendData& friendData) const;

    int _stageId = 0;
    FriendCloverPresent _present;
};
