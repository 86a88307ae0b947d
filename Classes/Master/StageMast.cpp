/*
 * Reads stages from JSON into rows of 21 integers and can print them. Data goes from make to the
 * reader, which learns from TABLE the array's name and which key fills which member. set is a
 * second way to fill a row, with values passed by position. The same member order runs through
 * FIELDS, set and toString, so a new column touches all three as well as the class.
 */
#include "Master/StageMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// A pointer to member names a field without naming an object, so one list serves all rows:
// "starScore2" lands in starScore2 of whichever row is being filled.
constexpr MastField<StageMast> FIELDS[] = {
    {"stageId", &StageMast::stageId},
    {"stageNumber", &StageMast::stageNumber},
    {"mapId", &StageMast::mapId},
    {"boardId", &StageMast::boardId},
    {"pomuGroupId", &StageMast::pomuGroupId},
    {"pomuTypeCount", &StageMast::pomuTypeCount},
    {"moveCount", &StageMast::moveCount},
    {"turnMode", &StageMast::turnMode},
    {"difficulty", &StageMast::difficulty},
    {"starScore1", &StageMast::starScore1},
    {"starScore2", &StageMast::starScore2},
    {"starScore3", &StageMast::starScore3},
    {"starScore4", &StageMast::starScore4},
    {"itemScoreup", &StageMast::itemScoreup},
    {"itemRainbow", &StageMast::itemRainbow},
    {"itemDrumset", &StageMast::itemDrumset},
    {"itemMovesup", &StageMast::itemMovesup},
    {"itemHandbell", &StageMast::itemHandbell},
    {"itemSnowtamb", &StageMast::itemSnowtamb},
    {"itemXylophone", &StageMast::itemXylophone},
    {"mapPouchFlg", &StageMast::mapPouchFlg},
};

} // namespace

constexpr MastTable<StageMast> StageMast::TABLE{"MastStage", FIELDS};

StageMast::~StageMast() = default;

// Arguments are matched by position alone, and a shift by one still compiles because all are ints.
// Counting from one, starScore1 to starScore4 are arguments 10 to 13, the item switches 14 to 20
// and mapPouchFlg 21.
void StageMast::set(const int& stageId, const int& stageNumber, const int& mapId, const int& boardId,
                    const int& pomuGroupId, const int& pomuTypeCount, const int& moveCount,
                    const int& turnMode, const int& difficulty, const int& starScore1, const int& starScore2,
                    const int& starScore3, const int& starScore4, const int& itemScoreup,
                    const int& itemRainbow, const int& itemDrumset, const int& itemMovesup,
                    const int& itemHandbell, const int& itemSnowtamb, const int& itemXylophone,
                    const int& mapPouchFlg)
{
    this->stageId = stageId;
    this->stageNumber = stageNumber;
    this->mapId = mapId;
    this->boardId = boardId;
    this->pomuGroupId = pomuGroupId;
    this->pomuTypeCount = pomuTypeCount;
    this->moveCount = moveCount;
    this->turnMode = turnMode;
    this->difficulty = difficulty;
    this->starScore1 = starScore1;
    this->starScore2 = starScore2;
    this->starScore3 = starScore3;
    this->starScore4 = starScore4;
    this->itemScoreup = itemScoreup;
    this->itemRainbow = itemRainbow;
    this->itemDrumset = itemDrumset;
    this->itemMovesup = itemMovesup;
    this->itemHandbell = itemHandbell;
    this->itemSnowtamb = itemSnowtamb;
    this->itemXylophone = itemXylophone;
    this->mapPouchFlg = mapPouchFlg;
}

void StageMast::make(const rapidjson::Value& source, const std::function<void(StageMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string StageMast::toString() const
{
    // A new column needs both a %d and an argument at the matching place; a missing argument would
    // leave a %d with nothing to print.
    return MastFormat::format("%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d", stageId,
                              stageNumber, mapId, boardId, pomuGroupId, pomuTypeCount, moveCount, turnMode,
                              difficulty, starScore1, starScore2, starScore3, starScore4, itemScoreup,
                              itemRainbow, itemDrumset, itemMovesup, itemHandbell, itemSnowtamb,
                              itemXylophone, mapPouchFlg);
}
