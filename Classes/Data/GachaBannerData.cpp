/*
 * Decides from the game manager's current time whether a banner is open.
 */
#include "Data/GachaBannerData.h"

#include "App/GameManager.h"

GachaBannerData::~GachaBannerData() = default;

bool GachaBannerData::isOpen() const
{
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    return _startDate <= now && now < _endDate;
}
