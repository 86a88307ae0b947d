#pragma once

#include <memory>
#include <vector>

/// The play log's record of one kind of deletion in a move: what was tapped, what went, and its score.
class DeleteLogInMove
{
  public:
    /// One row: the pieces of one character (or one gimmick or special kind) deleted in the move.
    struct Detail {
        /// 1 for pieces, else the gimmick id or special piece id.
        int kind = 1;
        int pomuId = 0;
        /// Points per deletion.
        int unitScore = 0;
        /// unitScore x count.
        int totalScore = 0;
        /// The pieces carried a skill score-up.
        bool scoreUp = false;
        /// The pieces are my featured character's, whose score is doubled.
        bool featured = false;
        int count = 0;
    };

    DeleteLogInMove() = default;
    DeleteLogInMove(const DeleteLogInMove&) = delete;
    DeleteLogInMove& operator=(const DeleteLogInMove&) = delete;
    virtual ~DeleteLogInMove() = default;

    /// Takes over every row of `other`, whose list is empty afterwards.
    void moveDetails(DeleteLogInMove& other);
    void addDetail(const Detail& detail) { details.push_back(std::make_unique<Detail>(detail)); }

    int gimmickId = -1;
    int pomuId = -1;
    /// Sum of the counts of the scored rows; 0 without score.
    int deletedCount = 0;
    int scoreValid = 1;
    /// The rows, owned by the log.
    std::vector<std::unique_ptr<Detail>> details;
    float averagePomuScore = 0.0f;
    /// Sum of the rows' totals; 0 without score.
    int detailScore = 0;
    int bonusScore = 0;
    // Filled by the board when it scores the move.
    /// Bonus percent of a tap on several special pieces (at most 999) and the points it adds.
    int combinationPercent = 0;
    int combinationScore = 0;
    /// Damaging moves in a row on the boss, and the boss combo's points.
    int hitCount = 0;
    int comboScore = 0;
    int drumPartyBonus = 0;
    int moveTotal = 0;
    int bossFactorScore = 0;
    bool clearBonus = false;
    /// The play's points up to and with this move: set when the play log takes the log.
    int runningTotal = 0;
};
