#pragma once
// The fixed ranking of a finished festival term with its lucky ranks, shown when the festival map is
// entered afresh while the term's received rewards are held. A row's profile icon opens my profile or the
// other player's friend profile. Closes with 0.

#include "UI/UiListBaseDialog.h"
#include "UI/_ListDataSource.h"

#include <string>
#include <vector>

class FestRankingData;

class FestRankResultDialog : public UiListBaseDialog
{
  public:
    /// The rows of the term's ranking, my own entry in its own look; it remembers which row is mine.
    class FestRankUpDataSource : public _ListDataSource
    {
      public:
        explicit FestRankUpDataSource(int term) : _term(term) {}
        ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
        engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 120); }
        std::string getDataKey() override { return "ui_menu_fes"; }
        std::string getAnmName(ssize_t idx) override;
        void getBtnVec(std::vector<std::string>& parts) override;
        void playerSetting(AnimationPlayer* player, ssize_t idx) override;

        /// The row of my own entry as last drawn, -1 before.
        [[nodiscard]] static ssize_t getMyIndex() { return s_myIndex; }

      private:
        int _term = 0;
        static ssize_t s_myIndex;
    };

    /// A new dialog of a term 1 to 3; null when init fails.
    static FestRankResultDialog* createWithFestTerm(int term);
    virtual bool initWithFestTerm(int term);

    engine::ui::TableView* makeListLayer() override;
    /// Reloads the table and refreshes the scroll bar.
    virtual void updateData();
    /// True reloads the table, false redraws the rows in view.
    virtual void updateList(bool reload);
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    [[nodiscard]] int getTerm() const { return _term; }

  protected:
    FestRankResultDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_fes.ssbp"; }
    std::string getDataKey() override { return "ui_menu_fes"; }
    std::string getSsaeName() override { return "anm_dlg_fes_rankresult"; }
    std::string getMotionName() override { return "dlg_fes_rankresult"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    std::string _eventId;
    int _term = 0;
    AnimationPlayer* _page = nullptr;
    /// Several term results can be open at once: each opens the profiles of its own rows only.
    bool _profileTapped = false;
};
