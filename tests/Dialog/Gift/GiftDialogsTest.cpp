/*
 * Checks the notices that follow a gift: the single receipt, the present that can be answered, the
 * fixed refusals, the wait limit and the claim-all summaries. Gifts are put straight into the
 * PlayerInfo singleton and the notices read them from there, so entries last from one case of a
 * loop to the next unless they are cleared. Header events are raised while a notice opens, which
 * is why a capture is set up before the opening. Each notice is then closed through its button,
 * and its result code is compared.
 */
#include "Dialog/GiftDialogFixture.h"

#include "Core/EventName.h"
#include "Data/PlayerInfo.h"
#include "Dialog/Gift/AfterReleasingPomuBookDialog.h"
#include "Dialog/Gift/GiftFailBridgeWaitLimitDialog.h"
#include "Dialog/Gift/GiftGetAllDialog.h"
#include "Dialog/Gift/GiftGetDialog.h"
#include "Dialog/Gift/GiftGetPresentDialog.h"
#include "Dialog/Gift/GiftNoticeDialogs.h"
#include "Dialog/Gift/WebStoreGetAllDialog.h"
#include "UI/BaseWnd.h"
#include "UI/Player/NumberSpriteCell.h"
#include "support/DialogAnswer.h"
#include "support/MainLoopWait.h"

#include <functional>

namespace dialogtest {
namespace {

class GiftDialogsTest : public GiftDialogTest
{
  protected:
    static PlayerInfo* box() { return PlayerInfo::getInstance(); }
    /// A gift in the box (no expiry).
    static GiftboxData* gift(uint64_t seq, int type, int commodity, int number, int param = 0,
                             const std::string& sender = "")
    {
        // The box keeps the record and hands out a pointer to it by sequence, so the caller does
        // not own what it gets.
        box()->addGiftData(seq, type, sender, param, 0, 0, "Sender", 0, 0, 0, commodity, number, NOW,
                           4102412400000, "");
        return box()->getGiftboxData(seq);
    }
};

// The part shown follows the number of digits, with two as the smallest: 5 and 99 use the
// two-digit part, 100 the three-digit one, 10000 the five-digit one. Coin notices use the
// six-digit part whatever the amount, even for 3.
TEST_F(GiftDialogsTest, AReceivedGiftShowsItsAmountInThePartOfItsDigitsAndRaisesItsCommoditysEvent)
{
    struct Case
    {
        int type;
        int commodity;
        int amount;
        const char* motion;
        // Motion and layout are kept apart because the plain notice spells them differently, with
        // a double l in the layout. Both are looked up by name, so the spelling has to stay.
        const char* layout;
        int digits;
        // Names of the events expected at opening, in order; an empty list means that none may be
        // raised. Type counts as well as commodity: 101 raises the clover event for type 12 but
        // none for type 13.
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {1, 301, 1000, "dlg_giftlist_get", "dlg_giftllist_get", 4, {}},
        {1, 301, 100, "dlg_giftlist_get", "dlg_giftllist_get", 3, {}},
        {1, 301, 99, "dlg_giftlist_get", "dlg_giftllist_get", 2, {}},
        {1, 920, 10000, "dlg_giftlist_get_giftticket", "dlg_giftlist_get_giftticket", 5, {}},
        {1, 920, 999, "dlg_giftlist_get_giftticket", "dlg_giftlist_get_giftticket", 3, {}},
        {1, 501, 3, "dlg_giftlist_get_coin", "dlg_giftlist_get_coin", 6, {EventName::EVENT_PLAY_GET_COIN}},
        {1, 511, 120000, "dlg_giftlist_get_coin", "dlg_giftlist_get_coin", 6, {EventName::EVENT_PLAY_GET_COIN}},
        {1, 512, 5, "dlg_giftlist_get", "dlg_giftllist_get", 2, {EventName::EVENT_PLAY_GET_RUBY}},
        {12, 101, 1, "dlg_giftlist_get", "dlg_giftllist_get", 2, {EventName::EVENT_PLAY_GET_CLOVER}},
        {13, 101, 1, "dlg_giftlist_get", "dlg_giftllist_get", 2, {}},
        {1, 110, 1, "dlg_giftlist_get", "dlg_giftllist_get", 2, {EventName::EVENT_PLAY_GET_CLOVER}},
        {1, 6000, 2, "dlg_giftlist_get", "dlg_giftllist_get", 2, {EventName::EVENT_PLAY_GET_DINNER_TICKET}},
        {1, 7003, 1, "dlg_giftlist_get", "dlg_giftllist_get", 2, {EventName::EVENT_UPDATE_SUGOROKU_ITEM}},
    };
    uint64_t seq = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " commodity " + std::to_string(c.commodity) + " x" +
                     std::to_string(c.amount));
        GiftboxData* received = gift(seq++, c.type, c.commodity, c.amount);
        // Has to exist before the notice is opened, since the commodity's event is raised during
        // the opening.
        et::CustomEventCapture events(giftEventNames());
        std::vector<int> codes;
        auto* notice = open(GiftGetDialog::createWithGiftData(received), &codes);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getMainPlayer()->getPlayAnimeName(), std::string("anm_dlg_giftlist_sub/") + c.motion);
        AnimationPlayer* layout = nested(notice->getMainPlayer(), c.layout);
        const std::string shown = "num_set_right_num_" + std::to_string(c.digits) + "digit_1";
        EXPECT_EQ(number(layout, shown), c.amount);
        // Of the parts for two to five digits, only the expected one may show; a second visible
        // one would draw a number over the first. The loop is skipped for the six-digit coin
        // layouts.
        for (int n = 2; n <= 5 && c.digits != 6; ++n) {
            if (n != c.digits) {
                EXPECT_FALSE(visible(layout, "num_set_right_num_" + std::to_string(n) + "digit_1")) << n;
            }
        }
        EXPECT_EQ(names(events), c.events);
        // Drops the opening's events, so that the comparison after the tap sees only what closing
        // raises.
        events.clear();
        tap(layout, "button_common_ok_1");
        ASSERT_TRUE(waitClosed(notice));
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
        EXPECT_EQ(names(events), std::vector<std::string>{EventName::EVENT_CLOSE_DIALOG_GIFT_GET});
    }
}

// Answering and declining differ only in the result code, by which the opener decides whether to
// send a clover back. The same type and commodity shown by GiftGetDialog raise
// EVENT_PLAY_GET_CLOVER; here it is EVENT_PLAY_GET_CLOVER2, so the header can tell the two notices
// apart.
TEST_F(GiftDialogsTest, APresentToAnswerOffersOneSendButtonAndTellsTheCloverHeaderItsOwnWay)
{
    for (const auto& [button, code] :
         {std::pair<const char*, int>{"button_all_send_1", E_RESULT_OK}, {"button_common_cancel_1", E_RESULT_CANCEL}}) {
        SCOPED_TRACE(button);
        GiftboxData* present = gift(7, 12, 101, 1, 0, "friend-9");
        et::CustomEventCapture events(giftEventNames());
        std::vector<int> codes;
        auto* notice = open(GiftGetPresentDialog::createWithGiftData(present), &codes);
        ASSERT_NE(notice, nullptr);
        AnimationPlayer* layout = nested(notice->getMainPlayer(), "dlg_giftlist_getsend");
        EXPECT_EQ(names(events), std::vector<std::string>{EventName::EVENT_PLAY_GET_CLOVER2});
        EXPECT_FALSE(visible(layout, "button_all_send_2"));
        EXPECT_FALSE(visible(layout, "ui_medal_dummy")) << "not a friend: the gift's own picture";
        EXPECT_EQ(number(layout, "num_set_right_num_1digit_1"), 1);
        // No text is registered for this key, so the label shows the key itself and the check does
        // not depend on any wording.
        EXPECT_EQ(label(layout, "systemfont_2"), "LS_MSG_FORMAT_GIFT_REPAYMENT_1");
        tap(layout, button);
        ASSERT_TRUE(waitClosed(notice));
        EXPECT_EQ(codes, std::vector<int>{code});
    }
}

// Each pairing of notice and button gets a newly made dialog, because the tap that is checked also
// closes it.
TEST_F(GiftDialogsTest, EveryFixedNoticeHasItsMotionAndItsButtons)
{
    struct Case
    {
        // A factory rather than a finished dialog, so that one case can be opened once for each of
        // its buttons.
        std::function<BaseDialog*()> make;
        const char* animation;
        // The nested player that holds the buttons. It mostly has the motion's name, but the item
        // notice uses dlg_giftlist_get and the ticket refusal drops the _ticket ending.
        const char* player;
        std::vector<std::pair<const char*, int>> buttons;
    };
    const auto ok = std::vector<std::pair<const char*, int>>{{"button_common_ok_1", E_RESULT_OK}};
    const auto ask = std::vector<std::pair<const char*, int>>{{"button_common_ok_1", E_RESULT_OK},
                                                              {"button_common_cancel_1", E_RESULT_CANCEL}};
    const std::string sub = "anm_dlg_giftlist_sub/";
    const Case cases[] = {
        {[] { return GiftAskGetAllDialog::create(); }, "dlg_giftlist_all_ask", "dlg_giftlist_all_ask", ask},
        {[] { return GiftFailGetAllDialog::create(); }, "dlg_giftlist_fail_all", "dlg_giftlist_fail_all", ok},
        {[] { return GiftGetCloverEndlessAskDialog::create(); }, "dlg_giftlist_endless_ask",
         "dlg_giftlist_endless_ask", ask},
        {[] { return GiftFailGetCloverDialog::create(); }, "dlg_giftlist_fail_clover", "dlg_giftlist_fail_clover", ok},
        {[] { return GiftFailGetCloverEndlessDialog::create(); }, "dlg_giftlist_fail_endless",
         "dlg_giftlist_fail_endless", ok},
        {[] { return GiftFailGetItemDialog::create(); }, "dlg_giftlist_fail_item", "dlg_giftlist_get", ok},
        {[] { return GiftFailGetTicketDialog::create(); }, "dlg_giftlist_fail_ticket", "dlg_giftlist_fail_ticket", ok},
        {[] { return GiftFailBridgeUnlockedDialog::create(); }, "dlg_giftlist_fail_bridge_1",
         "dlg_giftlist_fail_bridge_1", ok},
        {[] { return GiftFailBridgeOverflowDialog::create(); }, "dlg_giftlist_fail_bridge_2",
         "dlg_giftlist_fail_bridge_2", ok},
        {[] { return GiftFailBridgeWaitLimitDialog::createWithGiftboxSeq(1); }, "dlg_giftlist_fail_bridge_3",
         "dlg_giftlist_fail_bridge_3", ok},
        {[] { return BeginnerGiftFailBridgeWaitLimitDialog::createWithGiftboxSeq(1); }, "dlg_giftlist_fail_bridge_4",
         "dlg_giftlist_fail_bridge_4", ok},
        {[] { return GiftNotReceiveTicketDialog::create(); }, "dlg_giftlist_not_receive_ticket",
         "dlg_giftlist_not_receive", ok},
    };
    for (const Case& c : cases) {
        for (const auto& [button, code] : c.buttons) {
            SCOPED_TRACE(std::string(c.animation) + " " + button);
            std::vector<int> codes;
            BaseDialog* notice = open(c.make(), &codes);
            ASSERT_NE(notice, nullptr);
            EXPECT_EQ(notice->getMainPlayer()->getPlayAnimeName(), sub + c.animation);
            tap(nested(notice->getMainPlayer(), c.player), button);
            ASSERT_TRUE(waitClosed(notice));
            EXPECT_EQ(codes, std::vector<int>{code});
        }
    }
    // The character book's notice lives in the book's file.
    auto* book = AfterReleasingPomuBookDialog::create();
    ASSERT_NE(book, nullptr);
    // This dialog is made but not opened, so the reference held here keeps it alive while its
    // motion is read.
    engine::RefPtr<BaseWnd> keep(book);
    EXPECT_EQ(book->getMainPlayer()->getPlayAnimeName(), "anm_dlg_qr_locked/dlg_qr_locked");
}

// The time is shown as one number with two digits each for minutes and seconds. 3723000 ms are 1
// h, 2 min and 3 s, which gives 1 x 10000 + 2 x 100 + 3 = 10203. A rest under a second is cut to
// 0, and a time in the past stays at 0 instead of going negative.
TEST_F(GiftDialogsTest, TheWaitLimitShowsTheTimeLeftOnlyWhenTheRefusalSaysIt)
{
    struct Case
    {
        const char* what;
        bool record;
        // The end of the wait in milliseconds on the same clock as NOW; 0 means that the refusal
        // named none.
        int64_t interval;
        // The number expected on the clock, or -1 when text and clock must both be hidden.
        int shown;
    };
    const Case cases[] = {
        {"no refusal", false, 0, -1},
        {"no interval", true, 0, -1},
        {"an hour, two minutes and three seconds", true, NOW + 3723000, 10203},
        {"under a second", true, NOW + 999, 0},
        {"past", true, NOW - 5000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The refusals live in the singleton, so the one from the case before would still be found
        // under sequence 5.
        box()->clearReceiveFailGiftList();
        if (c.record)
            box()->addReceiveFailGiftData(5, 29, c.interval);
        auto* notice = GiftFailBridgeWaitLimitDialog::createWithGiftboxSeq(5);
        ASSERT_NE(notice, nullptr);
        engine::RefPtr<BaseWnd> keep(notice);
        AnimationPlayer* layout = nested(notice->getMainPlayer(), "dlg_giftlist_fail_bridge_3");
        EXPECT_EQ(visible(layout, "ui_txt_time_bridge"), c.shown >= 0);
        EXPECT_EQ(visible(layout, "num_time_num_time_friend_1"), c.shown >= 0);
        AnimationPlayer* time = nested(layout, "num_time_num_time_friend_1");
        // The nested player may be missing when the clock is hidden, so it is checked before the
        // search.
        NumberSpriteCell* cell = time ? find<NumberSpriteCell>(time) : nullptr;
        if (c.shown >= 0) {
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->getTargetNumber(), c.shown);
        } else {
            EXPECT_EQ(cell, nullptr);
        }
    }
}

// Six gifts become four rows: the three of commodity 511 add up to 100 + 200 + 300 = 600, while
// the two of 1101 stay apart because their params 11 and 12 differ. Coins and rubies are announced
// once each, however many gifts brought them.
TEST_F(GiftDialogsTest, AClaimAllSummaryMergesByCommodityAndParamAndTellsEachHeaderOnce)
{
    gift(1, 1, 511, 100);
    gift(2, 1, 511, 200);
    gift(3, 1, 511, 300);
    gift(4, 1, 1101, 2, 11);
    gift(5, 1, 1101, 3, 12);
    gift(6, 1, 502, 5);
    // The summaries are built from the list of received gifts, so being in the box is not enough.
    // All three dialogs show the same four rows in turn, so closing one must leave that list as it
    // is.
    for (uint64_t seq = 1; seq <= 6; ++seq)
        box()->addReceivedGiftData(seq);
    struct Case
    {
        std::function<GiftGetAllDialog*()> make;
        std::vector<std::string> shownTexts;
    };
    const std::vector<std::string> texts = {"ui_txt_giftget_all", "ui_dialog_txt_webstore_1",
                                            "ui_dialog_txt_webstore_2", "ui_dialog_txt_webstore_6"};
    const Case cases[] = {
        {[] { return GiftGetAllDialog::create(); }, {"ui_txt_giftget_all"}},
        {[] { return WebStoreGetAllDialog::create(); }, {"ui_dialog_txt_webstore_6"}},
        {[] { return WebStoreNothingDialog::create(); }, {"ui_dialog_txt_webstore_1", "ui_dialog_txt_webstore_2"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shownTexts.front());
        et::CustomEventCapture events(giftEventNames());
        std::vector<int> codes;
        GiftGetAllDialog* summary = open(c.make(), &codes);
        ASSERT_NE(summary, nullptr);
        EXPECT_EQ(names(events), (std::vector<std::string>{EventName::EVENT_UPDATE_COIN, EventName::EVENT_UPDATE_RUBY}));
        ASSERT_EQ(summary->getRows().size(), 4u);
        EXPECT_EQ(summary->getRows()[0].getAmount(), 600);
        EXPECT_EQ(summary->getRows()[1].getParamId(), 11);
        EXPECT_EQ(summary->getRows()[2].getParamId(), 12);
        EXPECT_EQ(number(summary->getDataSourcePlayer(ssize_t{0}), "num_set_right_num_6digit_1"), 600);
        // The part keeps its name ui_gifticon_coin whatever it shows; the picture put into it is
        // the ruby of commodity 502.
        EXPECT_EQ(icon(summary->getDataSourcePlayer(ssize_t{3}), "ui_gifticon_coin"), "ui_gifticon_ruby");
        AnimationPlayer* layout = nested(summary->getMainPlayer(), "dlg_giftget_list_dlg_giftget_l_1");
        // Goes through all the texts, not just the expected ones, because the three dialogs share
        // a layout and each has to hide the texts of the others.
        for (const std::string& text : texts)
            EXPECT_EQ(visible(layout, text),
                      std::find(c.shownTexts.begin(), c.shownTexts.end(), text) != c.shownTexts.end())
                << text;
        tap(summary->getMainPlayer(), "button_common_close2_1");
        ASSERT_TRUE(waitClosed(summary));
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
    }
}


// The middle reply brings no gifts and must give 0 rows, which shows that the gift of the first
// request is not carried over. The callback has to run after an empty reply too, or an opener
// waiting for it would never go on.
TEST_F(GiftDialogsTest, AWebStoreRequestSumsUpOnlyWhatItGaveAndSaysSoWhenItGaveNothing)
{
    // The continue and item dialogs' opener: the request, then its summary in front.
    BaseWnd* opener = BaseWnd::create();
    sceneLayer->addChild(opener, 0);
    opener->open(nullptr);
    opener->setTapable(true);
    struct Case
    {
        const char* reply;
        bool nothing;
        size_t rows;
    };
    const Case cases[] = {
        {R"({"ruby":50,"webChargeGiftList":[{"giftboxSeq":77,"type":58,"commodityId":502,"number":50}]})", false, 1},
        {"{}", true, 0},
        {R"({"ruby":60,"webChargeGiftList":[{"giftboxSeq":78,"type":58,"commodityId":502,"number":10}]})", false, 1},
    };
    int done = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        server.on("/giftbox/getWebChargeGift", pomuserver::Reply(c.reply));
        WebStoreGetAllDialog::receiveWebChargeGift(opener, [&done] { ++done; });
        GiftGetAllDialog* summary = nullptr;
        // The summary opens only after the reply has been handled, so the loop is stepped until a
        // dialog of this type stands in front of the opener.
        ASSERT_TRUE(pomutest::stepUntil(
            [&] { return (summary = pomutest::frontDialog<GiftGetAllDialog>(opener)) != nullptr; }, "the summary"));
        // The empty result is itself a kind of GiftGetAllDialog, so finding a summary does not yet
        // tell which of the two opened.
        EXPECT_EQ(dynamic_cast<WebStoreNothingDialog*>(summary) != nullptr, c.nothing);
        EXPECT_EQ(summary->getRows().size(), c.rows) << "only what this request gave";
        settle(summary);
        EXPECT_TRUE(box()->getReceivedGiftList().empty()) << "shown once, then gone from the box";
        summary->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(summary));
    }
    EXPECT_EQ(done, 3);
    EXPECT_EQ(box()->getGiftboxData(77), nullptr);
    EXPECT_EQ(box()->getGiftboxData(78), nullptr);
}

} // namespace
} // namespace dialogtest
