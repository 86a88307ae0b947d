/*
 * Chooses the name of the rolling object picture, either at random or from a prize's commodity id.
 * Only commodity 1001 needs a further look, at the pomu's master row.
 */
#include "Data/RollingInfo.h"

#include "Core/LocalizedManager.h"
#include "Data/PomuInfo.h"
#include "Master/PomuMast.h"

#include "engine/Random.h"

namespace {

constexpr const char* COIN = "ui_rolling_object_coin";
constexpr const char* LETTER = "ui_rolling_object_letter";
constexpr const char* ITEM = "ui_rolling_object_item";
constexpr const char* EVENT = "ui_rolling_object_event";

} // namespace

RollingInfo* RollingInfo::getInstance()
{
    static RollingInfo* instance = new RollingInfo();
    return instance;
}

RollingInfo::~RollingInfo() = default;

const char* RollingInfo::getRollingItemPath() const
{
    static constexpr const char* PATHS[] = {COIN, LETTER, ITEM};
    // The 3 must equal the number of PATHS entries. EVENT is not among them, so the random draw
    // never shows it.
    return PATHS[engine::random() % 3];
}

const char* RollingInfo::getRollingItemPath(const RollingResult& result) const
{
    switch (result.commodityId) {
    case 511:
        return COIN;
    case 901:
        return LETTER;
    case 911:
        return EVENT;
    case 1001:
        return isScoreupLetter(result) ? LETTER : ITEM;
    case 1101:
        return ITEM;
    default:
        return nullptr;
    }
}

bool RollingInfo::isScoreupLetter(const RollingResult& result) const
{
    const PomuMast* pomu = PomuInfo::getInstance()->GetPomuMast(result.countOrId);
    // An unknown pomu gives false, so its prize shows ITEM. The match is on localized text, so
    // both strings must be in the same language.
    return pomu && pomu->scoreupItemName == getLocalizedString("LS_TEXT_POMU_GOD_LETTER");
}
