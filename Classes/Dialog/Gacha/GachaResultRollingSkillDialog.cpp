/*
 * Builds and closes the result dialog for a raised rolling skill. The base init creates the main
 * player and its figure; this class then chooses the buttons for a box draw, a ten-draw or a
 * single draw and fills the skill panel from the character's map skill. The gift-box path takes
 * the skill level from the player's own record and leaves a single close button. Closing
 * dispatches the same event as the new-character result.
 */
#include "Dialog/Gacha/GachaResultRollingSkillDialog.h"

#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/GachaInfo.h"
#include "Data/PomuInfo.h"
#include "Master/PomuMast.h"
#include "UI/Player/AnimationPlayer.h"

GachaResultRollingSkillDialog* GachaResultRollingSkillDialog::createWithPomuIdForGiftbox(int pomuId)
{
    auto* dialog = new GachaResultRollingSkillDialog();
    if (!dialog->initWithPomuIdForGiftbox(pomuId)) {
        // The dialog has not been given to the autorelease pool yet, so deleting it directly does
        // not release it twice.
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

GachaResultRollingSkillDialog* GachaResultRollingSkillDialog::createWithVariables(int kind, int pomuId,
                                                                                  int skillLevel, bool serial)
{
    auto* dialog = new GachaResultRollingSkillDialog();
    if (!dialog->initWithVariables(kind, pomuId, skillLevel, serial)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool GachaResultRollingSkillDialog::initWithVariables(int kind, int pomuId, int skillLevel, bool serial)
{
    // Has to succeed first, because the steps below use _mainPlayer without checking it.
    if (!GachaResultDialog::initWithVariables(kind, pomuId, skillLevel, serial))
        return false;
    // Tested before the serial flag, so a box result gets the box buttons even when serial is
    // true.
    if (kind == KIND_BOX) {
        // Draw again only while the box has a slot left.
        if (GachaInfo::getInstance()->isPlayBoxGacha()) {
            hideParts({"button_common_close2_2"});
        } else {
            hideParts({"button_pmlist_gacha_again_1", "button_common_close2_1"});
            // Shown explicitly, so this close button takes the place of the one hidden just above.
            _mainPlayer->setPartVisible("button_common_close2_2", true);
        }
        hideParts({"button_skip_all_skip_all_1", "layout_gachapoint", "eff_txt_gachapo-get"});
    } else if (serial) {
        hideParts({"button_pmlist_gacha_again_1", "button_common_close2_1", "button_common_close2_2",
                   "layout_gachapoint", "eff_txt_gachapo-get"});
        _mainPlayer->setPartVisible("button_common_ok_1", true);
    } else {
        hideParts({"button_common_close2_2", "button_common_ok_1", "button_skip_all_skip_all_1"});
        // The points step runs for single draws; the other two branches hide the points layout
        // instead.
        initGachaPoint();
    }
    // The map skill's id and growth id must be passed as a pair, since the note combines the
    // skill's text with values from the growth row. Without a master row the panel is left
    // unfilled, but the dialog still opens.
    if (const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(pomuId))
        initSkill("gacha_after_rollingup", pomu->mapSkillId, pomu->mapSkillGrowthId, skillLevel,
                  pomu->maxSkillLv, true);
    return true;
}

engine::Node* GachaResultRollingSkillDialog::getTutorialFocusPart(int /*kind*/, EFocusAnime& focusAnime)
{
    focusAnime = FOCUS_ANIME_MIDDLE;
    return _mainPlayer ? _mainPlayer->spriteOfPart("button_common_close2_1") : nullptr;
}

bool GachaResultRollingSkillDialog::initWithPomuIdForGiftbox(int pomuId)
{
    // The qualified call bypasses this class's override, so its choice of buttons and its points
    // step do not run. The level is read from the record at this moment, so the record must
    // already hold the new skill level.
    if (!GachaResultDialog::initWithVariables(kindOfPomu(pomuId), pomuId, mySkillLevel(pomuId), false))
        return false;
    // Leaves "button_common_close2_2", which returns E_RESULT_CANCEL.
    hideParts({"button_common_ok_1", "button_pmlist_gacha_again_1", "button_common_close2_1",
               "button_skip_all_skip_all_1"});
    return true;
}

void GachaResultRollingSkillDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    // Covers every button the init branches may leave on show. OK and draw again both return
    // E_RESULT_OK, so the caller has to know which kind of draw it was.
    settings.push_back({nullptr, "button_common_ok_1", E_RESULT_OK});
    settings.push_back({nullptr, "button_pmlist_gacha_again_1", E_RESULT_OK});
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_CANCEL});
    settings.push_back({nullptr, "button_common_close2_2", E_RESULT_CANCEL});
    settings.push_back({nullptr, "button_skip_all_skip_all_1", E_RESULT_SKIP_ALL});
}

void GachaResultRollingSkillDialog::closed()
{
    GachaResultDialog::closed();
    // Dispatched last, so listeners that open the next dialog act after the base's closing work.
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_GACHA_RESULT);
}
