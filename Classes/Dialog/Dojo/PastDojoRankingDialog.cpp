/*
 * Reuses the ranking dialog for the previous season by overriding where rows, players and the
 * round come from. The row source is given this dialog, while the entries and players stay in
 * DojoInfo and are handed out by reference or pointer.
 */
#include "Dialog/Dojo/PastDojoRankingDialog.h"

#include "Core/CommonUtil.h"
#include "Data/DojoInfo.h"

namespace {

// The previous season's rows.
class DojoRankingDataSource : public DojoRankingDialog::RowSource
{
  public:
    using RowSource::RowSource;
};

} // namespace

PastDojoRankingDialog* PastDojoRankingDialog::create()
{
    auto* dialog = new PastDojoRankingDialog();
    if (!dialog->init()) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

engine::ui::TableView* PastDojoRankingDialog::makeListLayer()
{
    return makeListIn(getListPartName(), new DojoRankingDataSource(this));
}

const FriendData* PastDojoRankingDialog::findPlayer(const std::string& playerId) const
{
    return DojoInfo::getInstance()->getPreDojoPlayer(playerId);
}

const std::vector<std::unique_ptr<DojoRankingData>>& PastDojoRankingDialog::getHeldRows() const
{
    return DojoInfo::getInstance()->getPreDojoRankingList();
}

// Counted back from the active event's round: 5 gives "4".
std::string PastDojoRankingDialog::getSeasonRound() const
{
    return std::to_string(CommonUtil::getDojoRound(DojoInfo::getActiveDojoEventId()) - 1);
}
