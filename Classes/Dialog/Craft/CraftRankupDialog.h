#pragma once
// My team's deliverable has risen a level: the previous deliverable beside the
// new one, the new one's name and the rewards the level-up gave (the received
// rewards of type 1). A medal or profile picture that came already owned
// (amount 0) shows as 1, and on opening its notice follows. Closing it lets the
// craft map refresh and, when ranking rewards wait, show them. Closes with 0.

#include "Data/CraftRewardData.h"
#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class CraftRankupDialog : public UiListBaseDialog
{
  public:
    /// The received rewards of a level-up and of the ranking.
    static constexpr int REWARD_TYPE_LEVEL_UP = 1;
    static constexpr int REWARD_TYPE_RANKING = 2;

    /// Null when init fails.
    static CraftRankupDialog* create();
    bool init() override;
    /// Opens the notices of rewards already owned.
    void opened() override;

    engine::ui::TableView* makeListLayer() override;
    /// Rows take no taps.
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}

    /// The rewards shown (copies: the holder keeps what the server sent); filled at init, emptied on close.
    [[nodiscard]] static const std::vector<CraftRewardData>& getRewardList() { return s_rewards; }
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }
    /// False once a medal (the ruby-change notice) or a picture (its notice) came already owned.
    [[nodiscard]] bool isNoRubyChangeNotice() const { return _noRubyChangeNotice; }
    [[nodiscard]] bool isNoPictureNotice() const { return _noPictureNotice; }

  protected:
    CraftRankupDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_craft.ssbp"; }
    std::string getDataKey() override { return "ui_menu_craft"; }
    std::string getSsaeName() override;
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    /// Empties the list, then "event_craftLevelUpUpdate" and, with ranking rewards waiting,
    /// "event_craftGetRankingReward".
    void closed() override;

  private:
    static std::vector<CraftRewardData> s_rewards;

    std::string _eventId;
    bool _noRubyChangeNotice = true;
    bool _noPictureNotice = true;
};
