// The draw: from a draw button through the sale and payment checks, the confirm
// dialog and the request of the gacha's kind to the roll and the result dialogs,
// then drawing again or back to idle. Every step is a continuation on the main
// thread; the window is untappable from the request until a dialog hands it back.

#include "Wnd/Gacha/GachaWnd.h"

#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PlayerPomuData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/TutorialManager.h"
#include "Data/CommodityInfo.h"
#include "Data/GachaInfo.h"
#include "Data/GachaSerialData.h"
#include "Data/PomuInfo.h"
#include "Dialog/Gacha/BeginnerRubySaleInfoDialog.h"
#include "Dialog/Gacha/BoxGachaConfirmDialog.h"
#include "Dialog/Gacha/BoxGachaGetRewardDialog.h"
#include "Dialog/Gacha/BoxGachaInfoDialog.h"
#include "Dialog/Gacha/GachaConfirmDialog.h"
#include "Dialog/Gacha/GachaPointLackDialog.h"
#include "Dialog/Gacha/GachaResultActiveSkillDialog.h"
#include "Dialog/Gacha/GachaResultNewDialog.h"
#include "Dialog/Gacha/GachaResultRollingSkillDialog.h"
#include "Dialog/Gacha/GachaSerialResultDialog.h"
#include "Dialog/Shop/CoinShopDialog.h"
#include "Dialog/Shop/RubyShopDialog.h"
#include "Http/HttpInfo.h"
#include "Master/CommodityMast.h"
#include "Master/GachaMast.h"
#include "Master/PomuMast.h"
#include "Master/PomuSkillGrowthMast.h"
#include "Master/TutorialMast.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"

namespace {

// Played once as a drawn character's result begins, whichever dialog then presents it.
// SE_SKILL_RESULT is added for each skill dialog that follows, so a raised active skill makes it
// sound twice.
constexpr AudioManager::SE SE_RESULT = 97;
constexpr AudioManager::SE SE_SKILL_RESULT = 100;

// May return null, so every caller here tests the pointer and carries on without the player's
// counters or records.
PlayerData* me()
{
    return GameManager::getInstance()->getMyPlayerData();
}

// Price types 0 and 1 both count as rubies. The same test picks the sale flag in doResourceCheck
// and the shop in openShortageShop, so the two must keep agreeing on what a ruby price is.
bool isRubyPrice(int priceType)
{
    return priceType == 0 || priceType == 1;
}

} // namespace

// --- Start of a draw ---

void GachaWnd::resetConsecutiveCount()
{
    // The counter goes up by one in gachaResultFinish for each "draw again", and this sets it back
    // to zero when the chain breaks: a cancel, a payment shortage, a refused request or the return
    // to idle.
    if (PlayerData* player = me())
        player->setGachaConsecutiveCount(0);
}

// Entry point both for a first draw and for drawing again. It finds the commodity that pays,
// compares the sale state held by the window with the present one, and goes on to the confirm
// dialog or the shortage shop in the continuation. recheck is true only when onConfirmResult comes
// back here after the payment test failed on OK. A missing master or commodity ends the call with
// nothing opened.
void GachaWnd::doResourceCheck(int gachaId, bool serial, bool usePoints, bool recheck)
{
    const GachaMast* master = GachaInfo::getInstance()->GetGachaMast(gachaId);
    if (!master)
        return;
    const auto kind = static_cast<EGachaType>(master->gachaType);
    const CommodityMast* paying = CommodityInfo::getInstance()->getGachaCommodityMast(gachaId, usePoints);
    if (!paying)
        return;
    // wasOpen is the sale state stored in the window, isOpen the state asked for now. Both stay
    // false for kinds without a case below, so a beginner draw paid in rubies goes on with
    // discount false.
    bool wasOpen = false;
    bool isOpen = false;
    if (isRubyPrice(paying->priceType)) {
        switch (kind) {
        case GACHA_TYPE_RUBY:
            wasOpen = _isRubySale;
            isOpen = getIsRubyGachaOpenSaleEvent();
            break;
        case GACHA_TYPE_COIN:
            wasOpen = _isCoinSale;
            isOpen = getIsCoinGachaOpenSaleEvent();
            break;
        case GACHA_TYPE_EVENT:
            wasOpen = _isEventSale;
            isOpen = getIsEventGachaOpenSaleEvent(gachaId);
            break;
        case GACHA_TYPE_BOX:
            wasOpen = _isBoxSale;
            isOpen = getIsBoxGachaOpenSaleEvent();
            break;
        default:
            break;
        }
    } else if (paying->priceType == GachaConfirmDialog::PRICE_TYPE_COIN) {
        // A coin price follows the coin sale whatever the gacha's kind: an event gacha paid in
        // coins looks at _isCoinSale, not at _isEventSale.
        wasOpen = _isCoinSale;
        isOpen = getIsCoinGachaOpenSaleEvent();
    }
    // The discount follows the state the window held, not the one just read. It travels unchanged
    // through the confirm dialog into the request, so the payment test and the request use the
    // same price basis.
    const bool discount = wasOpen;
    const int commodityId = paying->commodityId;
    const int priceType = paying->priceType;
    // The continuations capture a bare this, which does not keep the window alive. Each one tests
    // this handle before touching a member, and a new continuation has to do the same.
    std::weak_ptr<bool> alive = getAliveHandle();
    doProcWithEventCheck(
        this, wasOpen, isOpen,
        [this, alive, gachaId, commodityId, priceType, discount, serial, usePoints, recheck, kind] {
            if (alive.expired())
                return;
            // The beginner gacha is confirmed first and its payment tested on OK.
            const bool firstPass = !recheck && kind == GACHA_TYPE_BEGINNER;
            if (firstPass || CommodityInfo::getInstance()->checkBuyGacha(commodityId, discount, serial)) {
                openConfirmDialog(gachaId, commodityId, discount, serial, kind, usePoints);
                return;
            }
            resetConsecutiveCount();
            if (kind == GACHA_TYPE_SPOTLIGHT) {
                // The spotlight draw shows what it costs; its OK leads to the ruby shop.
                openDialog(
                    GachaConfirmDialog::createWithCommodity(commodityId, discount, serial, gachaId),
                    [this, alive](EResultCode code) {
                        // Price type 0 is passed whatever the commodity's own type, which makes
                        // openShortageShop take its ruby branch.
                        if (!alive.expired() && code == E_RESULT_OK)
                            openShortageShop(0);
                    },
                    getZOrderForOpenShopDialog(), getDstForOpenShopDialog());
                return;
            }
            openShortageShop(priceType);
        });
}

// Chooses where a player who cannot pay is sent: the ruby shop for price types 0 and 1, the coin
// shop for coins, and the point shortage dialog for any other type.
void GachaWnd::openShortageShop(int priceType)
{
    std::weak_ptr<bool> alive = getAliveHandle();
    // Runs when a shop closes, whatever its result code, to show the movie again. The draw itself
    // is not resumed, so the player has to press a draw button again.
    auto movieOn = [this, alive](EResultCode) {
        if (!alive.expired())
            visibleMovie(true);
    };
    if (isRubyPrice(priceType)) {
        openShopDialog([]() -> BaseDialog* { return getRubyShopDialog(); }, movieOn, true);
        return;
    }
    if (priceType == GachaConfirmDialog::PRICE_TYPE_COIN) {
        openShopDialog([]() -> BaseDialog* { return CoinShopDialog::create(); }, movieOn, false);
        return;
    }
    if (BaseDialog* lack = makeGachaPointLackDialog(getGachaId()))
        openDialog(lack, nullptr, 0, nullptr);
}

// Picks the confirm dialog by kind and sends its result to onConfirmResult together with the
// arguments of the draw. The start gacha's dialog also needs the character selected on the page,
// or 0 when the page has no data. The serial flag reaches only the general dialog, as the start
// and box dialogs do not take it.
void GachaWnd::openConfirmDialog(int gachaId, int commodityId, bool discount, bool serial, EGachaType kind,
                                 bool usePoints)
{
    BaseDialog* dialog = nullptr;
    if (kind == GACHA_TYPE_START) {
        const stGachaData* page = getGachaData(gachaId);
        dialog = GachaConfirmDialog::createWithStartGacha(commodityId, discount, gachaId,
                                                          page ? page->selectedPomuId : 0);
    } else if (kind == GACHA_TYPE_BOX) {
        dialog = BoxGachaConfirmDialog::createWithCommodity(commodityId, discount);
    } else {
        dialog = GachaConfirmDialog::createWithCommodity(commodityId, discount, serial, gachaId);
    }
    // Cleaned up like a cancel, because without a dialog no result code will arrive to do it.
    if (!dialog) {
        // Nothing to confirm with: the draw does not start.
        resetConsecutiveCount();
        visibleMovie(true);
        return;
    }
    std::weak_ptr<bool> alive = getAliveHandle();
    openDialog(
        dialog,
        [this, alive, gachaId, commodityId, discount, serial, kind, usePoints](EResultCode code) {
            if (!alive.expired())
                onConfirmResult(code, gachaId, commodityId, discount, serial, kind, usePoints);
        },
        getZOrderForOpenShopDialog(), getDstForOpenShopDialog());
}

// Turns the dialog's answer into the request that fits the gacha. A reopen code closes the window
// with that same code, a cancel ends the chain, and any code other than OK is ignored. Nothing has
// been sent to the server before this point.
void GachaWnd::onConfirmResult(EResultCode code, int gachaId, int commodityId, bool discount, bool serial,
                               EGachaType kind, bool /*usePoints*/)
{
    switch (code) {
    case E_RESULT_REOPEN:
        close(E_RESULT_REOPEN);
        return;
    case E_RESULT_CANCEL:
        resetConsecutiveCount();
        visibleMovie(true);
        return;
    case E_RESULT_OK:
        break;
    default:
        return;
    }
    // The currency may have gone elsewhere while the dialog was open.
    if (!CommodityInfo::getInstance()->checkBuyGacha(commodityId, discount, serial)) {
        // Whether points pay is worked out from the commodity, which is why the usePoints
        // parameter is unnamed. Going back through doResourceCheck also reads the sale state again
        // before a shop is offered.
        doResourceCheck(gachaId, serial, commodityId == GACHA_POINT_COMMODITY_ID, true);
        return;
    }
    const stGachaData* page = getGachaData(gachaId);
    // Read from the page at this moment rather than carried over from the opening of the dialog; 0
    // stands for no page data.
    const int selected = page ? page->selectedPomuId : 0;
    // The order of the tests matters: start and box gachas have their own requests, so they are
    // sorted out before the serial flag is looked at.
    if (kind == GACHA_TYPE_START) {
        reqBuyStartGacha(gachaId, commodityId, selected);
        return;
    }
    if (kind == GACHA_TYPE_BOX) {
        reqBuyBoxGacha(gachaId, commodityId, discount);
        return;
    }
    if (serial) {
        // Only a beginner draw sends the selected character; a serial draw of another kind sends 0
        // even if its page holds a selection.
        reqBuySerialGacha(gachaId, commodityId, discount, kind == GACHA_TYPE_BEGINNER ? selected : 0);
        return;
    }
    reqBuyGacha(gachaId, commodityId, discount);
}

// --- Requests and replies ---

HttpData::Callback GachaWnd::buyReply(const std::function<void(HttpData*)>& handler)
{
    // A reply may arrive after the window has been closed, so the callback holds a counted
    // reference rather than the weak handle used elsewhere. That reference also keeps valid the
    // bare this captured by the handlers passed in.
    engine::RefPtr<GachaWnd> self(this);
    return [self, handler](HttpData* reply) {
        if (!reply)
            return;
        self->receiveBuyAnyHandler(reply, handler);
    };
}

// The commodity is handed on to the reply handler because drawing again needs it to tell whether
// points paid. The other three requests leave it out, as their draws always repeat with usePoints
// false.
void GachaWnd::reqBuyGacha(int gachaId, int commodityId, bool discount)
{
    // Reset before the request goes out, so it holds even when the draw is refused or no reply
    // arrives. The other requests do the same.
    GachaInfo::getInstance()->setGachaLineupFetchTime(0);
    // Blocks a second tap from sending a second purchase while this one is pending. handleDrawCode
    // hands the window back on a refusal, and gachaResultFinish does so after a finished draw.
    setTapable(false);
    HttpInfo::getInstance()->reqBuyGacha(
        buyReply([this, gachaId, commodityId](HttpData* reply) { onBuyGacha(reply, gachaId, commodityId); }),
        gachaId, commodityId, discount);
}

void GachaWnd::reqBuySerialGacha(int gachaId, int commodityId, bool discount, int selectedPomuId)
{
    GachaInfo::getInstance()->setGachaLineupFetchTime(0);
    setTapable(false);
    HttpInfo::getInstance()->reqBuySerialGacha(
        buyReply([this, gachaId](HttpData* reply) { onBuySerialGacha(reply, gachaId); }), gachaId,
        commodityId, discount, 0, selectedPomuId);
}

void GachaWnd::reqBuyStartGacha(int gachaId, int commodityId, int selectedPomuId)
{
    GachaInfo::getInstance()->setGachaLineupFetchTime(0);
    setTapable(false);
    HttpInfo::getInstance()->reqBuyStartGacha(
        buyReply([this, gachaId](HttpData* reply) { onBuyStartGacha(reply, gachaId); }), gachaId, commodityId,
        selectedPomuId);
}

void GachaWnd::reqBuyBoxGacha(int gachaId, int commodityId, bool discount)
{
    GachaInfo::getInstance()->setGachaLineupFetchTime(0);
    setTapable(false);
    HttpInfo::getInstance()->reqBuyBoxGacha(
        buyReply([this, gachaId](HttpData* reply) { onBuyBoxGacha(reply, gachaId); }), gachaId, commodityId,
        discount);
}

// message and title are localization keys, not display text. onClose may be null and is skipped
// once the window is gone, so callers can capture a bare this in it.
void GachaWnd::showResultMessage(const char* message, const char* title, const std::function<void()>& onClose)
{
    std::weak_ptr<bool> alive = getAliveHandle();
    CommonDialog::showMessageDialog(getLocalizedString(message), getLocalizedString(title),
                                    CommonDialog::TYPE_CLOSE, [alive, onClose](EResultCode) {
                                        if (!alive.expired() && onClose)
                                            onClose();
                                    });
}

// Returns true when the code has been dealt with here and the reply handler must stop, and false
// only for code 0, an accepted draw. boxDraw chooses which codes mean "nothing left to draw": one
// for a box, two for the other gachas.
bool GachaWnd::handleDrawCode(int code, bool boxDraw)
{
    if (code == 0)
        return false;
    // The window is not made tappable in this case, since closing the message closes the window
    // with the reopen code.
    if (code == RESULT_GACHA_TERM_OVER) {
        showResultMessage("LS_MSG_NOT_GACHA_TERM", "LS_TEXT_NOT_GACHA_TERM",
                          [this] { close(E_RESULT_REOPEN); });
        return true;
    }
    const bool complete = boxDraw ? code == RESULT_BOX_GACHA_COMPLETE
                                  : code == RESULT_GACHA_COMPLETE || code == RESULT_GACHA_SOLD_OUT;
    if (complete) {
        showResultMessage("LS_MSG_COMPLETE_GACHA", "LS_TEXT_MAINTENANCE", nullptr);
        // Given back at once, without waiting for the message to be closed.
        setTapable(true);
        return true;
    }
    // Only an accepted reply is a draw: any other code shows the server error and draws nothing.
    showRefusalMessage(code, nullptr);
    resetConsecutiveCount();
    setTapable(true);
    return true;
}

// Handles a single draw: refusals first, then the event reports and the draw count, then the roll,
// and the result dialog only when the roll has ended.
void GachaWnd::onBuyGacha(HttpData* reply, int gachaId, int commodityId)
{
    if (handleDrawCode(reply->systemResultCode, false))
        return;
    GachaInfo* gacha = GachaInfo::getInstance();
    // Tested even though the code was 0, and before anything is counted or reported, so a reply
    // that leaves the spotlight gacha empty ends like a completed one.
    if (gacha->isSpotlightGachaEmpty()) {
        showResultMessage("LS_MSG_COMPLETE_GACHA", "LS_TEXT_MAINTENANCE", nullptr);
        setTapable(true);
        return;
    }
    AppsFlyerUtil::measureCommodityEvent(commodityId);
    FirebaseManager::getInstance()->commodityEvent(commodityId);
    PlayerData* player = me();
    if (player)
        player->setPlayerGachaCount(gachaId, player->getPlayerGachaCount(gachaId) + 1);
    // The character comes from the reply, and a missing field gives 0.
    const int pomuId = JsonUtil::ExtractInt(reply->getResponseJson(), "pomuId", 0);
    std::weak_ptr<bool> alive = getAliveHandle();
    playRollGacha(gachaId, pomuId, [this, alive, gachaId, pomuId, commodityId] {
        if (alive.expired())
            return;
        const GachaMast* master = GachaInfo::getInstance()->GetGachaMast(gachaId);
        if (master && master->gachaType == GACHA_TYPE_SPOTLIGHT)
            setSpotlightPhysicsBodyPomu(getGachaPlayer(gachaId), getGachaData(gachaId));
        const PlayerData* mine = me();
        // Looked up after the roll, as the record's skill level decides the dialog: level 1, also
        // used when there is no record, shows the new character, and other levels show the skill
        // growth.
        const PlayerPomuData* record = mine ? mine->getPlayerPomuData(pomuId) : nullptr;
        dispGachaResultDialog(
            gachaId, false, pomuId, record ? record->skillLevel : 1, record && record->boostTargetFlag,
            [this, alive, gachaId, commodityId](EResultCode code) {
                // Carries the payment method into a possible next draw, so one paid with points is
                // checked against points again.
                if (!alive.expired())
                    gachaResultFinish(code, gachaId, false, commodityId == GACHA_POINT_COMMODITY_ID);
            });
    });
}

// Only the result code is read from the reply here; the drawn rows come from the serial list in
// GachaInfo. Skipping the roll leads straight to the summary dialog, otherwise the rows are shown
// one by one first.
void GachaWnd::onBuySerialGacha(HttpData* reply, int gachaId)
{
    if (handleDrawCode(reply->systemResultCode, false))
        return;
    AppsFlyerUtil::measureSerialGachaEvent();
    FirebaseManager::getInstance()->serialGachaEvent();
    setTapable(false);
    std::weak_ptr<bool> alive = getAliveHandle();
    playRollSerialGacha(gachaId, [this, alive, gachaId](bool skipped) {
        if (alive.expired())
            return;
        if (skipped)
            openSerialResult(gachaId);
        else
            openSerialGachaResultDialog(gachaId);
    });
}

// The reply names the chosen character under "selectedPomuId", not "pomuId". Only that one is
// rolled, and the summary dialog follows without single result dialogs.
void GachaWnd::onBuyStartGacha(HttpData* reply, int gachaId)
{
    if (handleDrawCode(reply->systemResultCode, false))
        return;
    AppsFlyerUtil::measureStartGachaEvent();
    FirebaseManager::getInstance()->serialGachaEvent();
    if (PlayerData* player = me())
        player->setPlayerGachaCount(gachaId, player->getPlayerGachaCount(gachaId) + 1);
    const int pomuId = JsonUtil::ExtractInt(reply->getResponseJson(), "selectedPomuId", 0);
    std::weak_ptr<bool> alive = getAliveHandle();
    playRollGacha(gachaId, pomuId, [this, alive, gachaId] {
        if (!alive.expired())
            openSerialResult(gachaId);
    });
}

void GachaWnd::onBuyBoxGacha(HttpData* reply, int gachaId)
{
    if (handleDrawCode(reply->systemResultCode, true))
        return;
    // The reader has refused a reply that names no undrawn slot of its character.
    const rapidjson::Value& json = reply->getResponseJson();
    const int order = JsonUtil::ExtractInt(json, "order", 0);
    const int pomuId = JsonUtil::ExtractInt(json, "pomuId", 0);
    GachaInfo* gacha = GachaInfo::getInstance();
    AppsFlyerUtil::measureBoxEvent();
    FirebaseManager::getInstance()->boxEvent();
    // Recorded before the animation starts, so the drawn slot is kept in GachaInfo even if the
    // window disappears during the roll.
    gacha->updateBoxGachaData(gachaId, pomuId, order, 1);
    std::weak_ptr<bool> alive = getAliveHandle();
    playRollBoxGacha(gachaId, order, [this, alive, gachaId, pomuId] {
        if (!alive.expired())
            afterBoxRoll(gachaId, pomuId);
    });
}

// Shows the pending box bonus, if there is one, and then runs completion. Commodity id 0 means no
// bonus. Completion also runs when there is nothing to show or the dialog cannot be created, so a
// caller can rely on it to continue the draw's end.
void GachaWnd::openBoxReward(const std::function<void()>& completion)
{
    GachaInfo* gacha = GachaInfo::getInstance();
    if (gacha->getBoxGachaRewardCommodityId() == 0) {
        if (completion)
            completion();
        return;
    }
    BoxGachaGetRewardDialog* dialog = BoxGachaGetRewardDialog::create();
    if (!dialog) {
        gacha->clearBoxGachaBonusReward();
        if (completion)
            completion();
        return;
    }
    openDialogToFront(dialog, [completion](EResultCode) {
        // Cleared before completion runs, because completion can lead to gachaResultFinish, which
        // tests the same commodity id and would otherwise offer the bonus a second time. No window
        // check is needed here, as only the singleton is touched and completion brings its own.
        GachaInfo::getInstance()->clearBoxGachaBonusReward();
        if (completion)
            completion();
    });
}

// Refreshes the box page, then splits on the ruby refund: a non-zero amount means the character
// could not be added, so a notice takes the place of the result dialog.
void GachaWnd::afterBoxRoll(int gachaId, int pomuId)
{
    updateBoxGacha(nullptr);
    std::weak_ptr<bool> alive = getAliveHandle();
    PlayerData* player = me();
    if (player && player->getReturnRuby() != 0) {
        // Already at its maximum: the rubies given instead, then the bonus of an emptied box, and the draw
        // ends as any other does.
        CommonUtil::onGetPomuFail(this, pomuId, [this, alive, gachaId](EResultCode) {
            if (alive.expired())
                return;
            // Zeroed once the notice is closed. A leftover amount would make the next box draw
            // look like a refund too.
            if (PlayerData* mine = me())
                mine->setReturnRuby(0);
            openBoxReward([this, alive, gachaId] {
                // The notice offers no further draw, so a cancel code is passed to bring the
                // window back to idle.
                if (!alive.expired())
                    gachaResultFinish(E_RESULT_CANCEL, gachaId, false, false);
            });
        });
        return;
    }
    const PlayerPomuData* record = player ? player->getPlayerPomuData(pomuId) : nullptr;
    // The box bonus is not shown on this path; gachaResultFinish opens it when the player stops
    // drawing.
    dispGachaResultDialog(gachaId, false, pomuId, record ? record->skillLevel : 1,
                          record && record->boostTargetFlag, [this, alive, gachaId](EResultCode code) {
                              if (!alive.expired())
                                  gachaResultFinish(code, gachaId, false, false);
                          });
}

// --- Result dialogs ---

void GachaWnd::dispGachaResultDialog(int gachaId, bool serial, int pomuId, int skillLevel, bool boostFlag,
                                     const ResultCompletion& completion)
{
    AudioManager::getInstance()->playSE(SE_RESULT);
    const GachaMast* master = GachaInfo::getInstance()->GetGachaMast(gachaId);
    const int kind = master ? master->gachaType : 0;
    // Lets the paths below report a result without testing for an empty completion each time.
    auto done = [completion](EResultCode code) {
        if (completion)
            completion(code);
    };
    // Level 1 means a newly gained character with a single dialog. Any other level goes through
    // the level-up animation and the skill dialogs further down.
    if (skillLevel == 1) {
        PlayerData* player = me();
        const PlayerPomuData* record = player ? player->getPlayerPomuData(pomuId) : nullptr;
        if (record) {
            // The stored record is const, so the flag is set on a copy that is written back. The
            // pointer is then fetched again, so the dialog gets the record as it now stands.
            PlayerPomuData updated = *record;
            updated.boostTargetFlag = boostFlag;
            player->setPlayerPomuData(updated);
            record = player->getPlayerPomuData(pomuId);
        }
        GachaResultNewDialog* dialog = GachaResultNewDialog::createWithVariables(kind, record, serial);
        if (!dialog) {
            // A dialog that cannot be created counts as a cancel, so the draw still reaches its
            // end and the window does not stay locked.
            done(E_RESULT_CANCEL);
            return;
        }
        openDialogToFront(dialog, done);
        return;
    }
    const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(pomuId);
    PomuInfo* pomus = PomuInfo::getInstance();
    const PomuSkillGrowthMast* now =
        pomu ? pomus->getPomuSkillGrowthMast(pomu->activeSkillGrowthId, skillLevel) : nullptr;
    const PomuSkillGrowthMast* before =
        pomu ? pomus->getPomuSkillGrowthMast(pomu->activeSkillGrowthId, skillLevel - 1) : nullptr;
    // The active skill can stay the same while the skill level goes up. If the growth rows for
    // levels 4 and 3 hold active levels 2 and 1, it rose and gets its own dialog; if both hold 2,
    // that dialog is left out. A missing row for the lower level counts as a rise, a missing row
    // for the present one does not.
    const bool activeRose = now && (!before || now->level > before->level);
    std::weak_ptr<bool> alive = getAliveHandle();
    // Last link of the chain, shared by three paths: no active rise, no active dialog created, and
    // active dialog closed.
    auto openRolling = [this, alive, kind, pomuId, skillLevel, serial, done] {
        if (alive.expired())
            return;
        AudioManager::getInstance()->playSE(SE_SKILL_RESULT);
        GachaResultRollingSkillDialog* rolling =
            GachaResultRollingSkillDialog::createWithVariables(kind, pomuId, skillLevel, serial);
        if (!rolling) {
            done(E_RESULT_CANCEL);
            return;
        }
        openDialogToFront(rolling, done);
    };
    // The steps run in sequence: level-up animation, active skill dialog if that level rose,
    // rolling skill dialog, completion. A skip-all code from either of the first two jumps to
    // completion with that code, which lets a serial draw drop its remaining rows.
    GachaResultDialog::playSkillLevelUp(
        this, kind, pomuId, skillLevel, serial,
        [this, alive, kind, pomuId, skillLevel, serial, activeRose, openRolling, done](EResultCode code) {
            if (alive.expired())
                return;
            if (code == GachaResultDialog::E_RESULT_SKIP_ALL) {
                done(code);
                return;
            }
            if (!activeRose) {
                openRolling();
                return;
            }
            AudioManager::getInstance()->playSE(SE_SKILL_RESULT);
            GachaResultActiveSkillDialog* active =
                GachaResultActiveSkillDialog::createWithVariables(kind, pomuId, skillLevel, serial);
            if (!active) {
                openRolling();
                return;
            }
            openDialogToFront(active, [openRolling, done](EResultCode result) {
                if (result == GachaResultDialog::E_RESULT_SKIP_ALL) {
                    done(result);
                    return;
                }
                openRolling();
            });
        });
}

// Shows the summary of a serial or start draw and passes its code to gachaResultFinish with serial
// true and usePoints false, so drawing again from it is another serial draw. If the dialog cannot
// be created, the draw ends as a cancel.
void GachaWnd::openSerialResult(int gachaId)
{
    GachaSerialResultDialog* dialog = GachaSerialResultDialog::createWithGachaType(getGachaType());
    std::weak_ptr<bool> alive = getAliveHandle();
    auto finish = [this, alive, gachaId](EResultCode code) {
        if (!alive.expired())
            gachaResultFinish(code, gachaId, true, false);
    };
    if (!dialog) {
        finish(E_RESULT_CANCEL);
        return;
    }
    openDialogToFront(dialog, finish);
}

void GachaWnd::openSerialGachaResultDialog(int gachaId)
{
    const auto& rows = GachaInfo::getInstance()->getGachaSerialDataList();
    std::weak_ptr<bool> alive = getAliveHandle();
    auto toResult = [this, alive, gachaId] {
        if (!alive.expired())
            openSerialResult(gachaId);
    };
    // An empty result list has nothing to present one by one: straight to the ten-result dialog.
    openSerialGachaResultDialog(gachaId, rows.empty() ? nullptr : rows.front().get(), toResult);
}

// Presents one row, then calls itself for the next until none is left. With rows A and B, the call
// for A keeps B as next, the call for B keeps null, and the call with null runs completion, which
// opens the summary.
void GachaWnd::openSerialGachaResultDialog(int gachaId, const GachaSerialData* row,
                                           const std::function<void()>& completion)
{
    const auto& rows = GachaInfo::getInstance()->getGachaSerialDataList();
    // Compares addresses only and never reads through row. The list may have changed while a
    // dialog was open, and a pointer no longer in it ends the sequence instead of being used.
    auto at = std::find_if(rows.begin(), rows.end(), [row](const auto& entry) { return entry.get() == row; });
    if (!row || at == rows.end()) {
        if (completion)
            completion();
        return;
    }
    const GachaSerialData* next = at + 1 == rows.end() ? nullptr : (at + 1)->get();
    // Copied out of the row now, so the callbacks do not need the row to exist later. The level is
    // the one stored for this row, not the one in the player's record.
    const int pomuId = row->getPomuId();
    const int skillLevel = row->getSkillLevel();
    const bool boost = row->getBoostTargetFlag();
    setTapable(false);
    std::weak_ptr<bool> alive = getAliveHandle();
    playRollGetPomu(pomuId,
                    [this, alive, gachaId, pomuId, skillLevel, boost, next, completion](bool skipAll) {
                        if (alive.expired())
                            return;
                        // Skipping opens the summary directly and leaves completion uncalled,
                        // since for this sequence completion would open the same dialog a second
                        // time.
                        if (skipAll) {
                            openSerialResult(gachaId);
                            return;
                        }
                        dispGachaResultDialog(gachaId, true, pomuId, skillLevel, boost,
                                              [this, alive, gachaId, next, completion](EResultCode code) {
                                                  if (alive.expired())
                                                      return;
                                                  if (code == GachaResultDialog::E_RESULT_SKIP_ALL) {
                                                      openSerialResult(gachaId);
                                                      return;
                                                  }
                                                  // Locked again before the next row's roll starts.
                                                  setTapable(false);
                                                  openSerialGachaResultDialog(gachaId, next, completion);
                                              });
                    });
}

// --- End of a draw ---

void GachaWnd::termOver()
{
    // Tells the player the period is over, requests the line-up, and closes with the reopen code
    // only when that request calls back. The handle is tested again there, as the window may go
    // away in between.
    std::weak_ptr<bool> alive = getAliveHandle();
    showResultMessage("LS_MSG_NOT_GACHA_TERM", "LS_TEXT_NOT_GACHA_TERM", [this, alive] {
        GachaInfo::getInstance()->reqGetGachaLineup([this, alive] {
            if (!alive.expired())
                close(E_RESULT_REOPEN);
        });
    });
}

// Common end of every accepted draw. The start gacha and an expired gacha leave through termOver
// whatever the code says; otherwise OK draws again and cancel returns to idle.
void GachaWnd::gachaResultFinish(EResultCode code, int gachaId, bool serial, bool usePoints)
{
    if (getGachaType() == GACHA_TYPE_START) {
        GachaInfo::getInstance()->setGachaLineupFetchTime(0);
        // The start gacha is not offered again, so its button is disabled before the closing
        // message appears.
        if (AnimationPlayer* page = getCurrentGachaPlayer())
            page->enabledButton("button_gacha_beginner_1", false);
        termOver();
        return;
    }
    // The period can run out while the result dialogs are open, so it is tested before another
    // draw is allowed.
    if (!GachaInfo::getInstance()->isGachaValid(gachaId)) {
        termOver();
        return;
    }
    updateGachaSaleShowing(getCurrentGachaPlayer(), getGachaType(), gachaId);
    // Holds a bare this without a check of its own; a caller that runs it later, as the bonus
    // dialog does, has to test the handle first.
    auto backToIdle = [this] {
        resetConsecutiveCount();
        setTapable(true);
        playPickupLoop();
        visibleMovie(true);
    };
    if (code == E_RESULT_OK) {
        // Two "draw again" answers in a row take the counter from 0 to 1 to 2, and a cancel brings
        // it back to 0.
        if (PlayerData* player = me())
            player->setGachaConsecutiveCount(player->getGachaConsecutiveCount() + 1);
        // Unlocked before the checks because they may end in a shop or a confirm dialog with no
        // request sent. A request locks the window again by itself.
        setTapable(true);
        doResourceCheck(gachaId, serial, usePoints, false);
        return;
    }
    if (code != E_RESULT_CANCEL) {
        // No other code ends a draw; the window is handed back all the same.
        setTapable(true);
        return;
    }
    GachaInfo* gacha = GachaInfo::getInstance();
    // The bonus waits until the player stops drawing and the box is no longer playable. The return
    // to idle is held back until its dialog has closed.
    if (gacha->getBoxGachaRewardCommodityId() != 0 && !gacha->isPlayBoxGacha()) {
        std::weak_ptr<bool> alive = getAliveHandle();
        openBoxReward([alive, backToIdle] {
            if (!alive.expired())
                backToIdle();
        });
        return;
    }
    backToIdle();
}

// --- Tutorials ---

void GachaWnd::setUpButtonTutorial(int step)
{
    // Only the coin draw step needs a listener: when the result dialog closes, the coin page's
    // button is set up again and the running tutorial continues.
    if (step != TUTORIAL_COIN_DRAW)
        return;
    std::weak_ptr<bool> alive = getAliveHandle();
    _eventManager.addListener(
        EventName::EVENT_CLOSE_DIALOG_GACHA_RESULT,
        [this, alive](engine::EventCustom*) {
            if (alive.expired())
                return;
            // Looked up when the event fires, not when the listener is added, so it is the coin
            // gacha active at that time.
            const int coinId = GachaInfo::getInstance()->getActiveGachaID(GACHA_TYPE_COIN);
            initGachaButton(getGachaPlayer(coinId), "button_gacha_tapioca_1", coinId);
            TutorialManager* tutorial = TutorialManager::getInstance();
            if (tutorial->isPlaying() && tutorial->getCurrentTutorial())
                playTutorial(tutorial->getCurrentTutorial()->tutorialId);
        },
        true);
}

// Returns the part of the coin page to highlight for a step. focusAnime is written only for the
// two steps handled here and keeps the caller's value whenever null is returned.
engine::Node* GachaWnd::getTutorialFocusPart(int step, EFocusAnime& focusAnime)
{
    AnimationPlayer* coin = getGachaPlayer(GachaInfo::getInstance()->getActiveGachaID(GACHA_TYPE_COIN));
    if (!coin)
        return nullptr;
    if (step == TUTORIAL_COIN_DRAW) {
        focusAnime = FOCUS_ANIME_MIDDLE;
        return coin->spriteOfPart("button_gacha_tapioca_1");
    }
    if (step == TUTORIAL_CLOSE) {
        focusAnime = FOCUS_ANIME_SMALL;
        return coin->spriteOfPart("button_pmlist_close_s");
    }
    return nullptr;
}

// --- Dialogs opened from a page ---

BaseDialog* GachaWnd::makeGachaPointLackDialog(int gachaId)
{
    // openShortageShop tests the result for null and opens nothing in that case.
    return GachaPointLackDialog::createWithGachaId(gachaId);
}

BaseDialog* GachaWnd::makeBoxGachaInfoDialog()
{
    return BoxGachaInfoDialog::create();
}

BaseDialog* GachaWnd::makeBeginnerRubySaleInfoDialog()
{
    return BeginnerRubySaleInfoDialog::create();
}
