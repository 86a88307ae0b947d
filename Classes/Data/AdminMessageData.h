/*
 * Carries one message as a plain record: its group and language, a banner text, a full text and a
 * start and end date. It does not judge whether the period holds; that is left to its users.
 */
#pragma once

#include <cstdint>
#include <string>

/// A message of the administrators, shown on the notice board as a banner of its own.
class AdminMessageData
{
  public:
    AdminMessageData() = default;
    virtual ~AdminMessageData();

    virtual int getMessageGroupSeq() const { return _messageGroupSeq; }
    virtual void setMessageGroupSeq(int value) { _messageGroupSeq = value; }
    virtual int getLangId() const { return _langId; }
    virtual void setLangId(int value) { _langId = value; }
    // Refers to the member itself, so it changes with the setter and ends with the object.
    virtual const std::string& getBannerText() const { return _bannerText; }
    virtual void setBannerText(const std::string& value) { _bannerText = value; }
    virtual const std::string& getMessageText() const { return _messageText; }
    virtual void setMessageText(const std::string& value) { _messageText = value; }
    /// Unix ms.
    virtual int64_t getStartDate() const { return _startDate; }
    virtual void setStartDate(int64_t value) { _startDate = value; }
    /// Unix ms.
    virtual int64_t getEndDate() const { return _endDate; }
    virtual void setEndDate(int64_t value) { _endDate = value; }

  private:
    int _messageGroupSeq = 0;
    int _langId = 0;
    std::string _bannerText;
    std::string _messageText;
    // Milliseconds need 64 bits: a 32-bit int would overflow after about 25 days.
    int64_t _startDate = 0;
    int64_t _endDate = 0;
};
