#pragma once
// The ranking of the running drum party, fetched as it opens: one row per ranked player with place badge or
// number (at most 999, a dash when unranked), picture, name, title, companions and score; the end date, the
// help pages and the rank-reward table. While the ranking is being totalled after the event's end it shows
// the totalling layout with an empty list and the no-data text. Rewards won in the reply open their receipt
// once. A picture opens that player's profile. Closes with 1.

#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class DrumPartyRankingData;

class EventDrumPartyRankingDialog : public UiListBaseDialog
{
  public:
    static constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";
    static constexpr const char* NO_DATA_TEXT = "ui_dramparty_txt_ranking_4";

    /// A new ranking of the event; null when init fails.
    static EventDrumPartyRankingDialog* createWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId);
    ~EventDrumPartyRankingDialog() override;
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    /// Refills and sorts the rows (none while the ranking is totalled) and reloads the list; the row count.
    int updateList();
    /// The rows shown (the event holder's entries), shared with the list's source.
    [[nodiscard]] static const std::vector<const DrumPartyRankingData*>& getRows();
    /// The layout part the aggregation state chose.
    [[nodiscard]] const std::string& getLayoutPart() const { return _layoutPart; }
    [[nodiscard]] bool hasRewards() const { return _hasRewards; }

  protected:
    EventDrumPartyRankingDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_dramparty.ssbp"; }
    std::string getDataKey() override { return "ui_menu_dramparty"; }
    std::string getSsaeName() override { return "anm_dlg_dramparty_ranking"; }
    std::string getMotionName() override { return _motion; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    /// 0 shows the no-data text, 1 hides it.
    void setMessage(int kind);
    void setResultTitle();
    void openRewardGetDialog();

    std::string _eventId;
    bool _hasRewards = false;
    std::string _motion = "ranking_1_matching";
    std::string _layoutPart = "dlg_dramparty_ranking_1";
};
