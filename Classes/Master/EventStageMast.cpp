/*
 * Loads event stage rows from JSON and prints them. All 22 columns are ints, and the row is
 * identified by eventStageId, with no text event id. FIELDS lists key and member pairs, TABLE
 * joins them to the array name, and make hands the table to the reader. Because set and toString
 * repeat the list by hand, a new column means changing the key list, the setter and the format
 * string together.
 */
#include "Master/EventStageMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

// Since the members share one type, pairing a key with the wrong member compiles and loads the
// value into the wrong place; compare the two names on each line when editing.
constexpr MastField<EventStageMast> FIELDS[] = {
    {"eventStageId", &EventStageMast::eventStageId},
    {"stageNumber", &EventStageMast::stageNumber},
    {"mapId", &EventStageMast::mapId},
    {"boardId", &EventStageMast::boardId},
    {"pomuGroupId", &EventStageMast::pomuGroupId},
    {"pomuTypeCount", &EventStageMast::pomuTypeCount},
    {"moveCount", &EventStageMast::moveCount},
    {"turnMode", &EventStageMast::turnMode},
    {"difficulty", &EventStageMast::difficulty},
    {"starScore1", &EventStageMast::starScore1},
    {"starScore2", &EventStageMast::starScore2},
    {"starScore3", &EventStageMast::starScore3},
    {"starScore4", &EventStageMast::starScore4},
    {"itemScoreup", &EventStageMast::itemScoreup},
    {"itemRainbow", &EventStageMast::itemRainbow},
    {"itemDrumset", &EventStageMast::itemDrumset},
    {"itemMovesup", &EventStageMast::itemMovesup},
    {"itemHandbell", &EventStageMast::itemHandbell},
    {"itemSnowtamb", &EventStageMast::itemSnowtamb},
    {"itemXylophone", &EventStageMast::itemXylophone},
    {"openDelayDay", &EventStageMast::openDelayDay},
    {"openDelayHour", &EventStageMast::openDelayHour},
};

} // namespace

constexpr MastTable<EventStageMast> EventStageMast::TABLE{"MastEventStage", FIELDS};

EventStageMast::~EventStageMast() = default;

// With 22 parameters of one type the compiler catches a missing argument but not a swapped one.
// The order runs from ids and board setup through the four star scores and the seven item columns
// to the two opening delays.
void EventStageMast::set(const int& eventStageId, const int& stageNumber, const int& mapId,
                         const int& boardId, const int& pomuGroupId, const int& pomuTypeCount,
                         const int& moveCount, const int& turnMode, const int& difficulty,
                         const int& starScore1, const int& starScore2, const int& starScore3,
                         const int& starScore4, const int& itemScoreup, const int& itemRainbow,
                         const int& itemDrumset, const int& itemMovesup, const int& itemHandbell,
                         const int& itemSnowtamb, const int& itemXylophone, const int& openDelayDay,
                         const int& openDelayHour)
{
    // The parameters hide the members of the same name, so this-> is needed; without it the line
    // would try to assign to a const parameter and fail to compile.
    this->eventStageId = eventStageId;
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
    this->openDelayDay = openDelayDay;
    this->openDelayHour = openDelayHour;
}

void EventStageMast::make(const rapidjson::Value& source,
                          const std::function<void(EventStageMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventStageMast::toString() const
{
    // The number of %d conversions must equal the number of arguments, 22 of each. To find a value
    // in the output, count along the list: starScore1 is the 10th, itemScoreup the 14th and
    // openDelayHour the last.
    return MastFormat::format("%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d",
                              eventStageId, stageNumber, mapId, boardId, pomuGroupId, pomuTypeCount,
                              moveCount, turnMode, difficulty, starScore1, starScore2, starScore3, starScore4,
                              itemScoreup, itemRainbow, itemDrumset, itemMovesup, itemHandbell, itemSnowtamb,
                              itemXylophone, openDelayDay, openDelayHour);
}
