#pragma once
// What windows and dialogs that sell (the gacha window, shops, stage dialogs)
// share: the shop-change and suspension messages, and the check that a sale
// which began while the screen was open is not bought at the old terms.

#include "UI/EResultCode.h"

#include <functional>
#include <vector>

class GachaLineupMast;

class BaseWnd;

class GachaSaleEventChecker
{
  public:
    using Callback = std::function<void()>;

    /// Sale targets of the lotteries.
    static constexpr int SALE_TARGET_COIN_GACHA = 7;
    static constexpr int SALE_TARGET_RUBY_GACHA = 8;
    static constexpr int SALE_TARGET_GACHA_POINT_GACHA = 9;
    static constexpr int SALE_TARGET_BOX_GACHA = 10;
    static constexpr int SALE_TARGET_EVENT_GACHA = 11;
    /// The tutorial that teaches the lottery.
    static constexpr int GACHA_TUTORIAL_ID = 70301;

    virtual ~GachaSaleEventChecker() = default;

    /// One-button messages on the dialog layer; the callback runs when they close, whatever the code.
    static void showUpdateMessageDialog(const Callback& callback);
    static void showSuspendRubyMessageDialog(const Callback& callback);
    static void showSuspendPackMessageDialog(const Callback& callback);
    static void showRequiredCoinUpdateMessageDialog(const Callback& callback);

    /// The lottery tutorial is done, or I have drawn at least once.
    [[nodiscard]] static bool getIsCompletedGachaTutorial();
    [[nodiscard]] static bool getIsRubyGachaOpenSaleEvent();
    [[nodiscard]] static bool getIsCoinGachaOpenSaleEvent();
    [[nodiscard]] static bool getIsBoxGachaOpenSaleEvent();
    [[nodiscard]] static bool getIsEventGachaOpenSaleEvent(int gachaId);
    [[nodiscard]] static bool getIsGachaPointGachaOpenSaleEvent();
    /// An offerwall event is open.
    [[nodiscard]] static bool getIsOfferSaleEvent();

    /// A sale that was not open when the screen was built and is open now (outside a tutorial) shows the
    /// shop-change message and reopens the window with 10; otherwise the action runs.
    static void doProcWithEventCheck(BaseWnd* window, bool saleWasOpen, bool saleIsOpen,
                                     const Callback& action);
    /// The same with an action that closes the window with 0.
    static void wndCloseWithEventCheck(BaseWnd* window, bool saleWasOpen, bool saleIsOpen);

    using LineupList = std::vector<const GachaLineupMast*>;
    using LineupPredicate = std::function<bool(const GachaLineupMast&)>;
    /// The line-up rows of every current lottery, in order, for which the predicate holds (rows owned by the
    /// lottery holder).
    static void findGachaLineupList(LineupList& out, const LineupPredicate& predicate);
    /// The same, appended to the list.
    static void addGachaLineupList(LineupList& out, const LineupPredicate& predicate);
};
