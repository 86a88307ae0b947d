#pragma once

#include <map>

class DeleteLogInMove;

/// What the groups of a step or a move deleted, by kind, with the move's bonus score and its play-log record.
class PomuCountMap
{
  public:
    /// key -> count.
    using CountMap = std::map<int, int>;
    /// key -> (inner key -> count).
    using NestedCountMap = std::map<int, CountMap>;

    static void add(CountMap& map, int key) { ++map[key]; }
    static void add(NestedCountMap& map, int key, int innerKey) { ++map[key][innerKey]; }
    /// Sum of every count of the map.
    [[nodiscard]] static int anyCount(const NestedCountMap& map);

    /// Ordinary pieces, score-up pieces and gimmicks (special pieces not included).
    [[nodiscard]] int count() const;
    [[nodiscard]] int gmkCount() const { return anyCount(gimmicks); }
    [[nodiscard]] int drumCount() const { return anyCount(superPomus); }

    /// The highest character score without score-up among the counted pieces, at least 50; the first
    /// character that beats the score before it becomes the top pomu id (0 when none beats 50).
    int getMaxPomuScoreWithoutScoreUp();
    /// The mean play score of the counted pieces; 50 with none.
    [[nodiscard]] float getAveragePomuScore() const;
    /// The bonus of a tapped group of ordinary pieces (points).
    [[nodiscard]] int calcBonusScoreNormal() const;
    /// The bonus of deletions by special pieces (points).
    int calcBonusScoreAtSuper();

    /// A new log of the counted rows, owned by the caller; `gimmickScoreUnit` is the points per gimmick hit.
    [[nodiscard]] DeleteLogInMove* makeDeleteLogInMove(int gimmickId, int pomuId, int gimmickScoreUnit,
                                                       bool withScore = true);
    /// The same rows without any score.
    [[nodiscard]] DeleteLogInMove* makeDeleteLogWithoutScore(int gimmickId, int pomuId);

    /// Ordinary pieces deleted without a skill score-up: pomu id -> count.
    CountMap normal;
    /// Pieces deleted with a skill score-up: pomu id -> (score-up value -> count).
    NestedCountMap scoreUp;
    /// Gimmicks: inside gimmick id -> (pomu id -> count).
    NestedCountMap gimmicks;
    /// Special pieces: gimmick id -> (pomu id -> count).
    NestedCountMap superPomus;
    int topPomuId = 0;
};
