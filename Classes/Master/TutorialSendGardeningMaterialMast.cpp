/*
 * Loads the handed-out material rows from JSON through a key-to-member list that TABLE passes to
 * the shared reader, and prints a row as text.
 */
#include "Master/TutorialSendGardeningMaterialMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<TutorialSendGardeningMaterialMast> FIELDS[] = {
    {"materialId", &TutorialSendGardeningMaterialMast::materialId},
    {"materialType", &TutorialSendGardeningMaterialMast::materialType},
    {"materialColor", &TutorialSendGardeningMaterialMast::materialColor},
    {"sendCount", &TutorialSendGardeningMaterialMast::sendCount},
};

} // namespace

// The key list has to stand above this definition, which names it, and must have static storage
// for a constexpr object to refer to it.
constexpr MastTable<TutorialSendGardeningMaterialMast> TutorialSendGardeningMaterialMast::TABLE{
    "MastTutorialSendGardeningMaterial", FIELDS};

// Defined here and not in the header; as the class's only virtual function, it also decides where
// common ABIs place the vtable.
TutorialSendGardeningMaterialMast::~TutorialSendGardeningMaterialMast() = default;

void TutorialSendGardeningMaterialMast::set(const int& materialId, const int& materialType,
                                            const int& materialColor, const int& sendCount)
{
    this->materialId = materialId;
    this->materialType = materialType;
    this->materialColor = materialColor;
    this->sendCount = sendCount;
}

void TutorialSendGardeningMaterialMast::make(
    const rapidjson::Value& source, const std::function<void(TutorialSendGardeningMaterialMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string TutorialSendGardeningMaterialMast::toString() const
{
    return MastFormat::format("%d,%d,%d,%d", materialId, materialType, materialColor, sendCount);
}
