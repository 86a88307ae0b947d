#pragma once
// The rewards the player received from a festival term (kind 1 rank rewards, kind 2 lucky rewards) or
// from the point ranking (kind 3, term 4), with the place they were for. A medal or a profile picture
// whose amount reads 0 is listed as one, and opening then tells that medals turn into rubies or that a
// picture came. Closes with 0.

#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class RewardData;

class FestRewardGetListDialog : public UiListBaseDialog
{
  public:
    /// The term of the point ranking's rewards.
    static constexpr int TERM_POINT_RANKING = 4;
    enum EKind : int { KIND_RANK = 1, KIND_LUCKY = 2, KIND_POINT_RANKING = 3 };

    /// The rewards of a kind a term 1 to 3 gave, at my rank; null when init fails.
    static FestRewardGetListDialog* createWithRank(int term, int rank, int kind);
    /// The point ranking's rewards at my place; null when init fails.
    static FestRewardGetListDialog* createWithRank2(int rank, int kind);
    virtual bool initWithRank(int term, int rank, int kind);
    virtual bool initWithRank2(int rank, int kind);

    engine::ui::TableView* makeListLayer() override;
    void opened() override;
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}

    /// The rows shown (the holder's records).
    [[nodiscard]] static const std::vector<RewardData*>& getRows() { return s_rows; }
    [[nodiscard]] int getTerm() const { return _term; }
    [[nodiscard]] int getRank() const { return _rank; }
    [[nodiscard]] int getKind() const { return _kind; }

  protected:
    FestRewardGetListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_fes.ssbp"; }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getSsaeName() override { return "anm_dlg_fesreward"; }
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;
    void closed() override;

  private:
    /// Takes the candidate rewards of the dialog's term and kind into the rows.
    void gatherRows();
    bool build(int term, int rank, int kind);

    std::string _eventId;
    int _term = 0;
    int _rank = 0;
    int _kind = KIND_RANK;
    bool _medalNotice = true;
    bool _pictureNotice = true;
    AnimationPlayer* _page = nullptr;
    static std::vector<RewardData*> s_rows;
};
