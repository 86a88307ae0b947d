/*
 * Lists the rewards already received for one term and kind, or for the point ranking. Both init
 * variants lead to build, which stores the choice, lets the base class set up the dialog and then
 * fills the shared rows that FestRewardListDataSource reads through getRows. While gathering,
 * medals and pictures with amount 0 are corrected and a notice is marked as due, and opened shows
 * the notices afterwards.
 */
#include "Dialog/Fest/FestRewardGetListDialog.h"

#include "App/GameData.h"
#include "App/GameManager.h"
#include "Core/CommonUtil.h"
#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "Data/EventInfo.h"
#include "Data/FestData.h"
#include "Data/FestGetRewardData.h"
#include "Data/RewardData.h"
#include "Dialog/Fest/FestRewardListDataSource.h"
#include "Dialog/Profile/ProfilePictureRewardGetDialog.h"
#include "UI/CommonDialog.h"
#include "UI/ListLayer.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/ScrollBarView.h"

// Borrowed pointers to records that EventInfo's data owns, shared by all dialogs of this class.
// They must not outlive those records, hence the clearing on close and the new gathering on a
// ranking update.
std::vector<RewardData*> FestRewardGetListDialog::s_rows;

namespace {

constexpr int COMMODITY_MEDAL = 1501;
constexpr int COMMODITY_PICTURE = 1502;

} // namespace

FestRewardGetListDialog* FestRewardGetListDialog::createWithRank(int term, int rank, int kind)
{
    auto* dialog = new FestRewardGetListDialog();
    if (!dialog->initWithRank(term, rank, kind)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

FestRewardGetListDialog* FestRewardGetListDialog::createWithRank2(int rank, int kind)
{
    auto* dialog = new FestRewardGetListDialog();
    if (!dialog->initWithRank2(rank, kind)) {
        delete dialog;
        return nullptr;
    }
    dialog->autorelease();
    return dialog;
}

// The name serves both as the motion and, in makeListLayer, as the part that holds the page, so
// the two must exist under the same name. Kind 2, for example, gives "dlg_fesreward-lucky_get".
std::string FestRewardGetListDialog::getMotionName()
{
    if (_kind == KIND_POINT_RANKING)
        return "dlg_fesreward-cnt_get";
    if (_kind == KIND_LUCKY)
        return "dlg_fesreward-lucky_get";
    return "dlg_fesreward_get";
}

void FestRewardGetListDialog::getButtonSettings(std::vector<ButtonResult>& settings)
{
    settings.push_back({nullptr, "button_common_close2_1", E_RESULT_OK});
}

bool FestRewardGetListDialog::initWithRank(int term, int rank, int kind)
{
    return build(term, rank, kind);
}

bool FestRewardGetListDialog::initWithRank2(int rank, int kind)
{
    // Term 4 makes gatherRows read the point ranking's list instead of a term's result.
    return build(TERM_POINT_RANKING, rank, kind);
}

bool FestRewardGetListDialog::build(int term, int rank, int kind)
{
    _eventId = GameManager::getInstance()->getGameData()->getLastEventId();
    // Set before the base init, because getMotionName and makeListLayer pick the motion and the
    // page part by _kind.
    _term = term;
    _rank = rank;
    _kind = kind;
    if (!UiListBaseDialog::init())
        return false;
    gatherRows();
    if (_page && _page->spriteOfPart("set_rank"))
        CommonUtil::setFestRank(_page->playerOfPart("set_rank"), _rank);
    // The list was made while the rows were still empty, so it is updated now that they are
    // gathered. The scroll bar needs a ListLayer, hence the cast.
    if (auto* list = dynamic_cast<ListLayer*>(_list)) {
        list->updateData();
        _scrollBar = ScrollBarView::createWithView(list, ScrollBarView::BAR_VERTICAL_TRACK);
    }
    // The rows are the holder's records: a ranking reply that replaces them gathers them again.
    _eventManager.addListener(EventName::EVENT_UPDATE_FEST_RANKING, [this](engine::EventCustom*) {
        gatherRows();
        if (_list)
            _list->reloadData();
    });
    return true;
}

void FestRewardGetListDialog::gatherRows()
{
    s_rows.clear();
    std::vector<RewardData*> candidates;
    EventInfo* events = EventInfo::getInstance();
    if (_term == TERM_POINT_RANKING) {
        for (const auto& reward : events->getFestPointRankingGetRewardList())
            candidates.push_back(reward.get());
    } else if (FestData* result = events->getFestData(_term)) {
        // A term's result mixes reward types, so they are filtered by kind; the point ranking's
        // list above is taken whole. A term without a result leaves the rows empty.
        for (const auto& reward : result->getFestGetRewardDataList())
            if (reward->getRewardType() == _kind)
                candidates.push_back(reward.get());
    }
    for (RewardData* reward : candidates) {
        // A medal or picture the server counts as 0 is still one, and its notice shows.
        if (reward->getCommodityId() == COMMODITY_MEDAL && reward->getAmount() == 0) {
            // This writes into the holder's own record. When the same record is gathered again it
            // reads 1, so it does not mark the notice a second time; the flag already lowered
            // stays lowered.
            reward->setAmount(1);
            _medalNotice = false;
        } else if (reward->getCommodityId() == COMMODITY_PICTURE && reward->getAmount() == 0) {
            reward->setAmount(1);
            _pictureNotice = false;
        }
        s_rows.push_back(reward);
    }
}

engine::ui::TableView* FestRewardGetListDialog::makeListLayer()
{
    _page = _mainPlayer ? _mainPlayer->playerOfPart(getMotionName()) : nullptr;
    // Drops rows left by an earlier dialog before the new list can read them.
    s_rows.clear();
    if (!_page)
        return nullptr;
    return createListLayer(this, new FestRewardListDataSource(), engine::ui::ScrollView::Direction::VERTICAL, _page);
}

void FestRewardGetListDialog::opened()
{
    UiListBaseDialog::opened();
    // A false flag means its notice is still due. Both can be due at one opening, and then the
    // medal message is requested first.
    if (!_medalNotice)
        CommonDialog::showMessageDialog(getLocalizedString("LS_MSG_CHANGE_RUBY"),
                                        getLocalizedString("LS_TEXT_CHANGE_RUBY"), CommonDialog::TYPE_CLOSE, nullptr);
    if (!_pictureNotice)
        openDialogToFront(ProfilePictureRewardGetDialog::createWithPictureId(0, 0), nullptr);
}

void FestRewardGetListDialog::closed()
{
    s_rows.clear();
    UiListBaseDialog::closed();
}
