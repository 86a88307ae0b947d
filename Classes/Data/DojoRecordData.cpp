/*
 * Replaces the seven values of a dojo record in one call and defines its virtual destructor, which
 * code using the class must link against.
 */
#include "Data/DojoRecordData.h"

DojoRecordData::~DojoRecordData() = default;

void DojoRecordData::set(const std::string& eventId, int dojoLevel, const std::string& userName,
                         int pictureId, int pictureIdFlg, int titleId, int recordDate)
{
    _eventId = eventId;
    _dojoLevel = dojoLevel;
    _userName = userName;
    _pictureId = pictureId;
    _pictureIdFlg = pictureIdFlg;
    _titleId = titleId;
    _recordDate = recordDate;
}
