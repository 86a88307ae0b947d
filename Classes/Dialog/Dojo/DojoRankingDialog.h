#pragma once
// The dojo ranking of the running season: one row per ranked player with the
// place, picture, name, title, companions, rank and belt; a row's picture opens
// that player's profile. The rows are the dialog's own copy, taken when it is
// built. Closes with 1.

#include "Data/DojoRankingData.h"
#include "Dialog/Dojo/DojoListBaseDialog.h"
#include "UI/_ListDataSource.h"

#include <memory>
#include <string>
#include <vector>

class FriendData;

class DojoRankingDialog : public DojoListBaseDialog
{
  public:
    /// The row button that opens a player's profile.
    static constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";

    /// A new dialog; null when init fails.
    static DojoRankingDialog* create();
    bool init() override;

    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// The rows shown: the season's entries by place, mine first among equal places.
    [[nodiscard]] const std::vector<DojoRankingData>& getRows() const { return _rows; }
    /// The summary of a ranked player of the season shown, or null (owned by the holder).
    [[nodiscard]] virtual const FriendData* findPlayer(const std::string& playerId) const;

    /// What the rows of both rankings draw: one row per entry of the dialog's copy, my own row in its own
    /// look, the profile button on each.
    class RowSource : public _ListDataSource
    {
      public:
        explicit RowSource(const DojoRankingDialog* dialog) : _dialog(dialog) {}
        ssize_t numberOfCellsInTableView(engine::ui::TableView* table) override;
        engine::Size cellSizeForTable(engine::ui::TableView* /*table*/) override { return engine::Size(580, 120); }
        std::string getDataKey() override { return "ui_menu_dojo"; }
        std::string getAnmName(ssize_t idx) override;
        void getBtnVec(std::vector<std::string>& parts) override { parts.emplace_back(PROFILE_BUTTON); }
        void playerSetting(AnimationPlayer* player, ssize_t idx) override;

      private:
        /// The entry of a row, or null.
        [[nodiscard]] const DojoRankingData* rowAt(ssize_t idx) const;

        const DojoRankingDialog* _dialog;
    };

  protected:
    DojoRankingDialog() = default;
    std::string getSsaeName() override { return "anm_dlg_dojo_ranking"; }
    std::string getMotionName() override { return "dlg_dojo_ranking"; }

    /// The part holding the list, its season label and the count shown.
    [[nodiscard]] virtual const char* getListPartName() const { return "dlg_dojo_ranking"; }
    /// The holder's entries of the season shown.
    [[nodiscard]] virtual const std::vector<std::unique_ptr<DojoRankingData>>& getHeldRows() const;
    /// The round text of the season shown.
    [[nodiscard]] virtual std::string getSeasonRound() const;
    /// Whether the panel tells how many places the ranking lists (the running season's does).
    [[nodiscard]] virtual bool showsPlaceCount() const { return true; }

  private:
    std::vector<DojoRankingData> _rows;
};
