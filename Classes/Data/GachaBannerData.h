/*
 * Holds one lottery banner: its numbers, language, picture address, local picture file and opening
 * period. The setters store values unchecked, and the open test compares the stored dates with the
 * current time at each call, so a changed date counts at once.
 */
#pragma once

#include <cstdint>
#include <string>

/// A banner of a lottery; open while startDate <= now < endDate.
class GachaBannerData
{
  public:
    GachaBannerData() = default;
    virtual ~GachaBannerData();

    virtual int getGachaBannerNo() const { return _gachaBannerNo; }
    virtual void setGachaBannerNo(int value) { _gachaBannerNo = value; }
    virtual int getGachaId() const { return _gachaId; }
    virtual void setGachaId(int value) { _gachaId = value; }
    /// `EGachaType`.
    virtual int getGachaType() const { return _gachaType; }
    virtual void setGachaType(int value) { _gachaType = value; }
    virtual int getLangId() const { return _langId; }
    virtual void setLangId(int value) { _langId = value; }
    virtual const std::string& getBannerUrl() const { return _bannerUrl; }
    virtual void setBannerUrl(const std::string& value) { _bannerUrl = value; }
    /// Unix ms.
    virtual int64_t getStartDate() const { return _startDate; }
    virtual void setStartDate(int64_t value) { _startDate = value; }
    /// Unix ms.
    virtual int64_t getEndDate() const { return _endDate; }
    virtual void setEndDate(int64_t value) { _endDate = value; }
    /// The local file of the banner picture.
    virtual const std::string& getBannerPath() const { return _bannerPath; }
    virtual void setBannerPath(const std::string& value) { _bannerPath = value; }

    /// True while startDate <= now < endDate.
    [[nodiscard]] bool isOpen() const;

  private:
    // Until the setters run, the numbers are 0 and the strings empty.
    int _gachaBannerNo = 0;
    int _gachaId = 0;
    int _gachaType = 0;
    int _langId = 0;
    std::string _bannerUrl;
    int64_t _startDate = 0;
    // Left at 0, the end date keeps the banner closed. With dates 1000 and 2000 it is open at 1000
    // and 1999 but closed at 2000.
    int64_t _endDate = 0;
    std::string _bannerPath;
};
