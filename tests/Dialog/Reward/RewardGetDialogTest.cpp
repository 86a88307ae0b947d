/*
 * Checks the dialogs that announce received rewards: a single reward, a list of them and the
 * garden form of that list. The single form runs through a table that ties each commodity to its
 * layout, amount part, icon and exact events. The list tests own their records on the heap and
 * pass raw pointers to the dialog, then check the order of events, what a refill raises and that
 * the rows survive the records being freed. Captures are made before the dialogs, since building a
 * list already raises events.
 */
#include "Dialog/GiftDialogFixture.h"

#include "Core/EventName.h"
#include "Data/RewardData.h"
#include "Dialog/Reward/GardenRewardGetListDialog.h"
#include "Dialog/Reward/RewardGetDialog.h"
#include "Dialog/Reward/RewardGetListDialog.h"
#include "UI/ListLayer.h"

#include <array>
#include <memory>

namespace dialogtest {
namespace {

using RewardGetDialogTest = GiftDialogTest;

TEST_F(RewardGetDialogTest, EachCommodityHasItsLayoutDigitsIconAndExactlyItsHeaderEvent)
{
    // Loaded for the same number that the 1501 case uses as its param, so it must come before the
    // loop that opens that dialog.
    loadMedalFrame(3);
    // A param of -1 means the dialog is created without one. The events list is exact, so an empty
    // one means that none of the captured events may be raised.
    struct Case
    {
        int commodity;
        int param;
        int amount;
        const char* layout;
        /// The part that shows the amount: "num" holds a number cell, else an n-digit part.
        const char* digits;
        /// The icon cell, "sprite" for a sprite hung on the icon part, "" for none.
        const char* icon;
        std::vector<std::string> events;
    };
    // Commodities 501 and 511 share layout and icon, yet only 511 raises the coin event. Tickets
    // pick a part by digit count: 999 uses the 3-digit part, 1000 the 4-digit and 10000 the
    // 5-digit. 123456 has no wider part here, so it stays in the 5-digit one.
    const Case cases[] = {
        {101, -1, 3, "dlg_giftllist_get", "num", "ui_gifticon_clover", {EventName::EVENT_PLAY_GET_CLOVER}},
        {501, -1, 300, "dlg_giftlist_get_coin", "num", "ui_gifticon_coin", {}},
        {511, -1, 300, "dlg_giftlist_get_coin", "num", "ui_gifticon_coin", {EventName::EVENT_PLAY_GET_COIN}},
        {512, -1, 20, "dlg_giftllist_get", "num", "ui_gifticon_ruby", {EventName::EVENT_PLAY_GET_RUBY}},
        {801, -1, 1, "dlg_giftllist_get", "num", "", {}},
        {801, 5, 1, "dlg_giftllist_get", "num", "sprite", {}},
        {920, -1, 999, "dlg_giftlist_get_giftticket", "num_set_right_num_3digit_1", "", {}},
        {920, -1, 1000, "dlg_giftlist_get_giftticket", "num_set_right_num_4digit_1", "", {}},
        {920, -1, 10000, "dlg_giftlist_get_giftticket", "num_set_right_num_5digit_1", "", {}},
        {920, -1, 123456, "dlg_giftlist_get_giftticket", "num_set_right_num_5digit_1", "", {}},
        {1501, 3, 1, "dlg_giftllist_get", "num", "sprite", {}},
        {1502, 4, 1, "dlg_giftllist_get", "num", "sprite", {}},
        {270001, -1, 50, "dlg_giftlist_get_coin", "num", "ui_gifticon_eventpoint", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.commodity) + " x" + std::to_string(c.amount) + " param " +
                     std::to_string(c.param));
        et::CustomEventCapture events(giftEventNames());
        // Takes the creator without a param for -1, and getParamId() must then report -1 as well.
        RewardGetDialog* dialog = c.param == -1 ? RewardGetDialog::createWithCommodityId(c.commodity, c.amount)
                                                : RewardGetDialog::createWithParamId(c.commodity, c.amount, c.param);
        std::vector<int> codes;
        open(dialog, &codes);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getParamId(), c.param);
        // The common layout goes by two spellings: the nested part is dlg_giftllist_get, but the
        // animation played is dlg_giftlist_get. The expected name is therefore mapped for it,
        // while the other layouts use one name for both.
        EXPECT_EQ(dialog->getMainPlayer()->getPlayAnimeName(),
                  std::string("anm_dlg_giftlist_sub/") +
                      (c.commodity == 920 ? "dlg_giftlist_get_giftticket"
                                          : std::string(c.layout) == "dlg_giftllist_get" ? "dlg_giftlist_get"
                                                                                         : c.layout));
        AnimationPlayer* layout = nested(dialog->getMainPlayer(), c.layout);
        ASSERT_NE(layout, nullptr);
        if (std::string(c.digits) == "num") {
            EXPECT_EQ(hungNumber(layout, "num"), c.amount);
            for (int n = 2; n <= 6; ++n)
                EXPECT_FALSE(visible(layout, "num_set_right_num_" + std::to_string(n) + "digit_1")) << n;
        } else {
            EXPECT_EQ(number(layout, c.digits), c.amount);
            for (int n = 3; n <= 5; ++n) {
                const std::string part = "num_set_right_num_" + std::to_string(n) + "digit_1";
                // Exactly one of the three digit parts may be visible: for 1000 that is the
                // 4-digit one, with the 3-digit and 5-digit parts hidden.
                EXPECT_EQ(visible(layout, part), part == c.digits) << part;
            }
            EXPECT_EQ(hungNumber(layout, "num"), -1) << "no number cell for tickets";
        }
        if (std::string(c.icon) == "sprite") {
            // Commodity 801 must hang a sprite with param 5 and none without a param; tickets
            // never hang one.
            EXPECT_TRUE(hangsSprite(layout, "ui_gifticon"));
        } else if (c.commodity == 801 || c.commodity == 920) {
            EXPECT_FALSE(hangsSprite(layout, "ui_gifticon"));
        }
        // rfind with position 0 matches only at the start, so this is a prefix test: it lets
        // through icon cell names and skips the "sprite" marker.
        if (std::string(c.icon).rfind("ui_", 0) == 0) {
            EXPECT_EQ(icon(layout, "ui_gifticon"), c.icon);
        }
        // Compared before the tap, so whatever closing might raise is not counted.
        EXPECT_EQ(names(events), c.events);

        tap(layout, "button_common_ok_1");
        ASSERT_TRUE(waitClosed(dialog));
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
    }
}

// Each record gets its own heap block, so its address holds even when the vector grows or is moved
// out of this function.
std::vector<std::unique_ptr<RewardData>> rewards(const std::vector<std::array<int, 3>>& rows)
{
    std::vector<std::unique_ptr<RewardData>> out;
    for (const auto& row : rows) {
        out.push_back(std::make_unique<RewardData>());
        out.back()->set(row[0], row[1], row[2]);
    }
    return out;
}

// A view in the same order that owns nothing: the pointers are valid only while the vector of
// unique_ptr lives.
std::vector<RewardData*> pointers(const std::vector<std::unique_ptr<RewardData>>& rows)
{
    std::vector<RewardData*> out;
    for (const auto& row : rows)
        out.push_back(row.get());
    return out;
}

TEST_F(RewardGetDialogTest, AListAsksTheCoinThenTheRubyHeaderAtInitAndEachRowFilledAsksItsOwn)
{
    // The ruby row stands before the coin row on purpose of contrast: the rows ask in their own
    // order, clover, ruby, coin, and the dialog then asks coin before ruby. The two sources can so
    // be told apart in one list of five events.
    auto rows = rewards({{101, 0, 2}, {512, 0, 30}, {511, 0, 900}});
    et::CustomEventCapture events(giftEventNames());
    auto* list = open(RewardGetListDialog::createWithCommodityId(pointers(rows)));
    ASSERT_NE(list, nullptr);
    // The rows fill as the list is built, then the dialog asks for the coins and the rubies.
    EXPECT_EQ(names(events), (std::vector<std::string>{EventName::EVENT_UPDATE_CLOVER, EventName::EVENT_UPDATE_RUBY,
                                                       EventName::EVENT_UPDATE_COIN, EventName::EVENT_UPDATE_COIN,
                                                       EventName::EVENT_UPDATE_RUBY}));
    AnimationPlayer* layout = nested(list->getMainPlayer(), "dlg_giftget_list_dlg_giftget_l_1");
    EXPECT_TRUE(visible(layout, "ui_txt_giftget_all"));
    for (const char* text : {"ui_dialog_txt_webstore_1", "ui_dialog_txt_webstore_2", "ui_dialog_txt_webstore_6"})
        EXPECT_FALSE(visible(layout, text)) << text;
    // The part keeps the name ui_gifticon_coin whatever it shows; in row 1, the ruby row, it holds
    // the ruby icon.
    EXPECT_EQ(icon(list->getDataSourcePlayer(ssize_t{1}), "ui_gifticon_coin"), "ui_gifticon_ruby");
    EXPECT_EQ(number(list->getDataSourcePlayer(ssize_t{2}), "num_set_right_num_6digit_1"), 900);

    // Filled again, a row asks again.
    events.clear();
    dynamic_cast<ListLayer*>(list->getList())->updateData();
    EXPECT_EQ(events.count(EventName::EVENT_UPDATE_CLOVER), 1);

    // The festival form never asks per row and leaves the web-store texts alone.
    events.clear();
    // Opened on the same records while the first list is still open; the clear above drops what
    // that list raised on its refill.
    auto* garden = open(GardenRewardGetListDialog::createWithCommodityId(pointers(rows)));
    ASSERT_NE(garden, nullptr);
    EXPECT_EQ(names(events), (std::vector<std::string>{EventName::EVENT_UPDATE_COIN, EventName::EVENT_UPDATE_RUBY}));
    EXPECT_EQ(number(garden->getDataSourcePlayer(ssize_t{2}), "num_set_right_num_6digit_1"), 900);
}

TEST_F(RewardGetDialogTest, TwoListsOpenAtOnceEachShowTheirOwnRowsAfterTheCallersLetThemGo)
{
    RewardGetListDialog* first = nullptr;
    RewardGetListDialog* second = nullptr;
    {
        // The records live only in this inner block. The dialog is created and opened inside it,
        // and everything read from the list later happens after they are destroyed.
        auto rows = rewards({{511, 0, 100}, {101, 0, 1}});
        first = open(RewardGetListDialog::createWithCommodityId(pointers(rows)));
    }
    {
        auto rows = rewards({{512, 0, 7}});
        second = open(RewardGetListDialog::createWithCommodityId(pointers(rows)));
    }
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Rebuilt after both callers freed their records (ASan reads here).
    dynamic_cast<ListLayer*>(first->getList())->updateData();
    dynamic_cast<ListLayer*>(second->getList())->updateData();
    // Counts of 2 and 1 show that opening the second list did not replace the rows of the first,
    // as storage shared between the dialogs would.
    EXPECT_EQ(first->getList()->getDataSource()->numberOfCellsInTableView(nullptr), 2);
    EXPECT_EQ(second->getList()->getDataSource()->numberOfCellsInTableView(nullptr), 1);
    EXPECT_EQ(number(first->getDataSourcePlayer(ssize_t{0}), "num_set_right_num_6digit_1"), 100);
    EXPECT_EQ(number(second->getDataSourcePlayer(ssize_t{0}), "num_set_right_num_6digit_1"), 7);

    // An empty list still closes with its button.
    std::vector<int> codes;
    // With no rows the data source still answers, with a count of 0, and the button still closes
    // the dialog with the OK code.
    auto* empty = open(RewardGetListDialog::createWithCommodityId({}), &codes);
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->getList()->getDataSource()->numberOfCellsInTableView(nullptr), 0);
    tap(empty->getMainPlayer(), "button_common_close2_1");
    ASSERT_TRUE(waitClosed(empty));
    EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
}

} // namespace
} // namespace dialogtest
