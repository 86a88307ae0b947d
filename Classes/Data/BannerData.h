#pragma once

#include <cstdint>
#include <string>

/// A news, administrator-message or recommend banner.
class BannerData
{
  public:
    BannerData() = default;
    virtual ~BannerData();

    /// Assigns every field, in field order (dates in Unix ms).
    void set(int bannerNo, int langId, const std::string& bannerUrl, const std::string& bannerText,
             const std::string& popUpUrl, const std::string& linkUrl, int64_t indexStartDate,
             int64_t indexEndDate, int64_t popUpStartDate, int64_t popUpEndDate, int bannerType,
             const std::string& bannerPath, const std::string& popUpPath);

    /// "infoBannerNo" or "recommendBannerNo"; minus the group of an administrator message.
    [[nodiscard]] int getBannerNo() const { return _bannerNo; }
    [[nodiscard]] int getLangId() const { return _langId; }
    [[nodiscard]] const std::string& getBannerUrl() const { return _bannerUrl; }
    [[nodiscard]] const std::string& getBannerText() const { return _bannerText; }
    [[nodiscard]] const std::string& getPopUpUrl() const { return _popUpUrl; }
    /// Where a tap leads.
    [[nodiscard]] const std::string& getLinkUrl() const { return _linkUrl; }
    [[nodiscard]] int64_t getIndexStartDate() const { return _indexStartDate; }
    [[nodiscard]] int64_t getIndexEndDate() const { return _indexEndDate; }
    [[nodiscard]] int64_t getPopUpStartDate() const { return _popUpStartDate; }
    [[nodiscard]] int64_t getPopUpEndDate() const { return _popUpEndDate; }
    [[nodiscard]] int getBannerType() const { return _bannerType; }
    /// The local file of the banner picture; empty when its URL is no PNG.
    [[nodiscard]] const std::string& getBannerPath() const { return _bannerPath; }
    /// The local file of the pop-up picture; empty when its URL is no PNG.
    [[nodiscard]] const std::string& getPopUpPath() const { return _popUpPath; }

    /// True while the notice-board period holds now (both ends excluded).
    [[nodiscard]] bool isValidIndexBanner() const;
    /// True while the pop-up period holds now (both ends excluded).
    [[nodiscard]] bool isValidPopupBanner() const;

  private:
    int _bannerNo = 0;
    int _langId = 0;
    std::string _bannerUrl;
    std::string _bannerText;
    std::string _popUpUrl;
    std::string _linkUrl;
    int64_t _indexStartDate = 0;
    int64_t _indexEndDate = 0;
    int64_t _popUpStartDate = 0;
    int64_t _popUpEndDate = 0;
    int _bannerType = 0;
    std::string _bannerPath;
    std::string _popUpPath;
};
