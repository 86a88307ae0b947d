/*
 * Builds and plays one stage from rows a test writes. StageMaster collects table rows as JSON text
 * and json() joins them into a master reply; StagePlay feeds that to a fresh GameManager, starts
 * the play state, opens a TestPuzzleWnd in a new scene and readies the board. Afterwards a test
 * alternates tap() and settle(), or calls move() for both, and looks at the cells in between. The
 * engine and the GameManager are shared by the whole process, and each StagePlay resets them when
 * it starts and ends, so two plays must not be alive at once.
 */
#include "support/StagePlay.h"

#include "App/GameData.h"
#include "App/GameLogData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/RapidJsonConfig.h"
#include "Data/StageInfo.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Game/Pomu/ScoreCount.h"

#include "engine/Director.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace pomutest {

// The raw string opens with a line break; layout() skips that blank line, so "aabcd" is row 0.
const char* const PAIR_BOARD = R"(
aabcd
cdeab
dbcde
bcdea
cdeab
)";

namespace {

// Writes one flat object of whole numbers, such as {"stageId": 1, "mapId": 1}. Names go in
// unescaped, so they must be plain identifiers.
std::string row(const std::vector<std::pair<const char*, int>>& fields)
{
    std::string out = "{";
    for (size_t i = 0; i < fields.size(); ++i)
        out += std::string(i == 0 ? "" : ", ") + "\"" + fields[i].first + "\": " + std::to_string(fields[i].second);
    return out + "}";
}

std::string table(const char* name, const std::vector<std::string>& rows)
{
    std::string out = std::string("\"") + name + "\": [";
    for (size_t i = 0; i < rows.size(); ++i)
        out += (i == 0 ? "" : ", ") + rows[i];
    return out + "]";
}

} // namespace

StageMaster& StageMaster::stage(int stageId, int boardId, int moves, int turnMode, int pomuTypeCount)
{
    // The stage number repeats the id, and the map, star scores and item columns are the same for
    // every stage built here.
    _stages.push_back(row({{"stageId", stageId},
                           {"stageNumber", stageId},
                           {"mapId", 1},
                           {"boardId", boardId},
                           {"pomuTypeCount", pomuTypeCount},
                           {"moveCount", moves},
                           {"turnMode", turnMode},
                           {"starScore1", 1000},
                           {"starScore2", 2000},
                           {"starScore3", 3000},
                           {"starScore4", 4000},
                           {"itemHandbell", 1},
                           {"itemSnowtamb", 1},
                           {"itemXylophone", 1}}));
    return *this;
}

StageMaster& StageMaster::mission(int stageId, int gimmickId, int count, int pomuId, int phase, int bossId)
{
    // The mission id counts up over the whole builder, not per stage: a second stage's first
    // mission after two others gets 3.
    _missions.push_back(row({{"stageId", stageId},
                             {"stageMissionId", ++_missionSeq},
                             {"gimmickId", gimmickId},
                             {"pomuId", pomuId},
                             {"bossId", bossId},
                             {"count", count},
                             {"phase", phase}}));
    return *this;
}

StageMaster& StageMaster::set(int stageId, int gimmickId, int x, int y, int pomuIndex, int value, int phase,
                              int bossId)
{
    _sets.push_back(row({{"stageId", stageId},
                         {"gimmickId", gimmickId},
                         {"pomuIndex", pomuIndex},
                         {"bossId", bossId},
                         {"value", value},
                         {"initialLeftIndex", x},
                         {"initialRightIndex", y},
                         {"phase", phase}}));
    return *this;
}

// Turns a character into a set() row with its column as x and its line as y: a 'c' in the third
// place of the second line becomes gimmick 1 at (2, 1) with pomuIndex 2. Rows are appended, so one
// stage can be laid out in several calls, for instance one per phase.
StageMaster& StageMaster::layout(int stageId, const std::string& picture, int phase, const std::map<char, int>& marks)
{
    std::istringstream in(picture);
    std::string line;
    int y = 0;
    bool started = false;
    while (std::getline(in, line)) {
        // Blank lines are skipped just before the first row; a later blank line still counts as a
        // row and moves y on.
        if (!started && line.find_first_not_of(' ') == std::string::npos)
            continue;
        started = true;
        for (int x = 0; x < static_cast<int>(line.size()); ++x) {
            const char ch = line[static_cast<size_t>(x)];
            // Looked up first, so a caller's mark overrides a built-in one. Below, '.' adds a row
            // with gimmick 0, while '-' and a space add no row.
            if (const auto mark = marks.find(ch); mark != marks.end())
                set(stageId, mark->second, x, y, 0, 0, phase);
            else if (ch >= 'a' && ch <= 'e')
                set(stageId, 1, x, y, ch - 'a', 0, phase);
            else if (ch == '.')
                set(stageId, 0, x, y, 0, 0, phase);
            else if (ch == 'V')
                set(stageId, 10002, x, y, 0, 0, phase);
            else if (ch == 'H')
                set(stageId, 10003, x, y, 0, 0, phase);
            else if (ch == 'C')
                set(stageId, 10001, x, y, 0, 0, phase);
            else if (ch == 'R')
                set(stageId, 20000, x, y, 0, 0, phase);
            else if (ch == 'X')
                set(stageId, 891, x, y, 0, 0, phase);
            else if (ch == 'J')
                set(stageId, 1511, x, y, 0, 0, phase);
            else if (ch == 'G')
                set(stageId, 401, x, y, 0, 0, phase);
            else if (ch == '#')
                set(stageId, 101, x, y, 0, 0, phase);
            else if (ch == 'p')
                set(stageId, 11, x, y, 0, 0, phase);
            else if (ch == 'F')
                set(stageId, 1512, x, y, 0, 0, phase);
            else if (ch != '-' && ch != ' ')
                throw std::invalid_argument(std::string("stage picture: unknown mark ") + ch);
        }
        ++y;
    }
    return *this;
}

StageMaster& StageMaster::wall(int stageId, int gimmickId, int x1, int y1, int x2, int y2, int setType, int phase)
{
    _walls.push_back(row({{"stageId", stageId},
                          {"gimmickId", gimmickId},
                          {"initialLeftIndex1", x1},
                          {"initialRightIndex1", y1},
                          {"initialLeftIndex2", x2},
                          {"initialRightIndex2", y2},
                          {"phase", phase},
                          {"setType", setType}}));
    return *this;
}

StageMaster& StageMaster::addGimmick(int stageId, int gimmickId, int weight, int limit, int pomuIndex, int value,
                                     int phase)
{
    _adds.push_back(row({{"stageId", stageId},
                         {"gimmickId", gimmickId},
                         {"pomuIndex", pomuIndex},
                         {"value", value},
                         {"addWeight", weight},
                         {"limitCount", limit},
                         {"phase", phase}}));
    return *this;
}

StageMaster& StageMaster::boss(int bossId, int hitPoint, int moveFreq)
{
    _bosses.push_back(row({{"bossId", bossId}, {"resourceId", bossId}, {"hitPoint", hitPoint}, {"moveFreq", moveFreq}}));
    return *this;
}

StageMaster& StageMaster::bossDrop(int bossId, int seq, int gimmickId, int rate, int pomuIndex, int value)
{
    _drops.push_back(row({{"bossId", bossId},
                          {"seq", seq},
                          {"gimmickId", gimmickId},
                          {"pomuIndex", pomuIndex},
                          {"value", value},
                          {"rate", rate}}));
    return *this;
}

StageMaster& StageMaster::factor(int gimmickId, int factor)
{
    _factors.push_back(row({{"gimmickId", gimmickId}, {"factor", factor}}));
    return *this;
}

// Tables without rows come out as empty arrays, so the table names are all present whatever the
// test set up.
std::string StageMaster::json() const
{
    return "{ \"masterVersion\": \"test\", \"masterData\": {" + table("MastStage", _stages) + ", "
        + table("MastStageMission", _missions) + ", " + table("MastStageSet", _sets) + ", "
        + table("MastStageSetWall", _walls) + ", " + table("MastStageAddGimmick", _adds) + ", "
        + table("MastBoss", _bosses) + ", " + table("MastBossAddGimmick", _drops) + ", "
        + table("MastSuperpomuBossFactor", _factors) + "} }";
}

// --- the window --------------------------------------------------------------------------------------------

TestPuzzleWnd* TestPuzzleWnd::create()
{
    // When init() fails the object is deleted here and null returned. On success it is
    // autoreleased, so a caller that keeps it must hold a reference, as StagePlay does with its
    // RefPtr.
    auto* wnd = new TestPuzzleWnd();
    if (!wnd->init()) {
        delete wnd;
        return nullptr;
    }
    wnd->autorelease();
    return wnd;
}

void TestPuzzleWnd::playSuperPomuBonus(const PlayEndCallback& onEnd)
{
    ++superPomuBonuses;
    MainWnd::playSuperPomuBonus(onEnd);
}

void TestPuzzleWnd::playTapCountBonus(const PlayEndCallback& onEnd, bool second)
{
    ++tapCountBonuses;
    MainWnd::playTapCountBonus(onEnd, second);
}

void TestPuzzleWnd::playMoveBonusComplete(const PlayEndCallback& done)
{
    ++moveBonusCompletes;
    MainWnd::playMoveBonusComplete(done);
}

// --- the play ----------------------------------------------------------------------------------------------

StagePlay::StagePlay(const StageMaster& master, int stageId, const std::vector<int>& lotted, uint32_t seed,
                     const std::vector<int>& items)
{
    // Clears what an earlier play left before anything below touches the engine or the
    // GameManager.
    engine::testing::resetEngine();
    GameManager::deleteGameManager();
    GameManager* gm = GameManager::getInstance();
    rapidjson::Document reply;
    const std::string text = master.json();
    reply.Parse(text.c_str());
    if (reply.HasParseError() || !gm->setMaster(reply))
        throw std::invalid_argument("stage play: the master rows do not parse");
    gm->setMyPlayerData(std::make_unique<PlayerData>());
    // Seeded before the stage is prepared and the board laid out, so draws made in those steps
    // repeat for the same seed.
    engine::setRandomSeed(seed);
    StageInfo::getInstance()->initPrepareData(stageId);
    StageInfo::getInstance()->setLottedPomuId(lotted);
    gm->getGameData()->gameStartInit(stageId);
    gm->getScoreCount()->clear();
    // Logged before the window is created and the board laid out, so the set-up can already find
    // them.
    for (int item : items)
        gm->getGameLogData()->addItemUseLog(item);
    _scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(_scene);
    _window = TestPuzzleWnd::create();
    if (_window == nullptr)
        throw std::logic_error("stage play: no puzzle window");
    _scene->addChild(_window.get());
    // TestPuzzleWnd leaves opened() empty, so the set-up calls are made here: the board is laid
    // out first and then told that the window is ready.
    board()->initStageSet(nullptr);
    board()->setMainWndReady();
    // The constructor returns with a board that waits for a tap or with a stage that has already
    // ended, since settle() accepts both.
    if (!settle())
        throw std::logic_error("stage play: the board never got ready");
}

StagePlay::~StagePlay()
{
    if (_window != nullptr)
        _window->removeFromParent();
    // The reference is dropped before the engine reset, so the window is not released into an
    // engine already torn down.
    _window = nullptr;
    engine::testing::resetEngine();
    GameManager::deleteGameManager();
}

PomuMatrix* StagePlay::board() const { return _window->getMatrix(); }

PomuCell* StagePlay::cell(int x, int y) const { return board()->findMatrix(x, y); }

void StagePlay::tap(PomuBase* piece) const
{
    if (piece == nullptr)
        return;
    // Keeps the piece alive through all three calls, since the tap may take it off the board.
    engine::RefPtr<PomuBase> keep(piece);
    // The button's order on a quick tap: press, release (which first unselects), tap.
    piece->onButtonSelected();
    piece->onButtonUnselected(nullptr);
    piece->onButtonTapped();
}

void StagePlay::tap(int x, int y) const
{
    PomuCell* c = cell(x, y);
    if (c != nullptr)
        tap(c->getInner());
}

bool StagePlay::settle(int maxFrames) const
{
    // A frame first, so the one-frame selection reset after a release has run.
    engine::testing::stepFrames(1);
    // The ends list keeps its entries, so after the stage has ended a later settle() succeeds
    // without the board waiting.
    return engine::testing::runUntil(
        [this] { return status() == PomuMatrix::GAME_STATUS_WAIT || !_window->ends.empty(); }, maxFrames,
        "the board waiting for a tap");
}

bool StagePlay::move(int x, int y) const
{
    // A tap on a missing or empty cell does nothing, so true means that the board waits or the
    // stage has ended, not that a piece reacted.
    tap(x, y);
    return settle();
}

int StagePlay::status() const { return board()->getGameStatus(); }

// A missing cell, an empty one and one that holds something other than a piece all give 0.
int StagePlay::pomuAt(int x, int y) const
{
    PomuCell* c = cell(x, y);
    return c != nullptr && c->getPomu() != nullptr ? c->getPomu()->getPomuId() : 0;
}

// Gives 1 for an ordinary piece and, for example, 10002 for one laid out as V.
int StagePlay::kindAt(int x, int y) const
{
    PomuCell* c = cell(x, y);
    return c != nullptr && c->getPomu() != nullptr ? c->getPomu()->getGimmickId() : 0;
}

} // namespace pomutest
