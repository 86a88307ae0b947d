/*
 * Plays sample stages from start to end and checks the records that come back: moves, boards,
 * scores, skills, end codes and the digest. Tests start from sample(), change a field or point
 * resources at a temporary directory with a rewritten play/master.json, and hand the options to
 * playStage, runPlayCommand or a stepped AutoPlay. Where playStage should succeed, finished is
 * asserted first, so a failure shows its error text instead of a row of mismatches. TapAfterSkill
 * hooks into a started AutoPlay to tap at a chosen moment, and has to be gone before finish() is
 * called.
 */
#include "HeadlessPlay.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/EventManager.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuGroup.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Wnd/Puzzle/MainWnd.h"
#include "support/TempDir.h"

#include "engine/Director.h"
#include "engine/RefPtr.h"
#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/writer.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

using pomuhost::PlayOptions;
using pomuhost::PlayResult;

namespace {

// The common base of the options: the sample resources, with every other field left at its
// default. Tests that need skills, board output or another directory set those on the returned
// copy.
PlayOptions sample(int stageId, uint32_t seed)
{
    PlayOptions o;
    o.stageId = stageId;
    o.seed = seed;
    o.resources = POMU_RESOURCES_DIR;
    return o;
}

// The digest of the pinned play: any change in groups, refill, scoring or random use changes it.
constexpr uint64_t PINNED_DIGEST = 15455339687414113451ull;

TEST(HeadlessPlayTest, OneSeedPlaysTheSameStageTheSameWayMoveForMove)
{
    const PlayResult first = pomuhost::playStage(sample(103, 7), nullptr);
    const PlayResult second = pomuhost::playStage(sample(103, 7), nullptr);
    ASSERT_TRUE(first.finished) << first.error;
    ASSERT_TRUE(second.finished) << second.error;
    // Fatal on purpose: the loop below indexes both lists with one counter, so unequal lengths
    // would read past the end of the shorter one.
    ASSERT_EQ(first.moves.size(), second.moves.size());
    for (size_t i = 0; i < first.moves.size(); ++i) {
        SCOPED_TRACE("move " + std::to_string(i + 1));
        EXPECT_EQ(first.moves[i].x, second.moves[i].x);
        EXPECT_EQ(first.moves[i].y, second.moves[i].y);
        EXPECT_EQ(first.moves[i].board, second.moves[i].board);
        EXPECT_EQ(first.moves[i].score, second.moves[i].score);
    }
    EXPECT_EQ(first.digest, second.digest);
    EXPECT_EQ(first.endCode, second.endCode);

    const PlayResult other = pomuhost::playStage(sample(103, 8), nullptr);
    ASSERT_TRUE(other.finished) << other.error;
    EXPECT_NE(other.digest, first.digest) << "another seed deals another play";
}

// Unlike the comparison of two plays above, this one notices a change that affects both runs
// alike. A deliberate change to the rules or to the order of random draws therefore needs a new
// PINNED_DIGEST.
TEST(HeadlessPlayTest, ThePinnedPlayKeepsItsDigest)
{
    const PlayResult result = pomuhost::playStage(sample(101, 1), nullptr);
    ASSERT_TRUE(result.finished) << result.error;
    EXPECT_EQ(result.digest, PINNED_DIGEST) << "a change in the play's rules or its random draws";
}

TEST(HeadlessPlayTest, TwoHundredAutoPlayedMovesEndEveryMoveOnce)
{
    int moves = 0;
    // The count is tested only after a full round of five stages, so the total may pass 200. A
    // play that does not finish leaves the test at the ASSERT below, which keeps the loop from
    // going on without gaining moves.
    for (uint32_t seed = 1; moves < 200; ++seed) {
        for (int stage : {101, 102, 103, 104, 105}) {
            SCOPED_TRACE("stage " + std::to_string(stage) + " seed " + std::to_string(seed));
            const PlayResult r = pomuhost::playStage(sample(stage, seed), nullptr);
            ASSERT_TRUE(r.finished) << r.error;
            EXPECT_TRUE(r.endCode >= 110 && r.endCode <= 113) << r.endCode;
            EXPECT_EQ(r.movesLeavingCompletions, 0) << "a completion was still waiting when the board took taps";
            // Every move but the last reported its end; the last one may end the stage instead.
            EXPECT_GE(r.tapEnds, static_cast<int>(r.moves.size()) - 1);
            // With 12 moves, 11 or 12 reported ends are accepted. In the lower bound the size is
            // cast to int before 1 is taken off, because an unsigned 0 - 1 would wrap to a huge
            // number.
            EXPECT_LE(r.tapEnds, static_cast<int>(r.moves.size()));
            moves += static_cast<int>(r.moves.size());
        }
    }
}

TEST(HeadlessPlayTest, TheCommandPrintsEachMoveAndTheEnd)
{
    std::ostringstream out;
    // Stage and seed reappear in the expected header line below, so a change here needs the same
    // change there.
    PlayOptions o = sample(101, 3);
    o.board = true;
    const PlayResult r = pomuhost::playStage(o, &out);
    ASSERT_TRUE(r.finished) << r.error;
    const std::string text = out.str();
    EXPECT_NE(text.find("stage 101 (pieces), seed 3"), std::string::npos) << text;
    EXPECT_NE(text.find("move 1: tap ("), std::string::npos);
    EXPECT_NE(text.find(", taps left "), std::string::npos);
    EXPECT_NE(text.find(", missions left "), std::string::npos);
    EXPECT_NE(text.find("end: "), std::string::npos);
    // The code and score are built from the returned result, so the printed end line has to agree
    // with what the caller receives, not with fixed numbers.
    EXPECT_NE(text.find(", code " + std::to_string(r.endCode) + ", score " + std::to_string(r.score)),
              std::string::npos);
}

TEST(HeadlessPlayTest, WithSkillsACompanionSkillFiresWhenTheGaugeIsFullAndThePlayShowsIt)
{
    std::ostringstream out;
    PlayOptions o = sample(105, 1);
    o.skills = true;
    const PlayResult r = pomuhost::playStage(o, &out);
    ASSERT_TRUE(r.finished) << r.error;
    int skills = 0;
    for (size_t i = 0; i < r.moves.size(); ++i)
        for (const pomuhost::SkillRecord& s : r.moves[i].skills) {
            ++skills;
            // A skill recorded under move i is compared with the board left by move i - 1, the one
            // it started from. For the first move there is no earlier board, so the comparison is
            // with an empty string and any non-empty board passes.
            EXPECT_NE(s.board, i > 0 ? r.moves[i - 1].board : std::string()) << "the skill changed the board";
        }
    // Without at least one skill the loop above would check nothing and still pass.
    EXPECT_GE(skills, 1);
    const std::string text = out.str();
    EXPECT_NE(text.find("skill: character "), std::string::npos) << text;
    EXPECT_EQ(r.movesLeavingCompletions, 0);

    // Without the option no companion plays along, and the same seed plays as before.
    const PlayResult plain = pomuhost::playStage(sample(105, 1), nullptr);
    ASSERT_TRUE(plain.finished) << plain.error;
    for (const pomuhost::MoveRecord& m : plain.moves)
        EXPECT_TRUE(m.skills.empty());
}

TEST(HeadlessPlayTest, WithSkillsTheChargedCompanionsTakeTurnsSoEveryFamilyOfTheSampleFires)
{
    // The sample's companions: 1 gathers (111), 3 changes the most common kind (201), 4 deletes at random (451).
    const std::map<int, int> family = {{1, 111}, {3, 201}, {4, 451}};
    // This stage and seed have to give a play long enough for four skill uses; see the ASSERT on
    // fired below.
    PlayOptions o = sample(103, 3);
    o.skills = true;
    const PlayResult r = pomuhost::playStage(o, nullptr);
    ASSERT_TRUE(r.finished) << r.error;
    std::vector<int> fired;
    std::set<int> types;
    for (const pomuhost::MoveRecord& m : r.moves)
        for (const pomuhost::SkillRecord& s : m.skills) {
            // Fatal, because family.at() on the next line throws for a character that is not in
            // the map.
            ASSERT_EQ(family.count(s.pomuId), 1u) << s.pomuId;
            EXPECT_EQ(s.skillType, family.at(s.pomuId));
            fired.push_back(s.pomuId);
            types.insert(s.skillType);
        }
    // Four uses are the fewest that show the turn coming back to the first of three companions.
    ASSERT_GE(fired.size(), 4u);
    const std::vector<int> order = {1, 3, 4};
    // The expected character is found by the index modulo 3: the fifth use has i = 4, 4 % 3 = 1,
    // so character 3 is due. One companion skipped or served twice shifts the rest of the sequence
    // and fails.
    for (size_t i = 0; i < fired.size(); ++i)
        EXPECT_EQ(fired[i], order[i % order.size()]) << "use " << i + 1 << ": each charged companion in turn";
    EXPECT_EQ(types, (std::set<int>{111, 201, 451}));
}

TEST(HeadlessPlayTest, ACompanionAfterAnEmptySlotPlaysNoPartAsInThePuzzle)
{
    // The sample's master with its companions replaced, in a resources directory of its own.
    const auto withCompanions = [](const pomutest::TempDir& dir, const std::string& ids) {
        std::ifstream in(std::string(POMU_RESOURCES_DIR) + "/play/master.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string master = text.str();
        // The list is swapped as text: from the first bracket after the key to the next closing
        // one, both included, hence the + 1 in the length. This relies on the list holding no
        // nested array. An ids value must bring its own brackets, as in "[1, 0, 3]".
        const size_t key = master.find("\"companions\"");
        const size_t open = master.find('[', key);
        const size_t close = master.find(']', open);
        EXPECT_NE(key, std::string::npos);
        master.replace(open, close - open + 1, ids);
        std::filesystem::create_directories(dir.file("play"));
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before a play opens the file.
        std::ofstream(dir.file("play/master.json")) << master;
        PlayOptions o = sample(103, 1);
        o.resources = dir.path();
        o.skills = true;
        return o;
    };
    // Two directories, because both option sets are built from the same relative file name and one
    // would overwrite the other's master.
    pomutest::TempDir first;
    pomutest::TempDir gapped;
    const PlayResult alone = pomuhost::playStage(withCompanions(first, "[1]"), nullptr);
    const PlayResult gap = pomuhost::playStage(withCompanions(gapped, "[1, 0, 3]"), nullptr);
    ASSERT_TRUE(alone.finished) << alone.error;
    ASSERT_TRUE(gap.finished) << gap.error;
    // Character 3 is owned only in the second play, so the scores differ; the moves and the skills may not.
    ASSERT_EQ(gap.moves.size(), alone.moves.size());
    size_t fired = 0;
    // Boards are compared move by move, so if character 3 charged or fired behind the empty slot,
    // the first move it changed would be named in the trace.
    for (size_t i = 0; i < gap.moves.size(); ++i) {
        SCOPED_TRACE("move " + std::to_string(i + 1));
        EXPECT_EQ(gap.moves[i].board, alone.moves[i].board) << "character 3's pieces charge nothing";
        ASSERT_EQ(gap.moves[i].skills.size(), alone.moves[i].skills.size());
        for (const pomuhost::SkillRecord& s : gap.moves[i].skills) {
            EXPECT_EQ(s.pomuId, 1);
            ++fired;
        }
    }
    // Guards against an empty proof: two plays in which no skill fired would also agree.
    EXPECT_GE(fired, 1u);
}

TEST(HeadlessPlayTest, ManySeedsWithSkillsEndEveryPlayAndTheCompanionsScoreAsOwnedCharacters)
{
    // The sample's companions score their level score (above an unowned piece's), so a play with them
    // outscores the same seed's play without, and the boss falls to them as well.
    constexpr int BOSS_STAGE = 104;
    constexpr int CLEARED = 110; // the end code of a won boss stage
    // Scores are summed per stage over the three seeds and compared as totals, so a single seed
    // may score lower with companions without failing the test. A missing key starts at 0 through
    // operator[].
    std::map<int, long> withSkills;
    std::map<int, long> without;
    int bossWins = 0;
    for (uint32_t seed = 1; seed <= 3; ++seed)
        for (int stage : {101, 102, 103, 104, 105}) {
            SCOPED_TRACE("stage " + std::to_string(stage) + " seed " + std::to_string(seed));
            PlayOptions o = sample(stage, seed);
            o.skills = true;
            const PlayResult r = pomuhost::playStage(o, nullptr);
            ASSERT_TRUE(r.finished) << r.error;
            EXPECT_TRUE(r.endCode >= 110 && r.endCode <= 113) << r.endCode;
            EXPECT_EQ(r.movesLeavingCompletions, 0);
            withSkills[stage] += r.score;
            if (stage == BOSS_STAGE && r.endCode == CLEARED)
                ++bossWins;
            const PlayResult plain = pomuhost::playStage(sample(stage, seed), nullptr);
            ASSERT_TRUE(plain.finished) << plain.error;
            without[stage] += plain.score;
        }
    for (const auto& [stage, score] : withSkills) {
        SCOPED_TRACE("stage " + std::to_string(stage));
        // The boss stage is left out of the score comparison and judged by its wins below.
        if (stage != BOSS_STAGE) {
            EXPECT_GT(score, without[stage]);
        }
    }
    EXPECT_GE(bossWins, 1) << "the boss stage is won with the companions";
}

// The sample's master with every companion's skill of one type (and the kinds dealt to the stage replaced,
// when given), in a resources directory of its own.
PlayOptions withSkillType(const pomutest::TempDir& dir, int stageId, uint32_t seed, int type,
                          const std::vector<int>& lotted)
{
    // Every call reads the untouched sample and writes the changed copy under dir, so edits from
    // an earlier call never add up. The options returned only name that directory, so the caller
    // keeps dir around for the whole play.
    std::ifstream in(std::string(POMU_RESOURCES_DIR) + "/play/master.json");
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    EXPECT_FALSE(doc.HasParseError());
    // All rows get the same type, so whichever companion fires, the skill under test is the one
    // that runs.
    for (auto& row : doc["masterData"]["MastPomuSkill"].GetArray())
        row["type"].SetInt(type);
    // An empty list means the stage keeps the kinds it already deals.
    if (!lotted.empty())
        for (auto& play : doc["samplePlays"].GetArray()) {
            if (play["stageId"].GetInt() != stageId)
                continue;
            // SetArray empties the old list first, so the new kinds replace it rather than follow
            // it. PushBack takes the document's allocator because the array grows in the
            // document's own memory.
            play["lotted"].SetArray();
            for (int id : lotted)
                play["lotted"].PushBack(id, doc.GetAllocator());
        }
    rapidjson::StringBuffer out;
    rapidjson::Writer<rapidjson::StringBuffer> writer(out);
    doc.Accept(writer);
    std::filesystem::create_directories(dir.file("play"));
    std::ofstream(dir.file("play/master.json")) << out.GetString();
    PlayOptions o = sample(stageId, seed);
    o.resources = dir.path();
    o.skills = true;
    return o;
}

// Finds the board through the running scene's MainWnd child, and gives null when there is no scene
// or no such child. It is looked up anew on each use, so no board pointer is kept from one frame
// to another.
PomuMatrix* runningBoard()
{
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene == nullptr)
        return nullptr;
    for (engine::Node* child : scene->getChildren())
        if (auto* wnd = dynamic_cast<MainWnd*>(child))
            return wnd->getMatrix();
    return nullptr;
}

// A finger on a piece the skill played on, as soon as the board takes taps after the skill animation's end:
// the piece still in its reaction when the end came, else the first piece of the largest group.
class TapAfterSkill
{
  public:
    explicit TapAfterSkill(pomuhost::AutoPlay& play) : _play(play)
    {
        // The end step only picks the piece. The board may not be waiting for taps yet at that
        // moment, so the tap itself is left to the frame hook.
        _events.addPlaySkillEffectEventListener([this](int type, int, int) {
            if (type == PomuMatrix::SKILL_STEP_END)
                aim();
        });
        play.setFrameHooks(nullptr, [this] { tapOnceTheBoardWaits(); });
    }
    // The hook captured this, so it is taken out before the object dies. The AutoPlay is held by
    // reference and must still exist here.
    ~TapAfterSkill() { _play.setFrameHooks(nullptr, nullptr); }
    // Not copyable, since the listener and the hook hold the address of this one object.
    TapAfterSkill(const TapAfterSkill&) = delete;
    TapAfterSkill& operator=(const TapAfterSkill&) = delete;
    /// Taps the board took (those on a piece that was still in the skill's reaction at its end), and taps on
    /// a piece of a group that it did not.
    [[nodiscard]] int taken() const { return _taken; }
    [[nodiscard]] int takenOnReactingPieces() const { return _takenOnReacting; }
    [[nodiscard]] int refused() const { return _refused; }

  private:
    // Starts from nothing at each skill end, so a target that was never tapped is replaced and not
    // carried over.
    void aim()
    {
        PomuMatrix* board = runningBoard();
        _piece = nullptr;
        _reacting = false;
        if (board == nullptr)
            return;
        // The loop has no break; the last condition keeps the first reacting piece in cell order.
        for (PomuCell* c : board->getCellList())
            if (c->getPomu() != nullptr && c->getPomu()->isActiveSkillPlaying() && _piece == nullptr)
                _piece = c->getPomu();
        // Noted now, because the reaction may be over by the time the board takes the tap.
        _reacting = _piece != nullptr;
        if (_piece == nullptr) {
            // A strict comparison keeps the earlier group on a tie: sizes 3, 5, 5 give the second
            // one.
            PomuGroup* best = nullptr;
            for (const engine::RefPtr<PomuGroup>& g : board->getGroupList())
                if (best == nullptr || g->getCells().size() > best->getCells().size())
                    best = g.get();
            if (best != nullptr && !best->getCells().empty())
                _piece = best->getCells().front()->getPomu();
        }
    }
    // Called from the frame hook, and returns at once until a piece is aimed at and the board is
    // in its waiting status.
    void tapOnceTheBoardWaits()
    {
        PomuMatrix* board = runningBoard();
        if (_piece == nullptr || board == nullptr || board->getGameStatus() != PomuMatrix::GAME_STATUS_WAIT)
            return;
        // Moving the piece out of _piece allows one attempt per skill end, even when the check
        // below gives up. The local reference keeps the piece alive while the tap may take it off
        // the board.
        engine::RefPtr<Pomu> piece = std::move(_piece);
        // The piece may have left its cell between aiming and tapping, so the link has to hold in
        // both directions: piece to cell and cell back to piece.
        if (piece->getPomuCell() == nullptr || piece->getPomuCell()->getPomu() != piece.get())
            return;
        // A piece alone in its kind starts no move.
        const bool inGroup = board->getPomuGroup(piece->getPomuCell()) != nullptr;
        GameData* data = GameManager::getInstance()->getGameData();
        // Whether the board took the tap is read from the tap count: 4 before and 5 after is
        // taken, 4 and 4 is refused if the piece was in a group. Both readings must surround the
        // tap.
        const int used = data->getUseTapCount();
        engine::testing::tapNode(piece->getButtonSprite());
        if (data->getUseTapCount() != used) {
            ++_taken;
            _takenOnReacting += _reacting ? 1 : 0;
        } else if (inGroup)
            ++_refused;
    }
    pomuhost::AutoPlay& _play;
    EventManager _events;
    // Counted reference, since frames pass between aim() and the tap and the board may drop the
    // piece meanwhile.
    engine::RefPtr<Pomu> _piece;
    bool _reacting = false;
    int _taken = 0;
    int _takenOnReacting = 0;
    int _refused = 0;
};

// An aggregate with defaults, so {401, 103} sets type and stage and leaves the kinds alone. Order
// matters: type, stageId, lotted.
struct SkillTypeCase
{
    int type;
    int stageId = 101;
    std::vector<int> lotted = {};
};

// Every type of the board's skill table, on a sample stage whose board lets it fire: stage 101, but for the
// gimmicks that 401 and 402 take and the room 521 drops into (103), and the kinds 5 and 6 score up dealt.
const SkillTypeCase SKILL_TYPES[] = {
    {1}, {2}, {3}, {4}, {5, 101, {1, 63, 3, 4, 5}}, {6, 101, {1, 105, 3, 4, 5}}, {11},
    {101}, {102}, {111}, {112}, {113}, {114}, {201}, {202}, {203}, {204}, {211},
    {301}, {302}, {303}, {304}, {401, 103}, {402, 103}, {451}, {501}, {511}, {521, 103},
};
// A type has to fire at least once over these seeds together, not once for each seed.
constexpr uint32_t SKILL_TYPE_SEEDS = 3;
// The skill animation's end step as the host sends it, and one frame after the apply step, while the pieces
// still play their reactions (the animation's data may put its steps anywhere).
constexpr int HOST_SKILL_END_FRAMES = 90;
constexpr int EARLY_SKILL_END_FRAMES = 1;

int skillsOfType(const PlayResult& r, int type)
{
    int n = 0;
    for (const pomuhost::MoveRecord& m : r.moves)
        for (const pomuhost::SkillRecord& s : m.skills)
            n += s.skillType == type ? 1 : 0;
    return n;
}

// Covers 28 types with 2 end timings and 3 seeds, which makes 168 plays.
TEST(HeadlessPlayTest, EverySkillTypeHandsTheBoardBackOnlyOnceNothingWaitsForACompletion)
{
    for (const SkillTypeCase& c : SKILL_TYPES)
        for (int endFrames : {HOST_SKILL_END_FRAMES, EARLY_SKILL_END_FRAMES}) {
            pomutest::TempDir dir;
            // Counted separately for each pair of type and timing, so a type that fires only with
            // the late end step still fails.
            int fired = 0;
            for (uint32_t seed = 1; seed <= SKILL_TYPE_SEEDS; ++seed) {
                SCOPED_TRACE("type " + std::to_string(c.type) + ", end step " + std::to_string(endFrames) +
                             " frames after the apply step, seed " + std::to_string(seed));
                PlayOptions o = withSkillType(dir, c.stageId, seed, c.type, c.lotted);
                o.skillEndFrames = endFrames;
                const PlayResult r = pomuhost::playStage(o, nullptr);
                ASSERT_TRUE(r.finished) << r.error;
                EXPECT_EQ(r.skillsLeavingCompletions, 0)
                    << "the board took taps while a skill's piece still played";
                EXPECT_EQ(r.movesLeavingCompletions, 0);
                fired += skillsOfType(r, c.type);
            }
            EXPECT_GE(fired, 1) << "type " << c.type << " never fired";
        }
}

// Drives AutoPlay step by step instead of calling playStage, because the finger has to be attached
// after start() and removed before finish(). One play runs for each type and seed, 84 in all,
// always with the early end step, so that pieces are likely still reacting.
TEST(HeadlessPlayTest, ATapOnASkillsPieceTheMomentTheBoardTakesTapsAgainEndsItsMove)
{
    int taken = 0;
    int onReacting = 0;
    for (const SkillTypeCase& c : SKILL_TYPES) {
        pomutest::TempDir dir;
        for (uint32_t seed = 1; seed <= SKILL_TYPE_SEEDS; ++seed) {
            SCOPED_TRACE("type " + std::to_string(c.type) + " seed " + std::to_string(seed));
            PlayOptions o = withSkillType(dir, c.stageId, seed, c.type, c.lotted);
            o.skillEndFrames = EARLY_SKILL_END_FRAMES;
            pomuhost::AutoPlay play(o, nullptr);
            ASSERT_TRUE(play.start()) << play.result().error;
            // Held by pointer so that it can be destroyed ahead of play, which was declared first
            // and lives longer.
            auto finger = std::make_unique<TapAfterSkill>(play);
            // The body is empty because playMove() does the work; the loop stops when the play has
            // ended or no move was made.
            while (!play.ended() && play.playMove()) {
            }
            EXPECT_EQ(finger->refused(), 0) << "a board that takes taps refused a group's piece";
            taken += finger->taken();
            onReacting += finger->takenOnReactingPieces();
            // Its listener goes before the engine is reset.
            finger.reset();
            const PlayResult r = play.finish();
            ASSERT_TRUE(r.finished) << r.error;
            EXPECT_EQ(r.skillsLeavingCompletions, 0);
            EXPECT_EQ(r.movesLeavingCompletions, 0);
        }
    }
    // Totals over all plays. They keep the zero refusals above from passing merely because the
    // finger seldom tapped.
    EXPECT_GE(taken, 60);
    EXPECT_GE(onReacting, 40) << "the finger mostly found a piece still in its reaction";
}

TEST(HeadlessPlayTest, ABadStageOrABrokenDataFileEndsWithAClearMessage)
{
    const PlayResult unknown = pomuhost::playStage(sample(999, 1), nullptr);
    EXPECT_FALSE(unknown.finished);
    EXPECT_NE(unknown.error.find("no sample stage 999"), std::string::npos) << unknown.error;
    // The command's codes differ by cause: 1 when the arguments were read but the play could not
    // run, 2 when an argument could not be read.
    EXPECT_EQ(pomuhost::runPlayCommand({"--stage", "999"}, POMU_RESOURCES_DIR), 1);
    EXPECT_EQ(pomuhost::runPlayCommand({"--stage", "one"}, POMU_RESOURCES_DIR), 2);

    pomutest::TempDir dir;
    const std::string play = dir.file("play");
    std::filesystem::create_directories(play);
    // Cut off in the middle of an object, so the parser itself must fail, not a later lookup.
    std::ofstream(play + "/master.json") << "{ \"masterData\": { \"MastStage\": [ {";
    const PlayResult broken = pomuhost::playStage([&] {
        PlayOptions o = sample(101, 1);
        o.resources = dir.path();
        return o;
    }(), nullptr);
    EXPECT_FALSE(broken.finished);
    EXPECT_NE(broken.error.find("not a valid JSON document"), std::string::npos) << broken.error;
    // The default directory passed here is the good one, so code 1 also shows that --resources
    // overrides it.
    EXPECT_EQ(pomuhost::runPlayCommand({"--resources", dir.path()}, POMU_RESOURCES_DIR), 1);
}

/// Runs the play command, its standard output and error caught.
struct CommandRun
{
    int code;
    std::string out;
    std::string err;
};
CommandRun runCommand(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    // rdbuf() installs the new buffer and returns the old one, which is kept for putting back.
    std::streambuf* const savedOut = std::cout.rdbuf(out.rdbuf());
    std::streambuf* const savedErr = std::cerr.rdbuf(err.rdbuf());
    const int code = pomuhost::runPlayCommand(args, POMU_RESOURCES_DIR);
    // The streams get their own buffers back before out and err go out of scope; otherwise later
    // output would write into destroyed buffers.
    std::cout.rdbuf(savedOut);
    std::cerr.rdbuf(savedErr);
    return {code, out.str(), err.str()};
}

TEST(HeadlessPlayTest, ANumberOutOfRangeIsRefusedLikeAWordThatIsNotANumber)
{
    struct Case
    {
        const char* option;
        const char* value;
    };
    // The numbers lie just past the limits or would wrap to a valid value: 4294967297 is 2^32 + 1
    // and 18446744073709551617 is 2^64 + 1, so both would become 1 if cut to 32 bits. The value
    // "7x" has to fail although it starts with a digit.
    const Case refused[] = {
        {"--seed", "seven"},
        {"--seed", "7x"},
        {"--seed", ""},
        {"--seed", "4294967296"},
        {"--seed", "4294967297"},
        {"--seed", "-1"},
        {"--seed", "99999999999999999999999"},
        {"--stage", "one"},
        {"--stage", "2147483648"},
        {"--stage", "-2147483649"},
        {"--stage", "18446744073709551617"},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(std::string(c.option) + " " + c.value);
        const CommandRun run = runCommand({c.option, c.value});
        EXPECT_EQ(run.code, 2);
        const std::string wants = std::string(c.option) == "--seed" ? "a number" : "a stage id";
        // Compared whole, newline included, so an extra line on standard error fails too.
        EXPECT_EQ(run.err, "pomu_host play: " + std::string(c.option) + " takes " + wants + ", not \"" +
                               c.value + "\"\n");
        EXPECT_EQ(run.out, "") << "nothing is played";
    }

    // The ends of the ranges are taken as they stand.
    const CommandRun highestSeed = runCommand({"--seed", "4294967295"});
    EXPECT_EQ(highestSeed.code, 0) << highestSeed.err;
    EXPECT_NE(highestSeed.out.find("stage 101 (pieces), seed 4294967295"), std::string::npos)
        << highestSeed.out;
    // Both ends of the int range parse, so the failure comes from the stage lookup with code 1,
    // not from reading the argument with code 2. The space after the number in the search text
    // keeps a longer number from matching.
    for (const char* stage : {"2147483647", "-2147483648"}) {
        SCOPED_TRACE(stage);
        const CommandRun run = runCommand({"--stage", stage});
        EXPECT_EQ(run.code, 1);
        EXPECT_NE(run.err.find(std::string("no sample stage ") + stage + " "), std::string::npos) << run.err;
    }
}

} // namespace
