/*
 * Ties the rows of one JSON array, the squares of a board map, to a C++ object. make passes TABLE,
 * which joins the array's name to FIELDS, on to MastReader, so loading follows the table; set
 * fills the same members from arguments and toString prints them in the same order. A new column
 * therefore needs a member, a FIELDS entry, a set parameter and a toString slot.
 */
#include "Master/EventSugorokuBoardBlockMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<EventSugorokuBoardBlockMast> FIELDS[] = {
    {"boardMapId", &EventSugorokuBoardBlockMast::boardMapId},
    {"blockId", &EventSugorokuBoardBlockMast::blockId},
    {"blockType", &EventSugorokuBoardBlockMast::blockType},
    {"rewardCommodityId", &EventSugorokuBoardBlockMast::rewardCommodityId},
    {"paramId", &EventSugorokuBoardBlockMast::paramId},
    {"text", &EventSugorokuBoardBlockMast::text},
    {"amount", &EventSugorokuBoardBlockMast::amount},
};

} // namespace

constexpr MastTable<EventSugorokuBoardBlockMast> EventSugorokuBoardBlockMast::TABLE{"MastEventSugorokuBoardBlock",
                                                                                FIELDS};

EventSugorokuBoardBlockMast::~EventSugorokuBoardBlockMast() = default;

void EventSugorokuBoardBlockMast::set(const int& boardMapId, const int& blockId, const int& blockType,
                                      const int& rewardCommodityId, const int& paramId,
                                      const std::string& text, const int& amount)
{
    this->boardMapId = boardMapId;
    this->blockId = blockId;
    this->blockType = blockType;
    this->rewardCommodityId = rewardCommodityId;
    this->paramId = paramId;
    // Comes after five numbers, so if copying the string throws, the row keeps the new ids but the
    // old text and amount.
    this->text = text;
    this->amount = amount;
}

void EventSugorokuBoardBlockMast::make(const rapidjson::Value& source,
                                       const std::function<void(EventSugorokuBoardBlockMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string EventSugorokuBoardBlockMast::toString() const
{
    // The text is not escaped: values 1 to 5, text "a,b" and amount 6 print as 1,2,3,4,5,a,b,6,
    // eight pieces for seven fields.
    return MastFormat::format("%d,%d,%d,%d,%d,%s,%d", boardMapId, blockId, blockType, rewardCommodityId,
                              paramId, text.c_str(), amount);
}
