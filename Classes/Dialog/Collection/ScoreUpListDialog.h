#pragma once
// The list of my characters a score-up item (commodities 631 to 633) can raise
// by one level: those from level 1 up to the item's cap and below their
// maximum level. A row's use button opens the confirmation; confirming closes
// both with 0 and leaves the chosen character readable for the gift list,
// which sends the gift request. No request is made here.

#include "UI/UiListBaseDialog.h"

#include <vector>

class PlayerPomuData;
class ScrollBarView;

class ScoreUpListDialog : public UiListBaseDialog
{
  public:
    /// The score-up items and the level each raises characters up to (a character qualifies up to it).
    static constexpr int COMMODITY_SCORE_UP_1 = 631;
    static constexpr int COMMODITY_SCORE_UP_2 = 632;
    static constexpr int COMMODITY_SCORE_UP_3 = 633;

    /// Null when the build fails.
    static ScoreUpListDialog* createWithCommodityId(int commodityId);
    bool initWithCommodityId(int commodityId);
    ~ScoreUpListDialog() override;

    /// The highest level the item raises from; 0 for any other commodity.
    [[nodiscard]] static int levelCap(int commodityId);
    /// A character's maximum level: the row's maxLv plus my extra cap when that is above 0.
    [[nodiscard]] static int maxLevel(const PlayerPomuData& record);
    /// Refills the shared list for the item from my records in their stored order.
    static void setListData(int commodityId);
    /// The listed records (mine, owned by my player data), shared with the list's source.
    [[nodiscard]] static const std::vector<const PlayerPomuData*>& getListData() { return s_list; }

    /// The character of the last tapped row; read by the opener after a close with 0.
    [[nodiscard]] int getSelectPomuId() const { return _selectPomuId; }
    [[nodiscard]] int getCommodityId() const { return _commodityId; }

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    /// The opening ended: the dialog takes taps.
    void opened() override;

  protected:
    ScoreUpListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_pmlist.ssbp"; }
    std::string getDataKey() override { return "ui_pmlist"; }
    std::string getSsaeName() override { return "anm_dlg_scoreup_list"; }
    std::string getMotionName() override { return "dlg_scoreup_list"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    static std::vector<const PlayerPomuData*> s_list;

    int _commodityId = 0;
    int _selectPomuId = 0;
};
