#pragma once
// One term's page of the festival ranking: the term's ranking list scrolled to my own entry, or a notice
// instead of it: "not started" for a term still to come, "aggregating" for the running term during its
// aggregation. A tap on a row's profile icon asks for that player's profile.

#include "UI/TabSubLayer.h"
#include "engine/RefPtr.h"
#include "engine/ui/TableView.h"

#include <vector>

class FestRankingDataSource;
class ListLayer;
class ScrollBarView;

class FestRankingTab : public TabSubLayer, public engine::ui::TableViewDelegate
{
  public:
    /// Offset (pixels) my entry is scrolled below the top of the list.
    static constexpr float MY_ROW_MARGIN = 260.0f;
    /// The notices a page shows in place of its list.
    static constexpr const char* NOTICE_NOT_STARTED = "dlg_fes_tab_ranking/tab_ranking_none";
    static constexpr const char* NOTICE_AGGREGATE = "dlg_fes_tab_ranking/tab_ranking_aggregate";

    /// A page on the player (the dialog's) for the term; null when init fails.
    static FestRankingTab* createWithPlayer(AnimationPlayer* player, int term);
    bool initWithPlayer(AnimationPlayer* player) override;

    /// Scrolls so my first entry shows near the top; without one the list stays where it is.
    void scrollToMyPos();
    /// Reloads the table and refreshes the scroll bar.
    void updateData() override;
    /// True reloads the table, false redraws the rows in view.
    void updateList(bool reload);

    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ui::ScrollView* view) override;

    [[nodiscard]] int getTerm() const { return _term; }
    [[nodiscard]] ListLayer* getListLayer() const { return _list; }
    /// The notice shown instead of the list ("" when the list shows).
    [[nodiscard]] const std::string& getNotice() const { return _notice; }

    ~FestRankingTab() override;

  protected:
    FestRankingTab() = default;

  private:
    void showNotice(AnimationPlayer* page, const char* notice);

    ListLayer* _list = nullptr;
    ScrollBarView* _scrollBar = nullptr;
    FestRankingDataSource* _source = nullptr;
    int _term = 0;
    std::string _notice;
    /// What the page hung on the dialog's page player, which outlives a page made again.
    std::vector<engine::RefPtr<engine::Node>> _hung;
};
