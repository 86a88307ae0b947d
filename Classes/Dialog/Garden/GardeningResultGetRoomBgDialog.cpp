/*
 * Builds the notice for an obtained room background: the character, the background's name and the
 * room picture are put into placeholder parts of the dialog's animation. The create function holds
 * the object until init succeeds, then leaves it to the autorelease pool. Init checks the data
 * first and builds the dialog second; after that, a missing image or part only leaves its own
 * placeholder untouched.
 */
#include "Dialog/Garden/GardeningResultGetRoomBgDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/PomuInfo.h"
#include "Game/Pomu/Pomu.h"
#include "Master/PomuMast.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr AudioManager::SE SE_ROOM_OPEN = 152;
constexpr int POMU_CHEER_ANIME = 51;
const engine::Color3B NAME_COLOR(118, 90, 67);
constexpr float NAME_SIZE = 26.0f;
constexpr float NAME_MIN_SIZE = 10.0f;

} // namespace

GardeningResultGetRoomBgDialog* GardeningResultGetRoomBgDialog::createWithPomuId(int pomuId, int roomId)
{
    auto* dialog = new GardeningResultGetRoomBgDialog();
    if (!dialog->initWithPomuId(pomuId, roomId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

void GardeningResultGetRoomBgDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_", E_RESULT_OK});
}

void GardeningResultGetRoomBgDialog::playDialogSE(bool opening)
{
    // Only the opening sound is replaced; closing keeps the base dialog's own.
    if (opening)
        AudioManager::getInstance()->playSE(SE_ROOM_OPEN);
    else
        BaseDialog::playDialogSE(false);
}

bool GardeningResultGetRoomBgDialog::initWithPomuId(int pomuId, int roomId)
{
    const PlayerData* mine = GameManager::getInstance()->getMyPlayerData();
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    if (!mine || !mine->getPlayerPomuData(pomuId) || !row || !init())
        return false;
    if (Pomu* pomu = Pomu::createWithPomuIdForImageOnly(pomuId)) {
        pomu->playPomuAnime(static_cast<PomuBase::EAnimeType>(POMU_CHEER_ANIME), 1, 0, -1);
        CommonUtil::ReplaceRef(_mainPlayer, "ch_dummy", pomu);
    }
    // The part is looked up as a sprite first, so its player is asked for only when the part
    // exists.
    AnimationPlayer* layout = _mainPlayer && _mainPlayer->spriteOfPart("dlg_bg-get")
                                  ? _mainPlayer->playerOfPart("dlg_bg-get")
                                  : nullptr;
    // Still a success: the dialog is built, just without name and picture.
    if (!layout)
        return true;
    const float size = CommonUtil::checkFontSize(layout, row->backgroundName, NAME_SIZE,
                                                 "ui_dummy_systemfont_bg-name", NAME_MIN_SIZE);
    layout->setSystemText("systemfont_bg-name", row->backgroundName, size, NAME_COLOR);
    if (engine::Texture2D* room = ResourcesManager::getInstance()->loadRoomBgTexture(roomId))
        layout->changeCellMapTexture("ui_dummy_ro", room);
    return true;
}
