// The puzzle window's active skills: the shared gauge charged by deleted companion pieces, the companion
// buttons, the choice of a skill and its target, the hand-over to the board and the skill animation whose
// user data drives the window's effects and the board's steps.
#include "Wnd/Puzzle/MainWnd.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PlayerPomuData.h"
#include "Core/AudioManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Data/EventInfo.h"
#include "Data/PomuInfo.h"
#include "Dialog/Stage/SkillUseDialog.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Game/Pomu/PomuSkillManager.h"
#include "Game/Pomu/SSUserDataSkill.h"
#include "Master/MastFormat.h"
#include "Master/PomuSkillGrowthMast.h"
#include "Master/PomuSkillMast.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/GaugeSprite.h"
#include "Wnd/Puzzle/PuzzleHeaderUI.h"

#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Random.h"
#include "engine/anim/ProjectData.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The code moves one skill from charge to end by a chain of callbacks and a small state number,
// _skillUseState: 0 is idle, 1 waits for the tap on the board, 2 plays the intro and 3 has the
// skill at work. Landed charges raise the player's skill points, and at the full mark the buttons
// go from the start state to the active one, the only state in which a tap counts. _skillData is
// filled step by step from the choice to the board's result, and the skill animation's user data
// reads it back, so it must stay filled until quitUseSkill empties it. The skill ends after both
// the board and the animation have reported back, in either order.
constexpr int LAST_FRAME = std::numeric_limits<int>::max();
constexpr const char* PUZZLE_DATA = "ui_puzzle";
constexpr const char* SKILL_BUTTON_PART = "ch_set_skillbutton_active_3";
constexpr const char* GAUGE_PART = "ui_puzzle_skillguage_1";
constexpr const char* SKILL_DIALOG_NAME = "skill_dialog";
constexpr const char* TEXT_NAME = "text";
constexpr const char* POMU_EFFECT_NAME = "pomu_effect";
constexpr int SE_CHARGE = 91;
constexpr int SE_READY = 92;
constexpr int SE_ACTIVATE = 93;
constexpr int SE_SKILL_ANIME = 94;
constexpr int CHARGE_POINTS = 2;
constexpr int SKILL_DIALOG_Z = 2;
constexpr int CHARGE_Z = 4;
// Sent as the last step when a skill animation has ended, with both other arguments 0; it goes
// through the same event as the steps in the animation's user data.
constexpr int SKILL_END_STEP = 999;

PlayerData* me() { return GameManager::getInstance()->getMyPlayerData(); }

// The order of this list gives the button numbers: entry 0 belongs to part 1. Without player data
// the list is empty, which callers treat as a player without companions.
std::vector<int> companionIds()
{
    const PlayerData* mine = me();
    return mine != nullptr ? mine->getMyPomuData().getMyPomuIdList() : std::vector<int>();
}

// A missing record and a record without an active skill both give 0, so callers can pass a null
// record without testing it first.
int skillIdOf(const PlayerPomuData* record)
{
    return record != nullptr && record->activeSkill != nullptr ? record->activeSkill->skillId : 0;
}

// The number is padded to four digits, so piece 12 gives "sk_0012". The same padding is in the
// animation names, which must match the data key.
std::string skillDataKey(int pomuId) { return MastFormat::format("sk_%04d", pomuId); }

// The skill animation's names are formats of the data key's number.
std::string skillAnime(int pomuId, const char* format) { return MastFormat::format(format, pomuId); }

// The window's names of the cell directions (up is the board's back).
const char* directionName(PomuCell::ECellDirection direction)
{
    switch (direction) {
    case PomuCell::BACK:
        return "up";
    case PomuCell::RIGHT_BACK:
        return "up_right";
    case PomuCell::RIGHT_FRONT:
        return "down_right";
    case PomuCell::FRONT:
        return "down";
    case PomuCell::LEFT_FRONT:
        return "down_left";
    case PomuCell::LEFT_BACK:
        return "up_left";
    default:
        return "up";
    }
}

// The message shown while a skill of the type waits for its target; empty for types without one.
const char* skillSelectMessage(int type)
{
    // The type picks one of four outcomes. The empty string is a valid result: openTextEffect
    // returns at once for it, and closeTextEffect then finds no message to remove.
    switch (type) {
    case 0: case 2: case 3: case 101: case 102: case 111: case 112: case 114: case 202: case 301: case 302:
    case 304: case 451:
        return "anm_skill_select_txt/skill_select_txt";
    case 1: case 4: case 5: case 6: case 501: case 511: case 521:
        return "anm_skill_select_txt/skill_select_txt_whole";
    case 11: case 211: case 401: case 402:
        return "anm_skill_select_txt/skill_select_txt_probablly";
    case 113: case 201: case 203: case 204: case 303:
        return "anm_skill_select_txt/skill_select_txt_random";
    default:
        return "";
    }
}

// A one-shot player that removes itself at its end; it is gone at once when the animation cannot play.
bool playOnce(AnimationPlayer* player, const std::string& animation, const std::function<void()>& onEnd = nullptr)
{
    // The end action runs before the player leaves its parent. On a failed start the same two
    // steps happen inside this call, so a caller that gets false must not touch the player again.
    AnimationPlayer* keep = player; // its parent owns it
    player->setPlayEndCallback([keep, onEnd](ss::Player*) {
        keep->setPlayEndCallback(nullptr);
        if (onEnd)
            onEnd();
        keep->removeFromParent();
    });
    if (player->play(animation, 0, LAST_FRAME, 1))
        return true;
    // Cleared first, so that onEnd runs once here and cannot be called again by the player.
    player->setPlayEndCallback(nullptr);
    if (onEnd)
        onEnd();
    player->removeFromParent();
    return false;
}

} // namespace

// Out of line: holding the target needs the whole piece class, which the window's header only names.
MainWnd::ActiveSkillData::ActiveSkillData(const ActiveSkillData& other) = default;
MainWnd::ActiveSkillData& MainWnd::ActiveSkillData::operator=(const ActiveSkillData& other) = default;
MainWnd::ActiveSkillData::~ActiveSkillData() = default;
void MainWnd::ActiveSkillData::setTarget(PomuBase* target)
{
    _target = target;
}

int MainWnd::digitCount(int value)
{
    // log10 of 0 has no digits to count: a value of 0 shows one digit.
    if (value <= 0)
        return 1;
    // The truncated logarithm is one less than the number of digits: 999 gives 2 and so 3 digits,
    // 1000 gives 3 and so 4.
    return static_cast<int>(std::log10(static_cast<double>(value))) + 1;
}

// The buttons are a player nested in a part of the footer, so the result is null when the footer
// is missing or has no player in that part. playSkillButton and updateSkillBadge both accept that
// null.
AnimationPlayer* MainWnd::getSkillButtonPlayer() const
{
    return _footerPlayer != nullptr ? _footerPlayer->playerOfPart(SKILL_BUTTON_PART) : nullptr;
}

void MainWnd::initSkill()
{
    if (_footerPlayer != nullptr) {
        // The part's own picture is emptied because the gauge sprite made below is hung on the
        // same part.
        CommonUtil::ChangeRefEmpty(_footerPlayer, GAUGE_PART, "ui_dummy_common");
        // Without companions no gauge is created and _skillGauge is not set here, which is why
        // each later use of it tests for null.
        if (companionIds().empty()) {
            _footerPlayer->setPartVisible("ui_puzzle_skillguage_base_1", false);
        } else {
            _footerPlayer->setPartVisible(SKILL_BUTTON_PART, true);
            playSkillButton(SKILL_BUTTON_WAIT, nullptr);
            _skillGauge = GaugeSprite::createWithCell(PUZZLE_DATA, PUZZLE_DATA, "ui_puzzle_skillguage",
                                                      "ui_puzzle_skillguage");
            if (_skillGauge != nullptr) {
                _skillGauge->setGauge(0.0f);
                _footerPlayer->addChildNode(GAUGE_PART, _skillGauge, 0);
            }
        }
    }
    // Registered even when there are no companions; playSkillCharge itself turns away pieces that
    // are not the player's companions.
    getEventManager().addChargeSkillEventListener(
        [this](int pomuId, const engine::Vec2& position) { playSkillCharge(pomuId, position); });
    // Each move can change what a skill finds on the board.
    getEventManager().addListener(EventName::EVENT_MATRIX_TAP_BEGIN, [this](engine::EventCustom*) { updateSkillBadge(); });
    getEventManager().addListener(EventName::EVENT_TAP_END, [this](engine::EventCustom*) { updateSkillBadge(); });
}

// --- charging ------------------------------------------------------------------------------------------

void MainWnd::playSkillCharge(int pomuId, const engine::Vec2& position)
{
    PlayerData* mine = me();
    // The points are tested here at launch and once more in chargeSkillPoint at landing, because
    // several flights can be in the air together. If the first of two fills the gauge, the second
    // lands without adding anything.
    if (mine == nullptr || mine->getPlayerPomuData(pomuId) == nullptr || !mine->isMyPomu(pomuId) ||
        mine->getActiveSkillPoint() > SKILL_POINT_FULL - 1)
        return;
    AnimationPlayer* flight = AnimationPlayer::create("ch_puzzle");
    if (flight == nullptr)
        return;
    flight->setPosition(position);
    addChild(flight, CHARGE_Z);
    MainWnd* keep = this;
    AnimationPlayer* shown = flight; // the window owns it
    // Used in two ways: as the end of the opening animation, and called directly when that
    // animation cannot play. The points are read when the flight starts, not when the piece was
    // deleted, so the goal follows the gauge as it then stands.
    auto fly = [keep, shown] {
        shown->setPlayEndCallback(nullptr);
        const int points = me() != nullptr ? me()->getActiveSkillPoint() : 0;
        // The goal moves right with the charge: 0 points give x = 126, 50 points give 252 and 100
        // points give 378, at a fixed height.
        const engine::Vec2 to(126.0f + 252.0f * static_cast<float>(points) / 100.0f, -580.0f);
        shown->runAction(engine::Sequence::create(
            engine::MoveTo::create(CommonUtil::FrameToSec(30), to), engine::CallFunc::create([keep, shown] {
                AudioManager::getInstance()->playSE(SE_CHARGE, SE_CHARGE, true);
                // The charge is added at landing, not at launch, so the gauge grows as the piece
                // reaches it.
                keep->chargeSkillPoint(false);
                shown->removeFromParent();
            }),
            nullptr));
    };
    flight->setPlayEndCallback([fly](ss::Player*) { fly(); });
    // Without its art the charge still flies, so no point is lost.
    if (!flight->play("ef_del_kon/ef_del_kon", 0, LAST_FRAME, 1))
        fly();
}

// Adds one charge and, once the gauge is full, starts the buttons. With force the early return at
// a full gauge is skipped, so the points go on rising and the ready effects play again.
void MainWnd::chargeSkillPoint(bool force)
{
    PlayerData* mine = me();
    if (mine == nullptr)
        return;
    int points = mine->getActiveSkillPoint();
    if (points >= SKILL_POINT_FULL && !force)
        return;
    points += CHARGE_POINTS;
    mine->setActiveSkillPoint(points);
    // The points can pass the full mark, by force or by a step from one below it, so the share is
    // capped at 1. The cast to float keeps the division from dropping the fraction.
    if (_skillGauge != nullptr)
        _skillGauge->setGauge(std::min(static_cast<float>(points) / SKILL_POINT_FULL, 1.0f));
    if (points < SKILL_POINT_FULL)
        return;
    AudioManager::getInstance()->playSE(SE_READY);
    MainWnd* keep = this;
    // The start state is a one-shot that hands over to the active state. Taps are refused until
    // then, because onTappedSkillButton asks for the active status.
    playSkillButton(SKILL_BUTTON_START, [keep] { keep->playSkillButton(SKILL_BUTTON_ACTIVE, nullptr); });
    playSkillBarEffect(true);
    playLightSkill();
}

void MainWnd::playSkillBarEffect(bool visible)
{
    if (_footerPlayer != nullptr)
        _footerPlayer->setPartVisible("eff_skillbar", visible);
}

void MainWnd::playLightSkill()
{
    if (_puzzlePlayer == nullptr)
        return;
    AnimationPartSprite* part = _puzzlePlayer->spriteOfPart("eff_light_eff_light_skill_1");
    if (part == nullptr)
        return;
    // The name guards against a second light while one is still playing. playOnce removes the
    // light at its end, so the next full gauge finds no child and creates a new one.
    if (part->getChildByName("eff_light_skill") == nullptr) {
        if (AnimationPlayer* light = AnimationPlayer::create(PUZZLE_DATA)) {
            light->setName("eff_light_skill");
            part->addChild(light, 0);
            playOnce(light, "eff_light/eff_light_skill");
        }
    }
    _puzzlePlayer->setPartVisible("eff_light_eff_light_skill_1", true);
}

// --- the companion buttons -----------------------------------------------------------------------------

void MainWnd::playSkillButton(ESkillButtonStatus status, const std::function<void()>& onEnd)
{
    // The status is stored before the player is looked up, so it is right even when there is no
    // button art to show it.
    _skillButtonStatus = status;
    AnimationPlayer* player = getSkillButtonPlayer();
    // The old button sprites leave the window's list before new ones are made, otherwise each
    // change of state would leave stale entries behind. The wait state makes no new ones, so in it
    // the list holds no skill buttons.
    for (AnimationPartSprite* sprite : _skillButtonSprites)
        _buttons.erase(std::remove_if(_buttons.begin(), _buttons.end(),
                                      [sprite](const engine::RefPtr<AnimationPartSprite>& b) { return b.get() == sprite; }),
                       _buttons.end());
    // Without a player the end action still runs at once, so the start state reaches the active
    // one and the end state reaches the wait one.
    if (player == nullptr) {
        if (onEnd)
            onEnd();
        return;
    }
    // This replaces the callback of the state before, so a state that is cut short no longer
    // triggers its follow-up. It is set before play because an animation must not end without it.
    player->setPlayEndCallback([onEnd](ss::Player*) {
        if (onEnd)
            onEnd();
    });
    const std::vector<int> ids = companionIds();
    const int n = static_cast<int>(ids.size());
    // Puts the companions' faces on the dummy parts. Parts count from 1 and ids from 0, so part 2
    // shows ids[1]. The old children are removed first, since several states call this on the same
    // player and the faces would pile up.
    auto faces = [player, &ids, n] {
        CommonUtil::ChangeRefEmpty(player, "ch_dummy_%d", 1, n, "ui_dummy_common");
        for (int i = 1; i <= n; ++i) {
            const std::string part = MastFormat::format("ch_dummy_%d", i);
            player->removeAllChildNode(part);
            if (engine::Sprite* face = Pomu::makePomuSprite("ch_0000_l", ids[i - 1])) {
                face->setAnchorPoint(engine::Vec2(0.5f, 0.3f));
                player->addChildNode(part, face, 0);
            }
        }
    };
    bool played = true;
    switch (status) {
    case SKILL_BUTTON_ACTIVE:
        // There is one animation for each number of companions, so three of them play "active_3".
        // The active state does not call faces(), because here setPomuToButton puts the pictures
        // on the buttons themselves.
        played = player->play(MastFormat::format("ch_set_skillbutton/active_%d", n), 0, LAST_FRAME, 0, true);
        setPomuToButton(player, ids);
        break;
    case SKILL_BUTTON_START:
        // The one-shot states run from frame 0 to 19 with a play count of 1, which is what lets
        // their end callback fire. The wait and active states pass 0 and loop.
        played = player->play(MastFormat::format("ch_set_skillbutton/start_%d", n), 0, 19, 1, true);
        faces();
        setPomuToButton(player, ids);
        break;
    case SKILL_BUTTON_END:
        played = player->play(MastFormat::format("ch_set_skillbutton/end_%d", n), 0, 19, 1, true);
        faces();
        setPomuToButton(player, ids);
        break;
    case SKILL_BUTTON_WAIT:
        played = player->play(MastFormat::format("ch_set_skillbutton/wait_%d", n), 0, LAST_FRAME, 0, true);
        faces();
        break;
    }
    // The badges are set again after each change of state, because the states play different
    // animations on the same player.
    updateSkillBadge(player, ids);
    // A one-shot state whose art is missing still moves on to the next one.
    if (!played && (status == SKILL_BUTTON_START || status == SKILL_BUTTON_END)) {
        // Cleared so that the follow-up called by hand below is not called a second time. With
        // onEnd set to move on to the active state, missing start art therefore leads straight to
        // working buttons.
        player->setPlayEndCallback(nullptr);
        if (onEnd)
            onEnd();
    }
}

void MainWnd::setPomuToButton(AnimationPlayer* buttonPlayer, const std::vector<int>& pomuIds)
{
    // Emptied even when no player is given, so the list never keeps sprites of an earlier layout
    // after this call.
    _skillButtonSprites.clear();
    if (buttonPlayer == nullptr)
        return;
    buttonPlayer->removeButtonAll();
    for (int i = 1; i <= static_cast<int>(pomuIds.size()); ++i) {
        const std::string part = MastFormat::format("button_chara_chara_%d", i);
        if (AnimationPlayer* face = buttonPlayer->playerOfPart(part)) {
            // Each look gets its own sprite, because a node can have only one parent.
            for (const char* look : {"normal", "tap", "disable"}) {
                CommonUtil::ChangeRefEmpty(face, look, "ui_dummy_common");
                face->removeAllChildNode(look);
                if (engine::Sprite* sprite = Pomu::makePomuSprite("ch_0000_button", pomuIds[i - 1])) {
                    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.3f));
                    face->addChildNode(look, sprite, 0);
                }
            }
        }
        // Copied for the callback, which outlives the loop. It counts from 0, so the button on
        // part 3 passes 2 to onTappedSkillButton.
        const int index = i - 1;
        AnimationPartSprite* button = buttonPlayer->makeButton(
            part, [this, index](AnimationPartSprite*) { onTappedSkillButton(index); }, true, false);
        // A layout without this button is skipped, so _skillButtonSprites can be shorter than the
        // list of ids and its positions are not companion indexes.
        if (button == nullptr)
            continue;
        _skillButtonSprites.push_back(button);
        setButton(button);
    }
}

void MainWnd::updateSkillBadge() { updateSkillBadge(getSkillButtonPlayer(), companionIds()); }

void MainWnd::updateSkillBadge(AnimationPlayer* buttonPlayer, const std::vector<int>& pomuIds)
{
    const PlayerData* mine = me();
    if (buttonPlayer == nullptr || mine == nullptr)
        return;
    PomuSkillManager* skills = PomuSkillManager::getInstance();
    for (int i = 0; i < static_cast<int>(pomuIds.size()); ++i) {
        const PlayerPomuData* record = mine->getPlayerPomuData(pomuIds[i]);
        UnusableSkillError error = SKILL_USABLE;
        // Three things must hold: a record exists, the skill is usable at all, and it finds
        // something on the present board. Without a board the companion counts as unable and the
        // badge shows. The reason in error is not used here, only in onTappedSkillButton.
        const bool usable = record != nullptr && skills->isUsableActiveSkill(skillIdOf(record), error) &&
                            _matrix != nullptr && skills->checkSkillUse(_matrix, record);
        buttonPlayer->setPartVisible(MastFormat::format("ui_badge_noskill_%d", i + 1), !usable);
    }
}

void MainWnd::onTappedSkillButton(int index)
{
    // A tap is dropped while pieces still wait to be deleted and in each button state but the
    // active one, so the buttons' start and end animations cannot start a skill.
    if (_matrix == nullptr || _matrix->isDeletePending() || _skillButtonStatus != SKILL_BUTTON_ACTIVE)
        return;
    const int status = _matrix->getGameStatus();
    // Only the waiting and tutorial statuses let a skill begin. useSkill sets the skill status, so
    // a second tap during a skill stops here.
    if (status != PomuMatrix::GAME_STATUS_TUTORIAL && status != PomuMatrix::GAME_STATUS_WAIT)
        return;
    const PlayerData* mine = me();
    if (mine == nullptr || index < 0 || index >= static_cast<int>(companionIds().size()))
        return;
    const PlayerPomuData* record = mine->getPlayerPomuDataByIndex(index);
    if (record == nullptr)
        return;
    _textEffectName.clear();
    PomuSkillManager* skills = PomuSkillManager::getInstance();
    UnusableSkillError error = SKILL_USABLE;
    if (skills->isUsableActiveSkill(skillIdOf(record), error)) {
        if (skills->checkSkillUse(_matrix, record)) {
            // A usable skill goes on to the choice of its target. The rest of the method serves a
            // skill that cannot be used now: it picks the message with the reason and opens the
            // dialog in its other mode.
            useSkill(index);
            return;
        }
        _textEffectName = "anm_skill_select_txt/skill_select_txt_not";
    } else if (error == SKILL_REFUSED_ON_BOSS_STAGE) {
        _textEffectName = "anm_skill_select_txt/skill_select_txt_not_2";
    } else if (error == SKILL_NO_DELETABLE_GIMMICK) {
        _textEffectName = "anm_skill_select_txt/skill_select_txt_not_3";
    } else {
        _textEffectName = "anm_skill_select_txt/skill_select_txt_not";
    }
    openTextEffect(_textEffectName);
    if (SkillUseDialog* dialog = SkillUseDialog::createWithPomuId(record->pomuId, false)) {
        MainWnd* keep = this;
        // The name is read from the member when the dialog closes, so it has to be the one that
        // opened the text. That is why it is a member and is cleared at each accepted tap.
        openDialog(dialog, [keep](EResultCode) { keep->closeTextEffect(keep->_textEffectName); }, SKILL_DIALOG_Z,
                   this);
    }
    setTapable(true);
}

// --- text effects and piece loops ----------------------------------------------------------------------

void MainWnd::openTextEffect(const std::string& animation)
{
    if (animation.empty() || _textEffectLayer == nullptr)
        return;
    AnimationPlayer* text = AnimationPlayer::create(PUZZLE_DATA);
    if (text == nullptr)
        return;
    // closeTextEffect finds the message by this name alone.
    text->setName(TEXT_NAME);
    _textEffectLayer->addChild(text, 0);
    // Plays once between the two labels and sets no end callback, so the text stays on the layer
    // until closeTextEffect removes it.
    text->play(animation, "open", "opened", 1);
}

void MainWnd::closeTextEffect(const std::string& animation)
{
    if (_textEffectLayer == nullptr)
        return;
    auto* text = dynamic_cast<AnimationPlayer*>(_textEffectLayer->getChildByName(TEXT_NAME));
    // Closing without an open message does nothing, which covers skill types whose message is
    // empty.
    if (text == nullptr)
        return;
    // The closing message keeps no name: a message opened meanwhile is not the one a later close finds.
    text->setName("");
    AnimationPlayer* keep = text;
    text->setPlayEndCallback([keep](ss::Player*) {
        keep->setPlayEndCallback(nullptr);
        keep->removeFromParent();
    });
    if (!text->play(animation, "close", "closed", 1)) {
        text->setPlayEndCallback(nullptr);
        text->removeFromParent();
    }
}

void MainWnd::playPomuLoopEffect(PomuBase* piece, const std::string& data, const std::string& animation)
{
    if (piece == nullptr)
        return;
    AnimationPlayer* player = AnimationPlayer::create(data);
    if (player == nullptr)
        return;
    player->setPosition(effectPositionOf(piece));
    // All loops share this name, so stopPomuLoopEffect can remove them without keeping pointers to
    // them.
    player->setName(POMU_EFFECT_NAME);
    _effectLayer->addChild(player, 0);
    std::string shown = animation;
    // Some effects exist only as a left and a right version. When the plain name is missing, a
    // non-zero turn value adds "_l" and zero adds "_r", so "sk_0012_effect/effect" becomes
    // "sk_0012_effect/effect_r" in the unturned case.
    if (!player->isAnimeExist(animation))
        shown += (GameManager::getInstance()->getTurnedAround() != 0) ? "_l" : "_r";
    player->play(shown, 0, LAST_FRAME, 0);
}

void MainWnd::stopPomuLoopEffect(const std::string& name)
{
    // The lookup gives one child at a time and several can carry the name, so it repeats until
    // none is left. Each pass removes the child it found, which is what ends the loop.
    if (_effectLayer != nullptr)
        while (engine::Node* child = _effectLayer->getChildByName(name))
            child->removeFromParent();
}

// --- choosing a skill and its target -------------------------------------------------------------------

void MainWnd::useSkill(int index)
{
    const PlayerData* mine = me();
    if (mine == nullptr || _matrix == nullptr)
        return;
    // Emptied first, so no target or result of the skill before can reach this one.
    _skillData = ActiveSkillData();
    _skillUseState = 1;
    _matrix->setGameStatus(PomuMatrix::GAME_STATUS_SKILL);
    const PlayerPomuData* record = mine->getPlayerPomuDataByIndex(index);
    _skillData.setPomuData(record);
    PomuMatrix* board = _matrix;
    // The guide asks the skill manager about each piece with the chosen record.
    // matrixPomuTappedAtUsingSkillCallback later relies on the pieces' animation type and does not
    // repeat this check.
    playSelectableGuide([board, record](PomuBase* piece) {
        return PomuSkillManager::getInstance()->checkSkillTarget(board, piece, record);
    });
    const int type = GameManager::getInstance()->getPomuInfo()->getActiveSkillType(skillIdOf(record));
    const std::string message = skillSelectMessage(type);
    openTextEffect(message);
    SkillUseDialog* dialog = SkillUseDialog::createWithPomuId(record != nullptr ? record->pomuId : 0, true);
    if (dialog == nullptr)
        return;
    MainWnd* keep = this;
    dialog->open([keep, message](EResultCode result) {
        keep->closeTextEffect(message);
        // activateSkill sets the state to 2 before it closes this dialog, so only a cancel while
        // still waiting for the target gives the skill up. Without the state test a late cancel
        // would wipe the data of a running skill.
        if (result == E_RESULT_CANCEL && keep->_skillUseState == 1)
            keep->quitUseSkill();
        keep->resetMatrixZOrder();
    });
    setMatrixZOrderOnUI();
    // Under the board: the pieces above it stay tappable.
    if (_puzzlePlayer != nullptr)
        _puzzlePlayer->addChild(dialog, getZOrderUnderMatrix(), SKILL_DIALOG_NAME);
    else
        addChild(dialog, getZOrderUnderMatrix(), SKILL_DIALOG_NAME);
}

void MainWnd::matrixPomuTappedAtUsingSkillCallback(PomuBase* piece)
{
    // Counts only while a target is awaited; activateSkill moves the state on, so a second quick
    // tap cannot activate the skill twice.
    if (_skillUseState != 1 || piece == nullptr || piece->getCurrentAnimeType() == PomuBase::UNSELECTABLE)
        return;
    const int targets =
        GameManager::getInstance()->getPomuInfo()->getNumSkillTarget(skillIdOf(_skillData.getPomuData()));
    // A skill without a target takes a tap on any selectable piece as the go-ahead, and the piece
    // itself is not stored. A skill with one target keeps the tapped piece. For other numbers the
    // tap changes nothing and the choice goes on.
    if (targets == 0) {
        activateSkill();
        return;
    }
    if (targets == 1) {
        _skillData.setTarget(piece);
        activateSkill();
    }
}

void MainWnd::activateSkill()
{
    const PlayerPomuData* record = _skillData.getPomuData();
    const int pomuId = record != nullptr ? record->pomuId : 0;
    // Set before the dialog closes, because the dialog's callback reads it to tell a use from a
    // cancel.
    _skillUseState = 2;
    // Must pick the same parent as useSkill did when it added the dialog, or the lookup by name
    // would miss it.
    engine::Node* holder = _puzzlePlayer != nullptr ? static_cast<engine::Node*>(_puzzlePlayer) : this;
    if (auto* dialog = dynamic_cast<BaseWnd*>(holder->getChildByName(SKILL_DIALOG_NAME)))
        dialog->close(E_RESULT_OK);
    stopSelectableGuide(nullptr);
    // The points are spent here, when the use is certain. The gauge sprite is emptied only when
    // the intro ends, so for a moment the picture shows more than the points.
    if (PlayerData* mine = me())
        mine->setActiveSkillPoint(0);
    GameManager::getInstance()->reqUseSkill(pomuId);
    AudioManager::getInstance()->playSE(SE_ACTIVATE);
    MainWnd* keep = this;
    playEffect("sk_common", "sk_common_intro/skill_intro", [keep](engine::Node*) {
        if (keep->_skillGauge != nullptr)
            keep->_skillGauge->setGauge(0.0f);
        // The buttons play their end state and then fall back to waiting, which closes the circle
        // that chargeSkillPoint starts again at the next full gauge.
        keep->playSkillButton(SKILL_BUTTON_END, [keep] { keep->playSkillButton(SKILL_BUTTON_WAIT, nullptr); });
        keep->playSkillBarEffect(false);
        keep->applySkill();
    });
    // The intro may have ended at once (no art): the skill is then applied already.
    if (_effectPlayer != nullptr && _skillUseState == 2) {
        // State 2 shows that the intro is still running. Had it ended inside playEffect,
        // applySkill would have set 3 and _effectPlayer could already belong to the skill's own
        // animation, which must not get these faces.
        CommonUtil::ReplaceRef(_effectPlayer, "ch_dummy_r", Pomu::makePomuSprite(pomuId));
        CommonUtil::ReplaceRef(_effectPlayer, "ch_dummy_r_glow", Pomu::makePomuGlowSprite(pomuId));
    }
}

void MainWnd::applySkill()
{
    _skillUseState = 3;
    playSelectableGuide([](PomuBase*) { return false; });
    // Set before either part can report. Whichever comes first lowers it to 1 and returns; the
    // other lowers it to 0 and quits the skill. An extra call of done, or a missing one, would
    // break this count.
    _pendingSkillSteps = 2;
    MainWnd* keep = this;
    // The board's part and the skill animation each call it once; the skill ends with the later.
    auto done = [keep] {
        if (--keep->_pendingSkillSteps > 0) {
            // The board's move chain hands taps back at its end; they wait for the animation's end too.
            if (keep->_matrix != nullptr && keep->_matrix->getGameStatus() == PomuMatrix::GAME_STATUS_WAIT)
                keep->_matrix->setGameStatus(PomuMatrix::GAME_STATUS_SKILL);
            return;
        }
        // The skill is wound up before the event goes out, so listeners find the state back at 0
        // and the skill data empty.
        keep->quitUseSkill();
        EventManager::dispatch(EventName::EVENT_ACTIVE_SKILL_END);
    };
    const PlayerPomuData* record = _skillData.getPomuData();
    const int pomuId = record != nullptr ? record->pomuId : 0;
    const PomuSkillGrowthMast* growth = record != nullptr ? record->skillGrowth : nullptr;
    // The values are cut down to whole numbers, so 2.9 counts as 2. Without growth data both
    // counts and the rate are 0.
    const int count = growth != nullptr ? static_cast<int>(growth->effectVal) : 0;
    const int count2 = growth != nullptr ? static_cast<int>(growth->effectVal2) : 0;
    const int rate = growth != nullptr ? growth->probability : 0;
    // The remainder is at most 99, so a rate of 100 succeeds each time, and with a rate of 30 the
    // rolls 0 to 29 succeed. The roll is made once and shared, so the board and the final
    // animation agree on the outcome.
    const bool success = engine::random() % 100 < rate;
    if (_matrix == nullptr) {
        // With no board and no animation to wait for, both reports are given here, which brings
        // the count to 0 and ends the skill properly.
        done();
        done();
        return;
    }
    _matrix->initPerTurn();
    const int type = GameManager::getInstance()->getPomuInfo()->getActiveSkillType(skillIdOf(record));
    // A target that has left the board since its tap gives the board no cell: the skill then finds nothing.
    PomuBase* target = _skillData.getTarget();
    PomuCell* targetCell = _matrix->isOnBoard(target) ? target->getPomuCell() : nullptr;
    // The board receives the same done as the animation and returns what it touched. Those results
    // are stored below before the animation starts, since its user data reads them.
    const PomuMatrix::SkillApplyResult result =
        _matrix->applySkillOfType(static_cast<SkillType>(type), pomuId, targetCell, success, count, count2, done);
    // The board's part may have ended already and quit the skill; the animation still plays and ends it.
    _skillData.setPomuData(record);
    _skillData.setIsSuccess(success);
    _skillData.setEffectValue(result.effectValue);
    _skillData.setEffectTarget(result.effectTarget);
    _skillData.setEffectTargetList(result.effectTargetList);
    playSkillAnime(pomuId, done);
}

// The common end of a cancelled choice and of a finished skill. It can be called when there is
// nothing to stop, as each step copes with having nothing to do.
void MainWnd::quitUseSkill()
{
    stopSelectableGuide(nullptr);
    _skillData = ActiveSkillData();
    _skillUseState = 0;
    // Only the skill status is turned back to waiting; a status that something else has set
    // meanwhile is left as it is.
    if (_matrix != nullptr && _matrix->getGameStatus() == PomuMatrix::GAME_STATUS_SKILL)
        _matrix->setGameStatus(PomuMatrix::GAME_STATUS_WAIT);
    // Looping effects have no end of their own, so they are removed here in case the animation
    // never sent its stop signal.
    stopPomuLoopEffect(POMU_EFFECT_NAME);
    stopSkillEffectList();
}

// --- the skill animation -------------------------------------------------------------------------------

void MainWnd::playSkillAnime(int pomuId, const std::function<void()>& done)
{
    const std::string data = skillDataKey(pomuId);
    MainWnd* keep = this;
    playEffect(data, skillAnime(pomuId, "sk_%04d_item/anime_1"), [keep, done](engine::Node*) {
        // The end step goes out first, while the skill data is still filled. done comes last,
        // because it may be the second report and so empty that data.
        EventManager::dispatchPlaySkillEffectEvent(SKILL_END_STEP, 0, 0);
        keep->clearEffectPlayer();
        if (done)
            done();
    });
    // An animation without art has already ended inside playEffect, and then there is no player,
    // or none with an end callback, to listen to. Otherwise the user data frames are sent to
    // playSkillEffect.
    if (_effectPlayer != nullptr && _effectPlayer->getPlayEndCallback())
        _effectPlayer->setUserDataCallback(
            [keep](ss::Player*, const ss::UserData* userData) { keep->playSkillEffect(userData); });
    AudioManager::getInstance()->playSE(SE_SKILL_ANIME);
    setMatrixZOrderOnUI();
    // Restores the order of the board after the background. It runs at the background's end, or at
    // once when there is none, so the board does not stay raised.
    auto back = [keep] {
        keep->resetMatrixZOrder();
        keep->stopEventPoint(true);
    };
    const std::string bgName = skillAnime(pomuId, "sk_%04d_bg/bg");
    AnimationPlayer* bg = _puzzlePlayer != nullptr ? AnimationPlayer::create(data) : nullptr;
    if (bg == nullptr || !bg->isAnimeExist(bgName)) {
        back();
        return;
    }
    _puzzlePlayer->addChild(bg, getZOrderUnderMatrix());
    CommonUtil::AdjustDialogYforIPhoneX(this, bg);
    playOnce(bg, bgName, back);
}

void MainWnd::playSkillEffect(const ss::UserData* userData)
{
    // Only user data with a rectangle whose first value is 1 is meant for this method. The second
    // value is the board's step, with the other two as its arguments, while the integer picks the
    // window's own effect. One frame can therefore drive both.
    if (userData == nullptr || (userData->flags & ss::UserData::FLAG_RECT) == 0 || userData->rect[0] != 1)
        return;
    if (userData->rect[1] != 0)
        EventManager::dispatchPlaySkillEffectEvent(userData->rect[1], userData->rect[2], userData->rect[3]);
    const PlayerPomuData* record = _skillData.getPomuData();
    const int pomuId = record != nullptr ? record->pomuId : 0;
    const std::string data = skillDataKey(pomuId);
    const std::string effect = skillAnime(pomuId, "sk_%04d_effect/effect");
    // Prefers the cell's piece and falls back to its inner one; an empty or null cell gives null.
    auto pieceOf = [](PomuCell* cell) -> PomuBase* {
        if (cell == nullptr)
            return nullptr;
        if (cell->getPomu() != nullptr)
            return cell->getPomu();
        return cell->getInner();
    };
    switch (userData->integer) {
    case 1: {
        // A copy, so that putting the single effect target in front does not change the stored
        // list.
        std::vector<PomuCell*> cells = _skillData.getEffectTargetList();
        if (_skillData.getEffectTarget() != nullptr)
            cells.insert(cells.begin(), _skillData.getEffectTarget());
        for (PomuCell* cell : cells)
            playPomuEffect(pieceOf(cell), data, effect, nullptr, 1, POMU_EFFECT_NAME);
        break;
    }
    case 11:
        if (PomuCell* cell = _skillData.getEffectTarget())
            playPomuLoopEffect(cell->getInner(), data, effect);
        break;
    case 12:
        stopPomuLoopEffect(POMU_EFFECT_NAME);
        break;
    case 21:
    case 31:
        // The fourth rectangle value does double duty: it goes out with the board's step above and
        // is also the number of frames for each leg here and for each cell in playSkillEffectList.
        playSkillEffectAction(userData->integer, userData->rect[3]);
        break;
    case 41:
        playSkillEffectList(userData->rect[3]);
        break;
    case 42:
        stopSkillEffectList();
        break;
    case 51:
        playSkillEffectCoin();
        break;
    case 61:
        if (AnimationPlayer* finale = AnimationPlayer::create(data)) {
            addChild(finale);
            // The outcome comes from the roll in applySkill, so the finale matches what the board
            // was told.
            playOnce(finale, skillAnime(pomuId, "sk_%04d_finally/") + (_skillData.getIsSuccess() ? "success" : "faild"));
        }
        break;
    default:
        break;
    }
    // An effect at the target plays on the target piece only: once the skill has taken it off the board (a
    // collected coin, a piece sent away) the cell may hold another piece, so nothing plays.
    SSUserDataSkill skill;
    PomuBase* target = _skillData.getTarget();
    if (skill.initData(userData) && !skill.getAnimeName().empty() && skill.isAtTarget() &&
        _matrix != nullptr && _matrix->isOnBoard(target))
        playPomuEffect(target, data, skill.getAnimeName(), nullptr, skill.getLoop(), skill.getAnimeName());
}

// Moves one effect along the cells the skill has touched. Type 21 loops a single animation on the
// way; type 31 plays an animation for the direction of each leg.
void MainWnd::playSkillEffectAction(int type, int frames)
{
    const std::vector<PomuCell*> cells = _skillData.getEffectTargetList();
    if (cells.empty() || _matrix == nullptr)
        return;
    const PlayerPomuData* record = _skillData.getPomuData();
    const int pomuId = record != nullptr ? record->pomuId : 0;
    AnimationPlayer* player = AnimationPlayer::create(skillDataKey(pomuId));
    if (player == nullptr)
        return;
    // Turns a cell's place on the board into the window's coordinates by way of world space,
    // because the effect is a child of the window.
    auto at = [this](PomuCell* cell) {
        return convertToNodeSpace(_matrix->convertToWorldSpace(cell->getIndex().getPosition()));
    };
    player->setPosition(at(cells.front()));
    // Without cascading, the fades on the player would not reach the sprites that make up its
    // picture.
    player->setCascadeOpacityEnabled(true);
    player->setOpacity(127);
    addChild(player);
    const std::string effect = skillAnime(pomuId, "sk_%04d_effect/effect");
    const std::string pack = skillAnime(pomuId, "sk_%04d_effect/");
    if (type == 21) {
        player->play(effect, 0, LAST_FRAME, 0);
    } else if (type == 31 && cells.size() == 1) {
        player->play(pack + "up", 0, LAST_FRAME, 1);
    } else if (type != 31) {
        player->removeFromParent();
        return;
    }
    const float step = CommonUtil::FrameToSec(frames);
    std::vector<engine::FiniteTimeAction*> actions;
    // Gives the action that starts the animation of a leg, or null for type 21, which add then
    // drops. The action runs when its turn comes in the sequence, just before the leg's move.
    auto turnTo = [player, pack, type](PomuCell* from, PomuCell* to) -> engine::FiniteTimeAction* {
        if (type != 31)
            return nullptr;
        const std::string name = pack + directionName(from->getNeighborDirection(to));
        return engine::CallFunc::create([player, name] { player->play(name, 0, LAST_FRAME, 1); });
    };
    auto add = [&actions](engine::FiniteTimeAction* a) {
        if (a != nullptr)
            actions.push_back(a);
    };
    const size_t n = cells.size();
    if (n == 1) {
        add(engine::FadeTo::create(step, 255));
        add(engine::FadeOut::create(step));
    } else {
        // With four cells the first leg fades in on the way to cells[1], the loop adds one plain
        // move to cells[2], and the last leg fades out on the way to cells[3]. With three the loop
        // adds nothing; with two the effect moves once and then fades out in place.
        add(turnTo(cells[0], cells[1]));
        add(engine::Spawn::create(engine::FadeTo::create(step, 255), engine::MoveTo::create(step, at(cells[1])), nullptr));
        for (size_t k = 2; k + 1 < n; ++k) {
            add(turnTo(cells[k - 1], cells[k]));
            add(engine::MoveTo::create(step, at(cells[k])));
        }
        if (n == 2) {
            add(engine::FadeOut::create(step));
        } else {
            add(turnTo(cells[n - 2], cells[n - 1]));
            add(engine::Spawn::create(engine::FadeOut::create(step), engine::MoveTo::create(step, at(cells[n - 1])),
                                      nullptr));
        }
    }
    // Ends the sequence by removing the player, which is what stops the looping animation of type
    // 21.
    add(engine::RemoveSelf::create());
    player->runAction(engine::Sequence::create(actions));
}

void MainWnd::playSkillEffectList(int frames)
{
    const std::vector<PomuCell*> cells = _skillData.getEffectTargetList();
    if (cells.empty() || _matrix == nullptr)
        return;
    const PlayerPomuData* record = _skillData.getPomuData();
    const int pomuId = record != nullptr ? record->pomuId : 0;
    const std::string data = skillDataKey(pomuId);
    const std::string line = skillAnime(pomuId, "sk_%04d_eff_3/");
    const std::string mark = skillAnime(pomuId, "sk_%04d_eff_4/");
    const size_t n = cells.size();
    // The later cells are shown by delayed calls, which can come after the window is gone. The
    // handle lets them find that out before they touch the window.
    std::weak_ptr<bool> alive = getAliveHandle();
    for (size_t k = 0; k < n; ++k) {
        PomuCell* cell = cells[k];
        std::string lineName;
        std::string markName;
        int markZ = 1;
        // A list of one cell shows the end animations alone.
        if (k + 1 == n) {
            lineName = line + "end";
            markName = n == 1 ? mark + "end_up" : mark + "end_" + directionName(cells[k - 1]->getNeighborDirection(cell));
            markZ = 2;
        } else if (k == 0) {
            const char* next = directionName(cell->getNeighborDirection(cells[k + 1]));
            lineName = line + next;
            markName = mark + "begin_" + next;
            markZ = 3;
        } else {
            const PomuCell::ECellDirection next = cell->getNeighborDirection(cells[k + 1]);
            const PomuCell::ECellDirection previous = cell->getNeighborDirection(cells[k - 1]);
            lineName = line + directionName(next);
            // The two directions are put in order, so a bend has the same name whichever way the
            // line runs through it and the art needs only one picture for it.
            markName = mark + directionName(std::min(next, previous)) + "_" + directionName(std::max(next, previous));
        }
        MainWnd* keep = this;
        auto show = [keep, alive, cell, data, lineName, markName, markZ] {
            if (alive.expired() || keep->_matrix == nullptr)
                return;
            // The piece is looked up when the cell's turn comes, not when the list is started,
            // because the board can change in between. An empty cell falls back to its own
            // position.
            PomuBase* piece = cell->getPomu() != nullptr ? static_cast<PomuBase*>(cell->getPomu()) : cell->getInner();
            const engine::Vec2 at =
                piece != nullptr ? keep->effectPositionOf(piece)
                                 : keep->_effectLayer->convertToNodeSpace(
                                       keep->_matrix->convertToWorldSpace(cell->getIndex().getPosition()));
            for (const auto& [name, z] : {std::make_pair(lineName, 0), std::make_pair(markName, markZ)}) {
                AnimationPlayer* player = AnimationPlayer::create(data);
                if (player == nullptr)
                    continue;
                player->setPosition(at);
                keep->_effectLayer->addChild(player, z);
                // Kept because these players stay on the layer after their animation;
                // stopSkillEffectList removes them together.
                keep->_skillEffectPlayers.push_back(player);
                player->play(name, 0, LAST_FRAME, 1);
            }
        };
        // The cells light up one after another: with 5 frames the delays are 0, 5, 10 and so on.
        CommonUtil::DelayFrame(this, show, static_cast<int>(k) * frames);
    }
}

void MainWnd::stopSkillEffectList()
{
    for (AnimationPlayer* player : _skillEffectPlayers)
        player->removeFromParent();
    // Emptied after the removal, so a second call, as when the animation has stopped the list and
    // quitUseSkill follows, finds nothing to remove.
    _skillEffectPlayers.clear();
}

void MainWnd::playSkillEffectCoin()
{
    AnimationPlayer* player = AnimationPlayer::create("sk_common");
    if (player == nullptr)
        return;
    addChild(player);
    const int value = _skillData.getEffectValue();
    const int digits = digitCount(value);
    // On false playOnce has already removed the player, so its parts must not be touched below.
    if (!playOnce(player, MastFormat::format("sk_num_coin_3/num_%ddigit", digits)))
        return;
    if (value <= 0)
        return;
    // The units digit and at most the two before it; digit j from the left goes to part 8 + j.
    const std::string text = std::to_string(value);
    // For 1250 there are four digits and j runs from 2 to 4: the 2 goes to part 10, the 5 to part
    // 11 and the 0 to part 12, and the leading 1 is not set. For 50 it runs from 1 to 2 and uses
    // parts 9 and 10.
    for (int j = std::max(1, digits - 2); j <= digits; ++j)
        player->setPartCell(MastFormat::format("ski_0009_%d", 8 + j), "sk_coinget",
                            MastFormat::format("ski_coin_%d", text[j - 1] - '0'));
}

// --- the festival bonus at a win -----------------------------------------------------------------------

void MainWnd::playFestScoreUpEffect(const std::function<void()>& completion)
{
    EventInfo* events = EventInfo::getInstance();
    // Without a bonus the completion runs at once, so the caller can go on in the same way in both
    // cases.
    if (!events->isScoreBonusPoint()) {
        if (completion)
            completion();
        return;
    }
    const int index = events->getFestScoreBonusIndex();
    // The badge is only decoration: when it is missing, the effect and the bonus still follow.
    if (AnimationPlayer* badge = _headerUI != nullptr ? _headerUI->getScoreUpBadge() : nullptr) {
        badge->setPartVisible(MastFormat::format("badge_scoreup_fes_%d", index), false);
        const std::string fade = MastFormat::format("fadeout_badge_scoreup_fes_%d", index);
        badge->setPartVisible(fade, true);
        // On its own time: the badge holds its last frame, and a fade that followed it would never play.
        badge->playInstanceAnime(fade, 0, LAST_FRAME, 1);
    }
    MainWnd* keep = this;
    CommonUtil::DelayFrame(
        this,
        [keep, index, completion] {
            keep->playEffect(PUZZLE_DATA, MastFormat::format("anm_eff_scoreup_fes/eff_scoreup_fes_%d", index),
                             [keep, completion](engine::Node*) {
                                 // The score is read when the effect ends, not when it was
                                 // started, so points added in the meantime count for the bonus.
                                 const int64_t score = GameManager::getInstance()->getGameData()->getScore();
                                 // The product is formed before the division, and the result is
                                 // cut to a whole number: 20 percent of 12344 is 2468.8 and adds
                                 // 2468.
                                 const int bonus = static_cast<int>(
                                     EventInfo::getInstance()->getFestScoreBonusPercent() * score / 100);
                                 EventManager::dispatchAddScoreEvent(bonus, 0);
                                 // The completion waits a little after the bonus is sent, so what
                                 // follows the win does not start at the same moment as the score
                                 // changes.
                                 CommonUtil::Delay(keep, [completion] {
                                     if (completion)
                                         completion();
                                 }, 1.0f);
                             });
        },
        10);
}
