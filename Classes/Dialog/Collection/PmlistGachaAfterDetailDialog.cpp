/*
 * Shows the base detail with a switch between the player's own values and the maximum ones,
 * remembering the choice in a static member for the next dialog.
 */
#include "Dialog/Collection/PmlistGachaAfterDetailDialog.h"

#include "UI/Player/AnimationPlayer.h"

bool PmlistGachaAfterDetailDialog::s_storedLevelMax = false;

PmlistGachaAfterDetailDialog* PmlistGachaAfterDetailDialog::createWithPomuId(int pomuId)
{
    auto* dialog = new PmlistGachaAfterDetailDialog();
    if (!dialog->initWithPomuId(pomuId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool PmlistGachaAfterDetailDialog::initWithPomuId(int pomuId)
{
    if (!PmlistDetailDialogBase::initWithPomuId(pomuId))
        return false;
    hidePageButtons();
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout)
        return true;
    // The base init may have just shown this badge, so hiding it has to come afterwards.
    layout->setPartVisible("badge_event_boost_txt", false);
    _levelMax = s_storedLevelMax;
    // The base init has already drawn the normal values; only the maximum view needs a second
    // pass.
    if (_levelMax)
        redrawValues(true);
    layout->makeCheckButton(
        "button_pmlist_lv_lv1", "button_pmlist_lv_max", _levelMax, [this, layout](bool levelMax) {
            if (!isTapable()) {
                // Puts the switch back to the state still in force when the tap is refused.
                layout->checkButton("button_pmlist_lv_lv1", "button_pmlist_lv_max", _levelMax);
                return;
            }
            _levelMax = levelMax;
            s_storedLevelMax = levelMax;
            redrawValues(levelMax);
        });
    return true;
}
