/*
 * Records a stage's play move by move and turns it into JSON. A move enters either as a whole
 * deletion log or as a plain or handbell entry; later rows and the handbell mark go to the last
 * entry, so a move's own entry must be added before its extra rows. _lastMoveRefused links the two
 * steps: addDeleteLogInMove sets it while a tutorial plays, and the next recorded move clears it.
 * The item, gimmick and piece counts sit in maps of their own and need no entry.
 */
#include "App/GameLogData.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/TutorialManager.h"
#include "Core/RapidJsonConfig.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

namespace {

// Looks the key up with find, because operator[] would insert a zero entry and cannot be used on a
// const map.
int valueOr0(const std::map<int, int>& map, int key)
{
    const auto it = map.find(key);
    return it == map.end() ? 0 : it->second;
}

int currentTurn()
{
    return GameManager::getInstance()->getGameData()->getUseTapCount();
}

} // namespace

void GameLogData::addEachTurnResult(int score, int skillCoin)
{
    TurnResult turn;
    turn.turn = currentTurn();
    turn.score = score;
    turn.skillCoin = skillCoin;
    _turns.push_back(turn);
    _lastMoveRefused = false;
}

// Two recorded moves of 120 and 80 points get the running totals 120 and 200. A null log returns
// null and leaves the refusal flag as it was.
DeleteLogInMove* GameLogData::addDeleteLogInMove(std::unique_ptr<DeleteLogInMove> log)
{
    if (!log)
        return nullptr;
    // Taken before the move: the log keeps this heap address even when the vector holding it
    // grows.
    DeleteLogInMove* kept = log.get();
    if (TutorialManager::getInstance()->isPlaying()) {
        _refusedMoveLogs.push_back(std::move(log));
        _lastMoveRefused = true;
        return kept;
    }
    _lastMoveRefused = false;
    const int previous = _moveLogs.empty() ? 0 : _moveLogs.back()->runningTotal;
    kept->runningTotal = previous + kept->moveTotal;
    TurnResult turn;
    turn.turn = currentTurn();
    // The entry's score is the log's own total, not a sum over the rows copied below.
    turn.score = kept->moveTotal;
    for (const std::unique_ptr<DeleteLogInMove::Detail>& detail : kept->details)
        turn.rows.push_back({detail->kind, detail->pomuId, detail->totalScore, detail->scoreUp});
    _turns.push_back(turn);
    _moveLogs.push_back(std::move(log));
    return kept;
}

void GameLogData::addOneHandBellLog(int gimmickId, int pomuId, bool scoreUp, int score)
{
    TurnResult turn;
    turn.turn = currentTurn();
    turn.handbell = true;
    turn.score = score;
    turn.rows.push_back({gimmickId, pomuId, score, scoreUp});
    _turns.push_back(turn);
    _lastMoveRefused = false;
}

void GameLogData::appendOneHandBellLog(int gimmickId, int pomuId, int score)
{
    appendRow({gimmickId, pomuId, score, false});
}

void GameLogData::appendRow(const Row& row)
{
    // The current move went unrecorded (a tutorial): its rows belong to no other move's entry.
    if (_lastMoveRefused)
        return;
    if (_turns.empty())
        addEachTurnResult(0, 0);
    TurnResult& last = _turns.back();
    // A row of 30 points on an entry of 100 makes it 130, so points the entry already holds would
    // count twice.
    last.rows.push_back(row);
    last.score += row.score;
}

void GameLogData::modifyLastLogToOneHandbell()
{
    if (_lastMoveRefused)
        return;
    if (_turns.empty())
        addEachTurnResult(0, 0);
    _turns.back().handbell = true;
}

int GameLogData::getItemUseCount(int commodityId) const
{
    return valueOr0(_itemUses, commodityId);
}

int GameLogData::getPomuDeleteCount(int pomuId) const
{
    return valueOr0(_pomuDeletes, pomuId);
}

int GameLogData::getDeleteFirstMyPomuCount() const
{
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    const int first = me ? me->getFirstMyPomuId() : 0;
    // Id 0 stands for no first companion or no player record and is not looked up.
    return first == 0 ? 0 : getPomuDeleteCount(first);
}

void GameLogData::addPomulingPomuGoalLog(int gimmickId, int pomuId, int score)
{
    // Counted even when the row below is refused during a tutorial.
    ++_pomulingGoals;
    appendRow({gimmickId, pomuId, score, false});
}

void GameLogData::addJuicerGoalLog(int reward, int juiceId)
{
    // Rewards add up per juice: 10 and then 5 for one id read back as 15.
    _juicerRewards[juiceId] += reward;
    appendRow({juiceId, 0, reward, false});
}

int GameLogData::getJuicerReward(int juiceId) const
{
    return valueOr0(_juicerRewards, juiceId);
}

namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

std::string countList(const std::map<int, int>& counts, const char* key)
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartArray();
    // std::map iterates by ascending id, so the output does not depend on the order of play; an
    // empty map gives [].
    for (const auto& [id, count] : counts) {
        writer.StartObject();
        writer.Key(key);
        writer.Int(id);
        writer.Key("count");
        writer.Int(count);
        writer.EndObject();
    }
    writer.EndArray();
    return buffer.GetString();
}

} // namespace

std::string GameLogData::toEachTurnResultListJson() const
{
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartArray();
    for (const TurnResult& turn : _turns) {
        writer.StartObject();
        writer.Key("turn");
        writer.Int(turn.turn);
        writer.Key("score");
        writer.Int(turn.score);
        writer.Key("skillCoin");
        writer.Int(turn.skillCoin);
        writer.Key("handbell");
        // Flags are written as 1 or 0, not as JSON booleans.
        writer.Int(turn.handbell ? 1 : 0);
        writer.Key("rows");
        writer.StartArray();
        for (const Row& row : turn.rows) {
            writer.StartObject();
            writer.Key("gimmickId");
            writer.Int(row.gimmickId);
            writer.Key("pomuId");
            writer.Int(row.pomuId);
            writer.Key("score");
            writer.Int(row.score);
            writer.Key("scoreUp");
            writer.Int(row.scoreUp ? 1 : 0);
            writer.EndObject();
        }
        writer.EndArray();
        writer.EndObject();
    }
    writer.EndArray();
    return buffer.GetString();
}

std::string GameLogData::toPlayGimmickListJson() const
{
    return countList(_gimmickDeletes, "gimmickId");
}

std::string GameLogData::toUseCommodityListJson() const
{
    return countList(_itemUses, "commodityId");
}
