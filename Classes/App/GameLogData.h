#pragma once
// The play log of the stage in progress, sent with the stage result: one entry
// per move ("eachTurnResultList"), the gimmicks removed ("playGimmickList"), the
// items used ("useCommodityList") and the counts the result dialogs read.

#include "Game/Pomu/DeleteLogInMove.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class GameLogData
{
  public:
    /// One scored thing of a move: what was removed, whose piece, its points and whether a score-up
    /// skill applied.
    struct Row
    {
        int gimmickId = 0;
        int pomuId = 0;
        int score = 0;
        bool scoreUp = false;
    };
    /// One move of the play.
    struct TurnResult
    {
        /// Taps used when the move was logged.
        int turn = 0;
        int score = 0;
        int skillCoin = 0;
        /// The move was a handbell's.
        bool handbell = false;
        std::vector<Row> rows;
    };

    GameLogData() = default;
    GameLogData(GameLogData&&) = default;
    GameLogData& operator=(GameLogData&&) = default;
    virtual ~GameLogData() = default;

    /// Empties the log (stage start).
    void clear() { *this = GameLogData(); }

    /// Appends a move's result.
    void addEachTurnResult(int score, int skillCoin);
    /// Starts a handbell entry with its first row.
    void addOneHandBellLog(int gimmickId, int pomuId, bool scoreUp, int score);
    /// Adds a row to the last entry (a new entry when the log is empty); nothing when the last move went
    /// unrecorded (a tutorial played).
    void appendOneHandBellLog(int gimmickId, int pomuId, int score);
    /// Marks the last move's entry as a handbell move (adding an entry when the log is empty); nothing when the
    /// last move went unrecorded.
    void modifyLastLogToOneHandbell();
    [[nodiscard]] const std::vector<TurnResult>& getEachTurnResultList() const { return _turns; }

    /// Takes a move's deletion log. While a tutorial plays it is not recorded; otherwise its running total
    /// becomes the previous move log's running total plus its move total, it joins the play's move logs and
    /// the move gets its entry (the move total, a row per detail). Either way the log lives until the play
    /// log is cleared: the pointer returned stays valid till then.
    DeleteLogInMove* addDeleteLogInMove(std::unique_ptr<DeleteLogInMove> log);
    [[nodiscard]] const std::vector<std::unique_ptr<DeleteLogInMove>>& getDeleteLogInMoveList() const
    {
        return _moveLogs;
    }

    /// One use of an item.
    void addItemUseLog(int commodityId) { ++_itemUses[commodityId]; }
    [[nodiscard]] int getItemUseCount(int commodityId) const;
    [[nodiscard]] const std::map<int, int>& getUseCommodityList() const { return _itemUses; }

    /// One removal of a gimmick, of a character's piece, of boss hit points.
    void addGimmickDeleteLog(int gimmickId) { ++_gimmickDeletes[gimmickId]; }
    void addPomuDeleteLog(int pomuId) { ++_pomuDeletes[pomuId]; }
    void addBossDamageLog(int bossId) { ++_bossDamages[bossId]; }
    [[nodiscard]] const std::map<int, int>& getPlayGimmickList() const { return _gimmickDeletes; }
    [[nodiscard]] int getPomuDeleteCount(int pomuId) const;
    /// Deletions of my first companion's pieces in this play.
    [[nodiscard]] int getDeleteFirstMyPomuCount() const;

    /// Points added to the play's score.
    void addScoreLog(int points) { _scoreTotal += points; }
    [[nodiscard]] int getScoreTotal() const { return _scoreTotal; }

    /// A Pomuling piece reached its goal for `score` points; a juicer paid `reward` for a juice. Each adds
    /// its row and points to the current move's entry (a new entry when the log is empty; none when the move
    /// went unrecorded).
    void addPomulingPomuGoalLog(int gimmickId, int pomuId, int score);
    void addJuicerGoalLog(int reward, int juiceId);
    [[nodiscard]] int getPomulingPomuGoalCount() const { return _pomulingGoals; }
    [[nodiscard]] int getJuicerReward(int juiceId) const;

    /// The stage result's lists as JSON arrays: "eachTurnResultList" (objects "turn", "score", "skillCoin",
    /// "handbell", "rows" of "gimmickId", "pomuId", "score", "scoreUp"), "playGimmickList" and
    /// "useCommodityList" (objects "gimmickId" or "commodityId" with "count").
    [[nodiscard]] std::string toEachTurnResultListJson() const;
    [[nodiscard]] std::string toPlayGimmickListJson() const;
    [[nodiscard]] std::string toUseCommodityListJson() const;

  private:
    /// Adds a row and its points to the last entry (a new entry when the log is empty).
    void appendRow(const Row& row);

    std::vector<TurnResult> _turns;
    std::vector<std::unique_ptr<DeleteLogInMove>> _moveLogs;
    /// Logs refused during a tutorial, kept only so that their pointers stay valid.
    std::vector<std::unique_ptr<DeleteLogInMove>> _refusedMoveLogs;
    std::map<int, int> _itemUses;
    std::map<int, int> _gimmickDeletes;
    std::map<int, int> _pomuDeletes;
    std::map<int, int> _bossDamages;
    /// The last move's log was refused (a tutorial played): rows and marks of that move are not recorded.
    bool _lastMoveRefused = false;
    int _scoreTotal = 0;
    int _pomulingGoals = 0;
    std::map<int, int> _juicerRewards;
};
