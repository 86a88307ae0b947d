/*
 * Fills a banner from one JSON row, reading each key through JsonUtil with its own default.
 */
#include "App/BannerData.h"

#include "Core/JsonUtil.h"

// Leaves bannerFileName and popUpFileName alone, so refilling an object keeps the picture names it
// already had.
void BannerData::set(const rapidjson::Value& row)
{
    infoBannerNo = JsonUtil::ExtractInt(row, "infoBannerNo", 0);
    langId = JsonUtil::ExtractString(row, "langId", "");
    bannerUrl = JsonUtil::ExtractString(row, "bannerUrl", "");
    bannerText = JsonUtil::ExtractString(row, "bannerText", "");
    popUpUrl = JsonUtil::ExtractString(row, "popUpUrl", "");
    linkUrl = JsonUtil::ExtractString(row, "linkUrl", "");
    // Unix milliseconds do not fit in 32 bits, hence the 64-bit reader.
    indexStartDate = JsonUtil::ExtractInt64(row, "indexStartDate", 0);
    indexEndDate = JsonUtil::ExtractInt64(row, "indexEndDate", 0);
    popUpStartDate = JsonUtil::ExtractInt64(row, "popUpStartDate", 0);
    popUpEndDate = JsonUtil::ExtractInt64(row, "popUpEndDate", 0);
    bannerType = JsonUtil::ExtractInt(row, "bannerType", 0);
}
