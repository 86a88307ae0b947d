#pragma once

#include "Core/RapidJsonConfig.h"
#include "Master/MastTable.h"

#include <functional>
#include <string>

/// A stage of a map: taps, flag scores, the items it allows and the shape of its board.
class StageMast
{
  public:
    /// Stage id; the table's key.
    int stageId = 0;
    /// Number of the stage on its map; the pieces' idle wait on the board is (stageNumber mod 7) × 100 + 300.
    int stageNumber = 0;
    /// Map the stage belongs to (`MapMast`).
    int mapId = 0;
    int boardId = 0;
    /// Character group id of the stage.
    int pomuGroupId = 0;
    /// Number of character kinds on the board; the stage holder keeps this many lotted kinds.
    int pomuTypeCount = 0;
    int moveCount = 0;
    /// Turn mode of the board, handed to the stage rule.
    int turnMode = 0;
    int difficulty = 0;
    /// Score of the first flag.
    int starScore1 = 0;
    /// Score of the second flag.
    int starScore2 = 0;
    /// Score of the third flag.
    int starScore3 = 0;
    /// Score of the great flag; the stage rule adds it only while the great flag can be challenged.
    int starScore4 = 0;
    /// Item switch: score-up item (non-zero allows it on the stage).
    int itemScoreup = 0;
    /// Item switch: rainbow item.
    int itemRainbow = 0;
    /// Item switch: drum-set item.
    int itemDrumset = 0;
    /// Item switch: moves-up item.
    int itemMovesup = 0;
    /// Item switch: hand bell, the in-play item of type 1.
    int itemHandbell = 0;
    /// Item switch: snow tambourine, the in-play item of type 2.
    int itemSnowtamb = 0;
    /// Item switch: xylophone, the in-play item of type 3.
    int itemXylophone = 0;
    /// Map-pouch flag of the stage.
    int mapPouchFlg = 0;

    StageMast() = default;
    virtual ~StageMast();

    /// Assigns every field, in field order.
    void set(const int& stageId, const int& stageNumber, const int& mapId, const int& boardId,
             const int& pomuGroupId, const int& pomuTypeCount, const int& moveCount, const int& turnMode,
             const int& difficulty, const int& starScore1, const int& starScore2, const int& starScore3,
             const int& starScore4, const int& itemScoreup, const int& itemRainbow, const int& itemDrumset,
             const int& itemMovesup, const int& itemHandbell, const int& itemSnowtamb,
             const int& itemXylophone, const int& mapPouchFlg);
    /// Reads each row of the "MastStage" array of `source` into a new row and hands it to `callback`,
    /// which owns it from then on.
    static void make(const rapidjson::Value& source, const std::function<void(StageMast*)>& callback);
    /// The values as "%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", for diagnostics.
    [[nodiscard]] std::string toString() const;

    /// The keys of "MastStage" and the fields they fill, in reading order.
    static const MastTable<StageMast> TABLE;
};
