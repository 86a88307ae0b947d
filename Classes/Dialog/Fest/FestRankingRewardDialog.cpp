/*
 * Builds the reward page inside the dialog's main player and hangs one tab per term on it. The
 * player's own picture on that page is redrawn when a picture or title update event arrives.
 */
#include "Dialog/Fest/FestRankingRewardDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/EventName.h"
#include "Dialog/Fest/FestRankRewardTab.h"

namespace {

const char* const PAGE_PARTS[FestRankingBaseDialog::TERM_COUNT] = {
    "dlg_fes_tab_rankreward_a", "dlg_fes_tab_rankreward_b", "dlg_fes_tab_rankreward_c"};

} // namespace

FestRankingRewardDialog* FestRankingRewardDialog::createWithTabType(int term)
{
    auto* dialog = new FestRankingRewardDialog();
    if (!dialog->initWithTabType(term)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

bool FestRankingRewardDialog::init()
{
    // Stored before the base init, so that code run from there already finds the event id.
    _eventId = GameManager::getInstance()->getGameData()->getLastEventId();
    if (!BaseTabDialog::init())
        return false;
    // The sprite is looked up first; without that part _page stays null and is passed on as null
    // below.
    _page = _mainPlayer && _mainPlayer->spriteOfPart("dlg_fes_rankreward")
                ? _mainPlayer->playerOfPart("dlg_fes_rankreward")
                : nullptr;
    createTab();
    for (const char* name : {EventName::EVENT_UPDATE_PICTURE, EventName::EVENT_UPDATE_TITLE_ID})
        _eventManager.addListener(name, [this](engine::EventCustom*) { drawMyPicture(_page); });
    drawRewardNow(_page);
    return true;
}

void FestRankingRewardDialog::createTab()
{
    makeTermTabs<FestRankRewardTab>(_page, PAGE_PARTS);
}
