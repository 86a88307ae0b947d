// The results of a character received outside the lottery or powered up: currency at the highest
// skill level, else one skill level more and the lottery's result dialogs in their order.

#include "Core/CommonUtil.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PlayerPomuData.h"
#include "Core/AudioManager.h"
#include "Core/LocalizedManager.h"
#include "Data/CommodityInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Gacha/GachaResultActiveSkillDialog.h"
#include "Dialog/Gacha/GachaResultDialog.h"
#include "Dialog/Gacha/GachaResultNewDialog.h"
#include "Dialog/Gacha/GachaResultRollingSkillDialog.h"
#include "Master/CommodityMast.h"
#include "Master/PomuMast.h"
#include "Master/PomuSkillGrowthMast.h"
#include "UI/BaseWnd.h"
#include "UI/CommonDialog.h"

namespace {

using Completion = std::function<void(EResultCode)>;

constexpr AudioManager::SE SE_NEW_POMU = 97;
constexpr AudioManager::SE SE_SKILL_RESULT = 100;
// Commodities whose price is what a character at its highest skill level is worth.
constexpr int COMMODITY_RUBY_WORTH = 10;
constexpr int COMMODITY_COIN_WORTH = 20;

PlayerData* me()
{
    return GameManager::getInstance()->getMyPlayerData();
}

// My skill level of the character; a character I hold no record of yet counts as new.
int skillLevelOf(int pomuId)
{
    const PlayerData* player = me();
    const PlayerPomuData* record = player ? player->getPlayerPomuData(pomuId) : nullptr;
    return record ? record->skillLevel : 1;
}

// Whether skill level `level` raised the active skill's level over the level before it.
bool activeSkillRose(int pomuId, int level)
{
    PomuInfo* pomus = PomuInfo::getInstance();
    const PomuMast* pomu = pomus->GetPomuMast(pomuId);
    if (!pomu)
        return false;
    const PomuSkillGrowthMast* now = pomus->getPomuSkillGrowthMast(pomu->activeSkillGrowthId, level);
    const PomuSkillGrowthMast* before = pomus->getPomuSkillGrowthMast(pomu->activeSkillGrowthId, level - 1);
    return now && now->level > (before ? before->level : 0);
}

void finish(const Completion& completion, EResultCode code)
{
    if (completion)
        completion(code);
}

// Opens a result dialog in front of the window, or on the dialog layer; a dialog that cannot be made
// or shown passes straight on, so the chain always ends.
void openResult(BaseWnd* wnd, bool inFront, BaseDialog* dialog, const Completion& then)
{
    if (!dialog || (inFront && !wnd)) {
        finish(then, E_RESULT_OK);
        return;
    }
    if (inFront)
        wnd->openDialogToFront(dialog, then);
    else
        BaseDialog::openDialog(dialog, then, 0);
}

// The skill results after the level-up presentation: the active skill's when it rose, then the
// rolling skill's, which ends the chain.
void showSkillResults(BaseWnd* wnd, int pomuId, bool rose, bool inFront, const Completion& completion)
{
    AudioManager::getInstance()->playSE(SE_SKILL_RESULT);
    if (!rose) {
        openResult(wnd, inFront, GachaResultRollingSkillDialog::createWithPomuIdForGiftbox(pomuId),
                   completion);
        return;
    }
    openResult(wnd, inFront, GachaResultActiveSkillDialog::createWithPomuIdForGiftbox(pomuId),
               [wnd, pomuId, inFront, completion](EResultCode) {
                   AudioManager::getInstance()->playSE(SE_SKILL_RESULT);
                   openResult(wnd, inFront, GachaResultRollingSkillDialog::createWithPomuIdForGiftbox(pomuId),
                              completion);
               });
}

} // namespace

void CommonUtil::onGetPomuCommon(BaseWnd* wnd, int pomuId, const Completion& completion)
{
    PlayerData* player = me();
    if (!player) {
        finish(completion, E_RESULT_CANCEL);
        return;
    }
    if (player->isPomuSkillLevelMax(pomuId)) {
        player->addGachaCurrency(pomuId);
        onGetPomuFail(wnd, pomuId, completion);
        return;
    }
    player->incrementPomuSkillLevel(pomuId);
    onGetPomuSucceed(wnd, pomuId, completion);
}

void CommonUtil::onGetPomuFail(BaseWnd* wnd, int pomuId, const Completion& completion)
{
    const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(pomuId);
    const bool rubies = pomu && pomu->deliverFlag == 2;
    const CommodityMast* worth =
        CommodityInfo::getInstance()->GetCommodityMast(rubies ? COMMODITY_RUBY_WORTH : COMMODITY_COIN_WORTH);
    const std::string message =
        formatText(getLocalizedString("LS_MSG_FORMAT_SKILL_LEVEL_MAX"),
                   {pomu ? pomu->pomuName : std::string(),
                    std::string(getLocalizedString(rubies ? "LS_TEXT_RUBY" : "LS_TEXT_COIN")),
                    worth ? worth->price : 0});
    openResult(wnd, true,
               CommonDialog::createWithMessage(message, getLocalizedString("LS_TEXT_SKILL_LEVEL_MAX"),
                                               CommonDialog::TYPE_CLOSE),
               completion);
}

void CommonUtil::onGetPomuSucceed(BaseWnd* wnd, int pomuId, const Completion& completion)
{
    const int level = skillLevelOf(pomuId);
    if (level <= 1) {
        AudioManager::getInstance()->playSE(SE_NEW_POMU);
        openResult(wnd, true, GachaResultNewDialog::createWithPomuIdForGiftbox(pomuId), completion);
        return;
    }
    const bool rose = activeSkillRose(pomuId, level);
    GachaResultDialog::playSkillLevelUp(wnd, pomuId, level, false,
                                        [wnd, pomuId, rose, completion](EResultCode) {
                                            showSkillResults(wnd, pomuId, rose, true, completion);
                                        });
}

void CommonUtil::onPowerupPomuSucceed(BaseWnd* wnd, int pomuId, const Completion& completion)
{
    if (PlayerData* player = me())
        player->incrementPomuSkillLevel(pomuId);
    const int level = skillLevelOf(pomuId);
    const bool rose = activeSkillRose(pomuId, level);
    GachaResultDialog::playPowerUp(pomuId, level, [wnd, pomuId, rose, completion](EResultCode) {
        showSkillResults(wnd, pomuId, rose, false, completion);
    });
}
