#include "Master/PomuMast.h"

#include "Master/MastFormat.h"
#include "Master/MastReader.h"

namespace {

constexpr MastField<PomuMast> FIELDS[] = {
    {"pomuId", &PomuMast::pomuId},
    {"pomuName", &PomuMast::pomuName},
    {"pomuGrade", &PomuMast::pomuGrade},
    {"dispOrder", &PomuMast::dispOrder},
    {"baseScore", &PomuMast::baseScore},
    {"growthScore", &PomuMast::growthScore},
    {"maxLv", &PomuMast::maxLv},
    {"maxSkillLv", &PomuMast::maxSkillLv},
    {"activeSkillId", &PomuMast::activeSkillId},
    {"activeSkillGrowthId", &PomuMast::activeSkillGrowthId},
    {"mapSkillId", &PomuMast::mapSkillId},
    {"mapSkillGrowthId", &PomuMast::mapSkillGrowthId},
    {"formationId", &PomuMast::formationId},
    {"gardeningTreeId", &PomuMast::gardeningTreeId},
    {"backgroundName", &PomuMast::backgroundName},
    {"originalPomuId", &PomuMast::originalPomuId},
    {"pomuGroupId", &PomuMast::pomuGroupId},
    {"productionName", &PomuMast::productionName},
    {"originalProfile", &PomuMast::originalProfile},
    {"scoreupItemName", &PomuMast::scoreupItemName},
    {"scoreupText", &PomuMast::scoreupText},
    {"deliverDate", &PomuMast::deliverDate},
    {"deliverFlag", &PomuMast::deliverFlag},
    {"eventStatus", &PomuMast::eventStatus},
};

} // namespace

constexpr MastTable<PomuMast> PomuMast::TABLE{"MastPomu", FIELDS};

PomuMast::~PomuMast() = default;

void PomuMast::set(const int& pomuId, const std::string& pomuName, const int& pomuGrade, const int& dispOrder,
                   const int& baseScore, const int& growthScore, const int& maxLv, const int& maxSkillLv,
                   const int& activeSkillId, const int& activeSkillGrowthId, const int& mapSkillId,
                   const int& mapSkillGrowthId, const int& formationId, const int& gardeningTreeId,
                   const std::string& backgroundName, const int& originalPomuId, const int& pomuGroupId,
                   const std::string& productionName, const std::string& originalProfile,
                   const std::string& scoreupItemName, const std::string& scoreupText,
                   const long long& deliverDate, const int& deliverFlag, const int& eventStatus)
{
    this->pomuId = pomuId;
    this->pomuName = pomuName;
    this->pomuGrade = pomuGrade;
    this->dispOrder = dispOrder;
    this->baseScore = baseScore;
    this->growthScore = growthScore;
    this->maxLv = maxLv;
    this->maxSkillLv = maxSkillLv;
    this->activeSkillId = activeSkillId;
    this->activeSkillGrowthId = activeSkillGrowthId;
    this->mapSkillId = mapSkillId;
    this->mapSkillGrowthId = mapSkillGrowthId;
    this->formationId = formationId;
    this->gardeningTreeId = gardeningTreeId;
    this->backgroundName = backgroundName;
    this->originalPomuId = originalPomuId;
    this->pomuGroupId = pomuGroupId;
    this->productionName = productionName;
    this->originalProfile = originalProfile;
    this->scoreupItemName = scoreupItemName;
    this->scoreupText = scoreupText;
    this->deliverDate = deliverDate;
    this->deliverFlag = deliverFlag;
    this->eventStatus = eventStatus;
}

void PomuMast::fillOriginalTexts(const PomuMast& original)
{
    if (productionName.empty())
        productionName = original.productionName;
    if (originalProfile.empty())
        originalProfile = original.originalProfile;
}

void PomuMast::make(const rapidjson::Value& source, const std::function<void(PomuMast*)>& callback)
{
    MastReader::make(source, TABLE, callback);
}

std::string PomuMast::toString() const
{
    return MastFormat::format(
        "%d,%s,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%d,%s,%d,%d,%s,%s,%s,%s,%lld,%d,%d", pomuId, pomuName.c_str(),
        pomuGrade, dispOrder, baseScore, growthScore, maxLv, maxSkillLv, activeSkillId, activeSkillGrowthId,
        mapSkillId, mapSkillGrowthId, formationId, gardeningTreeId, backgroundName.c_str(), originalPomuId,
        pomuGroupId, productionName.c_str(), originalProfile.c_str(), scoreupItemName.c_str(),
        scoreupText.c_str(), deliverDate, deliverFlag, eventStatus);
}
