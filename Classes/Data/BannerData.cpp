/*
 * Fills a banner record in one call and tells whether its notice-board or pop-up period holds at
 * the game manager's current time.
 */
#include "Data/BannerData.h"

#include "App/GameManager.h"

namespace {

// Dates must be in milliseconds like the clock. For 1000 to 2000, a time of 1001 holds, 1000 and
// 2000 do not; an unset period of 0 to 0 never holds.
bool holdsNow(int64_t start, int64_t end)
{
    const int64_t now = GameManager::getInstance()->getRealCurrentTimeInMillisec();
    return start < now && now < end;
}

} // namespace

BannerData::~BannerData() = default;

// Many neighbouring parameters share a type, so swapped arguments still compile; keep to the
// order.
void BannerData::set(int bannerNo, int langId, const std::string& bannerUrl, const std::string& bannerText,
                     const std::string& popUpUrl, const std::string& linkUrl, int64_t indexStartDate,
                     int64_t indexEndDate, int64_t popUpStartDate, int64_t popUpEndDate, int bannerType,
                     const std::string& bannerPath, const std::string& popUpPath)
{
    _bannerNo = bannerNo;
    _langId = langId;
    _bannerUrl = bannerUrl;
    _bannerText = bannerText;
    _popUpUrl = popUpUrl;
    _linkUrl = linkUrl;
    _indexStartDate = indexStartDate;
    _indexEndDate = indexEndDate;
    _popUpStartDate = popUpStartDate;
    _popUpEndDate = popUpEndDate;
    _bannerType = bannerType;
    _bannerPath = bannerPath;
    _popUpPath = popUpPath;
}

bool BannerData::isValidIndexBanner() const
{
    return holdsNow(_indexStartDate, _indexEndDate);
}

bool BannerData::isValidPopupBanner() const
{
    return holdsNow(_popUpStartDate, _popUpEndDate);
}
