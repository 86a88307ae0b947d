// The play button of the stage start dialog: the checks of the purse, the event, the tickets and the
// maintenance, the stage-play request of each map kind and its replies, and the skip and clear tickets
// and the bonus drink that end or change the stage without playing it.

#include "Dialog/Stage/StageInfoDialog.h"

#include "App/ClearTextureCacheScene.h"
#include "App/EStagePlayResultType.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/Platform/IronSourceManager.h"
#include "Data/CommodityInfo.h"
#include "Data/CraftInfo.h"
#include "Data/EventData.h"
#include "Data/EventInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/StageInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/Friend/MaintenanceBeforeDialog.h"
#include "Dialog/Shop/CoinLackDialog.h"
#include "Dialog/Stage/EventEndDialog.h"
#include "Dialog/Stage/RainbowDateChangedDialog.h"
#include "Dialog/Stage/RainbowDateChangedWithHighFlagDialog.h"
#include "Dialog/Stage/RainbowDateChangedWithNextAreaDialog.h"
#include "Dialog/Stage/RainbowEndDialog.h"
#include "Dialog/Stage/RubyLackDialog.h"
#include "Http/HttpData.h"
#include "Http/HttpInfo.h"
#include "Master/CommodityMast.h"
#include "Master/StageMast.h"
#include "UI/CommonDialog.h"

namespace {

constexpr int EVENT_TYPE_END_CHECK = 1;
constexpr int EVENT_POINT_CLEAR_TICKET = 30;
constexpr int EVENT_TYPE_POINT = 4;
constexpr int MAINTENANCE_CHOICE = 2;

GameManager* manager()
{
    return GameManager::getInstance();
}

PlayerData* me()
{
    return GameManager::getInstance()->getMyPlayerData();
}

bool isTermEnd(int code)
{
    return code == StageInfoDialog::RESULT_FEST_TERM_END || code == StageInfoDialog::RESULT_FEST_TERM_END_2;
}

void clearReservedCurrency()
{
    if (PlayerData* player = me())
        player->clearResurvedCurrency();
}

void reportCommodity(int commodityId)
{
    AppsFlyerUtil::measureCommodityEvent(commodityId);
    FirebaseManager::getInstance()->commodityEvent(commodityId);
}

std::vector<int> joined(const std::vector<int>& used, const std::vector<int>& movie, const std::vector<int>& free)
{
    std::vector<int> all = used;
    all.insert(all.end(), movie.begin(), movie.end());
    all.insert(all.end(), free.begin(), free.end());
    return all;
}

} // namespace

// --- the play button ---

void StageInfoDialog::onTapPlayButton(int stageId)
{
    if (!isTapable())
        return;
    runPlayButtonChecks(stageId);
    IronSourceManager::getInstance()->loadInterstitial();
}

void StageInfoDialog::runPlayButtonChecks(int stageId)
{
    GameData* game = manager()->getGameData();
    const EventData* event = manager()->getEventInfo()->getEventData(game->getLastEventId(), EVENT_TYPE_END_CHECK);
    PlayerData* player = me();
    if (!player)
        return;
    if (player->getCoin() < player->getReservedCoin()) {
        CoinLackDialog::doCoinLack(this, nullptr, nullptr);
        return;
    }
    if (player->getRuby() < player->getReservedRuby()) {
        RubyLackDialog::doRubyLack(this, nullptr, nullptr);
        return;
    }
    if (event && manager()->getRealCurrentTimeInMillisec() > event->getEndDate()) {
        openDialogToFront(EventEndDialog::create(), nullptr);
        return;
    }
    if (isDinnerMode()) {
        if (player->getDinnerTicket() <= 0 && !player->isDinnerTicketUnlimited()) {
            EventManager::dispatch(EventName::EVENT_PLUS_DINNER_TICKET_BTN_TAPPED);
            return;
        }
    } else {
        const bool stopStage = game->isSugorokuMap() && manager()->getSugorokuInfo()->isStopStageMode();
        if (player->getClover() <= 0 && !player->isCloverUnlimited() && !stopStage) {
            EventManager::dispatch(EventName::EVENT_PLUS_CLOVER_BTN_TAPPED);
            return;
        }
    }
    if (manager()->getNoticeInfo()->isMaintenanceWithin3min()) {
        openDialogToFront(MaintenanceBeforeDialog::create(), nullptr);
        return;
    }
    if (!isSendResultRetry()) {
        sendStagePlay(stageId);
        return;
    }
    // The play being restarted is reported first.
    setTapable(false);
    std::weak_ptr<bool> alive = getAliveHandle();
    manager()->reqSetPlayStageResult(
        [this, alive, stageId](HttpData* reply) {
            if (alive.expired())
                return;
            setTapable(true);
            const int code = reply ? reply->systemResultCode : 0;
            if (code == RESULT_FEST_BAN) {
                showFestBanAndGoToNormalMap();
            } else if (isTermEnd(code)) {
                showTermEndAndGoToMap();
            } else if (code == RESULT_SUGOROKU_EVENT_END || code == RESULT_EVENT_END) {
                EventEndDialog::showErrorMessage();
            } else {
                sendStagePlay(stageId);
            }
        },
        E_STAGE_PLAY_RESULT_RESTART);
}

void StageInfoDialog::sendStagePlay(int stageId)
{
    manager()->getStageInfo()->initPrepareData(stageId);
    if (isFestMode())
        reqFestStagePlay(stageId);
    else if (isRainbowFlagMode())
        reqRainbowFlagStagePlay(stageId);
    else if (isDojoMode())
        reqDojoStagePlay();
    else if (isCraftMode())
        reqCraftStagePlay();
    else if (isSugorokuMode())
        reqSugorokuStagePlay();
    else
        reqStagePlay(stageId);
}

void StageInfoDialog::reqRainbowFlagStagePlay(int stageId)
{
    setTapable(false);
    std::weak_ptr<bool> alive = getAliveHandle();
    EventInfo* events = manager()->getEventInfo();
    events->reqRainbowChallengeStageInfo([this, alive, events, stageId] {
        if (alive.expired())
            return;
        if (events->isRainbowFlagChallengeStage(stageId)) {
            events->setLotteryFlag(false);
            reqStagePlay(stageId);
            return;
        }
        clearReservedCurrency();
        BaseWnd* notice = nullptr;
        if (!events->getLotteryFlag()) {
            notice = RainbowEndDialog::create();
        } else if (!events->getRainbowFlagChallengeDataList().empty()) {
            notice = RainbowDateChangedDialog::create();
        } else {
            const PlayerData* player = me();
            const bool nextUnlocked =
                player && player->isUnlockedStage(player->getNextStageId(player->getClearedStageId()));
            const bool flagsLeft = player && player->getFlagCount(1) != player->getFlagCount(5);
            if (nextUnlocked || flagsLeft)
                notice = RainbowDateChangedWithHighFlagDialog::create();
            else
                notice = RainbowDateChangedWithNextAreaDialog::create();
        }
        if (!notice) {
            close(RESULT_RAINBOW_OVER);
            return;
        }
        openDialogToFront(notice, [this](EResultCode) { close(RESULT_RAINBOW_OVER); });
    });
}

// --- the play request of each kind ---

void StageInfoDialog::reqStagePlay(int stageId)
{
    startPlayRequest(PLAY_NORMAL, stageId);
}

void StageInfoDialog::reqFestStagePlay(int stageId)
{
    startPlayRequest(PLAY_FEST, stageId);
}

void StageInfoDialog::reqDojoStagePlay()
{
    startPlayRequest(PLAY_DOJO, 0);
}

void StageInfoDialog::reqCraftStagePlay()
{
    startPlayRequest(PLAY_CRAFT, 0);
}

void StageInfoDialog::reqSugorokuStagePlay()
{
    startPlayRequest(PLAY_SUGOROKU, _stageId);
}

void StageInfoDialog::startPlayRequest(EPlayKind kind, int stageId)
{
    // No paid unit, nothing a sale could change.
    const bool skipSaleCheck = _beforeItemInfo.getCmdIdList().empty();
    engine::RefPtr<StageInfoDialog> self(this);
    doProcWithEventCheck(
        this, [self, kind, stageId] { self->sendPlayRequest(kind, stageId, false); }, skipSaleCheck);
}

int StageInfoDialog::playStageId(EPlayKind kind, int stageId) const
{
    // The craft slot is asked at every send: a resend after the maintenance question too.
    if (kind == PLAY_CRAFT)
        return manager()->getCraftInfo()->getItemIdFromSlotPos();
    return stageId;
}

void StageInfoDialog::sendPlayRequest(EPlayKind kind, int stageId, bool forcePlay)
{
    setTapable(false);
    const std::vector<int> used = _beforeItemInfo.getCmdIdList();
    const std::vector<int> free = _beforeItemInfo.getFreeCmdIdList();
    std::vector<int> movie;
    if (_beforeItemInfo.videoCommodityId != 0)
        movie.push_back(_beforeItemInfo.videoCommodityId);
    std::weak_ptr<bool> alive = getAliveHandle();
    manager()->reqStagePlay(playStageId(kind, stageId), used, movie, free, _saleOpen, forcePlay,
                            [this, alive, kind, stageId, forcePlay, used](HttpData* reply) {
                                if (alive.expired())
                                    return;
                                receivePlayReply(kind, stageId, forcePlay, used, reply);
                            });
    manager()->getStageInfo()->setUseBeforeItem(joined(used, movie, free));
}

void StageInfoDialog::receivePlayReply(EPlayKind kind, int stageId, bool forcePlay, const std::vector<int>& used,
                                       HttpData* reply)
{
    // An event play without an event id is answered with nothing: the play did not start.
    if (!reply) {
        clearReservedCurrency();
        openEventEnd(nullptr);
        return;
    }
    if (!forcePlay) {
        const rapidjson::Value& json = reply->getResponseJson();
        const int status = JsonUtil::ExtractInt(json, "stageMaintenanceStatus", 0);
        const std::string message = JsonUtil::ExtractString(json, "stageMaintenanceMessage", "");
        if (status != 0) {
            const bool choice = status == MAINTENANCE_CHOICE;
            CommonDialog* dialog = CommonDialog::createWithMessage(
                message, getLocalizedString("LS_TEXT_MAINTENANCE"),
                choice ? CommonDialog::TYPE_OK_CANCEL : CommonDialog::TYPE_CLOSE);
            openDialogToFront(dialog, [this, kind, stageId, choice](EResultCode code) {
                if (choice && code == E_RESULT_OK)
                    sendPlayRequest(kind, stageId, true);
            });
            if (!dialog)
                setTapable(true);
            return;
        }
    }
    receivePlayResult(kind, used, reply);
}

void StageInfoDialog::receivePlayResult(EPlayKind kind, const std::vector<int>& used, HttpData* reply)
{
    const int code = reply->systemResultCode;
    const bool fest = kind == PLAY_FEST || kind == PLAY_SUGOROKU;
    if (fest && isTermEnd(code)) {
        clearReservedCurrency();
        showTermEndAndGoToMap();
        return;
    }
    if (fest && code == RESULT_FEST_BAN) {
        clearReservedCurrency();
        showFestBanAndGoToNormalMap();
        return;
    }
    if (code == RESULT_EVENT_END || (kind == PLAY_SUGOROKU && code == RESULT_SUGOROKU_EVENT_END)) {
        clearReservedCurrency();
        if (kind == PLAY_SUGOROKU)
            openEventEnd([this] { close(RESULT_SUGOROKU_EVENT_END_CLOSE); });
        else
            openEventEnd(nullptr);
        return;
    }
    engine::RefPtr<StageInfoDialog> self(this);
    receiveBuyAnyHandler(reply, [self, kind, used](HttpData*) {
        self->payAcceptedPlay(used);
        const bool missionChange = kind == PLAY_NORMAL || kind == PLAY_FEST || kind == PLAY_SUGOROKU;
        CommonUtil::DelayFrame(
            self.get(),
            [self, missionChange] {
                if (!missionChange) {
                    self->close(RESULT_PLAY);
                    return;
                }
                const bool changed = self->playMissionChange();
                CommonUtil::DelayFrame(
                    self.get(), [self] { self->close(RESULT_PLAY); },
                    changed ? MISSION_CHANGED_WAIT_FRAMES : MISSION_UNCHANGED_WAIT_FRAMES);
            },
            PLAY_ACCEPTED_WAIT_FRAMES);
    });
}

void StageInfoDialog::payAcceptedPlay(const std::vector<int>& paidIds)
{
    for (int id : paidIds)
        reportCommodity(id);
    EventManager::dispatch(EventName::EVENT_PLUS_BTN_DISABLE);
    PlayerData* player = me();
    if (!player)
        return;
    player->setRuby(player->getRuby() - player->getReservedRuby());
    player->setCoin(player->getCoin() - player->getReservedCoin());
    player->clearResurvedCurrency();
}

void StageInfoDialog::showTermEndAndGoToMap()
{
    CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_FEST_TERM_END"), getLocalizedString("LS_TEXT_FEST_TERM_END"),
                                    CommonDialog::TYPE_CLOSE, [](EResultCode) {
                                        GameManager::getInstance()->replaceSceneAfterClearCache(
                                            ClearTextureCacheScene::MAP, E_CREATE_DEFAULT);
                                    });
}

void StageInfoDialog::showFestBanAndGoToNormalMap()
{
    CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_FES_BAN"), getLocalizedString("LS_TEXT_FES_BAN"),
                                    CommonDialog::TYPE_CLOSE,
                                    [](EResultCode) { GameManager::getInstance()->goToNormalMap(); });
}

void StageInfoDialog::openEventEnd(const std::function<void()>& after)
{
    EventEndDialog* dialog = EventEndDialog::create();
    if (!dialog) {
        setTapable(true);
        if (after)
            after();
        return;
    }
    openDialogToFront(dialog, [after](EResultCode) {
        if (after)
            after();
    });
}

// --- the board-game stage skip ---

void StageInfoDialog::reqUseSugorokuStageSkip()
{
    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(COMMODITY_SUGOROKU_SKIP);
    const PlayerData* player = me();
    if (row && player && row->price > player->getRuby()) {
        RubyLackDialog::doRubyLack(this, [] {}, nullptr);
        return;
    }
    engine::RefPtr<StageInfoDialog> self(this);
    doProcWithEventCheck(
        this,
        [self] {
            self->setTapable(false);
            std::weak_ptr<bool> alive = self->getAliveHandle();
            StageInfoDialog* dialog = self.get();
            HttpInfo::getInstance()->reqSugorokuBuyCommodity(
                [dialog, alive](HttpData* reply) {
                    if (alive.expired())
                        return;
                    if (reply && reply->systemResultCode == RESULT_SUGOROKU_EVENT_END) {
                        dialog->openEventEnd([dialog] { dialog->close(E_RESULT_CANCEL); });
                        return;
                    }
                    dialog->close(E_RESULT_CANCEL);
                },
                COMMODITY_SUGOROKU_SKIP, HttpInfo::DiscountFlag::OFF, 0);
        },
        false);
}

// --- tickets ---

void StageInfoDialog::prepareTicketPlay(int stageId)
{
    setTapable(false);
    manager()->getStageInfo()->initPrepareData(stageId);
    GameData* game = manager()->getGameData();
    game->gameStartInit(stageId);
    if (const StageMast* row = manager()->getStageMast(stageId))
        game->addScore(row->starScore1);
}

void StageInfoDialog::reqUseSkipTicket(int stageId)
{
    prepareTicketPlay(stageId);
    std::weak_ptr<bool> alive = getAliveHandle();
    HttpInfo::getInstance()->reqUseSkipTicket(
        [this, alive](HttpData* reply) {
            if (!alive.expired())
                receiveTicketReply(reply, RESULT_SKIP_TICKET);
        },
        stageId);
}

void StageInfoDialog::reqUseClearTicket(int stageId)
{
    GameData* game = manager()->getGameData();
    prepareTicketPlay(stageId);
    std::weak_ptr<bool> alive = getAliveHandle();
    const auto completion = [this, alive](HttpData* reply) {
        if (alive.expired())
            return;
        if (reply && reply->systemResultCode == 0)
            reportCommodity(COMMODITY_CLEAR_TICKET);
        receiveTicketReply(reply, RESULT_CLEAR_TICKET);
    };
    if (game->isNormalMap()) {
        HttpInfo::getInstance()->reqUseClearTicket(completion, stageId);
        return;
    }
    if (game->isEventMap()) {
        const std::string& eventId = game->getLastEventId();
        if (manager()->getEventInfo()->getEventData(eventId, EVENT_TYPE_POINT) &&
            !isStageCleared(game->getLastStageId()))
            game->addEventPoint(EVENT_POINT_CLEAR_TICKET);
        HttpInfo::getInstance()->reqEventUseClearTicket(completion, stageId, eventId);
        return;
    }
    // No other map sells the ticket; nothing is sent and the dialog stays usable.
    setTapable(true);
}

void StageInfoDialog::receiveTicketReply(HttpData* reply, EResultCode code)
{
    setTapable(true);
    // Only a ticket the server took ends the stage; a refused one leaves my records as they are.
    if (!reply || reply->systemResultCode != 0) {
        if (reply && reply->systemResultCode == RESULT_EVENT_END)
            openEventEnd(nullptr);
        return;
    }
    manager()->updatePlayStageResult();
    close(code);
}

void StageInfoDialog::reqUseBonusMaxDrink()
{
    setTapable(false);
    std::weak_ptr<bool> alive = getAliveHandle();
    manager()->reqUseCommodity(
        [this, alive](HttpData* reply) {
            if (alive.expired())
                return;
            if (reply && reply->systemResultCode == RESULT_EVENT_END) {
                EventEndDialog::showErrorMessage();
                return;
            }
            reportCommodity(COMMODITY_BONUS_DRINK);
            if (reply)
                manager()->getEventInfo()->updateFestScoreBalloonBonusMax(reply->getResponseJson());
            EventManager::dispatch(EventName::EVENT_UPDATE_BONUS_MAX_DRINK);
            EventManager::dispatch(EventName::EVENT_UPDATE_BONUS_MAX_DRINK_BTN);
            setTapable(true);
        },
        COMMODITY_BONUS_DRINK, false, true);
}
