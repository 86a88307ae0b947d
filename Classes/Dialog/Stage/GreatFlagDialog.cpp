/*
 * Shows the great flag notice with a motion chosen by map type; its button is looked up in the
 * part named like that motion.
 */
#include "Dialog/Stage/GreatFlagDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"

GreatFlagDialog* GreatFlagDialog::create()
{
    auto* dialog = new GreatFlagDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

std::string GreatFlagDialog::getMotionName()
{
    // Missing game data counts as an ordinary map.
    const GameData* game = GameManager::getInstance()->getGameData();
    return game && game->isEventMap() ? "dlg_flag_high_ev" : "dlg_flag_high";
}

// The settings take a bare pointer, so it comes from the stored _motionName, not from a
// getMotionName() temporary.
void GreatFlagDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // The button sits in the part named like the motion.
    settings.push_back({_motionName.c_str(), "button_common_ok_1", E_RESULT_OK});
}
