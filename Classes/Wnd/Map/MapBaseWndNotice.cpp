// The notices and offers the map presents one after the other: banners, pack news, the special event,
// rankings, login bonuses, invites, clover gifts, pack notices and the Kotobuki shop. Each step shows its
// dialog (or a series) when there is something to show and calls its continuation after the last one; a
// dialog that cannot be made is skipped and the series goes on.
#include "Wnd/Map/MapBaseWnd.h"

#include "App/GameManager.h"
#include "Core/TutorialManager.h"
#include "Data/BannerData.h"
#include "Data/EventInfo.h"
#include "Data/GameInfo.h"
#include "Data/NoticeInfo.h"
#include "Data/PackSaleData.h"
#include "Data/PurchaseProductInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Banner/AdminMessageDialog.h"
#include "Dialog/Banner/BannerBaseDialog.h"
#include "Dialog/Banner/BannerDialog.h"
#include "Dialog/Banner/BannerIndexDialog.h"
#include "Dialog/Event/EventGiftGetNpcCloverDialog.h"
#include "Dialog/Event/SpecialEventEndDialog.h"
#include "Dialog/Event/SpecialEventGetDialog.h"
#include "Dialog/Friend/FriendDialog.h"
#include "Dialog/Friend/FriendInviteDialog.h"
#include "Dialog/Friend/RankingDialog.h"
#include "Dialog/Gift/LoginBonusDialog.h"
#include "Dialog/Shop/PackNewsDialog.h"
#include "Dialog/Shop/RubyKotobukiDialog.h"
#include "Wnd/Map/MapStepChain.h"

using mapsteps::run;

namespace {

// Chains the map's notices: a step opens a dialog and goes on from its close callback, or goes on
// directly when it has nothing to show. Series pass an index from callback to callback. The two
// pack series work on copies held in members, while the banner series reads its list from
// NoticeInfo again at each index. The login bonus and invite steps hand next over to their dialog
// classes.
constexpr int TUTORIAL_PACK = 180001;
constexpr int KOTOBUKI_SUPER = 11;
constexpr int SPECIAL_EVENT_GRANTED = 1;
constexpr int SPECIAL_EVENT_ENDED = 2;
constexpr int RANKING_TO_FRIENDS = 201;

// Number -12 opens the administrator message of group 12, while 0 and above open a banner with its
// link. Callers accept null and move on.
BaseWnd* makeBannerDialog(const BannerData& banner)
{
    // Administrator messages stand in the banner list under their group negated.
    if (banner.getBannerNo() < 0)
        return AdminMessageDialog::createWithGroupSeq(-banner.getBannerNo());
    return BannerDialog::createWithLink(banner.getBannerNo(), banner.getLinkUrl(), banner.getPopUpUrl(),
                                        banner.getBannerText(), banner.getBannerType());
}

// Asks with the number as stored, so an administrator message is looked up under its negative
// number and not under its group.
bool isSuppressed(const BannerData& banner)
{
    return BannerBaseDialog::isNotDisplay(banner.getPopUpUrl(), banner.getBannerNo());
}

} // namespace

// --- banners ---

void MapBaseWnd::dispBannerDialog(const Continuation& next)
{
    NoticeInfo* notices = NoticeInfo::getInstance();
    // Popups come first. The index is opened from here only without them, because the popup series
    // leads to it at its own end.
    if (!notices->getPopupBannerDataList().empty()) {
        dispBannerDialog(0, next);
        return;
    }
    // Null covers both an empty index list and a dialog that could not be made.
    BannerIndexDialog* index = notices->getIndexBannerDataList().empty() ? nullptr : BannerIndexDialog::create();
    if (!index) {
        run(next);
        return;
    }
    openDialogToFront(index, [next](EResultCode) { run(next); });
}

void MapBaseWnd::dispBannerDialog(size_t index, const Continuation& next)
{
    NoticeInfo* notices = NoticeInfo::getInstance();
    const NoticeInfo::BannerView& banners = notices->getPopupBannerDataList();
    // Checked against the list as it stands now, since it may have changed while the previous
    // dialog was open.
    if (index >= banners.size() || !banners[index]) {
        run(next);
        return;
    }
    const BannerData& banner = *banners[index];
    // With three banners, indexes 0 and 1 lead to the next banner, and only 2 takes the path to
    // the index dialog.
    const bool last = index + 1 == banners.size();
    const bool suppressed = isSuppressed(banner);
    const auto openIndex = [this, next] {
        BannerIndexDialog* dialog = BannerIndexDialog::create();
        if (!dialog) {
            run(next);
            return;
        }
        openDialogToFront(dialog, [next](EResultCode) { run(next); });
    };
    if (!last) {
        const auto goOn = [this, index, next] { dispBannerDialog(index + 1, next); };
        // A suppressed banner and a failed dialog both end up as null, and the next banner is
        // tried without waiting for a callback.
        BaseWnd* dialog = suppressed ? nullptr : makeBannerDialog(banner);
        if (!dialog) {
            goOn();
            return;
        }
        openDialogToFront(dialog, [goOn](EResultCode) { goOn(); });
        return;
    }
    // A suppressed last banner still leads to the index, even with an empty index list.
    if (suppressed) {
        openIndex();
        return;
    }
    // Captures openIndex by value, because this can run after the method has returned. The index
    // list is read at that moment, not when the last banner opens.
    const auto afterLast = [openIndex, next] {
        if (NoticeInfo::getInstance()->getIndexBannerDataList().empty())
            run(next);
        else
            openIndex();
    };
    BaseWnd* dialog = makeBannerDialog(banner);
    if (!dialog) {
        afterLast();
        return;
    }
    openDialogToFront(dialog, [afterLast](EResultCode) { afterLast(); });
}

// --- pack news and pack notices ---

void MapBaseWnd::dispPackNewsDialog(const Continuation& next)
{
    const std::vector<int>& ids = NoticeInfo::getInstance()->getPackNewsList();
    // Pack news is held back until this tutorial is completed.
    if (ids.empty() || !TutorialInfo::getInstance()->isCompletedTutorial(TUTORIAL_PACK)) {
        run(next);
        return;
    }
    // Copied because the series runs across dialog callbacks and must not shift when the list in
    // NoticeInfo changes.
    _packNewsIds = ids;
    dispPackNewsDialog(0, next);
}

void MapBaseWnd::dispPackNewsDialog(size_t index, const Continuation& next)
{
    // One call passes over the ids it cannot show, and a shown one resumes from its callback at
    // index + 1. With ids 5, 6 and 7 and no sale for 6, the first call opens 5, the second starts
    // at 1, skips 6 and opens 7, and the third starts at 3 and ends the series.
    for (; index < _packNewsIds.size(); ++index) {
        const PackSaleData* sale = PurchaseProductInfo::getInstance()->getPackSaleData(_packNewsIds[index]);
        if (!sale || PackNewsDialog::isNotDisplay(sale->getPackSaleId()))
            continue;
        PackNewsDialog* dialog = PackNewsDialog::createWithPackSaleId(sale->getPackSaleId());
        if (!dialog)
            continue;
        // Sits one step below the order for shop dialogs, so a dialog opened at that order stands
        // in front of the news.
        openDialog(
            dialog, [this, index, next](EResultCode) { dispPackNewsDialog(index + 1, next); },
            getZOrderForOpenShopDialog() - 1, getDstForOpenShopDialog());
        return;
    }
    // Cleared before next runs, so that a series started from there would not lose its ids.
    _packNewsIds.clear();
    run(next);
}

void MapBaseWnd::dispPackNoticeDialog(const Continuation& next)
{
    NoticeInfo* notices = NoticeInfo::getInstance();
    if (notices->getPackSaleIdList().empty()) {
        run(next);
        return;
    }
    // Each pack notice is shown once: the list is taken for this series.
    _packNoticeIds = notices->getPackSaleIdList();
    // Has to follow the copy above, or the series would start with nothing to show.
    notices->clearPackSaleId();
    dispPackNoticeDialog(0, next);
}

void MapBaseWnd::dispPackNoticeDialog(size_t index, const Continuation& next)
{
    for (; index < _packNoticeIds.size(); ++index) {
        const std::string& id = _packNoticeIds[index];
        PackNewsDialog* dialog = PackNewsDialog::isNotDisplay(id) ? nullptr : PackNewsDialog::createWithPackSaleId(id);
        if (!dialog)
            continue;
        // Captures the index and not the id reference, which points into _packNoticeIds and would
        // dangle once the list is replaced or cleared.
        openDialogUnderHeader(dialog, [this, index, next](EResultCode) { dispPackNoticeDialog(index + 1, next); });
        return;
    }
    _packNoticeIds.clear();
    run(next);
}

// --- the special event, rankings, login bonuses, invites, clover gifts ---

void MapBaseWnd::dispSpecialEventDialog(const Continuation& next)
{
    GameManager* manager = GameManager::getInstance();
    const int status = manager->getSpecialEventState();
    if (status != SPECIAL_EVENT_GRANTED && status != SPECIAL_EVENT_ENDED) {
        run(next);
        return;
    }
    setTapable(true);
    // Shown once: the status goes back to none.
    manager->setSpecialEventState(0);
    // Both branches are cast to BaseWnd because the conditional operator needs one common pointer
    // type.
    BaseWnd* dialog = status == SPECIAL_EVENT_GRANTED ? static_cast<BaseWnd*>(SpecialEventGetDialog::create())
                                                      : static_cast<BaseWnd*>(SpecialEventEndDialog::create());
    // Used with and without a dialog, so that the taps switched on above are off again before the
    // next step starts.
    const auto after = [this, next] {
        setTapable(false);
        run(next);
    };
    if (!dialog) {
        after();
        return;
    }
    openDialogToFront(dialog, [after](EResultCode) { after(); });
}

void MapBaseWnd::dispRankingDialog(const Continuation& next)
{
    RankingDialog* ranking = RankingDialog::create();
    if (!ranking) {
        run(next);
        return;
    }
    openDialogToFront(ranking, [this, next](EResultCode code) {
        // Only this result leads on to the friend list, and next then waits until that list
        // closes. Other results, or a list that cannot be made, continue directly.
        FriendDialog* friends = code == RANKING_TO_FRIENDS ? FriendDialog::create() : nullptr;
        if (!friends) {
            run(next);
            return;
        }
        openDialogToFront(friends, [next](EResultCode) { run(next); });
    });
}

void MapBaseWnd::dispLoginBonusDialog(const Continuation& next)
{
    // A flag of 0 or a running tutorial passes over the bonus without touching the tap state.
    if (NoticeInfo::getInstance()->getLoginBonusGetFlag() == 0 || TutorialManager::getInstance()->isPlaying()) {
        run(next);
        return;
    }
    setTapable(true);
    // The dialog class receives next, so this method does not run it itself on this path.
    LoginBonusDialog::dispLoginBonusDialog(this, next, false, false);
}

void MapBaseWnd::dispFriendInviteDialog(const Continuation& next)
{
    FriendInviteDialog::dispFriendInviteDialog(this, next);
}

void MapBaseWnd::dispDailyMissionDialog(const Continuation& next)
{
    run(next);
}

void MapBaseWnd::dispGiftGetNpcCloverDialog(const Continuation& next)
{
    // One dialog per record; the dialog takes its record off the queue, so the series ends.
    while (EventInfo::getInstance()->hasGiftCloverNpcExtInfo()) {
        EventGiftGetNpcCloverDialog* dialog = EventGiftGetNpcCloverDialog::create();
        if (!dialog)
            continue;
        // Closing the dialog enters the method again, which checks the queue anew and passes next
        // along until no record is left.
        openDialogToFront(dialog, [this, next](EResultCode) { dispGiftGetNpcCloverDialog(next); });
        return;
    }
    run(next);
}

// --- the Kotobuki shop ---

void MapBaseWnd::dispKotobukiShop(const Continuation& next, bool superOffer)
{
    NoticeInfo* notices = NoticeInfo::getInstance();
    // The super offer goes before the ordinary shop. Both of its outcomes come back here with
    // superOffer false, so the method re-enters itself only once.
    if (superOffer) {
        RubyKotobukiDialog* dialog =
            notices->getKotobukiShopData(KOTOBUKI_SUPER) ? RubyKotobukiDialog::createWithSuperFlg(true) : nullptr;
        if (!dialog) {
            dispKotobukiShop(next, false);
            return;
        }
        openDialog(
            dialog,
            [this, next](EResultCode) {
                // Cleared only after the dialog has been shown and closed; if it could not be
                // made, the offer's data stays.
                NoticeInfo::getInstance()->clearKotobukiShopData(KOTOBUKI_SUPER);
                setTapable(false);
                dispKotobukiShop(next, false);
            },
            getZOrderForOpenShopDialog(), getDstForOpenShopDialog());
        return;
    }
    GameInfo* game = GameInfo::getInstance();
    if (!game->isKotobukiEventDisplay()) {
        run(next);
        return;
    }
    game->setKotobukiEventDisplay(true);
    RubyKotobukiDialog* dialog = RubyKotobukiDialog::createWithSuperFlg(false);
    if (!dialog) {
        run(next);
        return;
    }
    openDialog(
        dialog,
        [this, next](EResultCode) {
            // Taps go off before the next step begins, just as when the super offer closes.
            setTapable(false);
            run(next);
        },
        getZOrderForOpenShopDialog(), getDstForOpenShopDialog());
}
