/*
 * Builds and closes the result dialog for a newly received character. The lottery path starts from
 * the player's record, which supplies the level and the boost flag, while the gift-box path has
 * only the character's id. Both go through the base init, which creates the main player, and then
 * hide the buttons that do not apply. The buttons left on show decide which result codes the user
 * can produce, and closing dispatches an event after the base has finished.
 */
#include "Dialog/Gacha/GachaResultNewDialog.h"

#include "App/PlayerPomuData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

GachaResultNewDialog* GachaResultNewDialog::createWithPomuIdForGiftbox(int pomuId)
{
    auto* dialog = new GachaResultNewDialog();
    if (!dialog->initWithPomuIdForGiftbox(pomuId)) {
        // Until autorelease is called, this function owns the dialog, so a failed one is deleted
        // here. After success, the caller must show or retain it before the pool is drained.
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

GachaResultNewDialog* GachaResultNewDialog::createWithVariables(int kind, const PlayerPomuData* record,
                                                                bool serial)
{
    auto* dialog = new GachaResultNewDialog();
    if (!dialog->initWithVariables(kind, record, serial)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GachaResultNewDialog::initWithVariables(int kind, const PlayerPomuData* record, bool serial)
{
    if (!record)
        return false;
    // Set before the base init, because getMotionName reads it to choose the special motion while
    // the dialog is being built.
    _boostTarget = record->boostTargetFlag;
    if (!GachaResultDialog::initWithVariables(kind, record->pomuId, record->skillLevel, serial))
        return false;
    if (serial) {
        // OK leads on to the next result; skip all stays.
        hideParts({"button_pmlist_gacha_again_1", "button_common_close2_1", "button_common_close2_2",
                   "layout_gachapoint", "eff_txt_gachapo-get"});
    } else {
        hideParts({"button_common_ok_1", "button_common_close2_2", "button_skip_all_skip_all_1"});
        initGachaPoint();
    }
    if (_boostTarget && _mainPlayer->spriteOfPart("set_lv_special")) {
        if (AnimationPlayer* badge = _mainPlayer->playerOfPart("set_lv_special")) {
            // The number appears from level 2 on; level 3, for example, selects the cell
            // "num_lv_3". At level 1 the badge stays without a number.
            badge->setPartVisible("num_lv", record->level >= 2);
            if (record->level >= 2)
                badge->setPartCell("num_lv", "ui_num_lv", "num_lv_" + std::to_string(record->level));
        }
    }
    return true;
}

engine::Node* GachaResultNewDialog::getTutorialFocusPart(int /*kind*/, EFocusAnime& focusAnime)
{
    focusAnime = FOCUS_ANIME_MIDDLE;
    return _mainPlayer ? _mainPlayer->spriteOfPart("button_common_close2_1") : nullptr;
}

bool GachaResultNewDialog::initWithPomuIdForGiftbox(int pomuId)
{
    // This calls the four-argument base version, so the record-based steps above do not run:
    // _boostTarget stays false and the skill level is fixed at 1.
    if (!initWithVariables(kindOfPomu(pomuId), pomuId, 1, false))
        return false;
    hideParts({"button_common_ok_1", "button_pmlist_gacha_again_1", "button_common_close2_1",
               "button_skip_all_skip_all_1"});
    return true;
}

void GachaResultNewDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // All buttons are registered, hidden ones included. OK and draw again share E_RESULT_OK, and
    // init leaves just one of them on show in the lottery, so the code's meaning depends on the
    // serial flag.
    settings.push_back({nullptr, "button_common_ok_1", E_RESULT_OK});
    settings.push_back({nullptr, "button_pmlist_gacha_again_1", E_RESULT_OK});
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
    settings.push_back({nullptr, "button_common_close2_2", E_RESULT_CANCEL});
    settings.push_back({nullptr, "button_skip_all_skip_all_1", E_RESULT_SKIP_ALL});
}

void GachaResultNewDialog::closed()
{
    GachaResultDialog::closed();
    // Sent after the base has closed, so listeners run once its own closing work is done.
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_GACHA_RESULT);
}
