// Stage buttons and the map's scroll view.
#include "Wnd/Map/MapBaseWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/CommonUtilParts.h"
#include "Data/DinnerInfo.h"
#include "Data/EventInfo.h"
#include "Data/GogoPomuInfo.h"
#include "Master/DinnerStageMast.h"
#include "Master/StageMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/UIManager.h"
#include "Wnd/Map/ScrollOffsetTo.h"

#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"

#include <algorithm>
#include <cstdlib>

using commonutil::partName;

namespace {

constexpr AudioManager::SE SE_STAGE_UNLOCK = 4;
// Played by playStageButtonStarGet when the new star count is three or less; a count of four or
// five takes SE_HIGH_FLAG_GET instead.
constexpr AudioManager::SE SE_STAR_GET = 50;
constexpr AudioManager::SE SE_HIGH_FLAG_GET = 51;
// The digit parts a stage button has: up to four digits.
constexpr int MAX_DIGITS = 4;
constexpr float SCROLL_FRAMES = 20.0f;
constexpr float SCROLL_EASE_RATE = 5.0f;
// The pause after a scroll has arrived. The window stays untappable and the continuation waits
// until it is over.
constexpr float SCROLL_REST_SECONDS = 0.5f;
// Height of one area of a scrolling map and the margin above the last one (pixels).
constexpr float AREA_HEIGHT = 1334.0f;
constexpr float TOP_MARGIN = 400.0f;

/// The digits of a stage number, units first; 0 has one digit.
std::vector<int> digitsOf(int number)
{
    std::vector<int> digits;
    // A negative number is treated as 0, so the unsigned arithmetic below cannot turn it into a
    // huge value.
    unsigned value = number < 0 ? 0u : static_cast<unsigned>(number);
    // The body runs before the test, which is what gives 0 its one digit. For 120 the loop pushes
    // 0, 2 and 1.
    do {
        digits.push_back(static_cast<int>(value % 10));
        value /= 10;
    } while (value > 0);
    return digits;
}

} // namespace

// Looks the button up without inserting, so asking for an unknown stage leaves no empty entry
// behind for setEnabledStageButtonAction to dereference. Callers must handle nullptr.
AnimationPlayer* MapBaseWnd::getStageButton(int stageId) const
{
    const auto found = _stageButtons.find(stageId);
    return found == _stageButtons.end() ? nullptr : found->second.get();
}

// Builds and registers the button, then returns it without a parent: the caller has to place it.
// When creation fails, a button the stage already had stays in place and registered.
AnimationPlayer* MapBaseWnd::makeStageButton(int stageId, bool force)
{
    AnimationPlayer* player = AnimationPlayer::create(STAGE_BUTTON_DATA_KEY);
    if (!player)
        return nullptr;
    // The old button leaves the scene before its entry is overwritten. Afterwards nothing here
    // could reach it, and it would stay drawn beside the new one.
    if (AnimationPlayer* old = getStageButton(stageId))
        old->removeFromParentAndCleanup(true);
    _stageButtons[stageId] = player;

    int kind = BUTTON_LOCKED;
    EventInfo* events = EventInfo::getInstance();
    // On a dinner map the lock state belongs to the whole map the stage lies on, and force has no
    // effect. A stage without a master row counts as locked.
    if (getMapType() == MapInfo::DINNER) {
        const DinnerStageMast* row = DinnerInfo::getInstance()->GetDinnerStageMast(stageId);
        kind = row && DinnerInfo::getInstance()->isUnlockedMap(row->mapId) ? BUTTON_UNLOCKED : BUTTON_LOCKED;
    } else if (getMapType() == MapInfo::EVENT || !events->isRainbowFlagChallengeStage(stageId)) {
        // Force wins over the lock check: a forced stage gets the high look even when it is not
        // unlocked.
        kind = force ? BUTTON_HIGH : (isUnlockedStage(stageId) ? BUTTON_UNLOCKED : BUTTON_LOCKED);
    } else if (force || events->getLotteryFlag() != 1) {
        // Reached for a rainbow challenge stage outside event maps. Lottery flag 0 gives the
        // rainbow look with or without force. Flag 1 gives the high look only when forced, and
        // otherwise falls to the plain lock check below. Any other flag value gives the high look.
        kind = events->getLotteryFlag() == 0 ? BUTTON_RAINBOW : BUTTON_HIGH;
    } else {
        kind = isUnlockedStage(stageId) ? BUTTON_UNLOCKED : BUTTON_LOCKED;
    }
    // The button has to be in _stageButtons by now, because playStageButton finds it by its id.
    playStageButton(stageId, ACTION_SHOW, kind, nullptr);
    return player;
}

// Meant for the transition actions, which choose the kind of each part themselves and ignore the
// one passed here. With ACTION_SHOW or ACTION_STOP the button would be drawn as unlocked.
void MapBaseWnd::playStageButton(int stageId, int action, const Continuation& callback)
{
    playStageButton(stageId, action, BUTTON_UNLOCKED, callback);
}

// Settles the button on the stage's current star count, whereas ACTION_SHOW draws the last played
// stage with its stored earlier count.
void MapBaseWnd::playStageButtonStop(int stageId, int kind)
{
    playStageButton(stageId, ACTION_STOP, kind, nullptr);
}

// Asks getStageButtonAnimeName for the animation and for the nested button parts it contains,
// plays it once, then puts number, enabled state and tap handler on each of those parts.
void MapBaseWnd::playStageButton(int stageId, int action, int kind, const Continuation& callback)
{
    AnimationPlayer* player = getStageButton(stageId);
    if (!player) {
        // With no button to animate, the callback still runs, at once, so a chain of steps waiting
        // on it goes on.
        if (callback)
            callback();
        return;
    }
    GameData* play = GameManager::getInstance()->getGameData();
    const int stageStars = getStageStarCount(stageId);
    // The last played stage is first shown with its stored count, so the gain can be animated.
    // With 1 stored and 3 current, ACTION_SHOW draws 1 star, ACTION_STAR_CHANGE runs from 1 to 3
    // and ACTION_STOP draws 3.
    const int shownStars = stageId == play->getLastStageId() ? play->getLastNumStar() : stageStars;
    GogoPomuInfo* gogo = GogoPomuInfo::getInstance();
    const bool gogoPomu = getMapType() == MapInfo::NORMAL && gogo->isValidMission() && gogo->isTargetStage(stageId);

    std::map<std::string, int> partStates;
    const std::string animation =
        getStageButtonAnimeName(action, kind, partStates, shownStars, stageStars, gogoPomu);
    if (callback) {
        const std::function<void()> end = whileAlive(callback);
        player->setPlayEndCallback([end](ss::Player* ended) {
            // The callback may play the button again: it runs once, then is gone.
            ended->setPlayEndCallback(nullptr);
            end();
        });
    } else {
        // Removes what an earlier action may have left; otherwise its continuation would fire at
        // the end of this unrelated animation.
        player->setPlayEndCallback(nullptr);
    }
    // The loop count of 1 matters: an endless animation would not reach the end callback. In the
    // video effect of this window, 0 is used to loop forever.
    player->ss::Player::play(animation, 1, 0);

    TapCallback tap;
    // Only the two resting looks open the stage dialog. During a transition tap stays empty, and
    // makeButtonScroll then builds a button without a handler.
    if (action == ACTION_SHOW || action == ACTION_STOP) {
        tap = [this, stageId](AnimationPartSprite*) {
            // Checked at the moment of the tap, so a button built while the window was untappable
            // works once that changes.
            if (_tapable)
                dispStageDialog(stageId);
        };
        if (kind == BUTTON_RAINBOW)
            _rainbowStage = stageId;
    }
    const StageMast* row = GameManager::getInstance()->getStageMast(stageId);
    // Without a master row there is no number to draw: the animation plays, but its parts get
    // neither digits nor handlers.
    if (!row)
        return;
    // A transition contains the old and the new look as separate parts, so the number has to be
    // set on each of them.
    for (const auto& [part, partKind] : partStates)
        initStageButton(player, part, partKind, row->stageNumber, tap);
}

// Returns "animation file/animation" and fills partStates with the nested button parts mapped to
// the kind each is drawn as. The two must agree, since a part missing from the map gets no number
// and no button. An unknown action gives an empty name and no parts.
std::string MapBaseWnd::getStageButtonAnimeName(int action, int kind, std::map<std::string, int>& partStates,
                                                int shownStars, int stageStars, bool gogoPomu)
{
    const bool eventMap = getMapType() == MapInfo::EVENT;
    const auto show = [&](int stars) -> std::string {
        if (kind == BUTTON_HIGH) {
            if (stars == 4) {
                partStates["button_stage_h_4_high"] = BUTTON_HIGH;
                return "button_stage_2/button_stage_h_4_high";
            }
            if (stars == 5) {
                partStates["button_stage_h_4_rainbow"] = BUTTON_HIGH;
                return "button_stage_2/button_stage_h_4_rainbow";
            }
            if (eventMap) {
                partStates["button_stage_h_4_high_ev"] = BUTTON_HIGH;
                return "button_stage_2/button_stage_h_4_high_ev";
            }
            partStates["button_stage"] = BUTTON_HIGH;
            return "button_stage_2/button_stage_h_3";
        }
        if (kind == BUTTON_RAINBOW) {
            if (stars == 5) {
                partStates["button_stage_r_4_rainbow"] = BUTTON_RAINBOW;
                return "button_stage_2/button_stage_r_4_rainbow";
            }
            partStates["button_stage_r_4_high"] = BUTTON_RAINBOW;
            return "button_stage_2/button_stage_r_4_high";
        }
        // Locked and plain unlocked buttons have no look above three stars, so 4 and 5 are drawn
        // as 3. On an event map that is "button_stage_3ev", elsewhere "button_stage_3".
        const int shown = std::min(stars, 3);
        const std::string name = shown == 3 && eventMap ? "button_stage_3ev" : partName("button_stage_%d", shown);
        partStates[name] = kind;
        // Part and animation share one name here, and a mission target only swaps the file.
        // setEnabledStageButtonAction and getTutorialFocusPart rely on this when they derive the
        // part from the animation name.
        return (gogoPomu ? "button_gogo_pomupomu_stage/" : "button_stage/") + name;
    };

    switch (action) {
    case ACTION_SHOW:
        return show(shownStars);
    case ACTION_STOP:
        return show(stageStars);
    case ACTION_OPEN:
        // The opening animation shows the locked and the unlocked button together, hence one part
        // of each kind.
        if (gogoPomu) {
            partStates["button_stage_2_gogo_normal"] = BUTTON_UNLOCKED;
            partStates["button_stage_2_gogo_normal_1"] = BUTTON_LOCKED;
            return "ma_stage_open/ma_stage_open_gogo";
        }
        partStates["button_stage_2_normal"] = BUTTON_UNLOCKED;
        partStates["button_stage_2_disable"] = BUTTON_LOCKED;
        return "ma_stage_open/ma_stage_open";
    case ACTION_STAR_CHANGE: {
        const int a = shownStars;
        const int b = stageStars;
        if (b == 3 && eventMap) {
            partStates["set_button_stage_3ev"] = BUTTON_UNLOCKED;
            partStates[partName("set_button_stage_%d", a)] = BUTTON_UNLOCKED;
            // When the change starts from 0 stars, the line above has already registered
            // set_button_stage_0.
            if (a > 0)
                partStates["set_button_stage_0"] = BUTTON_UNLOCKED;
            return partName("ma_stage_change/%d_3ev", a);
        }
        // The starting count is ignored for a result of 4: even a jump from 1 star plays the
        // change from the three-star look. A result of 5 likewise starts from the four-star
        // rainbow look.
        if (b == 4) {
            for (const char* part : {"set_button_stage_h_0", eventMap ? "set_button_stage_h_3ev" : "set_button_stage_h_3",
                                     "set_button_stage_h_4_high"})
                partStates[part] = BUTTON_HIGH;
            return eventMap ? "ma_stage_change_2/3ev_4" : "ma_stage_change_2/3_4";
        }
        if (b == 5) {
            for (const char* part : {"set_button_stage_r_0", "set_button_stage_r_4_high", "set_button_stage_r_4_rainbow"})
                partStates[part] = BUTTON_RAINBOW;
            return "ma_stage_change_2/4_4";
        }
        partStates[partName("set_button_stage_%d", b)] = BUTTON_UNLOCKED;
        partStates[partName("set_button_stage_%d", a)] = BUTTON_UNLOCKED;
        if (a > 0)
            partStates["set_button_stage_0"] = BUTTON_UNLOCKED;
        // The name is joined from two formats: 1 to 3 stars gives "ma_stage_change/1" plus "_3".
        return partName(gogoPomu ? "ma_stage_gogo_pomupomu_change/%d" : "ma_stage_change/%d", a) +
               partName("_%d", b);
    }
    case ACTION_GREAT_FLAG_CHANGE:
        partStates["set_button_stage_0"] = BUTTON_UNLOCKED;
        if (eventMap) {
            partStates["set_button_stage_3ev"] = BUTTON_UNLOCKED;
            partStates["set_button_stage_h_3ev"] = BUTTON_HIGH;
            return "ma_stage_change_2/change_ev";
        }
        partStates["set_button_stage_3"] = BUTTON_UNLOCKED;
        partStates["set_button_stage_h_3"] = BUTTON_HIGH;
        return "ma_stage_change_2/change_h";
    case ACTION_RAINBOW_CHANGE:
        partStates["set_button_stage_h_0"] = BUTTON_HIGH;
        partStates["set_button_stage_h_4_high"] = BUTTON_HIGH;
        partStates["set_button_stage_r_4_high"] = BUTTON_RAINBOW;
        return "ma_stage_change_2/change_r";
    default:
        return "";
    }
}

void MapBaseWnd::initStageButton(AnimationPlayer* player, const std::string& part, int kind, int number,
                                 const TapCallback& tap)
{
    AnimationPlayer* nested = commonutil::nestedPlayer(player, part);
    if (!nested)
        return;
    nested->resetPartCell();
    // Hides the digit parts of every length, as an earlier number may have used another set. The
    // doubled percent sign survives partName, so a count of 3 hands HideParts "num_3digit_%d" with
    // the range 1 to 3.
    for (int count = 1; count <= MAX_DIGITS; ++count)
        CommonUtil::HideParts(nested, partName("num_%ddigit_%%d", count).c_str(), 1, count);
    // A number past the four digit parts shows its four lowest digits: no part beyond them is read.
    std::vector<int> digits = digitsOf(number);
    if (digits.size() > MAX_DIGITS)
        digits.resize(MAX_DIGITS);
    const int count = static_cast<int>(digits.size());
    // Rainbow buttons share the digit cells of plain unlocked ones.
    const char* cellFormat = kind == BUTTON_HIGH     ? "ma_button_num_on_h_%d"
                             : kind == BUTTON_LOCKED ? "ma_button_num_off_%d"
                                                     : "ma_button_num_on_%d";
    // Part 1 is the units digit, matching digitsOf. For 120 the parts num_3digit_1, _2 and _3
    // receive 0, 2 and 1.
    for (int i = 1; i <= count; ++i) {
        const std::string digitPart = partName("num_%ddigit_", count) + std::to_string(i);
        nested->setPartVisible(digitPart, true);
        nested->setPartCell(digitPart, "ma_num_map", partName(cellFormat, digits[static_cast<size_t>(i - 1)]));
    }
    makeButtonScroll(player, part, tap);
    // Follows makeButtonScroll because there must be a button before it can be enabled or, for a
    // locked part, disabled.
    player->enabledButtonForce(part, kind != BUTTON_LOCKED);
}

// Wraps the handler so that dragging the map with a finger on a button does not press it. A
// single-screen map has no scroll view, and there every tap passes.
AnimationPartSprite* MapBaseWnd::makeButtonScroll(AnimationPlayer* player, const std::string& part,
                                                  const TapCallback& tap)
{
    if (!tap)
        return makeButton(player, part, nullptr, false, false);
    return makeButton(
        player, part,
        [this, tap](AnimationPartSprite* sprite) {
            // A touch the scroll view took as a drag is no tap.
            if (_scrollView && _scrollView->isTouchMoved())
                return;
            tap(sprite);
        },
        false, false);
}

void MapBaseWnd::playStageButtonUnlock(int stageId, const Continuation& callback)
{
    AudioManager::getInstance()->playSE(SE_STAGE_UNLOCK);
    // The caller's continuation runs before the button settles, so whatever it starts on this
    // button at once is replaced by the resting look.
    playStageButton(stageId, ACTION_OPEN, BUTTON_UNLOCKED, [this, stageId, callback] {
        if (callback)
            callback();
        playStageButtonStop(stageId, BUTTON_UNLOCKED);
    });
}

void MapBaseWnd::playStageButtonStarGet(int stageId, const Continuation& callback)
{
    const int stars = getStageStarCount(stageId);
    // Nothing was gained: no animation and no sound, and the continuation runs immediately.
    if (GameManager::getInstance()->getGameData()->getLastNumStar() >= stars) {
        if (callback)
            callback();
        return;
    }
    // The resting look after the change must match where the animation ended: rainbow for 5, high
    // for 4, plain unlocked below that.
    const int finalKind = stars == 5 ? BUTTON_RAINBOW : stars == 4 ? BUTTON_HIGH : BUTTON_UNLOCKED;
    playStageButton(stageId, ACTION_STAR_CHANGE, BUTTON_UNLOCKED, [this, stageId, finalKind, callback] {
        if (callback)
            callback();
        playStageButtonStop(stageId, finalKind);
    });
    AudioManager::getInstance()->playSE(stars > 3 ? SE_HIGH_FLAG_GET : SE_STAR_GET);
}

void MapBaseWnd::setEnabledStageButtonAction(bool enabled)
{
    for (const auto& [stageId, player] : _stageButtons) {
        // The pressable part is found through the running animation: "button_stage/button_stage_2"
        // leads to the part "button_stage_2". Where no part carries the animation's name, the
        // button is skipped.
        const std::string& animation = player->getPlayAnimeName();
        const size_t slash = animation.find('/');
        AnimationPartSprite* sprite =
            player->spriteOfPart(slash == std::string::npos ? animation : animation.substr(slash + 1));
        if (sprite)
            sprite->buttonActionEnabled = enabled;
    }
}

// --- the scroll view ---

engine::ui::ScrollView* MapBaseWnd::makeScrollView()
{
    engine::Director* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    _scrollView = engine::ui::ScrollView::create(visible);
    if (!_scrollView)
        return nullptr;
    // This is only a starting size. Until the content is made taller than the screen,
    // adjustMapScrollOffset can yield nothing but 0.
    _scrollView->setContentSize(visible);
    _scrollView->setDirection(engine::ui::ScrollView::Direction::VERTICAL);
    _scrollView->setDelegate(this);
    const engine::Vec2 origin = director->getVisibleOrigin();
    // Shifts the view by half a screen to the left and down, for a parent whose origin is the
    // screen centre. A 750 by 1334 screen with origin 0 gives (-375, -667).
    _scrollView->setPosition(-(origin.x + visible.width / 2), -(origin.y + visible.height / 2));
    _scrollContainer = _scrollView->getContainer();
    // Touches wait until the window is tappable.
    _scrollView->setTouchEnabled(false);
    // scrollMap and setEnabledAllButtonAction resume the view; actions on a paused node do not
    // advance.
    _scrollView->pause();
    return _scrollView;
}

void MapBaseWnd::scrollViewDidScroll(engine::ui::ScrollView* /*view*/) {}

// Computes the offset that puts the last played stage at mid-screen, not yet limited to the map.
// With a screen height of 1334 and the stage at 2000 it is 667 - 2000 = -1333. If the stage cannot
// be located the result is positive, which adjustMapScrollOffset limits to 0.
engine::Vec2 MapBaseWnd::getLastStageIdScrollOffset()
{
    const int stageId = GameManager::getInstance()->getGameData()->getLastStageId();
    const StageMast* row = GameManager::getInstance()->getStageMast(stageId);
    const mapPlayers* area = row ? getAreaPlayers(row->mapId) : nullptr;
    const AnimationPlayer* button = getStageButton(stageId);
    float y = 0;
    // The height is that of the button's parent within its area, since the parent holds the
    // button's place on the map.
    if (area && area->areaPlayer && button && button->getParent())
        y = area->areaPlayer->getPositionY() + button->getParent()->getPositionY();
    return engine::Vec2(0, engine::Director::getInstance()->getVisibleSize().height / 2 - y);
}

void MapBaseWnd::adjustMapScrollOffset()
{
    if (!_scrollView)
        return;
    GameManager* manager = GameManager::getInstance();
    // The remembered offset is reused only when _createCode is 0. A remembered 0 counts as nothing
    // remembered, so a map left exactly there is centred on the last stage again.
    if (_createCode != 0 || manager->getMapScrollOffset() == 0.0f)
        manager->setMapScrollOffset(getLastStageIdScrollOffset().y);
    // Within the map: a bouncing view would take an offset past its ends as it stands.
    const float lowest =
        std::min(0.0f, engine::Director::getInstance()->getVisibleSize().height - _scrollView->getContentSize().height);
    // Valid offsets run from a negative limit up to 0. With a 1334 screen and 4000 of content the
    // limit is -2666, so -3000 becomes -2666.
    const float offset = std::max(lowest, std::min(0.0f, manager->getMapScrollOffset()));
    _scrollView->setContentOffset(engine::Vec2(0, offset), false);
    // Stores what the view really took, so the next window starts from an offset that fits.
    manager->setMapScrollOffset(_scrollView->getContentOffset().y);
}

void MapBaseWnd::scrollMap(int id, const Continuation& callback, float factor)
{
    // A single-screen map has nowhere to scroll; its chain goes on at once.
    if (!_scrollView) {
        if (callback)
            callback();
        return;
    }
    float target = 0;
    if (id == -1) {
        // Aims beyond the last area and lets the limit below cut it back: three areas give -3 *
        // 1334 - 400 = -4402.
        target = static_cast<float>(_areaCount) * -AREA_HEIGHT - TOP_MARGIN;
    } else {
        // Brings a point of the map to the screen centre; factor 1 means its middle, 0 its lower
        // edge. With centre 667, position 2668, height 1334 and factor 1 the target is 667 - 2668
        // - 667 = -2668.
        target = UIManager::getInstance()->getCenterY() - getMapPosition(id) - 0.5f * getMapSize(id).height * factor;
    }
    // A map no taller than the screen has nowhere to go but its top.
    const float lowest =
        std::min(0.0f, engine::Director::getInstance()->getVisibleSize().height - _mapSize.height);
    target = std::max(std::min(target, 0.0f), lowest);
    const engine::Vec2 offset(_scrollView->getContentOffset().x, target);
    // Remembered so that a scroll started inside an untappable sequence does not make the window
    // tappable at its end.
    const bool wasTapable = _tapable;
    setTapable(false);
    _scrollView->resume();
    _scrollView->setScrollDistance(engine::Vec2());
    // Tappability is restored before the callback runs, so the callback can switch it off again
    // for a following step.
    _scrollView->runAction(engine::Sequence::create(
        {engine::EaseInOut::create(ScrollOffsetTo::create(CommonUtil::FrameToSec(SCROLL_FRAMES), offset),
                                   SCROLL_EASE_RATE),
         engine::DelayTime::create(SCROLL_REST_SECONDS), engine::CallFunc::create([this, wasTapable, callback] {
             setTapable(wasTapable);
             if (callback)
                 callback();
         })}));
}
