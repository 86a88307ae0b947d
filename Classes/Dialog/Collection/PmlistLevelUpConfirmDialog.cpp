/*
 * Shows what a character's next level-up gives and costs, then carries it out. The build fixes
 * whether the half price applies and fills the numbers; the OK button leads through the coin check
 * to the request, and the reply handler ends the dialog or lets the player try again. That one
 * sale flag ties the steps together: shown price, coin check, request and local deduction all use
 * it. Tapping stays blocked from the accepted tap until a failed reply has been handled. The
 * static price, score and cap helpers work from player and master data alone, so other dialogs can
 * call them without an instance.
 */
#include "Dialog/Collection/PmlistLevelUpConfirmDialog.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/TutorialManager.h"
#include "Data/GameInfo.h"
#include "Data/PomuInfo.h"
#include "Data/SaleEventData.h"
#include "Dialog/Shop/CoinLackDialog.h"
#include "Http/HttpData.h"
#include "Http/HttpInfo.h"
#include "Master/PomuMast.h"
#include "UI/GachaSaleEventChecker.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

// Has to match the name getLayoutName returns, since the cancel button is looked up inside that
// nested layout.
constexpr const char* LAYOUT = "dlg_pmlist_levelup_dlg_pmli_1";
constexpr int STYLE_LEFT = 6;
constexpr int STYLE_AFTER = 4;
constexpr int STYLE_PRICE = 2;

PlayerData* me()
{
    return GameManager::getInstance()->getMyPlayerData();
}

// The sprite is tested before the nested player is fetched, so a layout that lacks the part is
// passed over and the remaining numbers are still drawn.
NumberSpriteCell* numberIn(AnimationPlayer* layout, const std::string& part, int value, int style, bool right)
{
    if (!layout || !layout->spriteOfPart(part))
        return nullptr;
    AnimationPlayer* nested = layout->playerOfPart(part);
    return right ? CommonUtil::SetNumberCellRight(nested, value, style)
                 : CommonUtil::SetNumberCellLeft(nested, value, style);
}

} // namespace

PmlistLevelUpConfirmDialog* PmlistLevelUpConfirmDialog::createWithPomuId(int pomuId)
{
    auto* dialog = new PmlistLevelUpConfirmDialog();
    if (!dialog->initWithPomuId(pomuId)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// With no game info loaded this answers false, which means full price.
bool PmlistLevelUpConfirmDialog::isHalfPriceSale()
{
    const GameInfo* game = GameManager::getInstance()->getGameInfo();
    return game && game->getOpenSaleEventData(SALE_TARGET_LEVEL_UP) != nullptr;
}

// The free first level-up is decided before the cost is looked up, so half makes no difference to
// it. Otherwise integer division rounds down: a cost of 125 becomes 62 in the sale.
int PmlistLevelUpConfirmDialog::levelUpPrice(int pomuId, bool half)
{
    const PlayerData* mine = me();
    if (!mine || !mine->hasLevelUppedPomu())
        return 0;
    const int price = mine->getPomuLevelupCoin(pomuId);
    return half ? price / 2 : price;
}

// Level 1 gives the bare base score, because growth counts from the second level. With base 100,
// growth 10 and bonus 7, level 5 gives 100 + 4 x 10 + 7 = 147 and level 6 gives 157. Without a
// master row the result is 0, bonus included; without an owned record just the bonus drops out.
int PmlistLevelUpConfirmDialog::scoreAtLevel(int pomuId, int level)
{
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    const PlayerData* mine = me();
    const PlayerPomuData* owned = mine ? mine->getPlayerPomuData(pomuId) : nullptr;
    if (!row)
        return 0;
    return row->baseScore + (level - 1) * row->growthScore + (owned ? owned->bonusScore : 0);
}

// Each missing record adds 0 instead of failing: maxLv 50 with addLimitLevel 5 gives 55, and 50
// when the character is not owned.
int PmlistLevelUpConfirmDialog::levelCap(int pomuId)
{
    const PomuMast* row = PomuInfo::getInstance()->GetPomuMast(pomuId);
    const PlayerData* mine = me();
    const PlayerPomuData* owned = mine ? mine->getPlayerPomuData(pomuId) : nullptr;
    return (row ? row->maxLv : 0) + (owned ? owned->addLimitLevel : 0);
}

void PmlistLevelUpConfirmDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({LAYOUT, "button_common_cancel_1", E_RESULT_CANCEL});
}

bool PmlistLevelUpConfirmDialog::initWithPomuId(int pomuId)
{
    const PlayerData* mine = me();
    const PlayerPomuData* owned = mine ? mine->getPlayerPomuData(pomuId) : nullptr;
    // Checked before the base build, because the numbers below read the owned record and the
    // master row.
    if (!owned || !PomuInfo::getInstance()->GetPomuMast(pomuId))
        return false;
    // Read once and kept, so a sale that opens or ends while the dialog is up cannot make the
    // charged price differ from the one on screen.
    _halfPrice = isHalfPriceSale();
    if (!PmlistBaseDialogWithPomuName::initWithPomuId(pomuId))
        return false;
    AnimationPlayer* layout = getLayoutPlayer();
    // Without a layout the dialog still opens, but with no numbers and no OK button.
    if (!layout)
        return true;
    const int level = owned->level;
    numberIn(layout, "num_score", scoreAtLevel(pomuId, level), STYLE_LEFT, false);
    numberIn(layout, "num_pomu_level_now", level, STYLE_LEFT, false);
    numberIn(layout, "num_pomu_score_after", scoreAtLevel(pomuId, level + 1), STYLE_LEFT, false);
    numberIn(layout, "num_pomu_level_max", levelCap(pomuId), STYLE_LEFT, false);
    numberIn(layout, "num_pomu_level_max_1", levelCap(pomuId), STYLE_LEFT, false);
    numberIn(layout, "num_pomu_level_after", level + 1, STYLE_AFTER, false);
    // The full price is written in both cases and the visibility switches below choose what is
    // seen. At a cost of 125 a normal day shows 125 in the first price part; during the sale that
    // part is hidden, and the two sale parts show 125 and 62.
    const int fullPrice = levelUpPrice(pomuId, false);
    numberIn(layout, "num_set_right_num_6digit_1", fullPrice, STYLE_PRICE, true);
    makeButton(layout, "button_common_ok_1", [this, pomuId](AnimationPartSprite*) { doCoinCheck(pomuId); });
    layout->setPartVisible("num_pomu_level_new", false);
    layout->setPartVisible("num_set_right_num_6digit_1", !_halfPrice);
    for (const char* part :
         {"badge_icon_coin_half_3", "ui_sale_correct_2", "num_set_right_num_6digit_2", "num_shop_sale"})
        layout->setPartVisible(part, _halfPrice);
    if (_halfPrice) {
        numberIn(layout, "num_set_right_num_6digit_2", fullPrice, STYLE_AFTER, true);
        numberIn(layout, "num_shop_sale", levelUpPrice(pomuId, true), STYLE_AFTER, true);
    }
    return true;
}

void PmlistLevelUpConfirmDialog::doCoinCheck(int pomuId)
{
    // Stops a second tap while a request is under way, which could otherwise send the level-up
    // twice.
    if (!isTapable())
        return;
    PlayerData* mine = me();
    if (!mine)
        return;
    const int price = levelUpPrice(pomuId, _halfPrice);
    // Having exactly the price is enough, and a price of 0 passes with no coins at all. Tapping
    // has not been blocked yet at this point, so the dialog stays usable behind the coin shop.
    if (mine->getCoin() < price) {
        CoinLackDialog::doCoinLack(this, nullptr, nullptr);
        return;
    }
    setTapable(false);
    if (!TutorialManager::getInstance()->isPlayingLevelUpTutorial()) {
        requestLevelUp(pomuId);
        return;
    }
    // The level-up tutorial teaches with my first character as the only companion.
    const PlayerPomuData* first = mine->getPlayerPomuMinIdData();
    std::vector<int> companions;
    if (first)
        companions.push_back(first->pomuId);
    // The reply may come after the dialog is gone. The weak handle is tested before this is
    // touched, and the level-up is sent from the callback so that it follows the companion change.
    std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqSetMyPomu(
        [this, alive, pomuId](HttpData*) {
            if (!alive.expired())
                requestLevelUp(pomuId);
        },
        companions, 0, true);
}

void PmlistLevelUpConfirmDialog::requestLevelUp(int pomuId)
{
    // The price is taken when the request leaves: the one this dialog showed and checked.
    const int price = levelUpPrice(pomuId, _halfPrice);
    std::weak_ptr<bool> alive = getAliveHandle();
    // The price is captured by value, since working it out again on the reply could differ: after
    // a free first level-up the stored row may already be above level 1, and the helper would then
    // return a real cost instead of 0.
    HttpInfo::getInstance()->reqLevelUpPomu(
        [this, alive, pomuId, price](HttpData* reply) {
            if (!alive.expired())
                onLevelUpReply(pomuId, price, reply);
        },
        pomuId, _halfPrice);
}

void PmlistLevelUpConfirmDialog::onLevelUpReply(int pomuId, int price, HttpData* reply)
{
    // A missing reply becomes -1 and so takes the failure branch. Past the check for 0 below,
    // reply is therefore known to be non-null.
    const int code = reply ? reply->systemResultCode : -1;
    if (code == RESULT_SALE_ENDED) {
        if (GameInfo* game = GameManager::getInstance()->getGameInfo()) {
            if (const SaleEventData* sale = game->getOpenSaleEventData(SALE_TARGET_LEVEL_UP)) {
                // Ends the local sale now, so the next confirmation shows the full price.
                const SaleEventData held = *sale;
                // Adds the sale again with the same fields but the current time as its end.
                // Reading from the copy keeps the values valid whatever happens to the stored
                // record meanwhile.
                game->addSaleEventData(held.getSeq(), held.getStartDate(),
                                       GameManager::getInstance()->getRealCurrentTimeInMillisec(),
                                       held.getSaleTarget(), held.getShopType(), held.getCampaignType(),
                                       held.getBannerUrl(), held.getParamId());
            }
        }
        // The message closes this dialog later, so the callback holds a reference that keeps the
        // dialog alive until then.
        engine::RefPtr<PmlistLevelUpConfirmDialog> self(this);
        GachaSaleEventChecker::showRequiredCoinUpdateMessageDialog(
            [self] { self->close(RESULT_PRICE_CHANGED); });
        return;
    }
    if (code != 0) {
        // Another change of the shop: its message, and nothing of mine changes; the confirmation waits again.
        receiveBuyAnyHandler(
            reply, [this](HttpData*) { setTapable(true); }, [this] { setTapable(true); });
        return;
    }
    AppsFlyerUtil::measurePomuLevelUpEvent();
    FirebaseManager::getInstance()->pomuLevelUpEvent();
    // A reply that carries my character's row or my coin total has been stored by the server client
    // already; only what it leaves out is worked out here, so nothing counts twice.
    const rapidjson::Value& body = reply->getResponseJson();
    const bool carriesCoin = JsonUtil::FindMember(body, "coin") != nullptr;
    bool carriesPomu = false;
    // The flag is combined with its earlier value, so a later row for another character does not
    // erase a match already found.
    JsonUtil::Every(body, "playerPomu", [&carriesPomu, pomuId](const rapidjson::Value& row) {
        carriesPomu = carriesPomu || JsonUtil::ExtractInt(row, "pomuId", 0) == pomuId;
    });
    PlayerData* mine = me();
    const PlayerPomuData* owned = mine ? mine->getPlayerPomuData(pomuId) : nullptr;
    // With 1000 coins and a price of 62 this stores 938, but not when the reply brought a total,
    // which would then be charged twice.
    if (mine && !carriesCoin)
        mine->setCoin(mine->getCoin() - price);
    if (mine && owned && !carriesPomu) {
        // The stored record is const here, so the level is raised on a copy that is then written
        // back.
        PlayerPomuData record = *owned;
        ++record.level;
        mine->setPlayerPomuData(record);
    }
    // Sent after the coin total has been settled, so listeners that read it see the new amount.
    EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
    close(E_RESULT_OK);
}

engine::Node* PmlistLevelUpConfirmDialog::getTutorialFocusPart(int /*kind*/, EFocusAnime& /*focusAnime*/)
{
    AnimationPlayer* layout = getLayoutPlayer();
    return layout ? layout->spriteOfPart("button_common_ok_1") : nullptr;
}
