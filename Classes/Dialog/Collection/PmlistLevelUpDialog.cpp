/*
 * Presents a level-up that has already happened: it plays the sound, fills in the scores and
 * levels before and after, and puts the cheering character in place of the layout's dummy. The
 * player data must hold the new level before the dialog is created, as the old values are worked
 * back from it. Scores come from the confirmation dialog's helper, so both dialogs agree. Closing
 * tells listeners through an event.
 */
#include "Dialog/Collection/PmlistLevelUpDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/PomuInfo.h"
#include "Dialog/Collection/PmlistLevelUpConfirmDialog.h"
#include "Game/Pomu/Pomu.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr AudioManager::SE SE_LEVEL_UP = 100;
constexpr int POMU_CHEER_ANIME = 51;

void numberIn(AnimationPlayer* layout, const std::string& part, int value, int style)
{
    if (layout && layout->spriteOfPart(part))
        CommonUtil::SetNumberCellLeft(layout->playerOfPart(part), value, style);
}

} // namespace

PmlistLevelUpDialog* PmlistLevelUpDialog::createWithPomuId(int pomuId)
{
    auto* dialog = new PmlistLevelUpDialog();
    if (!dialog->initWithPomuId(pomuId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void PmlistLevelUpDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_", E_RESULT_OK});
}

bool PmlistLevelUpDialog::initWithPomuId(int pomuId)
{
    const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    const PlayerPomuData* owned = mine ? mine->getPlayerPomuData(pomuId) : nullptr;
    if (!owned || !PomuInfo::getInstance()->GetPomuMast(pomuId))
        return false;
    if (!PmlistBaseDialogWithPomuName::initWithPomuId(pomuId))
        return false;
    // Played once the base build has succeeded, so a dialog that fails to build makes no sound.
    AudioManager::getInstance()->playSE(SE_LEVEL_UP);
    AnimationPlayer* layout = getLayoutPlayer();
    if (!layout)
        return true;
    // This is the level already reached. With a stored level of 6 the dialog shows 5 as the old
    // level and 6 as the new one, and the two scores differ by one step of growth.
    const int level = owned->level;
    numberIn(layout, "num_score_old_1", PmlistLevelUpConfirmDialog::scoreAtLevel(pomuId, level - 1), 6);
    numberIn(layout, "num_pomu_level_1", level - 1, 6);
    numberIn(layout, "num_pomu_score_after", PmlistLevelUpConfirmDialog::scoreAtLevel(pomuId, level), 6);
    numberIn(layout, "num_pomu_level_after", level, 4);
    // If no figure can be made, the dummy stays in the layout and the dialog opens all the same.
    if (Pomu* pomu = Pomu::createWithPomuIdForImageOnly(pomuId)) {
        pomu->playPmlistAnime(static_cast<PomuBase::EAnimeType>(POMU_CHEER_ANIME), true, nullptr);
        CommonUtil::ReplaceRef(layout, "ch_dummy", pomu);
    }
    CommonUtil::ChangeRefEmpty(layout, "ch_dummy_r_glow", "ui_dummy_common");
    return true;
}

// The base class finishes its own closing first, so listeners are told after that work is done.
void PmlistLevelUpDialog::closed()
{
    PmlistBaseDialogWithPomuName::closed();
    EventManager::dispatch(EventName::EVENT_CLOSE_DIALOG_POMU_LEVEL_UP);
}

engine::Node* PmlistLevelUpDialog::getTutorialFocusPart(int /*kind*/, EFocusAnime& /*focusAnime*/)
{
    // The close button sits in the main player, not in the nested layout, which is also why its
    // button setting names no layout.
    return _mainPlayer ? _mainPlayer->spriteOfPart("button_common_close2_") : nullptr;
}
