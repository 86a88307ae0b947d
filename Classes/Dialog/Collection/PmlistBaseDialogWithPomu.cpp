/*
 * Builds a dialog around one character: the id is stored before init, and afterwards the looping
 * figure and the character's cell go into the nested layout player.
 */
#include "Dialog/Collection/PmlistBaseDialogWithPomu.h"

#include "Core/CommonUtil.h"
#include "Game/Pomu/Pomu.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

constexpr int POMU_Z = 100;

} // namespace

bool PmlistBaseDialogWithPomu::initWithPomuId(int pomuId)
{
    _pomuId = pomuId;
    if (!init())
        return false;
    AnimationPlayer* layout = getLayoutPlayer();
    // A missing layout is no failure; the dialog opens without the character.
    if (!layout)
        return true;
    if (Pomu* pomu = Pomu::createWithPomuIdForImageOnly(pomuId)) {
        pomu->playPmlistAnime(static_cast<PomuBase::EAnimeType>(POMU_WAIT_ANIME), true, nullptr);
        layout->addChildNode("ch_anm_pmlist_wait_gacha_1", pomu, POMU_Z);
    }
    CommonUtil::changePomuCell(layout, pomuId);
    return true;
}

AnimationPlayer* PmlistBaseDialogWithPomu::getLayoutPlayer()
{
    if (!_mainPlayer)
        return nullptr;
    const std::string layout = getLayoutName();
    return _mainPlayer->spriteOfPart(layout) ? _mainPlayer->playerOfPart(layout) : nullptr;
}
