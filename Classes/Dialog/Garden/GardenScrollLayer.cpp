/*
 * Draws a character's garden as a grid of flowerbeds and roads in a scroll view and plays the
 * growth effect on a cell. All grid content hangs from one node, and setFlowerbed empties and
 * refills the road and bed layers from the state GardeningRule reports, so no cell state is stored
 * here. A bed is found again by a tag made from its line and step. Taps leave as events through
 * EventManager, while the end of an effect comes back through the callback given to
 * gardeningEffect.
 */
#include "Dialog/Garden/GardenScrollLayer.h"

#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/ResourcesManager.h"
#include "Data/GardeningInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Garden/GardeningRule.h"
#include "Master/GardeningTreeMast.h"
#include "Master/PomuMast.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SS5Menu.h"

#include "engine/Sprite.h"

#include <cstdio>

namespace {

constexpr AudioManager::SE SE_GARDENING = 151;
constexpr const char* DATA_KEY = "ui_garden";
constexpr int TAG_STEPS = 5;

// The marks a cell may show; rebuilt cells start with all hidden.
const char* const MARK_PARTS[] = {
    "set_ga_obtain_gift_item",   "set_ga_obtain_gift_room", "set_ga_obtain_limit-break",
    "set_ga_obtain_scoreup",     "set_ga_reward_gift_item", "set_ga_reward_gift_room",
    "set_ga_reward_limit-break", "set_ga_reward_scoreup",   "ui_ga_badge_ok"};

std::string colourLetter(const GardeningTreeMast* row)
{
    return GardeningInfo::getInstance()->getMaterialColorChar(GardeningRule::groupOf(row));
}

AnimationPlayer* nested(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

} // namespace

GardenScrollLayer* GardenScrollLayer::createWithPomuId(int pomuId)
{
    auto* layer = new GardenScrollLayer();
    if (!layer->initWithPomuId(pomuId)) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool GardenScrollLayer::initWithPomuId(int pomuId)
{
    if (!engine::Layer::init())
        return false;
    // setFlowerbed reads this at the end of the init, so it has to be set by then.
    _pomuId = pomuId;
    auto* container = engine::Layer::create();
    container->setContentSize(engine::Size(CONTENT_WIDTH, CONTENT_HEIGHT));
    _scrollView = engine::ui::ScrollView::create(engine::Size(VIEW_WIDTH, VIEW_HEIGHT), container);
    if (!_scrollView)
        return false;
    _scrollView->setDirection(engine::ui::ScrollView::Direction::BOTH);
    _scrollView->setTouchEnabled(true);
    _scrollView->setBounceable(false);
    _scrollView->setDelegate(this);
    // The top of the garden shows first.
    container->setPosition(0, VIEW_HEIGHT - CONTENT_HEIGHT);
    addChild(_scrollView);

    if (AnimationPlayer* background = AnimationPlayer::create(DATA_KEY)) {
        // A loop count of 0 repeats the background without end.
        background->ss::Player::play("ga_bg/bg", 0, 0);
        background->setPosition(CONTENT_WIDTH / 2, CONTENT_HEIGHT / 2);
        container->addChild(background);
    }
    engine::Node* grid = engine::Node::create();
    grid->setPosition(150, 1450);
    container->addChild(grid);
    // Added before the flowerbed node so that the roads are drawn beneath the beds.
    _roadNode = engine::Node::create();
    grid->addChild(_roadNode);
    if (engine::Sprite* start = AnimationPlayer::createSprite(DATA_KEY, DATA_KEY, "ui_ga_start")) {
        // One line height above the first cell, where the starting road leads.
        start->setPosition(0, LINE_HEIGHT);
        grid->addChild(start);
    }
    _flowerbedNode = engine::Node::create();
    grid->addChild(_flowerbedNode);
    // Needs both the road and the flowerbed node, and returns without drawing if either is
    // missing.
    setFlowerbed();
    return true;
}

engine::Vec2 GardenScrollLayer::cellPosition(int lineNo, int stepNo)
{
    return engine::Vec2((stepNo - 1) * STEP_WIDTH, LINE_HEIGHT - LINE_HEIGHT * lineNo);
}

const GardeningTreeMast* GardenScrollLayer::getGardeningTreeMast(int pomuId, int lineNo, int stepNo)
{
    return GardeningRule::treeRow(pomuId, lineNo, stepNo);
}

// Searches a given list instead of asking the rules; null entries are skipped, the first match
// wins, and no match gives null.
const GardeningTreeMast*
GardenScrollLayer::getGardeningTreeMast(const std::vector<const GardeningTreeMast*>& rows, int lineNo,
                                        int stepNo)
{
    for (const GardeningTreeMast* row : rows)
        if (row && row->lineNo == lineNo && row->stepNo == stepNo)
            return row;
    return nullptr;
}

AnimationPlayer* GardenScrollLayer::getFlowerbedPlayer(int lineNo, int stepNo) const
{
    // The cast gives null both when no child has the tag and when the child is not an animation
    // player.
    return _flowerbedNode
               ? dynamic_cast<AnimationPlayer*>(_flowerbedNode->getChildByTag(lineNo * TAG_STEPS + stepNo))
               : nullptr;
}

void GardenScrollLayer::setFlowerbed()
{
    if (!_roadNode || !_flowerbedNode)
        return;
    // This also removes a growth effect, as effects are children of the flowerbed node.
    _roadNode->removeAllChildren();
    _flowerbedNode->removeAllChildren();
    const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(_pomuId);
    // Tested after the clearing, so a character without a garden tree shows an empty grid, not old
    // beds.
    if (!pomu || !GardeningInfo::getInstance()->GetGardeningTreeMast(pomu->gardeningTreeId))
        return;
    for (int line = 1; line <= GardeningInfo::FLOWERBED_MAX_LINE; ++line) {
        for (int step = 1; step <= GardeningInfo::FLOWERBED_MAX_STEP; ++step) {
            const GardeningTreeMast* row = getGardeningTreeMast(_pomuId, line, step);
            // A cell without a row leaves a gap, with neither road nor bed.
            if (!row)
                continue;
            // The road is lit for open and grown cells alike; only a locked cell has a dark one.
            addRoad(line, step, GardeningRule::stateOf(_pomuId, line, step) != GardeningRule::State::LOCKED);
            addFlowerbed(*row, line, step);
        }
    }
}

// A road belongs to the cell it leads to. The first cell's comes from the start mark, the other
// first steps' from the line above, and the rest from the step to the left.
void GardenScrollLayer::addRoad(int lineNo, int stepNo, bool reached)
{
    AnimationPlayer* road = AnimationPlayer::create(DATA_KEY);
    if (!road)
        return;
    if (lineNo == 1 && stepNo == 1) {
        road->ss::Player::play("ga_road/road_start", 1, 0);
        // Anchored at its lower edge, this road rises from the first cell to the start mark.
        road->setAnchorPoint(engine::Vec2(0.5f, 0));
        road->setPosition(0, 0);
    } else if (stepNo == 1) {
        road->ss::Player::play(reached ? "ga_road/road_on_y" : "ga_road/road_off_y", 1, 0);
        road->setAnchorPoint(engine::Vec2(0.5f, 1));
        road->setPosition(0, 2 * LINE_HEIGHT - LINE_HEIGHT * lineNo);
    } else {
        road->ss::Player::play(reached ? "ga_road/road_on_x" : "ga_road/road_off_x", 1, 0);
        road->setAnchorPoint(engine::Vec2(0, 0.5f));
        // This is the x of the step before: step 3 gives STEP_WIDTH, the place of step 2. Anchored
        // at its left edge, the road runs on to its own cell.
        road->setPosition(STEP_WIDTH * stepNo - 2 * STEP_WIDTH, LINE_HEIGHT - LINE_HEIGHT * lineNo);
    }
    _roadNode->addChild(road);
}

void GardenScrollLayer::addFlowerbed(const GardeningTreeMast& row, int lineNo, int stepNo)
{
    AnimationPlayer* bed = AnimationPlayer::create(DATA_KEY);
    if (!bed)
        return;
    const GardeningRule::State state = GardeningRule::stateOf(_pomuId, lineNo, stepNo);
    const char* look = state == GardeningRule::State::GROWN  ? "clear"
                       : state == GardeningRule::State::OPEN ? "act"
                                                             : "off";
    // The animation name joins state and colour, so an open cell of colour "b" plays act_b.
    bed->ss::Player::play(std::string("layout_set_ga_frower/") + look + "_" + colourLetter(&row), 1, 0);
    bed->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    bed->setPosition(cellPosition(lineNo, stepNo));
    // Must use the same formula as getFlowerbedPlayer, or hideFlowerbed will not find the bed.
    bed->setTag(lineNo * TAG_STEPS + stepNo);
    _flowerbedNode->addChild(bed);
    for (const char* part : MARK_PARTS)
        bed->setPartVisible(part, false);

    const bool grown = state == GardeningRule::State::GROWN;
    // A grown cell gets no button and so cannot start another step.
    if (!grown) {
        // Copies are captured so that the button's callback does not depend on this layer. The
        // view is an ancestor of the bed that holds the button.
        const int pomuId = _pomuId;
        engine::ui::ScrollView* view = _scrollView;
        bed->makeButton(
            "button_ga-tree",
            [pomuId, lineNo, stepNo, view](AnimationPartSprite*) {
                // A drag across the cell is no tap.
                if (!view->isTouchMoved())
                    EventManager::dispatchConfirmGardenEvent(pomuId, lineNo, stepNo);
            },
            false);
        if (SS5Menu* menu = bed->getMenu())
            menu->clipNode = _scrollView;
        bed->setPartVisible("ui_ga_badge_ok",
                            GardeningInfo::getInstance()->canGardening(_pomuId, lineNo, stepNo));
    }

    // The prefix tells a reward already received from one still offered: a limit break shows
    // set_ga_obtain_limit-break when grown and set_ga_reward_limit-break before.
    const std::string kind = grown ? "set_ga_obtain_" : "set_ga_reward_";
    if (row.commodityId == GardeningRule::COMMODITY_LIMIT_BREAK) {
        bed->setPartVisible(kind + "limit-break", true);
    } else if (row.commodityId == GardeningRule::COMMODITY_SCORE_UP) {
        const std::string part = kind + "scoreup";
        bed->setPartVisible(part, true);
        if (AnimationPlayer* mark = nested(bed, part)) {
            // The grown mark has one part whose image is swapped, while the offered mark has a
            // part for each amount and shows the fitting one.
            if (grown) {
                mark->setPartCell("ui_ga_reward_score_10", DATA_KEY,
                                  row.amount == 10 ? "ui_ga_reward_score_10" : "ui_ga_reward_score_20");
            } else {
                mark->setPartVisible("ui_ga_reward_score_10", row.amount == 10);
                mark->setPartVisible("ui_ga_reward_score_20", row.amount == 20);
            }
        }
    } else if (row.commodityId == GardeningRule::COMMODITY_ROOM_BG) {
        const std::string part = kind + "gift_room";
        bed->setPartVisible(part, true);
        if (AnimationPlayer* mark = nested(bed, part)) {
            if (engine::Texture2D* room = ResourcesManager::getInstance()->loadRoomBgTexture(_pomuId))
                mark->changeCellMapTexture("ui_dummy_ro", room);
        }
    } else {
        const std::string part = kind + "gift_item";
        bed->setPartVisible(part, true);
        // The gift icon's player has another name in the grown mark than in the offered one.
        if (AnimationPlayer* gift =
                nested(nested(bed, part), grown ? "layout_set_gift" : "layout_set_gift_set_gift_3"))
            CommonUtil::changeGiftIcon(gift, row.commodityId, row.amount, 0);
    }
}

// Clears the reward and the badge from the bed before the effect; they return with the next
// setFlowerbed.
void GardenScrollLayer::hideFlowerbed(int lineNo, int stepNo)
{
    if (AnimationPlayer* bed = getFlowerbedPlayer(lineNo, stepNo))
        for (const char* part : MARK_PARTS)
            bed->setPartVisible(part, false);
}

void GardenScrollLayer::gardeningEffect(int pomuId, int lineNo, int stepNo, std::function<void()> done)
{
    hideFlowerbed(lineNo, stepNo);
    AudioManager::getInstance()->playSE(SE_GARDENING);
    // Without a tree row the effect falls back to colour a.
    std::string letter = "a";
    if (const GardeningTreeMast* row = getGardeningTreeMast(pomuId, lineNo, stepNo))
        letter = colourLetter(row);
    AnimationPlayer* effect = _flowerbedNode ? AnimationPlayer::create(DATA_KEY) : nullptr;
    // An effect that cannot play must not keep the step from its result.
    if (!effect || !effect->ss::Player::play("eff_gardening/gardening_" + letter, 1, 0)) {
        // In this case done runs before gardeningEffect returns, so callers must be ready for an
        // immediate call.
        if (done)
            done();
        return;
    }
    effect->setPosition(cellPosition(lineNo, stepNo));
    // The callback and its caller share one holder, so done can be taken out of it when the effect
    // ends.
    auto pending = std::make_shared<std::function<void()>>(std::move(done));
    effect->setPlayEndCallback([pending](ss::Player*) {
        // Moving done out first makes it run at most once, however often the end is reported. It
        // also keeps the function alive while it runs, even if it leads to setFlowerbed, which
        // removes the effect and its callback.
        std::function<void()> run = std::move(*pending);
        *pending = nullptr;
        if (run)
            run();
    });
    _flowerbedNode->addChild(effect);
}
