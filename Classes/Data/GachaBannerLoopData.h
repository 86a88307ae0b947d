/*
 * Carries a banner number with its picture's address and local path, filled at construction or
 * through setters. It has no dates, so whether a banner should be shown must be settled elsewhere.
 */
#pragma once

#include <string>

/// One picture of the gacha window's rotating banner strip.
class GachaBannerLoopData
{
  public:
    GachaBannerLoopData() = default;
    // Both strings are copied, so the caller's own need not outlive the call.
    GachaBannerLoopData(int gachaBannerNo, const std::string& bannerUrl, const std::string& bannerPath)
        : _gachaBannerNo(gachaBannerNo), _bannerUrl(bannerUrl), _bannerPath(bannerPath)
    {
    }
    virtual ~GachaBannerLoopData();

    virtual int getGachaBannerNo() const { return _gachaBannerNo; }
    virtual void setGachaBannerNo(int value) { _gachaBannerNo = value; }
    virtual const std::string& getBannerUrl() const { return _bannerUrl; }
    virtual void setBannerUrl(const std::string& value) { _bannerUrl = value; }
    virtual const std::string& getBannerPath() const { return _bannerPath; }
    virtual void setBannerPath(const std::string& value) { _bannerPath = value; }

  private:
    int _gachaBannerNo = 0;
    std::string _bannerUrl;
    std::string _bannerPath;
};
