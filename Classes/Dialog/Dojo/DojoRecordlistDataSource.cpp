/*
 * Feeds the list of past certificates straight from the dialog's records: the cell count is their
 * number, and a cell's season and rank texts are looked up by index when the table asks for them.
 */
#include "Dialog/Dojo/DojoRecordlistDataSource.h"

#include "Core/CommonUtil.h"
#include "Dialog/Dojo/DojoRankParts.h"
#include "Dialog/Dojo/DojoRecordlistDialog.h"

namespace {

constexpr float TEXT_SIZE = 32.0f;

} // namespace

ssize_t DojoRecordlistDataSource::numberOfCellsInTableView(engine::ui::TableView* /*table*/)
{
    return static_cast<ssize_t>(_dialog->getRecords().size());
}

void DojoRecordlistDataSource::playerSetting(AnimationPlayer* player, ssize_t idx)
{
    const std::vector<DojoRecordData>& records = _dialog->getRecords();
    // An index outside the records, or a missing player, leaves the cell as it is.
    if (!player || idx < 0 || static_cast<size_t>(idx) >= records.size())
        return;
    const DojoRecordData& record = records[static_cast<size_t>(idx)];
    DojoRankParts::putLabel(player, "systemfont_season",
                            DojoRankParts::seasonText(CommonUtil::getDojoRoundStr(record.getEventId())), TEXT_SIZE);
    DojoRankParts::putLabel(player, "systemfont_dojo-rank", DojoRankParts::rankText(record.getDojoLevel()), TEXT_SIZE);
}
