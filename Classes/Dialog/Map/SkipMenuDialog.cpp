/*
 * Lets the player pick one of the trial stages and hands the number on through getSelectNo. init
 * makes the buttons first and then uses the player's trial records to mark cleared stages and
 * decide which button is enabled. Without the menu part or a full set of records it still
 * succeeds, and the buttons keep the state they had.
 */
#include "Dialog/Map/SkipMenuDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtilParts.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

#include <algorithm>

using commonutil::partName;

namespace {

constexpr int TRIALS = 3;

} // namespace

SkipMenuDialog* SkipMenuDialog::create()
{
    auto* dialog = new SkipMenuDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool SkipMenuDialog::init()
{
    if (!BaseDialog::init())
        return false;
    AnimationPlayer* menu = getMainPlayer() ? getMainPlayer()->playerOfPart("dlg_skip_menu") : nullptr;
    if (!menu)
        return true;
    for (int no = 1; no <= TRIALS; ++no) {
        makeButton(menu, partName("button_trial_stage_%d", no), [this, no](AnimationPartSprite*) {
            // The number is stored before close, so whoever handles the closing can already read
            // it.
            _selectNo = no;
            close(E_RESULT_OK);
        });
    }
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    std::vector<PlayerTrialStageData> trials = me ? me->getTrialStages() : std::vector<PlayerTrialStageData>();
    if (trials.size() < TRIALS)
        return true;
    std::stable_sort(trials.begin(), trials.end(),
                     [](const PlayerTrialStageData& a, const PlayerTrialStageData& b) { return a.no < b.no; });
    // Turns true after the first uncleared trial. With trial 1 cleared and 2 and 3 open, only
    // button 2 is enabled.
    bool unclearedBefore = false;
    for (const PlayerTrialStageData& trial : trials) {
        const bool cleared = trial.clearFlg > 0;
        menu->setPartVisible(partName("ui_skip_clear_%d", trial.no), cleared);
        // Trials are played in order: only the first one not cleared can be picked.
        menu->enabledButton(partName("button_trial_stage_%d", trial.no), !cleared && !unclearedBefore);
        if (!cleared)
            unclearedBefore = true;
    }
    return true;
}

void SkipMenuDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
}
