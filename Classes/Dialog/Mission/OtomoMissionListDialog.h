#pragma once
// The companion missions of the map I am on: the current mission's progress, its time left (ticking every
// second), its reward and the stage to play next, and the chain as a list centred on the current mission.
// Nothing is claimed here; the close button closes it with 0.

#include "UI/UiListBaseDialog.h"

#include <string>
#include <utility>
#include <vector>

class EventButtonInfo;
class NumberSpriteCell;
class OtomoPomuMissionMast;

class OtomoMissionListDialog : public UiListBaseDialog
{
  public:
    /// What the dialog shows: a next stage to play, the stages up to the frontier cleared, the chain done.
    enum EState : int { STATE_NEXT_STAGE = 0, STATE_STAGE_CLEAR = 1, STATE_COMPLETE = 2 };
    /// The reward that is the companion boost.
    static constexpr int COMMODITY_OTOMO_BOOST = 8000;

    /// A new dialog; null when init fails.
    static OtomoMissionListDialog* create();
    bool init() override;
    ~OtomoMissionListDialog() override;

    engine::ui::TableView* makeListLayer() override;
    /// Rows take no taps.
    void tableCellTouched(engine::ui::TableView* /*table*/, engine::ui::TableViewCell* /*cell*/) override {}
    /// Refills the time cell from the current mission's end date.
    void updateOtomoMissionTime();
    /// Rebuilds the rows (the chain, last mission first) and centres the current mission's row.
    void updateListData();
    /// The one-second tick while the dialog is in the scene.
    void update(float dt) override;
    void onEnter() override;
    void onExit() override;

    /// The event button the dialog was opened from (kept for the opener only).
    [[nodiscard]] EventButtonInfo* getSelectEventButtonInfo() const { return _selectEventButtonInfo; }
    void setSelectEventButtonInfo(EventButtonInfo* info) { _selectEventButtonInfo = info; }
    [[nodiscard]] EState getState() const { return _state; }
    /// The stage shown in the next-stage look (its id).
    [[nodiscard]] int getStageId() const { return _stageId; }
    [[nodiscard]] NumberSpriteCell* getTimeCell() const { return _timeCell; }
    /// The rows: each mission of the chain with its 1-based place in it.
    [[nodiscard]] static const std::vector<std::pair<int, const OtomoPomuMissionMast*>>& getRows();
    /// Shows the companion boost's 30-minute icon in its part, with my first companion in it.
    static void showBoostIcon(AnimationPlayer* boost);

  protected:
    OtomoMissionListDialog() = default;
    std::string getSsbpPath() override { return "ui/ui_menu_main.ssbp"; }
    std::string getDataKey() override { return "ui_menu_main"; }
    std::string getSsaeName() override { return "anm_dlg_otomo_mission"; }
    std::string getMotionName() override;
    void getButtonSettings(std::vector<ButtonResult>& settings) override;

  private:
    [[nodiscard]] std::string getLayoutName() const;
    [[nodiscard]] AnimationPlayer* getLayout();
    void decideState();

    EState _state = STATE_NEXT_STAGE;
    int _stageId = 0;
    float _elapsed = 0;
    NumberSpriteCell* _timeCell = nullptr;
    EventButtonInfo* _selectEventButtonInfo = nullptr;
};
