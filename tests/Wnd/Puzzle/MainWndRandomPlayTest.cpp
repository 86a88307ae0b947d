// Seeded random plays in the real puzzle window against the local game server: board taps, the item buttons,
// the skill button, the pause button and the dialogs they open, the continue offer, all through the touch
// dispatcher at 0 to 60 frames from each other and held 0 to 30 frames as a finger holds them, with the board's
// checks after every frame. A touch on a group of a board that takes taps keeps to the rule of the press: lifted
// before the highlight it is a move, after it only the preview ends. Every skill type and
// every item plays; items are held, free or bought at their use. The game server's replies land at a frame the
// seed decides (held up to 60 frames, then let go before the next frame), so a seed plays the same way each run.
#include "Wnd/Puzzle/MainWnd.h"

#include "App/BaseScene.h"
#include "App/GameData.h"
#include "App/GameLogData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Dialog/Stage/Continue2Dialog.h"
#include "Dialog/Stage/PauseDialog.h"
#include "Dialog/Stage/PuzzleItemAskDialog.h"
#include "Dialog/Stage/PuzzleItemUseDialog.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBase.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Game/Pomu/PomuSkillManager.h"
#include "UI/BaseDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "support/DialogAnswer.h"
#include "support/PartTouch.h"
#include "support/PuzzleWindowTest.h"
#include "support/UiProject.h"

#include "engine/Director.h"
#include "engine/RefPtr.h"
#include "engine/anim/ResourceManager.h"
#include "engine/network/HttpClient.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <chrono>
#include <cstdint>
#include <iterator>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace et = engine::testing;
using pomutest::BUY_COMMODITY_PATH;
using pomutest::USE_COMMODITY_PATH;
using pomutest::USE_SKILL_PATH;

namespace {

// Every skill type the board applies.
constexpr int SKILL_TYPES[] = {1,   2,   3,   4,   5,   6,   11,  101, 102, 111, 112, 113, 114, 201,
                               202, 203, 204, 211, 301, 302, 303, 304, 401, 402, 451, 501, 511, 521};
constexpr int ITEMS[] = {401, 402, 403};
// The first round of plays on a board of ordinary pieces, the later ones on one with chocolates (G), special
// pieces (V, H) and empty cells (.), which the chocolate and space skills need.
const char* const GIMMICK_BOARD = R"(
.abGd
cdGab
dbcVe
bGdea
cdHa.
)";
// Kinds 63 and 105 are the targets of skill types 5 and 6.
const std::vector<int> LOTTED = {1, 2, 3, 63, 105};
// One play after another, each skill type three times.
constexpr int ROUND = static_cast<int>(std::size(SKILL_TYPES));
constexpr int PLAYS = 3 * ROUND;
constexpr uint32_t FIRST_SEED = 6801;
// Frames a play may take at most, and a board may spend neither taking taps nor under a dialog of the window.
constexpr int PLAY_FRAMES = 30000;
constexpr int STUCK_FRAMES = 2400;
// The skill animation's effect at its target.
constexpr const char* TARGET_EFFECT = "sk_0001_effect/target";

PlayerData* me() { return GameManager::getInstance()->getMyPlayerData(); }

// FNV-1a, over what each action met.
void mix(uint64_t& digest, int64_t value)
{
    for (int i = 0; i < 8; ++i) {
        digest ^= static_cast<uint64_t>(value >> (8 * i)) & 0xffu;
        digest *= 1099511628211ull;
    }
}

// What the plays did, summed, so the run shows it reached every path it is meant to.
struct Tally {
    std::map<int, int> itemsApplied;  // by commodity id
    std::map<int, int> itemsBought;   // by commodity id
    std::set<int> skillsFired;        // by skill type
    std::set<int> targetEffects;      // skill types whose animation showed its effect at the target
    int cancelsAfterTarget = 0;       // the item-use dialog closing with its cancel once a target was taken
    int continues = 0;                // bought
    int resumes = 0;                  // from the pause menu
    int quickTaps = 0;                // on a group, lifted before its highlight: each one a move
    int longPresses = 0;              // on a group, lifted after its highlight: each one no move, its preview ended
    int plays = 0;
};

// Frames a finger holds a touch at most.
constexpr int LONGEST_HOLD = 30;

class MainWndRandomPlayTest : public pomutest::PuzzleWindowTest {
protected:
    void SetUp() override
    {
        PuzzleWindowTest::SetUp();
        // The buy request serves the items and the continues: an item comes with its new count, a continue
        // with its moves.
        server.on(BUY_COMMODITY_PATH, [](const pomuserver::ReceivedRequest& request) {
            rapidjson::Document body;
            body.Parse(request.body.c_str());
            const int id = body.IsObject() && body.HasMember("commodityId") && body["commodityId"].IsInt()
                               ? body["commodityId"].GetInt()
                               : 0;
            if (id == 201 || id == 202)
                return pomuserver::Reply(R"({"continueAddMove": 5})");
            return pomuserver::Reply(R"({"itemData": [{"commodityId": )" + std::to_string(id) + R"(, "number": 1}]})");
        });
    }
    void TearDown() override
    {
        if (_held)
            server.releaseReplies();
        PuzzleWindowTest::TearDown();
    }

    // One play of the seed; its digest, or 0 after a failed check.
    uint64_t playOnce(uint32_t seed, int skillType, bool gimmicks, Tally& tally);

private:
    // The art a play needs beyond placeholders: the skill animation with its steps, the item effects at their
    // lengths, and dialogs whose layouts hold buttons.
    void writeProjects();
    // One frame: held replies let go when their frames are up, every other reply queued first; then the checks.
    void step();
    void check();
    void act();
    void answer(BaseDialog* dialog);
    // A button part moved to a corner no piece covers and touched there through the dispatcher.
    void press(AnimationPlayer* player, const std::string& part);
    // A finger down at the point, held 0 to 30 frames with the play going on, lifted where it went down.
    void touchHeld(const engine::Vec2& at);
    // A touch on a board piece, held as touchHeld, checked against the rule of the press.
    void touchPieceHeld(PomuBase* piece);
    [[nodiscard]] BaseDialog* windowDialog() const;
    [[nodiscard]] PuzzleItemUseDialog* useDialog() const
    {
        return dynamic_cast<PuzzleItemUseDialog*>(wnd->getPuzzlePlayer()->getChildByName("item_use_dialog"));
    }
    [[nodiscard]] std::string where() const;
    int draw(int below) { return static_cast<int>(_rng() % static_cast<uint32_t>(below)); }

    std::mt19937 _rng;
    Tally* _tally = nullptr;
    uint64_t _digest = 0;
    int _frame = 0;
    int _lastTaking = 0;
    int _holdFrames = 0;
    bool _held = false;
    bool _failed = false;
    bool _cancelSeen = false;
    bool _started = false;
    engine::RefPtr<PuzzleItemUseDialog> _cancelling;
    uint32_t _seed = 0;
    int _skillType = 0;
};

void MainWndRandomPlayTest::writeProjects()
{
    // Short ones too: the board's part of a skill may outlast its animation. An effect at the skill's target
    // halfway and on the last frame, whatever the skill has made of the target by then.
    const int frames = 10 + draw(110);
    const std::string atTarget = std::string("animeName:") + TARGET_EFFECT + "\npos:target";
    writeSkillAnimation(frames, {{frames / 2, 0, 0, atTarget}, {frames - 1, 0, 0, atTarget}});
    const std::string items = dir.file("ef_puzzle_item.ssbp");
    pomutest::writeUiProject(items, {pomutest::UiPack("ef_item_b1", {}, {pomutest::UiAnime("item_b1", 40)}),
                                     pomutest::UiPack("ef_item_b2", {}, {pomutest::UiAnime("item_b2", 40)}),
                                     pomutest::UiPack("ef_item_b3-all", {}, {pomutest::UiAnime("item_b3-all", 50)}),
                                     pomutest::UiPack("ef_item_b3", {}, {pomutest::UiAnime("item_b3", 20)})});
    ss::ResourceManager* resources = ss::ResourceManager::getInstance();
    resources->removeData("ef_puzzle_item");
    ASSERT_EQ(resources->addData(items), "ef_puzzle_item") << resources->getLastError();
    pomutest::writeDialogProject(dir.file("ui_menu_trade.ssbp"),
                                 {{"anm_dlg_move_renewal", {"dlg_move_ask"}, {"dlg_move_dlg_move_ask_1"}},
                                  {"anm_dlg_puzzle_item", {"dlg_puzzle_item_ask"}, {"dlg_puzzle_item_dlg_item_as"}}});
    pomutest::writeDialogProject(dir.file("ui_pause_01_normal.ssbp"),
                                 {{"anm_dlg_pause", {"dlg_pause"}, {"dlg_pose_dialog_pause"}}});
}

std::string MainWndRandomPlayTest::where() const
{
    std::ostringstream text;
    text << "seed " << _seed << ", skill " << _skillType << ", frame " << _frame << ", board status "
         << board()->getGameStatus() << ", item state " << wnd->getItemUseState() << ", skill state "
         << wnd->getSkillUseState();
    return text.str();
}

BaseDialog* MainWndRandomPlayTest::windowDialog() const
{
    for (engine::Node* child : wnd->getChildren())
        if (auto* dialog = dynamic_cast<BaseDialog*>(child); dialog != nullptr && !dialog->isClosing())
            return dialog;
    return pomutest::openDialogIn<BaseDialog>(BaseDialog::getDialogLayer());
}

void MainWndRandomPlayTest::step()
{
    if (_held && --_holdFrames <= 0) {
        server.releaseReplies();
        _held = false;
    }
    if (!_held) {
        // Replies land at the frame after their send (or their release), however long the exchange took.
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (engine::network::HttpClient::getInstance()->getUnqueuedCount() > 0 &&
               std::chrono::steady_clock::now() < limit)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    et::stepFrames(1);
    ++_frame;
    check();
}

void MainWndRandomPlayTest::check()
{
    if (_failed || wnd->isClosing() || BaseScene::getRunningBaseScene() == nullptr ||
        BaseScene::getRunningBaseScene()->getWnd() != wnd)
        return;
    PomuMatrix* b = board();
    const int status = b->getGameStatus();
    const bool taking = (status == PomuMatrix::GAME_STATUS_WAIT || status == PomuMatrix::GAME_STATUS_TUTORIAL) &&
                        !b->isDeletePending();
    if (taking || windowDialog() != nullptr)
        _lastTaking = _frame;
    if (!_started)
        return;
    if (taking) {
        bool pending = false;
        std::ostringstream which;
        b->every([&pending, &which](PomuBase* o) {
            if (!o->isCallbackPending())
                return;
            pending = true;
            const PomuCell* c = o->getPomuCell();
            which << " gimmick " << o->getGimmickId() << " at (" << (c != nullptr ? c->getIndex().x : -1) << ","
                  << (c != nullptr ? c->getIndex().y : -1) << ") playing \""
                  << (o->getMainPlayer() != nullptr ? o->getMainPlayer()->getPlayAnimeName() : "") << "\";";
        });
        EXPECT_FALSE(pending) << "a completion waits on a board that takes taps:" << which.str() << " " << where();
        EXPECT_EQ(wnd->getItemUseState(), 0) << "the board takes taps while an item runs; " << where();
        EXPECT_EQ(wnd->getSkillUseState(), 0) << "the board takes taps while a skill runs; " << where();
        _failed = _failed || pending || wnd->getItemUseState() != 0 || wnd->getSkillUseState() != 0;
    }
    for (engine::Node* child : wnd->getEffectLayer()->getChildren())
        if (child->getName() == TARGET_EFFECT)
            _tally->targetEffects.insert(_skillType);
    if (_frame - _lastTaking > STUCK_FRAMES) {
        ADD_FAILURE() << "the board neither takes taps nor waits for a dialog; " << where();
        _failed = true;
    }
    // The item-use dialog closing with its cancel once the item has taken its target.
    PuzzleItemUseDialog* use = useDialog();
    if (use != nullptr && use->isClosing() && use->getResultCode() == E_RESULT_CANCEL && use != _cancelling.get()) {
        _cancelling = use;
        _cancelSeen = false;
    }
    if (_cancelling != nullptr && !_cancelSeen &&
        (wnd->getItemUseState() >= 2 || (wnd->getItemUseState() == 1 && windowDialog() != nullptr))) {
        _cancelSeen = true;
        ++_tally->cancelsAfterTarget;
    }
}

void MainWndRandomPlayTest::press(AnimationPlayer* player, const std::string& part)
{
    AnimationPartSprite* sprite = player != nullptr ? player->spriteOfPart(part) : nullptr;
    if (sprite == nullptr || sprite->getParent() == nullptr)
        return;
    const engine::Vec2 corner(700.0f, 30.0f);
    const engine::Vec2 here = sprite->getParent()->convertToWorldSpace(sprite->getPosition());
    player->movePart(part, corner.x - here.x, corner.y - here.y);
    step();
    const engine::Vec2 at = sprite->convertToWorldSpaceAR(engine::Vec2(0, 0));
    touchHeld(at);
    player->movePartClear(part);
    step();
}

void MainWndRandomPlayTest::touchHeld(const engine::Vec2& at)
{
    const int frames = draw(LONGEST_HOLD + 1);
    mix(_digest, frames);
    et::touchBegin(at);
    for (int i = 0; i < frames; ++i)
        step();
    et::touchEnd(at);
}

void MainWndRandomPlayTest::touchPieceHeld(PomuBase* piece)
{
    const engine::RefPtr<PomuBase> keep(piece);
    PomuMatrix* b = board();
    PomuCell* cell = piece->getPomuCell();
    AnimationPartSprite* button = piece->getButtonSprite();
    const engine::Vec2 at = button != nullptr ? pomutest::buttonHitPoint(button) : et::worldCenterOf(piece);
    // The rule holds for a press the board previews and that nothing else disturbs until the lift: the board
    // takes taps throughout, with no dialog over it, and the piece is a deletable piece of a group.
    const bool taking = b->getGameStatus() == PomuMatrix::GAME_STATUS_WAIT && !b->isDeletePending() &&
                        windowDialog() == nullptr && cell != nullptr && static_cast<PomuBase*>(cell->getPomu()) == piece &&
                        b->getPomuGroup(cell) != nullptr && piece->isDeletable(nullptr) &&
                        (piece->getGimmickId() == 1 || piece->isSuperPomu());
    const int frames = draw(LONGEST_HOLD + 1);
    mix(_digest, frames);
    const int usedBefore = GameManager::getInstance()->getGameData()->getUseTapCount();
    et::touchBegin(at);
    // The piece's own button took the touch (not a neighbour's over it) and the board shows what it would delete.
    bool undisturbed = taking && piece->isSelected() && b->isDeletePending();
    bool highlighted = false;
    for (int i = 0; i < frames; ++i) {
        step();
        undisturbed = undisturbed && b->getGameStatus() == PomuMatrix::GAME_STATUS_WAIT && windowDialog() == nullptr &&
                      piece->getPomuCell() == cell;
        highlighted = highlighted || b->isGroupSelected();
    }
    et::touchEnd(at);
    if (!undisturbed || _failed)
        return;
    const int used = GameManager::getInstance()->getGameData()->getUseTapCount();
    if (!highlighted) {
        ++_tally->quickTaps;
        if (b->getGameStatus() != PomuMatrix::GAME_STATUS_MOVE || used != usedBefore + 1) {
            ADD_FAILURE() << "a tap held " << frames << " frames on a group took no move; " << where();
            _failed = true;
        }
        return;
    }
    ++_tally->longPresses;
    step();
    if (used != usedBefore || b->getGameStatus() != PomuMatrix::GAME_STATUS_WAIT || b->isDeletePending()) {
        ADD_FAILURE() << "a press held " << frames << " frames past the highlight took a move or left its preview up; "
                      << where();
        _failed = true;
    }
}

void MainWndRandomPlayTest::answer(BaseDialog* dialog)
{
    mix(_digest, 100);
    if (auto* pause = dynamic_cast<PauseDialog*>(dialog)) {
        ++_tally->resumes;
        press(pause->getMainPlayer()->playerOfPart(pause->getLayoutName()), "button_dlg_pose_start_1");
        return;
    }
    if (auto* offer = dynamic_cast<PuzzleItemAskDialog*>(dialog)) {
        const bool buy = draw(3) != 0;
        if (buy && draw(2) == 0) {
            // The purchase's reply comes some frames later.
            server.holdReplies();
            _held = true;
            _holdFrames = 1 + draw(60);
        }
        press(offer->getMainPlayer()->playerOfPart("dlg_puzzle_item_dlg_item_as"),
              buy ? "button_common_ok_1" : "button_common_cancel_2");
        return;
    }
    if (auto* offer = dynamic_cast<Continue2Dialog*>(dialog)) {
        const bool buy = draw(2) == 0;
        press(offer->getMainPlayer()->playerOfPart(offer->getLayoutName()),
              buy ? "button_num_ruby_change" : "button_common_close");
        return;
    }
    // A notice or a reminder: read and closed.
    dialog->close(E_RESULT_OK);
}

void MainWndRandomPlayTest::act()
{
    BaseDialog* dialog = windowDialog();
    if (dialog != nullptr && dialog->isTapable() && draw(4) != 0) {
        answer(dialog);
        return;
    }
    if (wnd->getSkillButtonStatus() == MainWnd::SKILL_BUTTON_ACTIVE && draw(2) == 0) {
        mix(_digest, 200);
        press(footer()->playerOfPart("ch_set_skillbutton_active_3"), "button_chara_chara_1");
        return;
    }
    const int kind = draw(16);
    mix(_digest, kind);
    const bool choosing = wnd->getItemUseState() == 1 || wnd->getSkillUseState() == 1;
    if (kind < 9 || (choosing && kind < 13)) {
        // A board tap: any cell, whatever it holds and whatever the board is doing; while an item or a skill
        // waits for its target, mostly one the guide leaves light.
        std::vector<PomuCell*> cells = board()->getCellList();
        if (choosing && draw(3) != 0) {
            std::vector<PomuCell*> light;
            for (PomuCell* c : cells)
                if (c->getInner() != nullptr && c->getInner()->getCurrentAnimeType() != PomuBase::UNSELECTABLE)
                    light.push_back(c);
            if (!light.empty())
                cells = light;
        }
        PomuCell* cell = cells[static_cast<size_t>(draw(static_cast<int>(cells.size())))];
        if (PomuBase* piece = cell->getInner()) {
            mix(_digest, cell->getIndex().x * 16 + cell->getIndex().y);
            touchPieceHeld(piece);
        }
        return;
    }
    if (kind < 12) {
        press(footer(), "button_puzzle_item_puzzle_i_" + std::to_string(kind - 8));
        return;
    }
    if (kind == 12) {
        press(footer()->playerOfPart("ch_set_skillbutton_active_3"), "button_chara_chara_1");
        return;
    }
    if (kind == 13) {
        press(wnd->getPuzzlePlayer(), "button_puzzle_stop_button_p_1");
        return;
    }
    if (kind == 14) {
        // The companion's pieces fill the gauge, as the board reports each one deleted.
        if (me()->getActiveSkillPoint() < MainWnd::SKILL_POINT_FULL) {
            me()->setActiveSkillPoint(MainWnd::SKILL_POINT_FULL - 2);
            EventManager::dispatchChargeSkillEvent(1, engine::Vec2(100.0f, 100.0f));
        }
        return;
    }
    // A touch on no button: the dialogs under the board take it as their cancel.
    const engine::Vec2 at(40.0f + static_cast<float>(draw(670)), 40.0f + static_cast<float>(draw(1250)));
    touchHeld(at);
}

uint64_t MainWndRandomPlayTest::playOnce(uint32_t seed, int skillType, bool gimmicks, Tally& tally)
{
    _rng.seed(seed);
    _seed = seed;
    _skillType = skillType;
    _tally = &tally;
    _digest = 1469598103934665603ull;
    _frame = 0;
    _lastTaking = 0;
    _failed = false;
    _started = false;
    _cancelling.reset();
    Setup setup;
    setup.seed = seed;
    setup.moves = 6 + draw(8);
    setup.missionCount = 10 + draw(50);
    setup.skillType = skillType;
    setup.effectVal = static_cast<float>(2 + draw(3));
    setup.effectVal2 = static_cast<float>(draw(3));
    setup.probability = 40 + draw(61);
    setup.continues = true;
    setup.lotted = LOTTED;
    if (gimmicks)
        setup.board = GIMMICK_BOARD;
    // Each item held, free, or neither (bought at its use).
    for (int item : ITEMS) {
        const int how = draw(3);
        if (how == 0)
            setup.heldItems.emplace_back(item, 1 + draw(2));
        else if (how == 1)
            setup.freeItems.push_back(item);
    }
    const size_t sentBefore = server.requests().size();
    start(setup);
    if (HasFatalFailure())
        return 0;
    writeProjects();
    // Sometimes a full gauge from the start, as a play after a charged one begins; always for the space drop,
    // whose empty cells the first move fills.
    if (draw(2) == 0 || skillType == 521)
        me()->setActiveSkillPoint(MainWnd::SKILL_POINT_FULL);
    // Held, so the next scene cannot be made at its address and pass for it.
    const engine::RefPtr<BaseScene> puzzle(BaseScene::getRunningBaseScene());
    const engine::RefPtr<MainWnd> window(wnd);
    // The player waits for the pieces to appear: with placeholder art the mission intro ends before their
    // pop-ups do.
    auto settled = [this] { return board()->getGameStatus() == PomuMatrix::GAME_STATUS_WAIT && !completionPending(); };
    while (!settled() && _frame < STUCK_FRAMES)
        step();
    EXPECT_TRUE(settled()) << "the board never started; " << where();
    _started = true;
    int next = _frame + draw(61);
    while (_frame < PLAY_FRAMES && !_failed) {
        BaseScene* now = BaseScene::getRunningBaseScene();
        if (now != puzzle.get() && now != nullptr && std::string(now->getSceneName()) != "ClearTextureCacheScene")
            break;
        if (_frame >= next && now == puzzle.get() && !wnd->isClosing()) {
            mix(_digest, _frame);
            act();
            mix(_digest, board()->getGameStatus());
            next = _frame + draw(61);
        }
        step();
    }
    const BaseScene* after = BaseScene::getRunningBaseScene();
    const bool ended = after != puzzle.get() && after != nullptr;
    EXPECT_TRUE(ended || _failed) << "the play never ended; " << where();
    const GameData* data = GameManager::getInstance()->getGameData();
    for (int item : ITEMS)
        tally.itemsApplied[item] += GameManager::getInstance()->getGameLogData()->getItemUseCount(item);
    const std::vector<pomuserver::ReceivedRequest> sent = server.requests();
    for (size_t i = sentBefore; i < sent.size(); ++i) {
        const std::string& path = sent[i].path;
        if (path != USE_SKILL_PATH && path != BUY_COMMODITY_PATH && path != USE_COMMODITY_PATH)
            continue;
        rapidjson::Document body;
        body.Parse(sent[i].body.c_str());
        const int commodity = body.IsObject() && body.HasMember("commodityId") && body["commodityId"].IsInt()
                                  ? body["commodityId"].GetInt()
                                  : 0;
        mix(_digest, commodity);
        if (path == USE_SKILL_PATH)
            tally.skillsFired.insert(skillType);
        else if (path == BUY_COMMODITY_PATH)
            ++tally.itemsBought[commodity];
    }
    tally.continues += data->getContinueCount();
    ++tally.plays;
    mix(_digest, data->getScore());
    mix(_digest, static_cast<int>(window->getGameEndCode()));
    if (_held) {
        server.releaseReplies();
        _held = false;
    }
    return _failed || !ended ? 0 : _digest;
}

TEST_F(MainWndRandomPlayTest, RandomPlaysWithItemsSkillsPausesAndContinuesKeepTheBoardSound)
{
    Tally tally;
    std::vector<uint64_t> digests;
    for (int i = 0; i < PLAYS; ++i) {
        const int skillType = SKILL_TYPES[static_cast<size_t>(i) % std::size(SKILL_TYPES)];
        SCOPED_TRACE("play " + std::to_string(i) + ", skill type " + std::to_string(skillType));
        digests.push_back(playOnce(FIRST_SEED + static_cast<uint32_t>(i), skillType, i >= ROUND, tally));
        if (HasFailure())
            return;
    }
    EXPECT_EQ(tally.plays, PLAYS);
    for (int item : ITEMS) {
        EXPECT_GE(tally.itemsApplied[item], 1) << item;
        EXPECT_GE(tally.itemsBought[item], 1) << item << " never bought at its use";
    }
    for (int type : SKILL_TYPES)
        EXPECT_EQ(tally.skillsFired.count(type), 1u) << "skill type " << type << " never fired";
    EXPECT_FALSE(tally.targetEffects.empty()) << "no effect at a skill's target showed";
    for (int type : tally.targetEffects)
        EXPECT_EQ(PomuSkillManager::getInstance()->getNumSkillTarget(type), 1)
            << "skill type " << type << " takes no target, yet showed an effect at one";
    EXPECT_GE(tally.cancelsAfterTarget, 1) << "no cancel came after a target";
    EXPECT_GE(tally.continues, 1);
    EXPECT_GE(tally.resumes, 1);
    EXPECT_GE(tally.quickTaps, 1);
    EXPECT_GE(tally.longPresses, 1);

    // The same seeds play the same way again.
    Tally again;
    for (int i = 0; i < 3; ++i) {
        const int skillType = SKILL_TYPES[static_cast<size_t>(i) % std::size(SKILL_TYPES)];
        EXPECT_EQ(playOnce(FIRST_SEED + static_cast<uint32_t>(i), skillType, false, again),
                  digests[static_cast<size_t>(i)])
            << "play " << i;
    }
}

} // namespace
