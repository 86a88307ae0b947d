#pragma once
// The board game's lap ranking among my friends: rank, laps, picture, name,
// title and companions of each ranked friend and of me, fetched as it opens;
// a row sends its friend a clover or opens a profile. Closes with 1, or 201
// to open the friend list.

#include "UI/UiListBaseDialog.h"

#include <string>
#include <vector>

class SugorokuRankingDialog : public UiListBaseDialog
{
  public:
    static constexpr const char* CLOVER_BUTTON = "button_all_clover_send_1";
    static constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";
    static constexpr EResultCode RESULT_FRIEND_LIST = static_cast<EResultCode>(201);
    /// The friends badge.
    static constexpr int BADGE_FRIEND = 2;

    /// A new ranking; null when init fails.
    static SugorokuRankingDialog* create();
    bool init() override;
    ~SugorokuRankingDialog() override;

    /// Rebuilds, sorts and reloads the rows and the friend count.
    void updateList();
    engine::ui::TableView* makeListLayer() override;
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    /// The ranked players' ids in row order (mine among them), shared with the list's source.
    [[nodiscard]] static const std::vector<std::string>& getRows() { return s_rows; }
    /// The row of my own entry, -1 until it is drawn.
    [[nodiscard]] static ssize_t getMyRowIndex() { return s_myRow; }
    static void setMyRowIndex(ssize_t row) { s_myRow = row; }

  protected:
    SugorokuRankingDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_friendranking.ssbp"; }
    std::string getDataKey() override { return "ui_menu_friendranking"; }
    std::string getSsaeName() override { return "anm_dlg_eventranking"; }
    std::string getMotionName() override { return "dlg_eventranking"; }
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    void presentClover(const std::string& playerId, ssize_t row);
    /// My own row drawn again.
    void redrawMyRow();

    static std::vector<std::string> s_rows;
    static ssize_t s_myRow;
    /// A clover was sent and its answer is not in: a refusal leaves the dialog waiting for the friend list.
    bool _presentPending = false;
};
