#include "Master/PomugamiLetterTextMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<PomugamiLetterTextMast> FIELDS[] = {
    {"pomugamiLetterId", &PomugamiLetterTextMast::pomugamiLetterId},
    {"type", &PomugamiLetterTextMast::type},
    {"text", &PomugamiLetterTextMast::text},
    {"weight", &PomugamiLetterTextMast::weight},
};

} // namespace

constexpr MastTable<PomugamiLetterTextMast> PomugamiLetterTextMast::TABLE{"MastPomugamiLetterText", FIELDS};

PomugamiLetterTextMast::~PomugamiLetterTextMast() = default;

void PomugamiLetterTextMast::set(const int& pomugamiLetterId, const int& type, const std::string& text,
                                 const int& weight)
{
    this->pomugamiLetterId = pomugamiLetterId;
    this->type = type;
    this->text = text;
    this->weight = weight;
}

void PomugamiLetterTextMast::make(const rapidjson::Value& source,
                                  const std::function<void(PomugamiLetterTextMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string PomugamiLetterTextMast::toString() const
{
    return MastFormat::format("%d,%d,%s,%d", pomugamiLetterId, type, text.c_str(), weight);
}
