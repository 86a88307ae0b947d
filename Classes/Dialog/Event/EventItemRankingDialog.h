#pragma once
// The item-use ranking of an event, fetched as it opens: one row per ranked player with place badge or
// number (at most 999; a minus for a player who used nothing), picture, name, title, companions and the
// count of items used. While the ranking is being aggregated the list stays empty under the aggregation
// notice; an empty ranking shows the matching notice. Rewards won in the reply open their receipt once.
// Buttons open the explanation and the rank-reward table; a picture opens that player's profile. Closes with 1.

#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class UseItemCntRankingData;

class EventItemRankingDialog : public UiListBaseDialog
{
  public:
    static constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";
    /// What setMessage shows.
    enum EMessage : int { MESSAGE_NONE = 0, MESSAGE_AGGREGATING = 1, MESSAGE_NO_RANKING = 2 };

    /// A new ranking of the event; null when init fails.
    static EventItemRankingDialog* createWithEventId(const std::string& eventId);
    bool initWithEventId(const std::string& eventId);
    ~EventItemRankingDialog() override;
    [[nodiscard]] const std::string& getEventId() const { return _eventId; }

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    /// Refills the rows from the event holder's ranking (its order) and reloads the list; the row count.
    int updateList();
    /// The notice of the kind in the layout's "dlg_itemrank_reward" (nothing for MESSAGE_NONE).
    void setMessage(int kind);
    /// The rows shown (the event holder's entries), shared with the list's source.
    [[nodiscard]] static const std::vector<const UseItemCntRankingData*>& getRows();
    [[nodiscard]] bool hasRewards() const { return _hasRewards; }
    /// The notice setMessage put up last, or null.
    [[nodiscard]] AnimationPlayer* getMessagePlayer() const { return _message; }

  protected:
    EventItemRankingDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_itemrank.ssbp"; }
    std::string getDataKey() override { return "ui_menu_itemrank"; }
    std::string getSsaeName() override { return "anm_dlg_itemrank_ranking"; }
    std::string getMotionName() override { return "dlg_itemrank_ranking"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void setResultTitle();
    void openRewardGetDialog();

    std::string _eventId;
    bool _hasRewards = false;
    AnimationPlayer* _message = nullptr;
};
