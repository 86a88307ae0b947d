/*
 * Carries one administrator message as plain values, with no logic of its own: set fills the
 * object and the getters read it back.
 */
#pragma once

#include <cstdint>
#include <string>

/// A message from the game's administrators, shown between its dates (Unix ms).
class AdminMessageData
{
  public:
    AdminMessageData() = default;
    virtual ~AdminMessageData() = default;

    // Overwrites every field, so a reused object keeps nothing of its earlier message. The values
    // are stored as given.
    void set(int messageGroupSeq, const std::string& langId, const std::string& bannerText,
             const std::string& messageText, int64_t startDate, int64_t endDate)
    {
        _messageGroupSeq = messageGroupSeq;
        _langId = langId;
        _bannerText = bannerText;
        _messageText = messageText;
        _startDate = startDate;
        _endDate = endDate;
    }

    [[nodiscard]] int getMessageGroupSeq() const { return _messageGroupSeq; }
    // The text getters return references into this object: they last as long as it does, and the
    // next set changes what they show.
    [[nodiscard]] const std::string& getLangId() const { return _langId; }
    [[nodiscard]] const std::string& getBannerText() const { return _bannerText; }
    [[nodiscard]] const std::string& getMessageText() const { return _messageText; }
    [[nodiscard]] int64_t getStartDate() const { return _startDate; }
    [[nodiscard]] int64_t getEndDate() const { return _endDate; }

  private:
    int _messageGroupSeq = 0;
    std::string _langId;
    std::string _bannerText;
    std::string _messageText;
    int64_t _startDate = 0;
    int64_t _endDate = 0;
};
