/*
 * Resolves the nested player of the part named by getMotionName, testing for its sprite first.
 */
#include "Dialog/Shop/PomukatuTradeDialog.h"

#include "UI/Player/AnimationPlayer.h"

AnimationPlayer* PomukatuTradeDialog::getLayoutPlayer()
{
    const std::string layout = getMotionName();
    return _mainPlayer && _mainPlayer->spriteOfPart(layout) ? _mainPlayer->playerOfPart(layout) : nullptr;
}
