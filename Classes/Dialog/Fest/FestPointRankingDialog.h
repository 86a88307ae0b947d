#pragma once
// The festival point ranking: every player ranked by festival points, the reward my present place would
// give while I take part in a running term, and buttons to the place bands' rewards and the help pages.
// The ranking comes from "/eventFes/fesPointRanking", sent when the dialog opens; the list is empty until
// its reply has been read. A row's profile icon opens my profile or the other player's friend profile.

#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class FestPointRankingData;

class FestPointRankingDialog : public UiListBaseDialog
{
  public:
    /// A new dialog of the festival; null when init fails.
    static FestPointRankingDialog* createWithEventId(const std::string& eventId);
    ~FestPointRankingDialog() override;
    virtual bool initWithEventId(const std::string& eventId);

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// The row list rebuilt from the holder's point ranking, and the table reloaded.
    void updateList();
    /// The reward of my present band, shown only when there is one.
    void updateRewardNow();

    /// The rows shown (the holder's records), in the holder's order.
    [[nodiscard]] static const std::vector<const FestPointRankingData*>& getRows() { return s_rows; }
    [[nodiscard]] AnimationPlayer* getPage() const { return _page; }

  protected:
    FestPointRankingDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_fes.ssbp"; }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getSsaeName() override { return "anm_dlg_fes_cnt_ranking"; }
    std::string getMotionName() override { return "dlg_fes_cnt_ranking"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId;
    AnimationPlayer* _page = nullptr;
    static std::vector<const FestPointRankingData*> s_rows;
};
