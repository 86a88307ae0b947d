/*
 * Holds one dojo record as plain values: each field can be read and changed through its own
 * accessors, or all of them replaced together with set. Numbers start at 0, and the setters store
 * what they get without checking ranges.
 */
#pragma once

#include <string>

/// One of my dojo records.
class DojoRecordData
{
  public:
    DojoRecordData() = default;
    // The reference points into the record, so it shows later changes and must not outlive the
    // object.
    virtual const std::string& getEventId() const { return _eventId; }
    virtual void setEventId(const std::string& value) { _eventId = value; }
    virtual int getDojoLevel() const { return _dojoLevel; }
    virtual void setDojoLevel(int value) { _dojoLevel = value; }
    virtual const std::string& getUserName() const { return _userName; }
    virtual void setUserName(const std::string& value) { _userName = value; }
    virtual int getPictureId() const { return _pictureId; }
    virtual void setPictureId(int value) { _pictureId = value; }
    virtual int getPictureIdFlg() const { return _pictureIdFlg; }
    virtual void setPictureIdFlg(int value) { _pictureIdFlg = value; }
    virtual int getTitleId() const { return _titleId; }
    virtual void setTitleId(int value) { _titleId = value; }
    /// The record's date as the server sends it (32 bits).
    virtual int getRecordDate() const { return _recordDate; }
    virtual void setRecordDate(int value) { _recordDate = value; }
    // Virtual, so deleting a derived object through a DojoRecordData pointer runs the derived
    // destructor too.
    virtual ~DojoRecordData();

    /// Every field, in order.
    void set(const std::string& eventId, int dojoLevel, const std::string& userName, int pictureId,
             int pictureIdFlg, int titleId, int recordDate);

  private:
    std::string _eventId;
    int _dojoLevel = 0;
    std::string _userName;
    int _pictureId = 0;
    int _pictureIdFlg = 0;
    int _titleId = 0;
    int _recordDate = 0;
};
