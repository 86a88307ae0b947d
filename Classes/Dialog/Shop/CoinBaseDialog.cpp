/*
 * Looks up nested players for the coin dialogs, giving null before a main player exists.
 */
#include "Dialog/Shop/CoinBaseDialog.h"

#include "UI/Player/AnimationPlayer.h"

AnimationPlayer* CoinBaseDialog::partPlayer(const std::string& part)
{
    return _mainPlayer ? _mainPlayer->playerOfPart(part) : nullptr;
}
