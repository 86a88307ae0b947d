#pragma once
// The rewards received for my team's place in the craft ranking, with the
// place's badge. A medal or profile picture that came already owned (amount
// 0) shows as 1, and on opening its notice follows.

#include "Data/CraftRewardData.h"
#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class CraftRewardGetListDialog : public UiListBaseDialog
{
  public:
    /// The reward kind of ranking rewards.
    static constexpr int REWARD_TYPE_RANKING = 2;
    static constexpr int COMMODITY_MEDAL = 1501;
    static constexpr int COMMODITY_PICTURE = 1502;

    /// Null when the build fails.
    static CraftRewardGetListDialog* createWithRank(int craftItemId, int rank);
    bool initWithRank(int craftItemId, int rank);

    engine::ui::TableView* makeListLayer() override;
    /// Rows take no taps.
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}
    void opened() override;

    /// The rewards shown, shared with the list's source; filled at init, emptied on close.
    [[nodiscard]] static const std::vector<CraftRewardData>& getRewardList() { return s_rewards; }

    [[nodiscard]] const std::string& getEventId() const { return _eventId; }
    [[nodiscard]] int getCraftItemId() const { return _craftItemId; }
    [[nodiscard]] int getRank() const { return _rank; }
    [[nodiscard]] bool isMedalNew() const { return _medalNew; }
    [[nodiscard]] bool isPictureNew() const { return _pictureNew; }

  protected:
    CraftRewardGetListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_craft_wnd.ssbp"; }
    std::string getDataKey() override { return "ui_menu_craft_wnd"; }
    std::string getSsaeName() override { return "anm_dlg_craftreward"; }
    std::string getMotionName() override { return "dlg_craftreward_get"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;

  private:
    static std::vector<CraftRewardData> s_rewards;

    std::string _eventId;
    int _craftItemId = 1;
    int _rank = 0;
    bool _medalNew = true;
    bool _pictureNew = true;
};
