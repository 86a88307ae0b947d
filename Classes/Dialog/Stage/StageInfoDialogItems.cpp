// The before-play items of the stage start dialog: the four slots with their prices, the reserved
// coins and rubies of units not owned, free periods, the video offers, and the clear-ticket and
// bonus-drink badges.

#include "Dialog/Stage/StageInfoDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Core/Platform/AppsFlyerUtil.h"
#include "Core/Platform/FirebaseManager.h"
#include "Core/Platform/IronSourceManager.h"
#include "Core/TutorialManager.h"
#include "Data/CommodityInfo.h"
#include "Data/EventData.h"
#include "Data/FreeItemData.h"
#include "Data/FreeItemInfo.h"
#include "Data/GameInfo.h"
#include "Data/NoticeInfo.h"
#include "Dialog/Friend/MaintenanceBeforeDialog.h"
#include "Dialog/Stage/StageInfoVideoDialog.h"
#include "Http/HttpInfo.h"
#include "Master/CommodityMast.h"
#include "Master/StageMast.h"
#include "UI/CommonDialog.h"
#include "UI/LoadModalWnd.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/AnimationResourceManager.h"
#include "engine/Sprite.h"
#include "engine/Value.h"

#include <algorithm>
#include <cstdio>

namespace {

// One past the last slot, so setItemText takes it as out of range and shows the general text
// instead of an item's.
constexpr int TEXT_GENERAL = 4;
// Compared with "greater than": levels 2 to 4 cover just the drum set, and from 5 on the rainbow
// is covered too.
constexpr int CAMPAIGN_LEVEL_COVER_TWO = 4;
constexpr int CAMPAIGN_LEVEL_COVER_ONE = 2;
// Stands in for a negative campaign point when the campaign bonus applies. Being above 4, it
// covers both slots.
constexpr int CAMPAIGN_LEVEL_NEGATIVE = 5;
constexpr int VIDEO_CLEARED_STAGE_MIN = 17;
constexpr int BADGE_SHOWN_MAX = 99;
constexpr int BONUS_DRINK_GAUGE_MAX = 2160;
constexpr float VIDEO_DELAY_SECONDS = 0.5f;
const engine::Color3B WHITE(255, 255, 255);

// The k-th before-play item (not its tutorial twin), or null.
const CommodityMast* slotRow(int slot)
{
    // Reads the normal item even while a tutorial runs, so stock, price and price type come from
    // the real item. The id that goes out is chosen apart from this, in
    // UseBeforeItemInfo::getCmdId.
    return CommodityInfo::getInstance()->getCommodityMastByIndex(StageInfoDialog::COMMODITY_TYPE_BEFORE_ITEM, slot);
}

// 0 when the master has no such item; callers then ask for the stock of commodity 0.
int slotCommodity(int slot)
{
    const CommodityMast* row = slotRow(slot);
    return row ? row->commodityId : 0;
}

bool tutorialOf(int slot)
{
    return TutorialManager::getInstance()->isPlayingStageInfoBeforeItem(slot);
}

PlayerData* me()
{
    return GameManager::getInstance()->getMyPlayerData();
}

// What the slot's owned count stands for: the item's tutorial lends one unit.
int ownedOf(int slot)
{
    // During the slot's tutorial an owned count of 0 reads as 1, so the first unit counts as
    // covered by stock and reserves no currency.
    const PlayerData* player = me();
    const int owned = player ? player->getItemNum(slotCommodity(slot)) : 0;
    return tutorialOf(slot) ? owned + 1 : owned;
}

// Looks for the part before asking for its player, and accepts a null player, so calls can be
// chained: a missing outer part gives null for the inner one as well.
AnimationPlayer* nested(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

// False for a null player too, so code inside a check of this needs no null check of its own for
// the layout.
bool hasPart(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part);
}

} // namespace

// --- the selection ---

void StageInfoDialog::UseBeforeItemInfo::initWithStageMast(const StageMast* row)
{
    // A stage without a row allows no slot, which leaves both commodity lists empty whatever is
    // selected.
    if (!row) {
        initWithParameter(false, false, false, false);
        return;
    }
    initWithParameter(row->itemScoreup != 0, row->itemRainbow != 0, row->itemDrumset != 0, row->itemMovesup != 0);
}

void StageInfoDialog::UseBeforeItemInfo::initWithParameter(bool scoreUp, bool rainbow, bool drumSet, bool movesUp)
{
    // The order of the four values is the slot index used by the arrays, the part names and the
    // commodity index; changing it would shift items into the wrong slots.
    allowed = {scoreUp, rainbow, drumSet, movesUp};
}

// While the slot's tutorial runs, the twin at the same index in the tutorial type is returned, so
// the id differs from the one used for stock and prices. 0 without a row.
int StageInfoDialog::UseBeforeItemInfo::getCmdId(int slot) const
{
    const int type = tutorialOf(slot) ? COMMODITY_TYPE_BEFORE_ITEM_TUTORIAL : COMMODITY_TYPE_BEFORE_ITEM;
    const CommodityMast* row = CommodityInfo::getInstance()->getCommodityMastByIndex(type, slot);
    return row ? row->commodityId : 0;
}

// Works from the selection states: {2, 0, 1, 0} with all four slots allowed gives the score-up id
// twice, then the drum-set id once. It does not tell owned units from units to be paid for.
std::vector<int> StageInfoDialog::UseBeforeItemInfo::getCmdIdList() const
{
    std::vector<int> ids;
    for (int k = 0; k < ITEM_SLOT_COUNT; ++k) {
        // A covered slot is left out even if a state remains in it.
        if (!allowed[k])
            continue;
        for (int unit = 0; unit < selectState[k]; ++unit)
            ids.push_back(getCmdId(k));
    }
    return ids;
}

// Built from freeCount and not from selectState, so a slot in a free period contributes its unit
// whether or not it was tapped.
std::vector<int> StageInfoDialog::UseBeforeItemInfo::getFreeCmdIdList() const
{
    std::vector<int> ids;
    for (int k = 0; k < ITEM_SLOT_COUNT; ++k) {
        if (!allowed[k])
            continue;
        for (int unit = 0; unit < freeCount[k]; ++unit)
            ids.push_back(getCmdId(k));
    }
    return ids;
}

// --- parts and prices of a slot ---

std::string StageInfoDialog::slotPart(const char* format, int slot)
{
    // Slots count from 0 but the parts in the layout from 1: slot 0 with "button_item_item_a-%d_1"
    // names "button_item_item_a-1_1". The format must hold exactly one %d, and names longer than
    // 95 characters are cut.
    char name[96];
    std::snprintf(name, sizeof name, format, slot + 1);
    return name;
}

const char* StageInfoDialog::getItemPricePart(int slot) const
{
    // The part follows the slot's position in the layout: the outer two slots have coin parts, the
    // inner two ruby parts. Which currency is really charged comes from the row's price type, see
    // getItemPriceType.
    return slot == 0 || slot == 3 ? "coin_num_set_%d" : "ruby_num_set_%d";
}

const char* StageInfoDialog::getItemSalePricePart(int slot) const
{
    return slot == 0 || slot == 3 ? "coin_num_set_1_sale_%d" : "ruby_num_set_1_sale_%d";
}

// Read afresh both when a unit is reserved and when it is released, so _saleOpen has to keep its
// value between the two for the amounts to cancel out.
int StageInfoDialog::getItemPrice(int slot) const
{
    const CommodityMast* row = slotRow(slot);
    if (!row)
        return 0;
    return _saleOpen ? row->discountPrice : row->price;
}

// Without a row the type is 0, which callers treat as rubies because it is not the coin type; the
// price is 0 in that case as well.
int StageInfoDialog::getItemPriceType(int slot) const
{
    const CommodityMast* row = slotRow(slot);
    return row ? row->priceType : 0;
}

void StageInfoDialog::setButtonOn(AnimationPartSprite* button, const std::string& part, bool visible, bool on)
{
    // A missing button leaves its part's visibility alone too, so callers can pass slots for which
    // no such button was made.
    if (!button)
        return;
    if (_layoutPlayer)
        _layoutPlayer->setPartVisible(part, visible);
    button->setButtonActivate(on);
}

// --- the slots ---

void StageInfoDialog::initItemButton(const StageMast* row, bool campaignBonus)
{
    // The method also runs again on an open dialog. Emptying the three lists first means a slot
    // that has become free or covered keeps no button from the earlier build.
    _itemButtons.assign(ITEM_SLOT_COUNT, nullptr);
    _secondItemButtons.assign(ITEM_SLOT_COUNT, nullptr);
    _videoItemButtons.assign(ITEM_SLOT_COUNT, nullptr);
    const EventData* campaign = nullptr;
    // These two modes ignore the stage row and the clear campaign: score up is off and the other
    // three items are on.
    if (isDojoMode() || isCraftMode()) {
        _beforeItemInfo.initWithParameter(false, true, true, true);
    } else {
        _beforeItemInfo.initWithStageMast(row);
        campaign = getContinueClearCpEventData();
        if (campaign) {
            // The campaign's point decides which slots it takes over: 1 covers none, 3 covers the
            // drum set, 5 covers rainbow and drum set. A negative point covers nothing unless
            // campaignBonus is set.
            int level = campaign->getPoint();
            if (level < 0 && campaignBonus)
                level = CAMPAIGN_LEVEL_NEGATIVE;
            if (level > CAMPAIGN_LEVEL_COVER_TWO) {
                _beforeItemInfo.allowed[1] = false;
                _beforeItemInfo.allowed[2] = false;
            } else if (level >= CAMPAIGN_LEVEL_COVER_ONE) {
                _beforeItemInfo.allowed[2] = false;
            }
        }
    }

    // A rebuild that covers a slot (the campaign rose meanwhile) takes its selection back: the play would
    // leave the item out, so nothing of it may stay reserved.
    for (int k = 0; k < ITEM_SLOT_COUNT; ++k) {
        // Has to come after the allowed flags are final and before the slots are built, since the
        // branch for covered slots below does not touch the selection.
        if (!_beforeItemInfo.allowed[k])
            dropItemSelection(k);
    }

    AnimationPlayer* layout = _layoutPlayer;
    FreeItemInfo* freeItems = GameManager::getInstance()->getFreeItemInfo();
    // The timers point to number players of the layout and are collected anew in the loop; without
    // this a rebuild would list the same slot twice.
    _freeItemTimers.clear();
    for (int k = 0; k < ITEM_SLOT_COUNT; ++k) {
        const bool allowed = _beforeItemInfo.allowed[k];
        const FreeItemData* free = freeItems->getValidFreeItemData(slotCommodity(k));
        // A running clear campaign switches free periods off for the whole dialog, so slots show
        // their stock or price even if a free period is valid.
        const bool isFree = !campaign && free && allowed;
        const std::string first = slotPart("button_item_item_a-%d_1", k);
        const std::string second = slotPart("button_item_item_a-%d_2", k);
        const std::string video1 = slotPart("button_item_item_a-%d_video_1", k);
        const std::string video2 = slotPart("button_item_item_a-%d_video_2", k);
        const std::string freeButton = slotPart("button_item_item_a-%d_free", k);
        const std::string freeNumber = slotPart("num_set_item_free_%d", k);
        const std::string price = slotPart(getItemPricePart(k), k);
        const std::string salePrice = slotPart(getItemSalePricePart(k), k);
        const std::string badge = slotPart("badge_item_2_badge_item_%d", k);
        const std::string freeSet = slotPart("free_set_%d", k);
        if (layout) {
            layout->setPartVisible(freeButton, isFree);
            layout->setPartVisible(freeNumber, isFree);
        }
        _beforeItemInfo.freeCount[k] = isFree ? 1 : 0;

        // Normal slot: one button for the first unit, a second for the other, and a third for use
        // after a video. The last two start hidden, and updateItemButton decides which of them
        // shows.
        if (allowed && !isFree) {
            _itemButtons[k] = makeButton(layout, first, [this, k](AnimationPartSprite*) {
                if (!isTapable())
                    return;
                // Noted before the selection changes, so the slot is already current for whatever
                // the change triggers.
                _lastTouchedSlot = k;
                puzzleItemProc1(k);
            });
            if (hasPart(layout, second)) {
                _secondItemButtons[k] = makeButton(layout, second, [this, k](AnimationPartSprite*) {
                    if (!isTapable())
                        return;
                    _lastTouchedSlot = k;
                    puzzleItemProc2(k);
                });
                layout->setPartVisible(second, false);
            }
            if (layout)
                layout->setPartVisible(video1, false);
            if (hasPart(layout, video2)) {
                _videoItemButtons[k] = makeButton(layout, video2, [this, k](AnimationPartSprite*) {
                    if (!isTapable())
                        return;
                    _lastTouchedSlot = k;
                    puzzleVideoItemProc2(k);
                });
                layout->setPartVisible(video2, false);
            }
            const int commodity = slotCommodity(k);
            // Must be set before updateItemButton runs below, which picks its branch by it. A slot
            // in its tutorial takes one unit, matching the single unit that is lent.
            _beforeItemInfo.canDouble[k] =
                (commodity == COMMODITY_MOVES_UP || commodity == COMMODITY_SCORE_UP) && !tutorialOf(k);
            const PlayerData* player = me();
            // With nothing in stock the slot shows a price, otherwise the count badge; the two
            // never show together after this build step.
            if (!player || player->getItemNum(commodity) == 0) {
                const bool coin = getItemPriceType(k) == PRICE_TYPE_COIN;
                const CommodityMast* item = slotRow(k);
                if (_saleOpen) {
                    if (AnimationPlayer* sale = nested(layout, salePrice)) {
                        sale->ss::Player::play(coin ? "num_set/coin_num_set_1_sale" : "num_set/ruby_num_set_1_sale", 1);
                        CommonUtil::SetSalePriceCell(sale, item ? item->discountPrice : 0);
                    }
                    layout->setPartVisible(price, false);
                } else {
                    // The part is chosen by slot but the animation inside it by the price type, so
                    // a coin-priced item gets coin digits in either kind of part.
                    if (AnimationPlayer* normal = nested(layout, price)) {
                        normal->ss::Player::play(coin ? "num_set/coin_num_set_1" : "num_set/ruby_num_set_1", 1);
                        CommonUtil::SetPriceCell(normal, item ? item->price : 0, "num_set_right_num_%ddigit_1", 4);
                    }
                    if (layout)
                        layout->setPartVisible(salePrice, false);
                }
                if (layout) {
                    layout->setPartVisible(badge, false);
                    layout->setPartVisible(freeSet, false);
                }
            } else {
                updateItemNumber(k);
                if (layout) {
                    layout->setPartVisible(price, false);
                    layout->setPartVisible(salePrice, false);
                }
            }
            // Runs after the buttons exist and canDouble is known, because the rebuilt buttons
            // must take on the look of the stored state, for example the second button lit at two
            // units.
            if (_beforeItemInfo.selectState[k] != 0) {
                // The units were reserved when they were chosen: the rebuild only shows them again.
                _showingSelectionAgain = true;
                updateItemButton(k);
                _showingSelectionAgain = false;
            }
            continue;
        }

        // A free slot replaces the price, the badge and the second and video buttons by a single
        // free button with a countdown.
        if (allowed && isFree) {
            // A slot whose layout lacks the number part gets no timer, so its end is not noticed
            // by updateFreeItemTime.
            if (AnimationPlayer* countdown = nested(layout, freeNumber))
                _freeItemTimers.push_back({free->getCommodityId(), free->getEndDate(), countdown});
            _itemButtons[k] = makeButton(layout, freeButton, [this, k](AnimationPartSprite*) {
                if (!isTapable())
                    return;
                _lastTouchedSlot = k;
                puzzleItemProc1(k);
            });
            if (layout) {
                for (const std::string& part : {second, video1, video2, price, salePrice, badge, freeSet})
                    layout->setPartVisible(part, false);
            }
            continue;
        }

        // Not allowed: the slot is covered.
        if (!layout)
            continue;
        // The nested look is hidden and not the part itself, because the part's sprite has to stay
        // visible to carry the cover added to it below.
        if (AnimationPlayer* look = nested(layout, first))
            look->setVisible(false);
        for (const std::string& part : {second, video1, video2})
            layout->setPartVisible(part, false);
        // The button and the price each get their own cover cell, so the price part is left
        // visible here while the sale price, badge and free set are hidden.
        const std::pair<std::string, const char*> covers[] = {{first, "ui_item_cover_1"}, {price, "ui_item_cover_2"}};
        for (const auto& [part, cell] : covers) {
            AnimationPartSprite* sprite = layout->spriteOfPart(part);
            engine::Sprite* cover = sprite ? AnimationPlayer::createSprite(_dataKey, "ui_common", cell) : nullptr;
            if (cover)
                sprite->addChild(cover);
        }
        for (const std::string& part : {salePrice, badge, freeSet})
            layout->setPartVisible(part, false);
    }
    // Fills in the countdowns at once instead of leaving them blank until the next tick. It comes
    // last because a period that has already run out is reported from there.
    updateFreeItemTime();
}

// Lowers the state before each unselectItem call, as that method expects. With 1 owned and 2
// selected, the first pass (state 1) releases one price and the second (state 0) releases nothing,
// since that unit came from stock.
void StageInfoDialog::dropItemSelection(int slot)
{
    UseBeforeItemInfo& info = _beforeItemInfo;
    // One unit at a time, so each reserved unit is released by itself.
    while (info.selectState[slot] > 0) {
        --info.selectState[slot];
        unselectItem(slot);
    }
    // The next selection starts again from one unit with room for a second.
    info.secondAddable[slot] = true;
}

// Tap on the first button. A single-unit slot toggles between 0 and 1. A slot that can take two
// goes to 1 and keeps secondAddable, which makes updateItemButton swap in the second button for
// the next tap.
void StageInfoDialog::puzzleItemProc1(int slot)
{
    UseBeforeItemInfo& info = _beforeItemInfo;
    if (!info.allowed[slot])
        return;
    if (!info.canDouble[slot]) {
        info.selectState[slot] = info.selectState[slot] == 0 ? 1 : 0;
    } else if (info.secondAddable[slot]) {
        info.selectState[slot] = 1;
    } else {
        info.selectState[slot] = 0;
        info.secondAddable[slot] = true;
    }
    updateItemButton(slot);
}

// Tap on the second button, which shows while one or two units are selected. From one unit it adds
// the other; from two it takes both off.
void StageInfoDialog::puzzleItemProc2(int slot)
{
    UseBeforeItemInfo& info = _beforeItemInfo;
    if (info.secondAddable[slot]) {
        // Exactly one unit is added here, as the state was 1. selectItem reserves at most one
        // price per call, so a jump from 0 to 2 would leave a unit unreserved.
        info.selectState[slot] = 2;
        info.secondAddable[slot] = false;
    } else {
        // Both units go, one after the other, so each is refunded by itself.
        info.selectState[slot] = 1;
        // secondAddable must still be false here: state 1 with the flag set means "first unit just
        // chosen" and would reserve a price, while state 1 without it means "second unit just
        // removed" and releases one.
        updateItemButton(slot);
        info.selectState[slot] = 0;
        info.secondAddable[slot] = true;
    }
    updateItemButton(slot);
}

// For the slot a video granted a unit to: the tap adds or removes one further unit on top of the
// granted one, which selectState does not count.
void StageInfoDialog::puzzleVideoItemProc2(int slot)
{
    _beforeItemInfo.selectState[slot] = _beforeItemInfo.selectState[slot] == 0 ? 1 : 0;
    updateItemButton(slot);
}

// Brings a slot's buttons in line with its state and then settles the currency through selectItem
// or unselectItem. Each call settles one unit, so call it once per unit changed and after the
// state has been set; a second call for the same state would reserve or release again.
void StageInfoDialog::updateItemButton(int slot)
{
    const UseBeforeItemInfo& info = _beforeItemInfo;
    // The lists are empty until initItemButton has run; a null button is then skipped by
    // setButtonOn.
    const auto at = [slot](const std::vector<AnimationPartSprite*>& buttons) {
        return buttons.size() > static_cast<size_t>(slot) ? buttons[static_cast<size_t>(slot)] : nullptr;
    };
    AnimationPartSprite* firstButton = at(_itemButtons);
    AnimationPartSprite* secondButton = at(_secondItemButtons);
    AnimationPartSprite* videoButton = at(_videoItemButtons);
    // In a free period the tappable part is the free one, so visibility is switched on that part
    // and not on the normal first button.
    const std::string first = slotPart(info.freeCount[slot] ? "button_item_item_a-%d_free" : "button_item_item_a-%d_1", slot);
    const std::string second = slotPart("button_item_item_a-%d_2", slot);
    const std::string video2 = slotPart("button_item_item_a-%d_video_2", slot);
    const bool canDouble = info.canDouble[slot];
    const int state = info.selectState[slot];
    const auto videoParts = [&](bool video2Shown, bool on) {
        if (_layoutPlayer)
            _layoutPlayer->setPartVisible(slotPart("button_item_item_a-%d_video_1", slot), false);
        setButtonOn(videoButton, video2, video2Shown, on);
    };
    // videoSlot starts at 0, which is a real slot, so the commodity id tells whether a video has
    // granted anything. In such a slot the video button replaces the other two and is lit when the
    // further unit is chosen.
    if (slot == info.videoSlot && info.videoCommodityId != 0) {
        setButtonOn(firstButton, first, false, false);
        if (canDouble) {
            setButtonOn(secondButton, second, false, false);
            videoParts(true, state == 1);
        }
        if (state == 1)
            selectItem(slot);
        else
            unselectItem(slot);
        return;
    }
    // Two units: the second button is shown lit, and its next tap removes both.
    if (state == 2) {
        setButtonOn(firstButton, first, false, false);
        setButtonOn(secondButton, second, true, true);
        if (canDouble)
            videoParts(false, false);
        selectItem(slot);
        return;
    }
    // Nothing selected: back to the unlit first button, and the last unit is given back.
    if (state == 0) {
        setButtonOn(firstButton, first, true, false);
        if (canDouble) {
            setButtonOn(secondButton, second, false, false);
            videoParts(false, false);
        }
        unselectItem(slot);
        return;
    }
    if (!canDouble) {
        setButtonOn(firstButton, first, true, true);
        selectItem(slot);
        return;
    }
    // One unit with room for another: the second button takes the first one's place but stays
    // unlit, since tapping it adds a unit.
    if (info.secondAddable[slot]) {
        setButtonOn(firstButton, first, false, false);
        setButtonOn(secondButton, second, true, false);
        videoParts(false, false);
        selectItem(slot);
        return;
    }
    // State 1 without room for a second unit is the step between two units and none, so the unit
    // just taken off is released. The callers go on to state 0 right away, which redraws the
    // buttons.
    setButtonOn(firstButton, first, true, true);
    setButtonOn(secondButton, second, false, false);
    videoParts(false, false);
    unselectItem(slot);
}

// Shows the video button after a grant without going through updateItemButton. That would end in
// unselectItem, which at state 0 with nothing owned would release a price no unit had reserved.
void StageInfoDialog::updateItemButtonFromVideo(int slot)
{
    const auto at = [slot](const std::vector<AnimationPartSprite*>& buttons) {
        return buttons.size() > static_cast<size_t>(slot) ? buttons[static_cast<size_t>(slot)] : nullptr;
    };
    setButtonOn(at(_itemButtons), slotPart("button_item_item_a-%d_1", slot), false, false);
    if (!_beforeItemInfo.canDouble[slot])
        return;
    setButtonOn(at(_secondItemButtons), slotPart("button_item_item_a-%d_2", slot), false, false);
    if (_layoutPlayer)
        _layoutPlayer->setPartVisible(slotPart("button_item_item_a-%d_video_1", slot), false);
    setButtonOn(at(_videoItemButtons), slotPart("button_item_item_a-%d_video_2", slot), true, false);
}

// Expects selectState to be raised already and settles the newest unit. With 1 owned, state 1 is
// covered by stock and just lowers the badge, while state 2 reserves one price.
void StageInfoDialog::selectItem(int slot)
{
    setItemText(slot);
    if (_showingSelectionAgain || ownedOf(slot) >= _beforeItemInfo.selectState[slot] || tutorialOf(slot)) {
        updateItemNumber(slot);
        return;
    }
    PlayerData* player = me();
    if (!player)
        return;
    if (getItemPriceType(slot) == PRICE_TYPE_COIN) {
        // Adds to what other slots have reserved; the event lets the coin display follow.
        player->setReservedCoin(player->getReservedCoin() + getItemPrice(slot));
        EventManager::dispatch(EventName::EVENT_UPDATE_COIN);
    } else {
        player->setReservedRuby(player->getReservedRuby() + getItemPrice(slot));
        EventManager::dispatch(EventName::EVENT_UPDATE_RUBY);
    }
}

// Expects selectState to be lowered already, and mirrors selectItem. With 1 owned, going from 2 to
// 1 fails the test 1 < 1 and releases a price; going from 1 to 0 passes 0 < 1, and the unit
// returns to the badge.
void StageInfoDialog::unselectItem(int slot)
{
    if (slot == _shownTextSlot) {
        int next = TEXT_GENERAL;
        for (int k = 0; k < ITEM_SLOT_COUNT; ++k) {
            // The first slot still selected takes over the text. That can be the same slot when
            // one of its two units remains, which changes the text to the one-unit form.
            if (_beforeItemInfo.selectState[k] != 0) {
                next = k;
                break;
            }
        }
        setItemText(next);
    }
    // The units the owned count covers (a tutorial's lent one too) were never reserved.
    if (_showingSelectionAgain || _beforeItemInfo.selectState[slot] < ownedOf(slot)) {
        updateItemNumber(slot);
        return;
    }
    PlayerData* player = me();
    if (!player)
        return;
    if (getItemPriceType(slot) == PRICE_TYPE_COIN) {
        // Held at 0, so the reserve cannot turn negative when less is reserved than the price. The
        // event differs from the one sent on selecting, so listeners can tell a cancel from a
        // reservation.
        player->setReservedCoin(std::max(0, player->getReservedCoin() - getItemPrice(slot)));
        EventManager::dispatch(EventName::EVENT_UPDATE_COIN_AT_ITEM_CANCEL);
    } else {
        player->setReservedRuby(std::max(0, player->getReservedRuby() - getItemPrice(slot)));
        EventManager::dispatch(EventName::EVENT_UPDATE_RUBY_AT_ITEM_CANCEL);
    }
}

void StageInfoDialog::setItemText(int slot)
{
    if (!_layoutPlayer)
        return;
    // The general text leaves _shownTextSlot as it was, so that field names the last item shown
    // and not necessarily the text now on screen.
    if (slot >= ITEM_SLOT_COUNT || slot < 0) {
        _layoutPlayer->setPartCell("ui_txt_item_select", "ui_common_txt", "ui_txt_item_select");
        return;
    }
    _shownTextSlot = slot;
    const UseBeforeItemInfo& info = _beforeItemInfo;
    // Free and video units count along with the selected ones. A video slot with one further unit
    // chosen therefore reads as two.
    int units = info.selectState[slot] + info.freeCount[slot];
    if (slot == info.videoSlot && info.videoCommodityId != 0)
        ++units;
    char cell[48];
    // Slot 3 with two units gives "ui_txt_item_a-4-2". At least 1 is used, so a slot with no unit
    // still names its one-unit text.
    std::snprintf(cell, sizeof cell, "ui_txt_item_a-%d-%d", slot + 1, std::max(units, 1));
    _layoutPlayer->setPartCell("ui_txt_item_select", "ui_common_txt", cell);
}

void StageInfoDialog::updateItemNumber(int slot)
{
    AnimationPlayer* layout = _layoutPlayer;
    if (!layout)
        return;
    const std::string badge = slotPart("badge_item_2_badge_item_%d", slot);
    // The lent unit is shown as free: the badge replaces both prices even if the player owns none
    // of the item.
    if (tutorialOf(slot)) {
        layout->setPartVisible(slotPart("free_set_%d", slot), true);
        layout->setPartVisible(badge, true);
        layout->setPartVisible(slotPart(getItemPricePart(slot), slot), false);
        layout->setPartVisible(slotPart(getItemSalePricePart(slot), slot), false);
    }
    // Stock left after the selection: 3 owned and 2 selected shows 1. The floor matters when a
    // rebuild shows two units of which 1 is owned, where the difference would be -1.
    const int shown = std::max(0, ownedOf(slot) - _beforeItemInfo.selectState[slot]);
    CommonUtil::SetNumberCellCenter(nested(nested(layout, badge), "num_badge_item"), shown, 6);
}

// Takes the selection back one unit at a time, going through state 1 on the way from 2, so that
// updateItemButton settles each unit by itself.
void StageInfoDialog::clearPuzzleItemButton()
{
    for (int k = 0; k < ITEM_SLOT_COUNT; ++k) {
        if (_beforeItemInfo.selectState[k] == 2) {
            _beforeItemInfo.selectState[k] = 1;
            // As in puzzleItemProc2, secondAddable is still false at this point, which makes state
            // 1 release the second unit. The flag is set again further down, just before state 0
            // is shown.
            updateItemButton(k);
        }
        if (_beforeItemInfo.selectState[k] == 1) {
            _beforeItemInfo.selectState[k] = 0;
            _beforeItemInfo.secondAddable[k] = true;
            updateItemButton(k);
        }
    }
    if (PlayerData* player = me())
        player->clearResurvedCurrency();
}

void StageInfoDialog::updateFreeItemTime()
{
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    bool ended = false;
    for (const freeItemTimeInfo& timer : _freeItemTimers) {
        // Both times are in milliseconds. A period ending exactly now counts as over.
        const int64_t left = timer.endTime - now;
        if (left <= 0) {
            ended = true;
            continue;
        }
        char text[32] = "";
        CommonUtil::TimeDecode(left, [&text](int days, int hours, int minutes, int seconds) {
            // Days are folded into the hours: 1 day, 2 hours, 5 minutes and 9 seconds gives
            // "26:05:09".
            std::snprintf(text, sizeof text, "%d:%02d:%02d", days * 24 + hours, minutes, seconds);
        });
        if (timer.player)
            timer.player->setSystemText("ui_systemfont_count", text, 21, WHITE);
    }
    // Sent after the loop, so two periods ending together cause one event, and a listener that
    // rebuilds the slots does not change the timer list while it is being walked.
    if (ended)
        EventManager::dispatch(EventName::EVENT_OPNE_ITEM_FREE_END_DIALOG);
}

// --- video items ---

void StageInfoDialog::makeVideoButton(AnimationPlayer* player, int commodityId)
{
    // Reads the allowed flags, so initItemButton has to run first. A video for an item the stage
    // or mode does not allow is not offered.
    const bool offered = !isTrialMode() && ((commodityId == COMMODITY_MOVES_UP && _beforeItemInfo.allowed[3]) ||
                                            (commodityId == COMMODITY_SCORE_UP && _beforeItemInfo.allowed[0]));
    const PlayerData* player0 = me();
    const bool far = player0 && player0->getClearedStageId() >= VIDEO_CLEARED_STAGE_MIN;
    // When any condition fails, both offer parts are hidden, not just the one for this commodity.
    if (!player || !offered || !far) {
        if (_mainPlayer) {
            _mainPlayer->setPartVisible("anm_button_item_a-1", false);
            _mainPlayer->setPartVisible("anm_button_item_a-4", false);
        }
        return;
    }
    const bool movesUp = commodityId == COMMODITY_MOVES_UP;
    // Remembered so the tap, the cancel and the reply can hide or show the same part later on.
    _videoOfferPart = movesUp ? "anm_button_item_a-4" : "anm_button_item_a-1";
    makeButton(player, movesUp ? "button_video_item_item_a-4_1" : "button_video_item_item_a-1_1",
               [this, commodityId](AnimationPartSprite*) { onTapVideoButton(commodityId); });
    if (_mainPlayer)
        _mainPlayer->setPartVisible(_videoOfferPart, isVideoButtonVisible());
}

// Asked again each time the offer is about to show, as both the video's availability and a coming
// maintenance can change while the dialog is open.
bool StageInfoDialog::isVideoButtonVisible()
{
    return IronSourceManager::getInstance()->isRewardVideoGameStart() &&
           !GameManager::getInstance()->getNoticeInfo()->isMaintenanceWithin3min();
}

void StageInfoDialog::onTapVideoButton(int commodityId)
{
    // The button may have been shown before the maintenance came within three minutes, so the tap
    // checks once more.
    if (GameManager::getInstance()->getNoticeInfo()->isMaintenanceWithin3min()) {
        openDialogToFront(MaintenanceBeforeDialog::create(), nullptr);
        return;
    }
    // Hidden while the video dialog is in front. A cancel brings it back, if a video can still be
    // played then.
    if (_mainPlayer && !_videoOfferPart.empty())
        _mainPlayer->setPartVisible(_videoOfferPart, false);
    openDialogToFront(StageInfoVideoDialog::createWithCommodityId(commodityId), [this, commodityId](EResultCode code) {
        if (code == E_RESULT_CANCEL) {
            if (_mainPlayer && !_videoOfferPart.empty())
                _mainPlayer->setPartVisible(_videoOfferPart, isVideoButtonVisible());
            return;
        }
        if (code != E_RESULT_OK || !IronSourceManager::getInstance()->isRewardVideoGameStart())
            return;
        // Units are taken back before the video, so nothing is reserved when the grant later sets
        // the slot's state to 0 directly.
        clearPuzzleItemButton();
        CommonUtil::openTrackingCheckDialog(this, [this, commodityId] { playVideo(commodityId); });
    });
}

// Locks taps and opens the loading window; afterPlayVideo undoes both once the dismiss event
// arrives.
void StageInfoDialog::playVideo(int commodityId)
{
    setTapable(false);
    LoadModalWnd::open();
    AudioManager::getInstance()->beforePlayVideo("StageInfoDialog");
    // Both listeners are registered before the delayed start below, so the open and dismiss events
    // of this video find them in place. A dismiss without a value, or with 0, counts as not
    // completed.
    _eventManager.addOneTimeListener(EventName::EVENT_IRON_SOURCE_ON_CONTENT_DISMISS,
                                     [this, commodityId](engine::EventCustom* event) {
                                         const auto* value = static_cast<const engine::Value*>(event->getUserData());
                                         afterPlayVideo(value && value->asInt() != 0, commodityId);
                                     });
    _eventManager.addOneTimeListener(EventName::EVENT_IRON_SOURCE_ON_VIDEO_OPEN, [commodityId](engine::EventCustom*) {
        HttpInfo::getInstance()->reqItemMovieBonus(1, commodityId, nullptr);
    });
    AppsFlyerUtil::measureWatchVideoEvent();
    FirebaseManager::getInstance()->watchVideoEvent();
    CommonUtil::Delay(this, [] { IronSourceManager::getInstance()->rewardVideoGameStart(); }, VIDEO_DELAY_SECONDS);
}

// Ends the video in one of three ways: reward received, grant at once; completed without a reward,
// a message and no item; not completed, an error message whose closing leads to the grant.
void StageInfoDialog::afterPlayVideo(bool completed, int commodityId)
{
    CommonUtil::Delay(
        this,
        [this, completed, commodityId] {
            LoadModalWnd::close();
            setTapable(true);
            // The item is granted by the server's bonus reply.
            const auto grant = [this, commodityId] {
                // Taps are locked again for the round trip to the server and released in the
                // reply.
                setTapable(false);
                HttpInfo::getInstance()->reqItemMovieBonus(0, commodityId, [this, commodityId](HttpData*) {
                    const CommodityMast* row = CommodityInfo::getInstance()->GetCommodityMast(commodityId);
                    if (row) {
                        // The commodity's place within its type is its slot, as in slotRow. The
                        // range check keeps an index outside the four slots from reaching the
                        // arrays.
                        const int slot = CommodityInfo::getInstance()->getCommodityIndexInType(row);
                        if (slot >= 0 && slot < ITEM_SLOT_COUNT) {
                            _beforeItemInfo.selectState[slot] = 0;
                            // Setting both fields turns the slot into a video slot: from here on
                            // updateItemButton takes its video branch and setItemText counts one
                            // more unit.
                            _beforeItemInfo.videoSlot = slot;
                            _beforeItemInfo.videoCommodityId = commodityId;
                            updateItemButtonFromVideo(slot);
                        }
                    }
                    // Has to come before getVideoItemEffect, which locks taps again until its
                    // animation ends; the other way round the lock would be lifted while the
                    // effect plays.
                    setTapable(true);
                    getVideoItemEffect(commodityId);
                    if (_mainPlayer && !_videoOfferPart.empty())
                        _mainPlayer->setPartVisible(_videoOfferPart, false);
                });
            };
            if (completed && IronSourceManager::getInstance()->getIsVideoReceiveReward()) {
                grant();
            } else if (completed) {
                CommonDialog::showMessageDialog(getLocalizedString("LS_TEXT_RECIEVE_VIDEO_REWARD_FAILED"),
                                                getLocalizedString("LS_TEXT_ERROR_MOVIE_TOO_SHORT_INTERVAL"),
                                                CommonDialog::TYPE_CLOSE, nullptr);
                HttpInfo::getInstance()->reqMapMovieBonus(2, nullptr);
                if (_mainPlayer && !_videoOfferPart.empty())
                    _mainPlayer->setPartVisible(_videoOfferPart, false);
            } else {
                CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_VIDEO_AD_ERROR"),
                                                getLocalizedString("LS_TEXT_VIDEO_AD_ERROR"), CommonDialog::TYPE_CLOSE,
                                                [grant](EResultCode) { grant(); });
            }
            // Pairs with beforePlayVideo in playVideo and is reached in all three outcomes.
            AudioManager::getInstance()->afterPlayVideo();
        },
        VIDEO_DELAY_SECONDS);
}

// Plays the item's "added" animation over the dialog with taps locked. Every way out unlocks them:
// no effect for the commodity, no player, or the end of the animation.
void StageInfoDialog::getVideoItemEffect(int commodityId)
{
    const char* effect = commodityId == COMMODITY_MOVES_UP   ? "add_item_a-4"
                         : commodityId == COMMODITY_SCORE_UP ? "add_item_a-1"
                                                             : nullptr;
    if (!effect) {
        setTapable(true);
        return;
    }
    setTapable(false);
    // The animation file has to be loaded before a player can be created from it by name.
    AnimationResourceManager::getInstance()->addData("ui/ui_menu_stage_video.ssbp");
    AnimationPlayer* player = AnimationPlayer::create("ui_menu_stage_video");
    if (!player) {
        setTapable(true);
        return;
    }
    addChild(player);
    // The end callback can come after the dialog is gone. It checks this handle before using the
    // dialog, and removes the player through its own argument.
    std::weak_ptr<bool> alive = getAliveHandle();
    player->setPlayEndCallback([this, alive](ss::Player* p) {
        if (!alive.expired())
            setTapable(true);
        p->setPlayEndCallback(nullptr);
        p->removeFromParentAndCleanup(true);
    });
    const std::string animation = std::string("anm_achieve_item/") + effect;
    // A missing animation, or one that does not start, would bring no end of its own; forcing it
    // keeps the dialog from staying locked and the player from staying attached.
    if (!player->isAnimeExist(animation) || !player->ss::Player::play(animation, 1))
        player->forcedEndCallback();
}

// --- tickets and drinks ---

void StageInfoDialog::initClearTicketBtn(bool skipTicketShown, int stageId)
{
    GameManager* manager = GameManager::getInstance();
    const GameData* game = manager->getGameData();
    // The skip ticket has priority, and the stage must be an uncleared one on a normal or event
    // map. makeButton stands last, so the button is made when the other conditions hold, and a
    // failure to make it also leads to hiding the part.
    if (!skipTicketShown && (game->isNormalMap() || game->isEventMap()) && !isStageCleared(stageId) &&
        manager->isValidClearTicket() &&
        makeButton(_mainPlayer, "button_clear-ticket", [this](AnimationPartSprite*) { onTapClearTicketButton(); })) {
        refreshClearTicketBadge();
        _eventManager.addListener(EventName::EVENT_UPDATE_CLEAR_TICKET,
                                  [this](engine::EventCustom*) { refreshClearTicketBadge(); });
        return;
    }
    if (_mainPlayer)
        _mainPlayer->setPartVisible("button_clear-ticket", false);
}

void StageInfoDialog::refreshClearTicketBadge()
{
    AnimationPlayer* button = nested(_mainPlayer, "button_clear-ticket");
    if (!button)
        return;
    const PlayerData* player = me();
    const int owned = player ? player->getItemNum(COMMODITY_CLEAR_TICKET) : 0;
    AnimationPlayer* badge = nested(button, "badge_item_2_badge_item_1");
    // At most 99 is shown, so 120 owned reads 99. The visibility below uses the real count and
    // hides the badge at 0.
    CommonUtil::SetNumberCellCenter(nested(badge, "num_badge_item"), std::min(owned, BADGE_SHOWN_MAX), 6);
    button->setPartVisible("badge_item_2_badge_item_1", owned > 0);
    button->setPartVisible("ui_badge_sale", GameManager::getInstance()->getGameInfo()->getOpenSaleEventData(15) != nullptr);
}

// Each listener is paired with a direct call, since the events report later changes and the first
// count and button state have to be set here.
void StageInfoDialog::initBonusMaxDrinkBtn()
{
    _eventManager.addListener(EventName::EVENT_UPDATE_BONUS_MAX_DRINK,
                              [this](engine::EventCustom*) { refreshBonusMaxDrinkCount(); });
    refreshBonusMaxDrinkCount();
    _eventManager.addListener(EventName::EVENT_UPDATE_BONUS_MAX_DRINK_BTN,
                              [this](engine::EventCustom*) { switchBonusMaxDrinkButton(); });
    switchBonusMaxDrinkButton();
    // The tap is attached to the "nomal" part alone; the part shown above the gauge limit gets
    // none here.
    makeButton(nested(_mainPlayer, "anm_button_fes_drink_bonus_nomal"), "button_fes_drink_bonus_nomal",
               [this](AnimationPartSprite*) { onTapBonusMaxDrinkButton(); });
}

void StageInfoDialog::refreshBonusMaxDrinkCount()
{
    const PlayerData* player = me();
    const int owned = std::min(player ? player->getItemNum(COMMODITY_BONUS_DRINK) : 0, BADGE_SHOWN_MAX);
    // The count goes into both parts, so switchBonusMaxDrinkButton can swap them by visibility
    // without refreshing the number.
    for (const char* part : {"anm_button_fes_drink_bonus_max", "anm_button_fes_drink_bonus_nomal"}) {
        AnimationPlayer* badge = nested(nested(_mainPlayer, part), "badge_item_2_badge_item_1");
        CommonUtil::SetNumberCellCenter(nested(badge, "num_badge_item"), owned, 4);
    }
}

void StageInfoDialog::switchBonusMaxDrinkButton()
{
    if (!_mainPlayer)
        return;
    // The two conditions are opposites, so exactly one part is set visible: a gauge of 2160 still
    // shows the "nomal" one, 2161 the "max" one.
    _mainPlayer->setPartVisible("anm_button_fes_drink_bonus_max", _festBonusGauge > BONUS_DRINK_GAUGE_MAX);
    _mainPlayer->setPartVisible("anm_button_fes_drink_bonus_nomal", _festBonusGauge <= BONUS_DRINK_GAUGE_MAX);
}
