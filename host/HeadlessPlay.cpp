/*
 * Plays a sample stage without a window and records each move, so that two plays can be compared
 * by a digest. AutoPlay reads the master file, sets up the engine and game data, and lays the
 * board; each move then fires a charged skill if allowed, taps the largest group and steps frames
 * until the board waits again. The calls go start, playMove until ended, then finish, which takes
 * the result and tears down the game's globals. Errors travel as text in the result, and a set
 * error stops further moves. The command line part picks the options and keeps the engine's log
 * off the terminal.
 */
#include "HeadlessPlay.h"
#include "WindowPlay.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Core/RapidJsonConfig.h"
#include "Data/PomuInfo.h"
#include "Data/StageInfo.h"
#include "Game/Gimmick/PomuGimmick.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBoss.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuGroup.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Game/Pomu/PomuSkillManager.h"
#include "Master/PomuSkillGrowthMast.h"
#include "Master/PomuSkillMast.h"
#include "Game/Pomu/ScoreCount.h"
#include "Master/StageMast.h"
#include "Wnd/Puzzle/MainWnd.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/anim/ResourceManager.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

namespace pomuhost {

namespace {

// Frames a move may take before the play counts as hung (a minute at 60 fps).
constexpr int MOVE_FRAME_LIMIT = 60 * 60;
// Frames after the end code for the last score animations to reach the play.
constexpr int AFTER_END_FRAMES = 240;
// The shared skill gauge: full at 100, 2 points for each deleted companion piece.
constexpr int FULL_GAUGE = 100;
// At 2 points a piece, 50 deleted companion pieces fill an empty gauge.
constexpr int CHARGE_PER_PIECE = 2;
// The stand-in skill animation: the guide stops, the apply step with its spacing, the end.
constexpr int SKILL_GUIDE_FRAMES = 5;
constexpr int SKILL_APPLY_STEP = 4;

// One entry of the master file's sample list; the title may stay empty, while the stage id and the
// dealt kinds are required.
struct Sample {
    int stageId = 0;
    std::string title;
    std::vector<int> lotted;
};

std::string masterPath(const std::string& resources) { return resources + "/play/master.json"; }

// Fills doc and returns true, or leaves a message in error and returns false. Any root other than
// an object is refused, since the readers below look up members on it.
bool readMaster(const std::string& resources, rapidjson::Document& doc, std::string& error)
{
    std::ifstream in(masterPath(resources), std::ios::binary);
    if (!in) {
        error = "cannot read " + masterPath(resources);
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    const std::string bytes = text.str();
    if (!JsonUtil::TryParse(bytes.c_str(), bytes.size(), &doc) || !doc.IsObject()) {
        error = masterPath(resources) + " is not a valid JSON document";
        return false;
    }
    return true;
}

// The sample plays of the master file: each stage's title and the kinds dealt to it.
std::vector<Sample> readSamples(const rapidjson::Document& doc, std::string& error)
{
    // An empty return is ambiguous: it is also what an empty list gives. Callers have to look at
    // error to tell a failure from a file without samples.
    std::vector<Sample> out;
    const auto it = doc.FindMember("samplePlays");
    if (it == doc.MemberEnd() || !it->value.IsArray()) {
        error = "the master file has no \"samplePlays\" list";
        return out;
    }
    for (const auto& row : it->value.GetArray()) {
        if (!row.IsObject() || !row.HasMember("stageId") || !row["stageId"].IsInt() || !row.HasMember("lotted")
            || !row["lotted"].IsArray()) {
            // One bad row discards the rows already read, so a faulty file does not pass as a
            // shorter list.
            error = "a sample play needs an int \"stageId\" and a \"lotted\" list";
            return {};
        }
        Sample s;
        s.stageId = row["stageId"].GetInt();
        if (row.HasMember("title") && row["title"].IsString())
            s.title = row["title"].GetString();
        for (const auto& id : row["lotted"].GetArray()) {
            if (!id.IsInt()) {
                error = "the lotted kinds of stage " + std::to_string(s.stageId) + " must be ints";
                return {};
            }
            s.lotted.push_back(id.GetInt());
        }
        out.push_back(s);
    }
    return out;
}

const char* kindName(int kind)
{
    switch (kind) {
    case 1: return "ordinary";
    case 10001: return "circle";
    case 10002: return "vertical line";
    case 10003: return "horizontal line";
    case 20000: return "rainbow";
    // The combined kinds are 30001 to 30008; both bounds are exclusive.
    default: return kind > 30000 && kind < 30009 ? "combined" : "special";
    }
}

// One cell as two characters: what is inside, and the cover over it.
std::string cellText(const PomuCell* c)
{
    // A missing cell still takes two characters, so the columns of a board with holes stay
    // aligned.
    if (c == nullptr)
        return "  ";
    char inside = '.';
    if (const Pomu* p = c->getPomu()) {
        switch (p->getGimmickId()) {
        // Letters repeat every 26 ids: id 1 gives (1 + 25) % 26 = 0 and so 'a', 26 gives 'z', and
        // 27 is 'a' again.
        case 1: inside = static_cast<char>('a' + (p->getPomuId() + 25) % 26); break;
        case 10001: inside = 'C'; break;
        case 10002: inside = 'V'; break;
        case 10003: inside = 'H'; break;
        case 20000: inside = 'R'; break;
        case 11:
        case 21: inside = 'p'; break;
        default: inside = 'S'; break;
        }
    } else if (c->getBoss() != nullptr) {
        inside = 'B';
    } else if (const PomuGimmick* g = c->getInnerGimmick()) {
        inside = g->getGimmickId() == 101 ? '#' : 'G';
    }
    // The cover has a column of its own, so a covered piece still shows what it is.
    const char cover = c->getOuterGimmick() != nullptr ? 'o' : ' ';
    return std::string(1, inside) + cover;
}

// With lines the text is for reading; without, it is one unbroken string for the move record and
// the digest. A change to the cell characters therefore changes the digests too.
std::string boardText(const PomuMatrix* board, bool lines)
{
    // The size is taken from the highest cell indexes, so the board needs no stored width and rows
    // always start at column 0.
    int maxX = 0, maxY = 0;
    for (const PomuCell* c : board->getCellList()) {
        maxX = std::max(maxX, c->getIndex().x);
        maxY = std::max(maxY, c->getIndex().y);
    }
    std::string out;
    for (int y = 0; y <= maxY; ++y) {
        for (int x = 0; x <= maxX; ++x)
            out += cellText(board->findMatrix(x, y));
        if (lines)
            out += '\n';
    }
    return out;
}

int missionsLeft(const GameData* data)
{
    int left = 0;
    const auto& missions = data->getGameRule().getMissionDataList();
    for (size_t i = 0; i < missions.size(); ++i)
        left += data->getMissionResidualCount(missions[i].gimmickId, missions[i].pomuId);
    return left;
}

// Counts the star scores reached, the threshold itself included: with thresholds 100, 200 and 300,
// a score of 200 gives 2.
int flagsOf(const GameData* data)
{
    int flags = 0;
    for (int threshold : data->getGameRule().getStarScores())
        if (data->getScore() >= threshold)
            ++flags;
    return flags;
}

// Takes the number byte by byte from the low end, so the result does not depend on the machine's
// byte order. The order of calls matters: the same values mixed in another order give another
// digest.
void mix(uint64_t& h, uint64_t v)
{
    for (int i = 0; i < 8; ++i) {
        h ^= (v >> (8 * i)) & 0xff;
        h *= 1099511628211ull;
    }
}

void mix(uint64_t& h, const std::string& s)
{
    // Read as unsigned, a character above 127 changes just the low byte instead of being widened
    // with its sign.
    for (unsigned char ch : s) {
        h ^= ch;
        h *= 1099511628211ull;
    }
}

// The auto-player's choice: the largest group, the first of equals in the board's order.
PomuGroup* largestGroup(const PomuMatrix* board)
{
    PomuGroup* best = nullptr;
    // The strict comparison keeps the first of equal groups, so the choice is the same in each
    // play. A board without groups gives null.
    for (const engine::RefPtr<PomuGroup>& g : board->getGroupList())
        if (best == nullptr || g->getCells().size() > best->getCells().size())
            best = g.get();
    return best;
}

// The bare board's window: it keeps the board's end code and plays no end of its own (no result is sent).
class BoardOnlyWnd : public MainWnd
{
  public:
    // Construction and init are separate because init can fail. The window returned is
    // autoreleased, so a caller that keeps it must take a reference.
    static BoardOnlyWnd* create()
    {
        auto* wnd = new BoardOnlyWnd();
        if (!wnd->init()) {
            delete wnd;
            return nullptr;
        }
        wnd->autorelease();
        return wnd;
    }
    [[nodiscard]] EResultCode getEndCode() const { return _end; }

  protected:
    // The auto-player lays the board and readies it itself.
    void opened() override {}
    // Storing the code is all that happens at the end of the game; the play polls it through
    // ended().
    void onGameEnd(EResultCode code) override { _end = code; }

  private:
    EResultCode _end = E_RESULT_OK;
};

} // namespace

// Needs no engine or game data, just the master file. On failure the list is empty and error is
// set.
std::vector<int> sampleStageIds(const std::string& resources, std::string& error)
{
    rapidjson::Document doc;
    if (!readMaster(resources, doc, error))
        return {};
    std::vector<int> ids;
    for (const Sample& s : readSamples(doc, error))
        ids.push_back(s.stageId);
    return ids;
}

// What lives from start to finish. The window is held by reference, while board and data are plain
// pointers into the window and the game manager and must not be used after either has gone.
struct AutoPlay::State {
    engine::RefPtr<BoardOnlyWnd> window;
    PomuMatrix* board = nullptr;
    GameData* data = nullptr;
    std::unique_ptr<EventManager> events;
    std::vector<int> companions;
    /// The companion slot asked first for the next skill: the one after the last that fired.
    size_t nextCompanion = 0;
};

namespace {

PlayerData* me() { return GameManager::getInstance()->getMyPlayerData(); }

// The master file's "companions": the pomu ids given to my player as owned companions.
bool readCompanions(const rapidjson::Document& doc, std::vector<int>& ids, std::string& error)
{
    const auto it = doc.FindMember("companions");
    // An empty list is refused as well, since a play with skills needs someone to fire them.
    if (it == doc.MemberEnd() || !it->value.IsArray() || it->value.Empty()) {
        error = "--skills needs a \"companions\" list of pomu ids in the master file";
        return false;
    }
    for (const auto& id : it->value.GetArray()) {
        if (!id.IsInt()) {
            error = "the companions must be pomu ids";
            return false;
        }
        ids.push_back(id.GetInt());
    }
    return true;
}

// Some piece or gimmick of the board still waits for a completion.
bool completionsPending(const PomuMatrix* board)
{
    bool pending = false;
    // The flag is or-ed, so one waiting object is enough and later ones cannot clear it.
    board->every([&pending](PomuBase* o) { pending = pending || o->isCallbackPending(); });
    return pending;
}

// The first cell in the board's order whose piece the companion's skill takes as its target.
PomuCell* skillTarget(const PomuMatrix* board, const PlayerPomuData* owner)
{
    // Cells without an inner piece are passed over before the skill rules are asked. Null means
    // the skill has nothing to aim at now.
    for (PomuCell* c : board->getCellList())
        if (c->getInner() != nullptr
            && PomuSkillManager::getInstance()->checkSkillTarget(board, c->getInner(), owner))
            return c;
    return nullptr;
}

} // namespace

AutoPlay::AutoPlay(PlayOptions options, std::ostream* out) : _options(std::move(options)), _out(out) {}

// Cleans up a play that was dropped before finish(). After finish() the state is already null, so
// the engine and the game manager are not reset twice.
AutoPlay::~AutoPlay()
{
    if (_state != nullptr) {
        if (_state->window != nullptr)
            _state->window->removeFromParent();
        _state.reset();
        engine::testing::resetEngine();
        GameManager::deleteGameManager();
    }
}

void AutoPlay::setFrameHooks(std::function<void()> before, std::function<void()> after)
{
    _before = std::move(before);
    _after = std::move(after);
}

// Frames until the board waits for a tap or the stage has ended; -1 when neither comes.
int AutoPlay::settle()
{
    // A frame runs before the first check, so a call made right after a tap does not return at
    // once on the status from before that tap.
    for (int frames = 1; frames <= MOVE_FRAME_LIMIT; ++frames) {
        if (_before)
            _before();
        engine::testing::stepFrames(1);
        if (_after)
            _after();
        // The end of the stage counts as settled too, because an ended board need not come back to
        // waiting.
        if (ended() || _state->board->getGameStatus() == PomuMatrix::GAME_STATUS_WAIT)
            return frames;
    }
    return -1;
}

// A nonzero end code from the window means the stage is over. It may be asked before start() and
// after finish(), and is false then.
bool AutoPlay::ended() const
{
    return _state != nullptr && _state->window != nullptr && _state->window->getEndCode() != 0;
}

bool AutoPlay::start()
{
    // The engine and the game manager are global, so whatever an earlier play left in them is
    // cleared before this one sets up its own.
    engine::testing::resetEngine();
    GameManager::deleteGameManager();
    // Made before anything can fail, so finish() finds a state to tear down even when start()
    // returns false early.
    _state = std::make_unique<State>();
    rapidjson::Document doc;
    if (!readMaster(_options.resources, doc, _result.error))
        return false;
    const std::vector<Sample> samples = readSamples(doc, _result.error);
    if (!_result.error.empty())
        return false;
    const Sample* sample = nullptr;
    for (const Sample& s : samples)
        if (s.stageId == _options.stageId)
            sample = &s;
    GameManager* gm = GameManager::getInstance();
    if (!gm->setMaster(doc)) {
        _result.error = masterPath(_options.resources) + " has no \"masterData\"";
        return false;
    }
    // The stage must be in both the sample list and the stage master; the message lists the known
    // samples to choose from.
    if (sample == nullptr || gm->getStageMast(_options.stageId) == nullptr) {
        std::string known;
        for (const Sample& s : samples)
            known += (known.empty() ? "" : ", ") + std::to_string(s.stageId);
        _result.error = "no sample stage " + std::to_string(_options.stageId) + " (the samples are " + known + ")";
        return false;
    }

    ss::setLenientMode(true);
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(750.0f, 1334.0f);
    director->setDesignResolutionSize(750.0f, 1334.0f, engine::ResolutionPolicy::SHOW_ALL);
    engine::Scene* scene = engine::Scene::create();
    director->runWithScene(scene);

    gm->setMyPlayerData(std::make_unique<PlayerData>());
    if (_options.skills) {
        if (!readCompanions(doc, _state->companions, _result.error))
            return false;
        for (int id : _state->companions) {
            PlayerPomuData record;
            record.pomuId = id;
            // The record is linked to its skill master rows before it is stored, because
            // useSkillIfCharged passes over an owner whose skill or growth is null.
            record.linkSkillMast();
            me()->setPlayerPomuData(record);
        }
        me()->setMyPomuData(_state->companions);
        // The companions the puzzle plays with: the slots up to the first empty one.
        _state->companions = me()->getMyPomuData().getMyPomuIdList();
        me()->setActiveSkillPoint(0);
    }
    // Seeding comes before the stage is prepared and the board laid, so draws from the engine's
    // random numbers in those steps follow the chosen seed.
    engine::setRandomSeed(_options.seed);
    StageInfo::getInstance()->initPrepareData(_options.stageId);
    StageInfo::getInstance()->setLottedPomuId(sample->lotted);
    GameData* data = gm->getGameData();
    data->gameStartInit(_options.stageId);
    gm->getScoreCount()->clear();
    _state->data = data;

    _state->window = BoardOnlyWnd::create();
    if (_state->window == nullptr) {
        _result.error = "the puzzle window could not be made";
        return false;
    }
    scene->addChild(_state->window.get());
    PomuMatrix* board = _state->window->getMatrix();
    _state->board = board;
    // The window's opened() does nothing here, so laying the board and marking the window ready
    // are done by these two calls, in this order.
    board->initStageSet(nullptr);
    board->setMainWndReady();
    // The hooks are set aside while the board gets ready, so they see the frames of the moves and
    // not those of the setup. They are put back before the result is checked.
    std::function<void()> before = std::move(_before);
    std::function<void()> after = std::move(_after);
    const int ready = settle();
    _before = std::move(before);
    _after = std::move(after);
    if (ready < 0) {
        _result.error = "the board never got ready";
        return false;
    }
    if (_out != nullptr) {
        *_out << "stage " << _options.stageId << (sample->title.empty() ? "" : " (" + sample->title + ")")
              << ", seed " << _options.seed << ": " << data->getTapLimit() << " taps, " << missionsLeft(data)
              << " to clear\n";
        if (_options.board)
            *_out << boardText(board, true);
    }
    // Listening starts once the board is ready, so nothing that happens while it is laid counts as
    // a tap end or charges the gauge.
    _state->events = std::make_unique<EventManager>();
    _state->events->addListener(EventName::EVENT_TAP_END, [this](engine::EventCustom*) { ++_result.tapEnds; });
    if (_options.skills) {
        // The window's charge without its flying effect: each deleted companion piece adds its points.
        _state->events->addChargeSkillEventListener([this](int pomuId, const engine::Vec2&) {
            const std::vector<int>& ids = _state->companions;
            const int points = me()->getActiveSkillPoint();
            // From 0 in steps of 2 the gauge stops at exactly 100; pieces deleted after that add
            // nothing until a skill has spent it.
            if (std::find(ids.begin(), ids.end(), pomuId) != ids.end() && points < FULL_GAUGE)
                me()->setActiveSkillPoint(points + CHARGE_PER_PIECE);
        });
    }
    return true;
}

// Fires at most one skill. True also means that no skill was ready or usable; false is kept for a
// skill that hung, with the error set.
bool AutoPlay::useSkillIfCharged(MoveRecord& move)
{
    PomuMatrix* board = _state->board;
    if (me()->getActiveSkillPoint() < FULL_GAUGE)
        return true;
    const PomuSkillManager* rules = PomuSkillManager::getInstance();
    // The charged companions take turns: the search starts after the one that fired last.
    const size_t count = _state->companions.size();
    for (size_t step = 0; step < count; ++step) {
        // The search wraps around: with three companions and nextCompanion at 2, the slots are
        // asked in the order 2, 0, 1.
        const size_t k = (_state->nextCompanion + step) % count;
        const PlayerPomuData* owner = me()->getPlayerPomuDataByIndex(static_cast<int>(k));
        if (owner == nullptr || owner->activeSkill == nullptr || owner->skillGrowth == nullptr)
            continue;
        const int skillId = owner->activeSkill->skillId;
        UnusableSkillError why = SKILL_USABLE;
        if (!rules->isUsableActiveSkill(skillId, why) || !rules->checkSkillUse(board, owner))
            continue;
        PomuCell* target = nullptr;
        // The target is looked up for skills that need exactly one. Without a fitting piece the
        // companion is passed over and the gauge stays full for the next in line.
        if (PomuInfo::getInstance()->getNumSkillTarget(skillId) == 1 && (target = skillTarget(board, owner)) == nullptr)
            continue;
        // The window's flow: the gauge is spent, the roll made, the board takes the skill, and the skill's
        // animation sends its steps; the board waits again once both parts have ended.
        SkillRecord record;
        record.pomuId = owner->pomuId;
        record.skillType = PomuInfo::getInstance()->getActiveSkillType(skillId);
        if (target != nullptr) {
            record.x = target->getIndex().x;
            record.y = target->getIndex().y;
        }
        me()->setActiveSkillPoint(0);
        // The turn moves on from the slot that fired, not from where the search began, so
        // companions passed over do not shift it.
        _state->nextCompanion = (k + 1) % count;
        board->setGameStatus(PomuMatrix::GAME_STATUS_SKILL);
        // The roll is a remainder of 100 compared with a percentage: at 30, the values 0 to 29
        // succeed. A failed roll still spends the gauge and goes through the whole flow.
        record.success = engine::random() % 100 < owner->skillGrowth->probability;
        board->initPerTurn();
        // Two parts must report: the board's skill and the animation's end. The counter is shared
        // because the board holds a copy of the callback, which may run in a later frame.
        auto pending = std::make_shared<int>(2);
        auto done = [board, pending] {
            // The status goes back to waiting if it is still the skill's; a board that has moved
            // on to another status keeps it.
            if (--*pending == 0 && board->getGameStatus() == PomuMatrix::GAME_STATUS_SKILL)
                board->setGameStatus(PomuMatrix::GAME_STATUS_WAIT);
        };
        board->applySkillOfType(record.skillType, owner->pomuId, target, record.success,
                                static_cast<int>(owner->skillGrowth->effectVal),
                                static_cast<int>(owner->skillGrowth->effectVal2), done);
        // The events stand in for the skill's animation and must come in this order: guide, apply,
        // end. Frames are stepped in between so that the board can act on each.
        EventManager::dispatchPlaySkillEffectEvent(11, 0, 0);
        engine::testing::stepFrames(SKILL_GUIDE_FRAMES);
        EventManager::dispatchPlaySkillEffectEvent(PomuMatrix::SKILL_STEP_APPLY, 1, SKILL_APPLY_STEP);
        engine::testing::stepFrames(_options.skillEndFrames);
        EventManager::dispatchPlaySkillEffectEvent(PomuMatrix::SKILL_STEP_END, 0, 0);
        done();
        const int frames = settle();
        // A board that waits is not enough: if one of the two parts has not reported, the skill
        // counts as hung, unless the stage ended during it.
        if (frames < 0 || (*pending > 0 && !ended())) {
            _result.error = "a skill of character " + std::to_string(owner->pomuId) + " never ended (board status "
                + std::to_string(board->getGameStatus()) + ")";
            return false;
        }
        _result.frames += SKILL_GUIDE_FRAMES + _options.skillEndFrames + frames;
        // Objects still waiting for a completion after the board has settled are counted, not
        // treated as an error.
        if (!ended() && completionsPending(board))
            ++_result.skillsLeavingCompletions;
        record.board = boardText(board, false);
        mix(_digest, static_cast<uint64_t>(record.pomuId));
        mix(_digest, static_cast<uint64_t>(record.skillType));
        mix(_digest, record.board);
        if (_out != nullptr) {
            *_out << "skill: character " << record.pomuId << " (type " << record.skillType << ")";
            if (target != nullptr)
                *_out << " on (" << record.x << "," << record.y << ")";
            *_out << (record.success ? "" : ", roll failed") << ", score " << _state->data->getScore()
                  << ", missions left " << missionsLeft(_state->data) << std::endl;
            if (_options.board)
                *_out << boardText(board, true);
        }
        // Kept in the move that follows, so a skill and the tap after it share one record.
        move.skills.push_back(record);
        return true;
    }
    return true;
}

// Returns true when a move was recorded. False means that the play has ended or failed, and the
// error text tells which.
bool AutoPlay::playMove()
{
    if (_state == nullptr || _state->board == nullptr || ended() || !_result.error.empty())
        return false;
    PomuMatrix* board = _state->board;
    GameData* data = _state->data;
    // The limit is checked before the move is made: with a limit of 50, the 51st call sets the
    // error and taps nothing.
    if (static_cast<int>(_result.moves.size()) >= _options.maxMoves) {
        _result.error = "the play had not ended after " + std::to_string(_options.maxMoves) + " moves";
        return false;
    }
    MoveRecord move;
    if (_options.skills) {
        if (!useSkillIfCharged(move))
            return false;
        // A skill can clear the last mission by itself. The move is then recorded without a tap,
        // so its skill is not lost from the result.
        if (ended()) {
            _result.moves.push_back(move);
            return true;
        }
    }
    PomuGroup* group = largestGroup(board);
    if (group == nullptr || group->getCells().empty()) {
        _result.error = "the board waits for a tap but holds no group";
        return false;
    }
    PomuCell* cell = group->getCells().front();
    PomuBase* piece = cell->getPomu();
    move.x = cell->getIndex().x;
    move.y = cell->getIndex().y;
    move.groupSize = static_cast<int>(group->getCells().size());
    move.kind = piece != nullptr ? piece->getGimmickId() : 0;
    const int usedBefore = data->getUseTapCount();
    // The tap may delete the piece while its own button code is still running, so a reference is
    // held until the move is over.
    engine::RefPtr<PomuBase> keep(piece);
    // The button's order on a quick tap: press, release (which first unselects), tap.
    if (_before)
        _before();
    piece->onButtonSelected();
    piece->onButtonUnselected(nullptr);
    piece->onButtonTapped();
    if (_after)
        _after();
    const int frames = settle();
    if (frames < 0) {
        _result.error = "move " + std::to_string(_result.moves.size() + 1) + " never ended (board status "
            + std::to_string(board->getGameStatus()) + ")";
        return false;
    }
    _lastMoveFrames = frames;
    _result.frames += frames;
    // A settled board does not prove that the tap did anything; the used tap count has to have
    // changed, unless the stage ended.
    if (data->getUseTapCount() == usedBefore && !ended()) {
        _result.error = "the auto-player's tap was not taken";
        return false;
    }
    if (completionsPending(board))
        ++_result.movesLeavingCompletions;
    move.score = data->getScore();
    move.tapsLeft = data->getResidualTapCount();
    move.missionsLeft = missionsLeft(data);
    move.board = boardText(board, false);
    // The order and choice of values here define the digest, so changing either makes it differ
    // from digests of earlier plays.
    mix(_digest, static_cast<uint64_t>(move.x));
    mix(_digest, static_cast<uint64_t>(move.y));
    mix(_digest, static_cast<uint64_t>(move.groupSize));
    mix(_digest, static_cast<uint64_t>(move.kind));
    mix(_digest, move.board);
    mix(_digest, static_cast<uint64_t>(move.score));
    mix(_digest, static_cast<uint64_t>(move.tapsLeft));
    _result.moves.push_back(move);
    if (_out != nullptr) {
        *_out << "move " << _result.moves.size() << ": tap (" << move.x << "," << move.y << ") group "
              << move.groupSize << " " << kindName(move.kind) << ", score " << move.score << ", taps left "
              << move.tapsLeft << ", missions left " << move.missionsLeft << std::endl;
        if (_options.board)
            *_out << boardText(board, true);
    }
    return true;
}

// Closes the play in any state: it takes the final numbers if the stage ended without an error,
// then tears everything down. After a failed start it returns the error with finished not set
// here.
PlayResult AutoPlay::finish()
{
    if (_state != nullptr && ended() && _result.error.empty()) {
        // These frames come before the score is read, because the last score animations may still
        // add to it.
        engine::testing::stepFrames(AFTER_END_FRAMES);
        _result.frames += AFTER_END_FRAMES;
        _result.finished = true;
        _result.endCode = _state->window->getEndCode();
        _result.score = _state->data->getScore();
        _result.flags = flagsOf(_state->data);
        mix(_digest, static_cast<uint64_t>(_result.endCode));
        mix(_digest, static_cast<uint64_t>(_result.score));
        _result.digest = _digest;
        if (_out != nullptr) {
            const bool win = _result.endCode == 110 || _result.endCode == 111;
            *_out << "end: " << (win ? "win" : "loss") << ", code " << _result.endCode << ", score "
                  << _result.score << ", flags " << _result.flags << ", moves " << _result.moves.size() << "\n";
        }
    }
    if (_state != nullptr) {
        // The listeners capture this object and use its state, so they go first, before removing
        // the window can set off any events.
        _state->events.reset();
        if (_state->window != nullptr)
            _state->window->removeFromParent();
        _state.reset();
        engine::testing::resetEngine();
        GameManager::deleteGameManager();
    }
    return _result;
}

PlayResult playStage(const PlayOptions& options, std::ostream* out)
{
    AutoPlay play(options, out);
    // The loop body is empty because playMove does the work in the condition. finish() is reached
    // after a failed start as well, and so cleans up in each case.
    if (play.start())
        while (!play.ended() && play.playMove()) {
        }
    return play.finish();
}

// Sends stderr to a file for as long as the object lives. It works on file descriptor 2, so output
// written by C and C++ streams alike is caught.
QuietEngineLog::QuietEngineLog(const std::string& path)
{
    // Text written before the switch still belongs to the old target and is flushed there first.
    std::fflush(stderr);
    _saved = dup(2);
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Both descriptors are needed: without the saved one there would be no way back, so stderr is
    // then left as it is.
    if (_saved >= 0 && fd >= 0) {
        dup2(fd, 2);
        // Lines for a file nobody reads as they come: buffered, each costs a copy rather than a write call.
        // A small buffer keeps each write short, so no single frame pays for many lines at once.
        static char buffer[8192];
        std::setvbuf(stderr, buffer, _IOFBF, sizeof buffer);
    }
    // Descriptor 2 now refers to the file by itself, so the first descriptor is no longer needed.
    if (fd >= 0)
        close(fd);
}

QuietEngineLog::~QuietEngineLog()
{
    // Flushed before descriptor 2 is switched back; otherwise buffered log lines would come out on
    // the terminal.
    std::fflush(stderr);
    // Takes the stream off the static buffer, so messages to stderr appear at once again.
    std::setvbuf(stderr, nullptr, _IONBF, 0);
    if (_saved >= 0) {
        dup2(_saved, 2);
        close(_saved);
    }
}

namespace {

/// The word as a decimal whole number from low to high; false for anything else (a word that is not a
/// number, a number out of the range, one too long for any integer).
bool readWholeNumber(const std::string& word, long long low, long long high, long long& out)
{
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(word.c_str(), &end, 10);
    // Each test catches another case: no digits at all, as in "abc"; something left over, as in
    // "12x"; too long for a long long; outside the caller's range.
    if (end == word.c_str() || *end != '\0' || errno == ERANGE || value < low || value > high)
        return false;
    out = value;
    return true;
}

} // namespace

// Returns 0 for a stage played to its end, won or lost, 1 for a play that failed, and 2 for wrong
// arguments.
int runPlayCommand(const std::vector<std::string>& args, const std::string& resources)
{
    PlayOptions options;
    bool verbose = false;
    bool window = false;
    options.resources = resources;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option that needs a value but comes last matches no branch and ends in the usage
        // text.
        const bool hasValue = i + 1 < args.size();
        long long number = 0;
        if (arg == "--stage" && hasValue) {
            const std::string& v = args[++i];
            if (!readWholeNumber(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                                 number)) {
                std::cerr << "pomu_host play: --stage takes a stage id, not \"" << v << "\"\n";
                return 2;
            }
            options.stageId = static_cast<int>(number);
        } else if (arg == "--seed" && hasValue) {
            const std::string& v = args[++i];
            // The range is that of 32 unsigned bits, so the cast below loses nothing; a negative
            // seed is refused instead of wrapping.
            if (!readWholeNumber(v, 0, std::numeric_limits<uint32_t>::max(), number)) {
                std::cerr << "pomu_host play: --seed takes a number, not \"" << v << "\"\n";
                return 2;
            }
            options.seed = static_cast<uint32_t>(number);
        } else if (arg == "--board") {
            options.board = true;
        } else if (arg == "--skills") {
            options.skills = true;
        } else if (arg == "--window") {
            window = true;
        } else if (arg == "--verbose") {
            verbose = true;
        } else if (arg == "--resources" && hasValue) {
            options.resources = args[++i];
        } else {
            std::cerr << "usage: pomu_host play [--stage ID] [--seed N] [--board] [--skills] [--window] [--verbose] "
                         "[--resources DIR]\n";
            return 2;
        }
    }
    if (window) {
        WindowPlayResult played;
        {
            // The block ends before the error is printed, so stderr is back on the terminal by
            // then. With --verbose the pointer stays null and nothing is redirected.
            std::unique_ptr<QuietEngineLog> quiet;
            if (!verbose)
                quiet = std::make_unique<QuietEngineLog>(engine::FileUtils::getInstance()->getWritablePath() +
                                                         "engine.log");
            played = playStageInWindow(options.stageId, options.seed, options.resources, &std::cout);
        }
        if (!played.finished) {
            std::cerr << "pomu_host play: " << played.error << "\n";
            return 1;
        }
        return 0;
    }
    PlayResult result;
    {
        // Scoped as in the window branch: the log is released before the message below goes to
        // stderr.
        std::unique_ptr<QuietEngineLog> quiet;
        if (!verbose)
            quiet = std::make_unique<QuietEngineLog>(engine::FileUtils::getInstance()->getWritablePath() + "engine.log");
        result = playStage(options, &std::cout);
    }
    if (!result.finished) {
        std::cerr << "pomu_host play: " << result.error << "\n";
        return 1;
    }
    return 0;
}

} // namespace pomuhost
