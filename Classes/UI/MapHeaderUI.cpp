/*
 * Extends the ruby header with coins, clovers and dinner tickets, plus their timers, sale badges
 * and reward animations. Events change the counts; update runs every frame to choose badges,
 * timers and texts from the player data, and redraws a clover or ticket count when a recovery
 * check returns true. Effects run on separate short-lived players, laid over the header at the
 * main player's position and removed when they end. Cells can be null when their part is missing,
 * so they are tested before use.
 */
#include "UI/MapHeaderUI.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Data/DinnerInfo.h"
#include "Data/EventInfo.h"
#include "Data/GameInfo.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "UI/Player/NumberSpriteCell.h"

#include <algorithm>
#include <cstdio>

namespace {

// Fetched anew for each use and not stored. It can be null, so callers test it or fall back to 0.
PlayerData* me()
{
    return GameManager::getInstance()->getMyPlayerData();
}

} // namespace

// The inherited init makes the player and then calls this class's initWithPlayer, so both ways of
// creating the header share one set-up.
MapHeaderUI* MapHeaderUI::create()
{
    auto* header = new MapHeaderUI();
    if (!header->init()) {
        delete header;
        return nullptr;
    }
    header->autorelease();
    return header;
}

// Skips init: no player is made, and the given one is not added as a child. The header keeps a
// plain pointer to it, so the player must stay alive as long as the header uses it.
MapHeaderUI* MapHeaderUI::createWithPlayer(AnimationPlayer* player)
{
    auto* header = new MapHeaderUI();
    if (!header->initWithPlayer(player)) {
        delete header;
        return nullptr;
    }
    header->autorelease();
    return header;
}

bool MapHeaderUI::initWithPlayer(AnimationPlayer* player)
{
    if (!player)
        return false;
    // Hidden until the state is known. The sale badges, ui_clover_endless and ui_txt_full are
    // shown again by update when they apply.
    for (const char* part :
         {"ui_badge_sale_clover", "ui_badge_sale_ticket", "ui_badge_sale_coin", "ui_clover_endless",
          "ui_txt_full", "num_header_coin_1", "num_header_clover_1", "num_header_clover_3"})
        player->setPartVisible(part, false);
    // Must come before the cells and buttons below, which are built on the _player that the base
    // sets.
    if (!MapHeaderMiniUI::initWithPlayer(player))
        return false;
    _coinCell = makeCountCell("num_header_coin", getMyCoin(), 0.8f);
    _cloverCell = makeCountCell("num_header_clover", me() ? me()->getClover() : 0, 1.0f);
    _ticketCell = makeCountCell("num_header_clover_2", me() ? me()->getDinnerTicket() : 0, 1.0f);
    _cloverTimerCell = makeTimerCell("num_time_clover_1");
    _ticketTimerCell = makeTimerCell("num_time_ticket_1");
    makePlusButton("button_common_plus_coin", "event_PlusCoinBtnTapped");
    makePlusButton("button_common_plus_clover", "event_PlusCloverBtnTapped");
    makePlusButton("button_common_plus_dinner", "event_PlusDinnerTicketBtnTapped");
    // Worked out once during set-up; update reads the stored result for the ticket texts instead
    // of asking again each frame.
    _dinnerAvailable = GameManager::getInstance()->isValidDinnerMap() &&
                       DinnerInfo::getInstance()->getNextStageMast(0) != nullptr;
    _player->enabledButton("button_common_plus_dinner", _dinnerAvailable);

    auto countCoins = [this](engine::EventCustom*) { setCoinCountNumber(getMyCoin()); };
    _eventManager.addListener("event_UpdateCoin", countCoins);
    _eventManager.addListener("event_UpdateCoinAtItemCancel", countCoins);
    _eventManager.addListener("event_PlayGetCoin", [this](engine::EventCustom*) {
        playGetAnime(this, "add_currency_coin", [] { EventManager::dispatch("event_UpdateCoin"); });
    });
    _eventManager.addListener("event_PlayGetRubyAndCoin", [this](engine::EventCustom*) {
        // One animation stands for both gains, so both update events go out together when it ends.
        playGetAnime(this, "add_currency_set", [] {
            EventManager::dispatch("event_UpdateCoin");
            EventManager::dispatch("event_UpdateRuby");
        });
    });
    _eventManager.addListener("event_PlayGetClover", [this](engine::EventCustom*) {
        // The count waits for the end of the gain animation, like the coins, but is written
        // directly without an event.
        playGetAnime(this, "add_currency_clover_1", [this] { showCloverCount(); });
    });
    _eventManager.addListener("event_PlayGetClover2", [this](engine::EventCustom*) {
        playGetAnime(this, "add_currency_clover_2", [this] { showCloverCount(); });
    });
    _eventManager.addListener("event_AddClover", [this](engine::EventCustom*) {
        // Unlike the gain animations, the add and use effects do not hold back the count: it
        // changes as the effect starts.
        playOnHeader("eff_clover/clover_add");
        showCloverCount();
    });
    _eventManager.addListener("event_UseClover", [this](engine::EventCustom*) {
        playOnHeader("eff_clover/clover_use");
        showCloverCount();
    });
    _eventManager.addListener("event_UpdateClover", [this](engine::EventCustom*) { showCloverCount(); });
    _eventManager.addListener("event_AddDinnerTicket", [this](engine::EventCustom*) {
        playOnHeader("eff_ticket/ticket_add");
        showTicketCount();
    });
    _eventManager.addListener("event_UseDinnerTicket", [this](engine::EventCustom*) {
        playOnHeader("eff_ticket/ticket_use");
        showTicketCount();
    });
    _eventManager.addListener("event_PlayGetDinnerTicket",
                              [this](engine::EventCustom*) { showTicketCount(); });
    _eventManager.addListener("event_UpdateDinnerTicket",
                              [this](engine::EventCustom*) { showTicketCount(); });
    _eventManager.addGetRewardEventListener([this](bool cleared) { playGetRewardAnime(cleared); });
    _eventManager.addGetRewardFestListener([this](bool cleared) { playGetFestRewardAnime(cleared); });
    // Run once by hand, so badges, texts and timers already match the player data before the first
    // scheduled update.
    update(0);
    return true;
}

NumberSpriteCell* MapHeaderUI::makeTimerCell(const std::string& part)
{
    AnimationPlayer* timer = _player->playerOfPart(part);
    // The digits are attached beside the timer player, under its parent, so a timer without a
    // parent cannot get a cell.
    if (!timer || !timer->getParent())
        return nullptr;
    NumberSpriteCell* cell =
        NumberSpriteCell::createWithFormat(timer, "ui_num_w_time_%d", "ui_num_b_time_%d");
    if (!cell)
        return nullptr;
    cell->setCellTableRow(4);
    cell->setFormatOrder(1);
    // 65 seconds are converted to 105, which has three digits; the minimum of four keeps two
    // places each for minutes and seconds.
    cell->setMinDigits(4);
    timer->getParent()->addChild(cell);
    return cell;
}

void MapHeaderUI::setCoinCountNumber(int n)
{
    if (_coinCell)
        _coinCell->setCountNumber(n);
}

int MapHeaderUI::getMyCoin()
{
    const PlayerData* data = me();
    if (!data)
        return 0;
    // Reserved coins count as spent: 500 owned with 80 reserved show 420. The result never falls
    // below 0 or rises above COIN_SHOWN_MAX.
    return std::clamp(data->getCoin() - data->getReservedCoin(), 0, COIN_SHOWN_MAX);
}

void MapHeaderUI::showCloverCount()
{
    if (_cloverCell && me())
        _cloverCell->setNumber(me()->getClover());
}

void MapHeaderUI::showTicketCount()
{
    if (_ticketCell && me())
        _ticketCell->setNumber(me()->getDinnerTicket());
}

void MapHeaderUI::playOnHeader(const std::string& animation)
{
    AnimationPlayer* player = AnimationPlayer::create("ui_menu_main");
    if (!player)
        return;
    addChild(player);
    player->setPosition(_player->getPosition());
    player->setPlayEndCallback([](ss::Player* p) {
        p->setPlayEndCallback(nullptr);
        p->removeFromParentAndCleanup(true);
    });
    // An animation that fails to start would never call the end callback that removes its player,
    // so the player is removed here.
    if (!player->ss::Player::play(animation, 1, 0))
        player->removeFromParentAndCleanup(true);
}

void MapHeaderUI::update(float dt)
{
    // Runs before the player data is tested, so the ruby badge is kept current even when there is
    // no data yet.
    MapHeaderMiniUI::update(dt);
    PlayerData* data = me();
    if (!_player || !data)
        return;
    const GameInfo* info = GameInfo::getInstance();
    _player->setPartVisible("ui_badge_sale_clover", info->getOpenSaleEventData(3) != nullptr);
    _player->setPartVisible("ui_badge_sale_ticket", info->getOpenSaleEventData(13) != nullptr);
    _player->setPartVisible("ui_badge_sale_coin", info->getOpenSaleEventData(2) != nullptr);

    const bool endless = data->isCloverUnlimited();
    _player->setPartVisible("ui_clover_endless", endless);
    int cloverSeconds = 0;
    // Stays true while clovers are unlimited, because the timer then shows how long that lasts.
    // Otherwise it counts down to the next clover and is hidden when clovers are full.
    bool cloverTimer = true;
    if (endless) {
        cloverSeconds = data->getRemainingUnlimitedCloverTime();
    } else {
        // Checked before the count is compared with the limit, so a clover recovered in this frame
        // already counts towards full.
        if (data->checkRecoveryClover())
            showCloverCount();
        const bool full = data->getClover() >= CLOVER_FULL;
        _player->setPartVisible("ui_txt_full", full);
        cloverTimer = !full;
        cloverSeconds = data->getRemainingTimeBeforeRecoveryClover();
    }
    _player->setPartVisible("num_time_clover_1", cloverTimer);
    if (_cloverTimerCell) {
        // Both timers share the cap: 6300 seconds are 105 minutes, which convert to 10500 and are
        // shown as 5959.
        _cloverTimerCell->setNumber(convertTimeForMapHeader(cloverSeconds, TIME_SHOWN_MAX));
        _cloverTimerCell->animeResume();
    }

    const bool ticketEndless = data->isDinnerTicketUnlimited();
    int ticketSeconds = 0;
    // Stays false while tickets are unlimited, which keeps the full text hidden then.
    bool ticketFull = false;
    if (ticketEndless) {
        ticketSeconds = data->getRemainingUnlimitedDinnerTicketTime();
    } else {
        if (data->checkRecoveryDinnerTicket())
            showTicketCount();
        ticketFull = data->getDinnerTicket() >= PlayerData::DINNER_TICKET_MAX;
        ticketSeconds = data->getRemainingTimeBeforeRecoveryDinnerTicket();
    }
    _player->setPartVisible("ui_ticket_endless", ticketEndless);
    // At most one of the two texts shows. A full count shows ui_txt_full_1, a limited count below
    // the maximum shows ui_txt_recovery_ticket, and unlimited tickets show neither. Without an
    // available dinner both stay hidden.
    _player->setPartVisible("ui_txt_full_1", ticketFull && _dinnerAvailable);
    _player->setPartVisible("ui_txt_recovery_ticket", !ticketFull && !ticketEndless && _dinnerAvailable);
    // Unlimited tickets keep the time base visible even where no dinner is available, since their
    // remaining time is still shown.
    _player->setPartVisible("ui_ticket_time_base", ticketEndless || _dinnerAvailable);
    if (_ticketTimerCell) {
        _ticketTimerCell->setNumber(convertTimeForMapHeader(ticketSeconds, TIME_SHOWN_MAX));
        _ticketTimerCell->animeResume();
    }
}

AnimationPlayer* MapHeaderUI::playAchievement(const std::string& path, const std::string& animation)
{
    const std::string key = AnimationResourceManager::getInstance()->addData(path);
    // When addData gives an empty key, the key is derived from the path instead, so the player is
    // still asked for by a usable name.
    AnimationPlayer* player =
        AnimationPlayer::create(key.empty() ? AnimationResourceManager::getDataKey(path) : key);
    if (!player)
        return nullptr;
    addChild(player);
    player->setPosition(_player ? _player->getPosition() : engine::Vec2());
    player->setPlayEndCallback([](ss::Player* p) {
        p->setPlayEndCallback(nullptr);
        p->removeFromParentAndCleanup(true);
    });
    if (!player->ss::Player::play(animation, 1, 0)) {
        player->removeFromParentAndCleanup(true);
        return nullptr;
    }
    // The pointer is good only while the animation runs, as the player removes itself at the end.
    // Callers adjust its parts straight away and do not keep it.
    return player;
}

void MapHeaderUI::playGetRewardAnime(bool cleared)
{
    const GameData* game = GameManager::getInstance()->getGameData();
    const std::string result = cleared ? "achieve_clear" : "achieve_failed";
    // Craft maps have their own animation file and return here, without the clover and event point
    // adjustments below.
    if (game && game->isCraftMap()) {
        playAchievement("ui/ui_menu_stage_04_craft.ssbp", "anm_achieve_craft_add/" + result);
        return;
    }
    // Can be true only when game is not null, which is why the event point test further down uses
    // game without checking it again.
    const bool pointEvent = game && EventInfo::getInstance()->isPointEvent(game->getLastEventId());
    AnimationPlayer* player =
        playAchievement("ui/ui_menu_stage_01_normal.ssbp",
                        (pointEvent ? "anm_achieve_event_add/" : "anm_achieve_add/") + result);
    if (!player)
        return;
    const PlayerData* data = me();
    // With clovers already full, the parts that show a clover being added are hidden, whether the
    // stage was cleared or failed.
    if (data && data->getClover() >= CLOVER_FULL)
        for (const char* part : {"ui_icon_clover_glow", "ui_icon_clover_glow_1", "ef_clover_add"})
            player->setPartVisible(part, false);
    // The play state counts the event points the stage just played earned.
    if (pointEvent && game->getEventPoint() <= 0) {
        // With no points earned, the effect and the four icons, ui_icon_event_point_1 to
        // ui_icon_event_point_4, are hidden while the rest of the animation plays on.
        player->setPartVisible("ef_coin_add_1", false);
        char part[32];
        for (int i = 1; i <= 4; ++i) {
            std::snprintf(part, sizeof part, "ui_icon_event_point_%d", i);
            player->setPartVisible(part, false);
        }
    }
}

// The result changes nothing but the animation name, so no parts are adjusted and the returned
// player is not needed.
void MapHeaderUI::playGetFestRewardAnime(bool cleared)
{
    playAchievement("ui/ui_menu_stage_02_fes.ssbp",
                    std::string("anm_achieve_fes_add/") + (cleared ? "achieve_clear" : "achieve_failed"));
}
