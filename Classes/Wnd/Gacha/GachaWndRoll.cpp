// The animations around a draw (the single, ten-draw, per-character and box
// rolls with their skip buttons) and the presentations of an idle page: the
// pickup cycle, the skill panel and the skill movie. Roll players are children
// of the window at the roll z order and remove themselves when they end.

#include "Wnd/Gacha/GachaWnd.h"

#include "App/ConfigData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/ResourcesManager.h"
#include "Data/GachaInfo.h"
#include "Data/GachaLineupData.h"
#include "Data/PomuInfo.h"
#include "Dialog/Collection/PmlistGachaAfterDetailDialog.h"
#include "Dialog/Collection/PmlistGachaUnGainedDetailDialog.h"
#include "Game/Pomu/Pomu.h"
#include "Master/GachaLineupMast.h"
#include "Master/GachaMast.h"
#include "Master/PomuMast.h"
#include "Master/PomuSkillGrowthMast.h"
#include "Master/PomuSkillMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/GaugeSprite.h"
#include "UI/Player/NumberSpriteCell.h"
#include "engine/FileUtils.h"
#include "engine/RefPtr.h"
#include "engine/ui/VideoPlayer.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr const char* PMLIST_DATA_KEY = "ui_pmlist";
constexpr const char* ROLL_NAME = "GachaRoll";
constexpr const char* OPEN_PART = "ch_gacha_2_ch_gacha_open_1";
// The rolls pass each of these ids to playSE a second time as the tag, which is how stopSEByTag
// finds the sound again when a roll ends or is skipped.
constexpr AudioManager::SE SE_ROLL_START = 95;
constexpr AudioManager::SE SE_ROLL_SECOND = 96;
constexpr AudioManager::SE SE_BOX_ROLL = 144;
constexpr int DISPLAY_ANIME = 53;
constexpr int PICKUP_WAIT_LOOPS = 5;
const engine::Color3B TEXT_COLOR(124, 97, 74);
const engine::Size MOVIE_SIZE(274, 488);
constexpr float MOVIE_DELAY = 0.5f;

// The pattern must hold exactly one integer conversion. Text beyond 127 characters is cut off by
// snprintf.
std::string numbered(const char* pattern, int value)
{
    char text[128];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// Looks for the part's sprite before asking for its player, and gives null for a null player or a
// missing part, so callers can test a single result.
AnimationPlayer* nested(AnimationPlayer* player, const std::string& part)
{
    return player && player->spriteOfPart(part) ? player->playerOfPart(part) : nullptr;
}

// Slots count from 1: slot 1 gives 'a', slot 2 gives 'b'. Zero and negative values fall back to
// 'a'.
char slotLetter(int slot)
{
    return slot >= 1 ? static_cast<char>('a' + slot - 1) : 'a';
}

// The pattern must hold one %c, which takes the event slot's letter; slot 2 turns
// "gacha_open_event_%c" into "gacha_open_event_b".
std::string eventLabel(const char* pattern, int gachaId)
{
    char text[128];
    std::snprintf(text, sizeof text, pattern,
                  slotLetter(GachaInfo::getInstance()->getEventGachaType(gachaId)));
    return text;
}

// Does nothing for a null roll or one that has already left its parent, so failure paths can pass
// whatever they have and a second call has no effect.
void removeRoll(AnimationPlayer* roll)
{
    if (!roll || !roll->getParent())
        return;
    // The player may be the one whose callback runs: it goes once that has returned.
    roll->setPlayEndCallback(nullptr);
    // The extra reference is handed to the autorelease pool, so the removal below does not destroy
    // the player at once. This also matters when a roll's first stretch cannot be played: the roll
    // may then finish inside playRollFrames while its caller still goes on to change textures on
    // it.
    roll->retain();
    roll->autorelease();
    roll->removeFromParentAndCleanup(true);
}

// The character's still figure on the part, the part's own picture hidden.
void putFigure(AnimationPlayer* roll, int pomuId)
{
    if (AnimationPartSprite* sprite = roll->spriteOfPart(OPEN_PART))
        sprite->setVisible(false);
    // The still figure hangs on the same part whose picture was hidden above, so it follows that
    // part's movement through the rest of the roll.
    if (Pomu* figure = Pomu::createWithPomuIdForImageOnly(pomuId)) {
        figure->playPmlistAnime(static_cast<PomuBase::EAnimeType>(DISPLAY_ANIME), false, nullptr);
        roll->addChildNode(OPEN_PART, figure, 0);
    }
}

} // namespace

// --- Roll players ---

AnimationPlayer* GachaWnd::makeRollPlayer()
{
    // Gives null when the player cannot be created. Callers must then still report completion
    // themselves, since no animation end will do it for them.
    AnimationPlayer* roll = AnimationPlayer::create(PMLIST_DATA_KEY);
    if (!roll)
        return nullptr;
    roll->setName(ROLL_NAME);
    addChild(roll, ROLL_Z_ORDER);
    return roll;
}

// Plays one stretch of a roll once and then runs the completion; the rolls chain their stretches
// by starting the next one from there. If the label cannot be played the completion runs at once,
// inside this call, so a chain still reaches its end instead of leaving the window waiting.
void GachaWnd::playRollFrames(AnimationPlayer* roll, const std::string& label, int start, int end,
                              const std::function<void()>& completion)
{
    // Noted as passed in, before the end is adjusted and whether or not the play succeeds. Each
    // roll clears the list when it starts.
    _rollRanges.emplace_back(start, end);
    if (!roll->play(label, start, std::max(start, end), 1, true)) {
        if (completion)
            completion();
        return;
    }
    // The callback is taken off before the completion runs, because the completion may start the
    // next stretch and install its own; clearing afterwards would wipe that one and stop the
    // chain.
    roll->setPlayEndCallback([completion](ss::Player* player) {
        player->setPlayEndCallback(nullptr);
        if (completion)
            completion();
    });
}

// Lays a button layer over the roll and hands the roll to the skip handler on a tap. Being a child
// of the roll, the layer goes away with it. Without a layer the roll simply plays to its end.
void GachaWnd::makeSkipPlayer(AnimationPlayer* roll, const std::function<void(AnimationPlayer*)>& skip)
{
    if (!roll)
        return;
    AnimationPlayer* skipper = AnimationPlayer::create("ui_dummy");
    if (!skipper)
        return;
    skipper->ss::Player::play("layout_button_dummy/dummy_all", 1, 0);
    roll->addChild(skipper, 1);
    skipper->makeButton("button_dummy_dummy_all_1", [roll, skip](AnimationPartSprite*) {
        if (skip)
            skip(roll);
    });
}

// Runs a single draw in three stretches: frames 0 to 208, then 209 to 269 with the character's
// figure in place, then 270 to the end with the second sound. The last stretch and the skip button
// both lead to the same finish handler.
void GachaWnd::playRollGacha(int gachaId, int pomuId, const std::function<void()>& completion)
{
    _rollRanges.clear();
    GachaInfo* gacha = GachaInfo::getInstance();
    const GachaMast* master = gacha->GetGachaMast(gachaId);
    const int kind = master ? master->gachaType : 0;
    std::string label;
    std::vector<SpotlightGachaPlayerData*> notEarned;
    switch (kind) {
    case GACHA_TYPE_RUBY:
        label = "anm_gacha_open/gacha_open_pomu";
        break;
    case GACHA_TYPE_COIN:
        label = "anm_gacha_open/gacha_open_tapi";
        break;
    case GACHA_TYPE_EVENT:
        label = eventLabel("anm_gacha_open/gacha_open_event_%c", gachaId);
        break;
    case GACHA_TYPE_SPOTLIGHT: {
        notEarned = gacha->getNotEarnedSpotlightGachaDataList(gachaId);
        // Counts the drawn character plus those still to be won, capped at 7: three left choose
        // animation 4, six or more choose 7.
        const int index = std::min(static_cast<int>(notEarned.size()) + 1, 7);
        const bool first = gacha->getSpotlightGachaType(gachaId) == GachaInfo::SPOTLIGHT_GACHA_FIRST;
        label = numbered(first ? "anm_gacha_open_spotlight_a/gacha_open_spotlight_a_%d"
                               : "anm_gacha_open_spotlight_b/gacha_open_spotlight_b_%d",
                         index);
        break;
    }
    case GACHA_TYPE_START:
        label = "anm_gacha_open/gacha_open_beginner";
        break;
    default:
        break;
    }
    _rollLabel = label;
    AnimationPlayer* roll = makeRollPlayer();
    if (!roll) {
        // Without a player there is nothing to wait for, so the caller is told at once and can
        // carry on to its result.
        if (completion)
            completion();
        return;
    }
    AudioManager* audio = AudioManager::getInstance();
    audio->playSE(SE_ROLL_START, SE_ROLL_START, true);
    ResourcesManager* resources = ResourcesManager::getInstance();
    // Shared rather than a plain bool because the handlers below are copied into several
    // callbacks, and each copy must see that the roll has already ended. It keeps the completion
    // from running twice.
    auto done = std::make_shared<bool>(false);
    auto finish = [done, completion](AnimationPlayer* player) {
        if (*done)
            return;
        *done = true;
        // Both sounds are stopped, since a skip can come during any stretch.
        AudioManager::getInstance()->stopSEByTag(SE_ROLL_START);
        AudioManager::getInstance()->stopSEByTag(SE_ROLL_SECOND);
        // The completion runs while the roll is still on the window; the roll is taken off
        // afterwards.
        if (completion)
            completion();
        removeRoll(player);
    };
    makeSkipPlayer(roll, finish);
    // The stretches are defined last to first, because each lambda captures the following one by
    // value and that one must already exist.
    auto third = [this, roll, label, finish] {
        AudioManager::getInstance()->playSE(SE_ROLL_SECOND, SE_ROLL_SECOND, true);
        // The end is read when this stretch starts. Frames count from 0, so a maximum of 400 gives
        // 399 as the last; were the end below 270, playRollFrames would raise it to 270.
        playRollFrames(roll, label, 270, roll->getMaxFrame() - 1, [roll, finish] { finish(roll); });
    };
    auto second = [this, roll, label, pomuId, third] {
        putFigure(roll, pomuId);
        playRollFrames(roll, label, 209, 269, third);
    };
    // The flag is checked so that a roll that has been skipped does not go on to place the figure
    // and start another stretch.
    playRollFrames(roll, label, 0, 208, [done, second] {
        if (!*done)
            second();
    });
    if (kind == GACHA_TYPE_SPOTLIGHT) {
        // The drawn character takes picture 1 and those still to be won follow from 2: with two
        // left, they fill ch_dummy_2 and ch_dummy_3.
        roll->changeCellMapTexture("ch_dummy_1", resources->getPomuTexture(pomuId, false));
        for (size_t i = 0; i < notEarned.size(); ++i)
            roll->changeCellMapTexture(numbered("ch_dummy_%d", static_cast<int>(i) + 2),
                                       resources->getPomuTexture(notEarned[i]->getPomuId(), false));
        roll->changeCellMapTexture("ch_dummy", resources->getPomuTexture(pomuId, false));
    } else if (kind == GACHA_TYPE_START) {
        // Here the picture belongs to the player nested in the opening part, so the texture is
        // changed there and not on the roll itself.
        if (AnimationPlayer* open = nested(roll, OPEN_PART))
            open->changeCellMapTexture("ch_dummy_1", resources->getPomuTexture(pomuId, false));
    }
}

// Plays the ten-draw opening as one piece. The completion receives true when the player tapped
// skip and false when the animation ended by itself or could not start.
void GachaWnd::playRollSerialGacha(int gachaId, const std::function<void(bool)>& completion)
{
    _rollRanges.clear();
    const GachaLineupData* lineup = GachaInfo::getInstance()->getGachaLineupData(gachaId);
    const int kind = lineup ? lineup->getGachaType() : 0;
    std::string label;
    if (kind == GACHA_TYPE_RUBY)
        label = "anm_gacha_open_10/gacha_open_pomu_10";
    else if (kind == GACHA_TYPE_EVENT)
        label = eventLabel("anm_gacha_open_10/gacha_open_event_%c_10", gachaId);
    else if (kind == GACHA_TYPE_BEGINNER)
        label = "anm_gacha_open_10/gacha_open_beginner_10";
    _rollLabel = label;
    AnimationPlayer* roll = makeRollPlayer();
    // The order of the test matters: play is tried only on a roll that exists. Both failures share
    // the branch below, as removeRoll accepts null.
    if (!roll || !roll->ss::Player::play(label, 1, 0)) {
        removeRoll(roll);
        if (completion)
            completion(false);
        return;
    }
    // The animation's end and the skip button can both call the handler; the first one decides
    // which value the completion gets.
    auto done = std::make_shared<bool>(false);
    auto finish = [done, completion](AnimationPlayer* player, bool skipped) {
        if (*done)
            return;
        *done = true;
        if (completion)
            completion(skipped);
        removeRoll(player);
    };
    roll->setPlayEndCallback([roll, finish](ss::Player*) { finish(roll, false); });
    roll->makeButton("button_skip_all_skip_all_1",
                     [roll, finish](AnimationPartSprite*) { finish(roll, true); });
}

// Shows one character's reveal, with the look chosen by the type of the gacha the window currently
// shows. The completion receives true if the skip button was tapped, which lets the caller tell a
// skip from a reveal that ran to its end, and false also when no roll could be made.
void GachaWnd::playRollGetPomu(int pomuId, const std::function<void(bool)>& completion)
{
    _rollRanges.clear();
    std::string label;
    switch (getGachaType()) {
    case GACHA_TYPE_RUBY:
        label = "anm_gacha_open_10_2/gacha_open_pomu10_2";
        break;
    case GACHA_TYPE_EVENT:
        label = eventLabel("anm_gacha_open_10_2/gacha_open_event_%c10_2", getGachaId());
        break;
    case GACHA_TYPE_BEGINNER:
    case GACHA_TYPE_START:
        label = "anm_gacha_open_10_2/gacha_open_beginner_2";
        break;
    default:
        break;
    }
    _rollLabel = label;
    AnimationPlayer* roll = makeRollPlayer();
    if (!roll) {
        if (completion)
            completion(false);
        return;
    }
    auto done = std::make_shared<bool>(false);
    auto finish = [done, completion](AnimationPlayer* player, bool skipAll) {
        if (*done)
            return;
        *done = true;
        if (completion)
            completion(skipAll);
        removeRoll(player);
    };
    roll->makeButton("button_skip_all_skip_all_1",
                     [roll, finish](AnimationPartSprite*) { finish(roll, true); });
    // The second half starts on the first half's last frame.
    playRollFrames(roll, label, 0, 113, [this, roll, label, pomuId, done, finish] {
        // After a skip the roll has been handed back already, so the second half must not start on
        // it.
        if (*done)
            return;
        // The figure goes in between the halves, so the first half plays with the part's own
        // picture.
        putFigure(roll, pomuId);
        playRollFrames(roll, label, 113, roll->getMaxFrame() - 1, [roll, finish] { finish(roll, false); });
    });
}

// Runs a box draw in three stretches, frames 0 to 259, 260 to 332 and 333 to 449, under one sound
// that the finish handler stops. The character is looked up from the box and the order number,
// which is also the number shown on the ticket.
void GachaWnd::playRollBoxGacha(int boxId, int order, const std::function<void()>& completion)
{
    _rollRanges.clear();
    const std::string label = "anm_gacha_open_box/gacha_open_box";
    _rollLabel = label;
    const int pomuId = GachaInfo::getInstance()->getPomuIdFromOrder(boxId, order);
    AnimationPlayer* roll = makeRollPlayer();
    if (!roll) {
        if (completion)
            completion();
        return;
    }
    AudioManager::getInstance()->playSE(SE_BOX_ROLL, SE_BOX_ROLL, true);
    auto done = std::make_shared<bool>(false);
    auto finish = [done, completion](AnimationPlayer* player) {
        if (*done)
            return;
        *done = true;
        AudioManager::getInstance()->stopSEByTag(SE_BOX_ROLL);
        if (completion)
            completion();
        removeRoll(player);
    };
    makeSkipPlayer(roll, finish);
    // Fills in the box board just before the stretch that begins at 333, so the drawn character's
    // entry is updated with the act animation at that point and not earlier in the roll. A roll
    // without the board part still plays to its end.
    auto last = [this, roll, label, finish, pomuId, order, done] {
        if (*done)
            return;
        if (AnimationPlayer* board = nested(roll, "set_box_list_box_1")) {
            setBoxIcon(board);
            updateBoxPomu(board, pomuId, order, BOX_ANIME_ACT);
        }
        playRollFrames(roll, label, 333, 449, [roll, finish] { finish(roll); });
    };
    playRollFrames(roll, label, 0, 259, [this, roll, label, last, done] {
        if (!*done)
            playRollFrames(roll, label, 260, 332, last);
    });
    // The box picture is optional: without a texture the animation keeps its own.
    if (engine::Texture2D* texture = ResourcesManager::getInstance()->getBoxGachaTexture())
        roll->changeCellMapTexture("ui_dummy_bx", texture);
    if (roll->spriteOfPart("num_box_kuji_num_box_kuji_1"))
        CommonUtil::SetNumberCellCenter(roll->playerOfPart("num_box_kuji_num_box_kuji_1"), order, 5);
}

// --- Pickup cycle ---

void GachaWnd::playPickup(AnimationPlayer* page, const std::string& label, int startFrame, int endFrame,
                          int loop, const std::function<void()>& completion)
{
    if (!page)
        return;
    // With no pickup character the figure and its detail button are hidden and the cycle stops
    // here, as the completion is not called.
    if (!_pickupLineupMast) {
        page->setPartVisible("anm_gacha_pickup_wait_1", false);
        page->setPartVisible("button_pmlist_pomu_detail_1", false);
        return;
    }
    page->setPartVisible("anm_gacha_pickup_wait_1", true);
    AnimationPlayer* pickup = nested(page, "anm_gacha_pickup_wait_1");
    if (!pickup)
        return;
    const int pomuId = _pickupLineupMast->pomuId;
    const int badge = _pickupLineupMast->badgeFlg;
    const stGachaData* data = getGachaData(_pickupLineupMast->gachaId);
    GachaInfo* gacha = GachaInfo::getInstance();
    // The earned state is looked up for spotlight gachas alone; for other types spot stays null
    // and the character counts as not earned.
    const SpotlightGachaPlayerData* spot = data && data->gachaType == GACHA_TYPE_SPOTLIGHT
                                               ? gacha->getSpotlightGachaData(data->gachaId, pomuId)
                                               : nullptr;
    const bool earned = spot && spot->getStatus() > 0;
    // The two waiting parts exclude each other: exactly one is shown, depending on whether the
    // character has been earned.
    pickup->setPartVisible("anm_pmlist_ch_wait_gacha_1", !earned);
    pickup->setPartVisible("anm_pmlist_ch_wait_gacha_2", earned);
    pickup->setPartVisible("ui_badge_get_pmlist", earned);
    pickup->setPartVisible("ui_badge_new_2", badge == 1);
    // Value 3 lights two badges: 1 shows the new badge, 2 the event badge, and 3 the event and
    // fever badges together. Other values show none of them.
    pickup->setPartVisible("ui_badge_event_2", badge == 2 || badge == 3);
    pickup->setPartVisible("ui_badge_fever_pmlist", badge == 3);
    pickup->setPartVisible("ui_badge_recomend", false);
    const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(pomuId);
    const int deliver = pomu ? pomu->deliverFlag : 0;
    // The numbers cross over: a deliver flag of 2 shows badge 1, and a flag of 1 shows badge 2. A
    // missing character row counts as 0 and hides both.
    pickup->setPartVisible("ui_badge_gacha_1", deliver == 2);
    pickup->setPartVisible("ui_badge_gacha_2", deliver == 1);
    pickup->changeAllPlayerCellMapTexture("ch_dummy",
                                          ResourcesManager::getInstance()->getPomuTexture(pomuId, false));
    if (AnimationPlayer* name = nested(pickup, "gacha_name_gacha_name_1")) {
        const std::string pomuName = pomu ? pomu->pomuName : std::string();
        // The size is worked out first so that a long name is drawn with the size chosen for its
        // text area rather than a fixed 30.
        const float size =
            CommonUtil::checkFontSize(name, pomuName, 30.0f, "ui_dummy_systemfont_name1", 10.0f);
        name->setSystemText("systemfont_name_1", pomuName, size, TEXT_COLOR);
        name->setSystemText("systemfont_name_2", pomu ? pomu->productionName : std::string(), 16.0f,
                            TEXT_COLOR);
    }
    page->setPartVisible("button_pmlist_pomu_detail_1", true);
    // One button per page, for whichever character the cycle shows when it is tapped.
    if (_pickupDetailPages.insert(page->getTag()).second)
        makeButton(page, "button_pmlist_pomu_detail_1", [this](AnimationPartSprite*) {
            // Reads the member at the moment of the tap instead of capturing a character, because
            // the cycle may have moved on since the button was made.
            if (_pickupLineupMast)
                openPomuDetail(_pickupLineupMast->pomuId);
        });

    // The label tells which phase is starting, and the end callback uses it to choose the next
    // one. A label other than these two, such as the fade-out, ends with the completion.
    const bool wait = label == "anm_gacha_pickup/wait";
    const bool fadeIn = label == "anm_gacha_pickup/fadein";
    const int entries = static_cast<int>(_pickupLoopList.size());
    // The callback holds a weak handle to the window and tests it before touching any member,
    // since the window may be gone by the time the animation ends.
    std::weak_ptr<bool> alive = getAliveHandle();
    pickup->play(label, startFrame, endFrame, loop, true);
    pickup->setPlayEndCallback([this, alive, page, fadeIn, wait, entries, completion](ss::Player* player) {
        player->setPlayEndCallback(nullptr);
        if (alive.expired())
            return;
        // Fade in, wait (five times, or for ever with a single entry), fade out, then the next entry.
        if (fadeIn) {
            // The waiting phase has 60 frames, so two or more entries hold the character for 5 x
            // 60 = 300 frames. With one entry the count is 0 and the wait repeats without end, so
            // neither the fade-out nor the completion follows.
            playPickup(page, "anm_gacha_pickup/wait", 0, 59, entries >= 2 ? PICKUP_WAIT_LOOPS : 0,
                       completion);
            return;
        }
        if (wait) {
            // The completion is handed on unused through each phase, so it runs once, after the
            // fade-out.
            playPickup(page, "anm_gacha_pickup/fadeout", 0, 14, 1, completion);
            return;
        }
        if (completion)
            completion();
    });
}

// --- Skill panel and movie ---

int GachaWnd::getPomuMaxScore(int& bonus, int& maxLevel, int pomuId) const
{
    return PomuInfo::getInstance()->getPomuMaxScore(bonus, maxLevel, pomuId);
}

int GachaWnd::getPomuLv1Score(int& maxLevel, int pomuId) const
{
    return PomuInfo::getInstance()->getPomuLv1Score(maxLevel, pomuId);
}

// Fills the skill panel for either level 1 or the highest skill level. The growth row picked for
// that level supplies both the numbers and the values put into the skill text.
void GachaWnd::setSkillPart(const PomuMast* pomu, bool levelMax, AnimationPlayer* panel)
{
    if (!pomu || !panel)
        return;
    PomuInfo* pomus = PomuInfo::getInstance();
    // Fetched in both cases, because the level 1 panel also shows the highest level beside the
    // current one.
    const PomuSkillGrowthMast* maxRow =
        pomus->getPomuSkillGrowthMast(pomu->activeSkillGrowthId, pomu->maxSkillLv);
    const PomuSkillGrowthMast* shown = nullptr;
    if (levelMax) {
        shown = maxRow;
        // A missing row shows as level 0. At the highest level, the current and maximum numbers
        // are the same.
        const int level = maxRow ? maxRow->level : 0;
        CommonUtil::SetNumberCellLeft(nested(panel, "num_pomu_level_now_1"), level, 6);
        CommonUtil::SetNumberCellLeft(nested(panel, "num_pomu_level_max_1"), level, 6);
        panel->setPartCell("ui_txt_guage_num_dummy_1", "ui_pmlist_txt", "ui_txt_guage_max");
    } else {
        shown = pomus->getPomuSkillGrowthMast(pomu->activeSkillGrowthId, 1);
        CommonUtil::SetNumberCellLeft(nested(panel, "num_pomu_level_now_1"), 1, 6);
        CommonUtil::SetNumberCellLeft(nested(panel, "num_pomu_level_max_1"), maxRow ? maxRow->level : 0, 6);
        // The picture name uses one less than the required level: a required level of 5 selects
        // ui_txt_guage_num_4. A missing row selects number 0.
        panel->setPartCell("ui_txt_guage_num_dummy_1", "ui_pmlist_txt",
                           numbered("ui_txt_guage_num_%d", shown ? shown->requiredLevel - 1 : 0));
        // The previous gauge is taken off by name first, so filling the same panel again does not
        // stack gauges.
        panel->removeChildNodeByName("ui_pmlist_guage_1", "GaugeSprite");
        if (GaugeSprite* gauge = GaugeSprite::createWithCell(PMLIST_DATA_KEY, "ui_pmlist", "ui_pmlist_guage",
                                                             "ui_pmlist_guage_mask")) {
            // The panel shows a character at the start of level 1, so the gauge is empty.
            gauge->setGauge(0.0f);
            panel->addChildNodeByName("ui_pmlist_guage_1", gauge, 0, "GaugeSprite");
        }
    }
    const PomuSkillMast* skill = pomus->GetPomuSkillMast(pomu->activeSkillId);
    if (skill)
        panel->setSystemText("systemfont_title_1", skill->name, 24.0f, TEXT_COLOR);
    // The note is split into lines because the panel has two text areas: the first line goes to
    // one and the rest to the other, each with its own font size.
    const std::vector<std::string> lines =
        CommonUtil::SplitText(PomuInfo::convertSkillNote(skill, shown, nullptr), false);
    if (!lines.empty()) {
        const float size =
            CommonUtil::checkFontSize(panel, lines[0], 22.0f, "ui_dummy_systemfont_1_1", 10.0f);
        panel->setSystemText("systemfont_1_1", lines[0], size, TEXT_COLOR);
    }
    if (lines.size() > 1) {
        std::string rest;
        // Joins the remaining lines with breaks between them but none in front: lines A, B and C
        // leave A for the first area and "B\nC" for this one.
        for (size_t i = 1; i < lines.size(); ++i)
            rest += (i > 1 ? "\n" : "") + lines[i];
        const float size = CommonUtil::checkFontSize(panel, rest, 22.0f, "ui_dummy_systemfont_1_2", 10.0f);
        panel->setSystemText("systemfont_1_2", rest, size, TEXT_COLOR);
    }
}

// A repeated call for the character whose movie is already set returns early, so the movie is not
// restarted. Otherwise the id and path are stored first, because playerMovie reads both. The id is
// padded to four digits: 37 gives video/sk_0037_shoot.mp4.
void GachaWnd::setSkillMovie(int pomuId)
{
    if (pomuId == _movieSkillId)
        return;
    _movieSkillId = pomuId;
    _moviePath = numbered("video/sk_%04d_shoot.mp4", pomuId);
    setMovieLayout(getCurrentGachaPlayer(), getGachaType());
}

void GachaWnd::setMovieLayout(AnimationPlayer* page, EGachaType kind)
{
    // The movie panel is used on event and start pages alone; on other types the stored path is
    // left unused here.
    if (kind != GACHA_TYPE_EVENT && kind != GACHA_TYPE_START)
        return;
    if (AnimationPlayer* panel = nested(page, "dlg_pmlist_skill_movie"))
        playerMovie(panel);
}

void GachaWnd::playerMovie(AnimationPlayer* panel)
{
    // The old movie is stopped and taken off before anything else, even if no new one follows.
    // Clearing the pointer also makes a delayed start still pending for it do nothing.
    if (_moviePlayer) {
        _moviePlayer->stop();
        _moviePlayer->removeFromParent();
        _moviePlayer = nullptr;
    }
    const int skillId = _movieSkillId;
    // The id is cleared up front and put back only once a video is in place. After an early return
    // or the still picture it stays 0, so setSkillMovie will try again for the same character.
    _movieSkillId = 0;
    if (!_isMovieReady || !panel || !panel->spriteOfPart("anc_movie"))
        return;
    // Takes off a still picture left by an earlier call, so it neither lies with the new movie nor
    // piles up.
    panel->removeChildNodeByName("anc_movie", "gacha_3");
    if (engine::FileUtils::getInstance()->isFileExist(_moviePath)) {
        panel->setPartVisible("ui_skill_movie_base", true);
        panel->setPartVisible("ui_txt_skill_movie", true);
        engine::ui::VideoPlayer* video = engine::ui::VideoPlayer::create();
        if (!video)
            return;
        video->setContentSize(MOVIE_SIZE);
        video->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // The movie's sound follows the player's music volume, read once when the movie is made.
        video->setVolume(ConfigData::getInstance()->getBgmVolume());
        // Stays hidden until startMovie begins playback and shows it.
        video->setVisible(false);
        video->setFileName(_moviePath);
        panel->addChildNode("anc_movie", video, 0);
        _moviePlayer = video;
        // Must be set again before the start, as it marks this character's movie as the one in
        // place.
        _movieSkillId = skillId;
        startMovie(skillId);
        return;
    }
    // No movie file: the still picture in its place.
    panel->setPartVisible("ui_skill_movie_base", false);
    panel->setPartVisible("ui_txt_skill_movie", false);
    if (AnimationPlayer* still = AnimationPlayer::create(PMLIST_DATA_KEY)) {
        still->ss::Player::play("set_gacha/gacha_3", 0, 0);
        panel->addChildNodeByName("anc_movie", still, 0, "gacha_3");
    }
}

// Starts the current movie after half a second. The delayed call acts on the movie it was made for
// and does nothing if the window or that movie has gone, or if movies have been switched off
// meanwhile.
void GachaWnd::startMovie(int /*skillId*/)
{
    // Held until the delay ends, so a movie made after this one went is not taken for it.
    const engine::RefPtr<engine::ui::VideoPlayer> video(_moviePlayer);
    std::weak_ptr<bool> alive = getAliveHandle();
    CommonUtil::Delay(
        this,
        [this, alive, video] {
            // The window's handle is tested first: the tests after it read members, which must not
            // happen once the window is gone.
            if (alive.expired() || _moviePlayer != video.get() || !_isMovieOn || !video)
                return;
            video->play();
            video->setVisible(true);
        },
        MOVIE_DELAY);
}
