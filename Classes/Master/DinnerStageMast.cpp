/*
 * Reads dinner stages into StageMast members through a table of their own, which make() passes to
 * the shared reader.
 */
#include "Master/DinnerStageMast.h"

#include "Master/MastReader.h"

namespace {

// A dinner stage has no flag scores: its rows may carry the keys, which stay unread.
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

// Typed on StageMast to match the element type of the key list.
constexpr MastTable<StageMast> DinnerStageMast::TABLE{"MastDinnerStage", FIELDS};

DinnerStageMast::~DinnerStageMast() = default;

void DinnerStageMast::make(const rapidjson::Value& source,
                           const std::function<void(DinnerStageMast*)>& callback)
{
    // The callback's parameter type calls for DinnerStageMast rows, which the base class table can
    // fill since each of them is also a StageMast.
    MastReader::make(source, TABLE, callback);
}
