#pragma once

#include "Core/RapidJsonConfig.h"

#include <cstdint>
#include <string>

/// One news banner of "infoBannerList": its texts, addresses, the periods of its index entry and of
/// its pop-up (Unix ms), and the local file names of its two downloaded pictures.
class BannerData
{
  public:
    BannerData() = default;
    virtual ~BannerData() = default;

    /// Reads one element of "infoBannerList"; missing keys give 0 or empty.
    void set(const rapidjson::Value& row);

    int infoBannerNo = 0;
    std::string langId;
    std::string bannerUrl;
    std::string bannerText;
    std::string popUpUrl;
    std::string linkUrl;
    int64_t indexStartDate = 0;
    int64_t indexEndDate = 0;
    int64_t popUpStartDate = 0;
    int64_t popUpEndDate = 0;
    int bannerType = 0;
    /// Names of the downloaded banner and pop-up pictures in the temporary directory; empty until fetched.
    std::string bannerFileName;
    std::string popUpFileName;
};
