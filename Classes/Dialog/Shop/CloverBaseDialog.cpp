/*
 * Decides whether a clover purchase may go on, and gives the clover dialogs a null-tolerant lookup
 * of nested players.
 */
#include "Dialog/Shop/CloverBaseDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Dialog/Shop/CloverBuyErrorDialog.h"
#include "UI/Player/AnimationPlayer.h"

void CloverBaseDialog::checkCloverNumAtBuyingClover(int commodityId, const std::function<void()>& allowed,
                                                    const std::function<void()>& refused)
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    // A refill (101) with 2 clovers left is refused; with 0 left, or for the endless clover (111),
    // it is allowed. Missing player data also counts as allowed.
    if (commodityId != COMMODITY_REFILL || !me || me->getClover() < 1) {
        if (allowed)
            allowed();
        return;
    }
    // Copies the callback, because the caller's reference may be gone by the time the notice
    // closes.
    const auto then = [refused](EResultCode) {
        if (refused)
            refused();
    };
    CloverBuyErrorDialog* error = CloverBuyErrorDialog::create();
    if (!error) {
        then(E_RESULT_OK);
        return;
    }
    openDialogToFront(error, then);
}

AnimationPlayer* CloverBaseDialog::partPlayer(const std::string& part)
{
    return _mainPlayer ? _mainPlayer->playerOfPart(part) : nullptr;
}
