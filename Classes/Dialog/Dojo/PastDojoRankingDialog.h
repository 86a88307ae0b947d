#pragma once
// The dojo ranking of the previous season, as the running season's but with
// the previous season's entries and players and its round. Closes with 1.

#include "Dialog/Dojo/DojoRankingDialog.h"

class PastDojoRankingDialog : public DojoRankingDialog
{
  public:
    /// A new dialog; null when init fails.
    static PastDojoRankingDialog* create();

    engine::ui::TableView* makeListLayer() override;
    [[nodiscard]] const FriendData* findPlayer(const std::string& playerId) const override;

  protected:
    PastDojoRankingDialog() = default;
    std::string getMotionName() override { return "dlg_dojo_ranking_past"; }
    [[nodiscard]] const char* getListPartName() const override { return "dlg_dojo_ranking_past"; }
    [[nodiscard]] const std::vector<std::unique_ptr<DojoRankingData>>& getHeldRows() const override;
    /// The round before the running one (0 in the first).
    [[nodiscard]] std::string getSeasonRound() const override;
    [[nodiscard]] bool showsPlaceCount() const override { return false; }
};
