/*
 * Loads title rows from JSON through a key-to-member list that TABLE passes to the shared reader,
 * and prints a row as text.
 */
#include "Master/TitleMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<TitleMast> FIELDS[] = {
    {"titleId", &TitleMast::titleId},
    {"titleName", &TitleMast::titleName},
    {"type", &TitleMast::type},
    {"target", &TitleMast::target},
};

} // namespace

constexpr MastTable<TitleMast> TitleMast::TABLE{"MastTitle", FIELDS};

TitleMast::~TitleMast() = default;

void TitleMast::set(const int& titleId, const std::string& titleName, const int& type, const int& target)
{
    this->titleId = titleId;
    this->titleName = titleName;
    this->type = type;
    this->target = target;
}

void TitleMast::make(const rapidjson::Value& source, const std::function<void(TitleMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string TitleMast::toString() const
{
    // The name is not escaped: 5, "A,B", 1, 2 prints as "5,A,B,1,2", so the text cannot be split
    // back reliably.
    return MastFormat::format("%d,%s,%d,%d", titleId, titleName.c_str(), type, target);
}
