#pragma once
// The base of the dialogs that frame a stage (the start and the result dialog): bound to one stage
// id, it shows the stage number and the horizontal score ranking of the stage (record holders and
// friends, or the festival's rank rewards), scrolls it a row at a time, opens a profile or sends a
// clover from a row, and stays untappable until its opening and its ranking reply are both done.
// The look and the mode come from the subclass. Main thread only.

#include "Data/ScoreRankData.h"
#include "UI/UiListBaseDialog.h"

#include <vector>

class AnimationPlayer;
class EventData;

class UiStageBaseDialog : public UiListBaseDialog
{
  public:
    /// Size of a ranking row (pixels).
    static constexpr float RANKING_CELL_WIDTH = 196.0f;
    static constexpr float RANKING_CELL_HEIGHT = 140.0f;
    /// Frames a scroll button takes to move the list by one row.
    static constexpr int SCROLL_FRAMES = 20;
    /// Row buttons.
    static constexpr const char* CLOVER_BUTTON = "button_all_clover_send_1";
    static constexpr const char* PROFILE_BUTTON = "button_dummy_prof_icon";

    /// Kinds of ranking rows (ScoreRankData's world-record type).
    enum ERankType : int { RANK_FRIEND = 0, RANK_WORLD_RECORD = 1, RANK_MONTHLY_RECORD = 2 };

    /// The ranking rows of the stage dialog that is open: one list in the process, emptied whenever a
    /// stage dialog is built.
    [[nodiscard]] static std::vector<ScoreRankData>& getRankingRows();
    /// The festival rank reward rows (rank values), emptied the same way.
    [[nodiscard]] static std::vector<int>& getFestRewardRankRows();

    /// Builds the dialog for the stage (the subclasses call it first in their own init); true.
    virtual bool initWithStageId(int stageId, ECreateCode code);
    /// The ranking list of the mode, or null (a boss stage has none).
    engine::ui::TableView* makeListLayer() override;
    /// Rebuilds the ranking rows from the stage holder and reloads the list.
    void updateList();
    /// Scrolls the list so that my own row ends at its right edge.
    void setOffsetMyScoreRight();
    /// One pending step (the opening, the ranking reply) has finished; the last makes the dialog tappable.
    void checkAndSetTappable();
    /// Switches every button's action and pauses (false) or resumes the list.
    void setEnabledAllButtonAction(bool enabled) override;
    /// Moves the list one row to the left or to the right, within its bounds.
    void scrollRankingLeft();
    void scrollRankingRight();

    // What the subclass decides.
    [[nodiscard]] virtual AnimationPlayer* getLayout() = 0;
    [[nodiscard]] virtual bool isTrialMode() = 0;
    [[nodiscard]] virtual bool isFestMode() = 0;
    [[nodiscard]] virtual bool isDojoMode() = 0;
    [[nodiscard]] virtual bool isCraftMode() = 0;
    [[nodiscard]] virtual bool isDinnerMode() = 0;
    [[nodiscard]] virtual bool isSugorokuMode() = 0;
    [[nodiscard]] virtual bool isSendResultRetry() = 0;
    /// The serial-clear campaign event that applies (owned by the event holder), or null.
    [[nodiscard]] virtual const EventData* getContinueClearCpEventData() { return nullptr; }
    /// A row was tapped: a profile, or a clover to a friend.
    void tableCellTouched(engine::ui::TableView* table, engine::ui::TableViewCell* cell) override;

    [[nodiscard]] int getStageId() const { return _stageId; }
    [[nodiscard]] int getPendingLoadCount() const { return _pendingLoadCount; }
    [[nodiscard]] bool isButtonsActionEnabled() const { return _buttonsActionEnabled; }

  protected:
    UiStageBaseDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_stage_01_normal.ssbp"; }
    std::string getDataKey() override { return "ui_menu_stage_01_normal"; }
    /// The nested player of the main player's "scroll_ranking", or null.
    [[nodiscard]] AnimationPlayer* getRankingPlayer();

    bool _buttonsActionEnabled = true;
    int _pendingLoadCount = 0;
    int _stageId = 0;
};
