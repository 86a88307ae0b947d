/*
 * Opens the reward bag, gift box and profile picture dialogs on literal reward rows and checks
 * what each one shows: layout, texts, amounts, icons and the header events it raises. Most tests
 * walk a table of cases, open one dialog per case through the fixture, read its nested animation
 * players, then close it and wait until it is gone before the next case starts. Where events
 * matter, the capture is made before the dialog, because opening a dialog can already raise them.
 */
#include "Dialog/GiftDialogFixture.h"

#include "App/GameData.h"
#include "Core/EventName.h"
#include "Data/RewardData.h"
#include "Dialog/Profile/ProfilePictureRewardGetDialog.h"
#include "Dialog/Reward/CraftRewardGetListToGiftboxDialog.h"
#include "Dialog/Reward/CraftRewardGetToGiftboxDialog.h"
#include "Dialog/Reward/RewardBagGetListDialog.h"
#include "Dialog/Reward/RewardBagListDialog.h"
#include "Dialog/Reward/RewardGetToGiftboxDialog.h"

#include <array>

namespace dialogtest {
namespace {

class RewardBagDialogTest : public GiftDialogTest
{
  protected:
    // Each triple is commodity, param and amount, passed to set() in that order: {511, 0, 100}
    // becomes a record of commodity 511 with amount 100. The vector is returned by value, so when
    // passed straight to a create call it lives until that whole statement ends. No rows give an
    // empty vector.
    static std::vector<RewardBagData> bag(const std::vector<std::array<int, 3>>& rows)
    {
        std::vector<RewardBagData> out;
        for (const auto& row : rows) {
            out.emplace_back();
            out.back().set(row[0], row[1], row[2]);
        }
        return out;
    }
    // The map type lives in the shared game data, not in a dialog, so a case has to set it before
    // it creates its dialog.
    static void onEventMap(bool event)
    {
        GameManager::getInstance()->getGameData()->setLastMapType(event ? MapInfo::EVENT : MapInfo::NORMAL);
    }
};

TEST_F(RewardBagDialogTest, AnOpenedBagIsTitledByWhatCameOutOfIt)
{
    struct Case
    {
        const char* what;
        std::vector<std::array<int, 3>> rows;
        const char* title;
    };
    // The same medal gets its own title when alone but the general one once coins join it. The
    // ticket key wins although the 920 row stands second, so the title is not taken from the first
    // row alone.
    const Case cases[] = {
        {"a single medal", {{1501, 3, 1}}, "LS_MSG_REWARDBAG_GET_TITLE"},
        {"a single picture", {{1502, 4, 1}}, ""},
        {"a medal and coins", {{1501, 3, 1}, {511, 0, 100}}, "LS_MSG_REWARDBAG_GET"},
        {"a ticket among others", {{101, 0, 1}, {920, 0, 5}}, "LS_MSG_REWARDBAG_GET_TICKET"},
        {"coins alone", {{511, 0, 100}}, "LS_MSG_REWARDBAG_GET"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Made anew for each case and ahead of the dialog, so it holds the events of this one
        // opening.
        et::CustomEventCapture events(giftEventNames());
        std::vector<int> codes;
        auto* got = open(RewardBagGetListDialog::createWithRewardBagData(bag(c.rows)), &codes);
        ASSERT_NE(got, nullptr);
        EXPECT_EQ(got->getMainPlayer()->getPlayAnimeName(), "anm_dlg_rewardbag/dlg_rewardbag_get");
        EXPECT_EQ(got->getTitleKey(), c.title);
        EXPECT_EQ(label(nested(got->getMainPlayer(), "dlg_rewardbag_get"), "systemfont_1"), c.title);
        // The dialog asks the coin and ruby headers after its rows asked theirs.
        const std::vector<std::string> seen = names(events);
        // Stops the test before the next check steps back two places from the end, which is
        // undefined on a shorter vector.
        ASSERT_GE(seen.size(), 2u);
        // Comparing only the tail leaves out what the rows raised, as that depends on the
        // commodities of the case.
        EXPECT_EQ(std::vector<std::string>(seen.end() - 2, seen.end()),
                  (std::vector<std::string>{EventName::EVENT_UPDATE_COIN, EventName::EVENT_UPDATE_RUBY}));
        tap(got->getMainPlayer(), "button_common_close2_1");
        ASSERT_TRUE(waitClosed(got));
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
    }
}

TEST_F(RewardBagDialogTest, ABagListNamesItsStageByKindAndMap)
{
    // Gives event stage 1002 the number 2 and leaves 1009 without a row, so the cases can tell a
    // found stage from a missing one. It has to be loaded before the dialogs look stages up.
    loadMaster(R"({"MastEventStage":[{"eventStageId":1002,"stageNumber":2,"mapId":1001}]})");
    struct Case
    {
        const char* what;
        bool eventMap;
        int kind;
        int stageValue;
        const char* layout;
        const char* text;
        const char* hidden;
    };
    // With kind 1 the map type picks the text and which of two parts is hidden. Kind 2 takes
    // another layout and keeps the normal text even on an event map.
    const Case cases[] = {
        {"normal map", false, 1, 12, "dlg_rewardbag_list", "LS_MSG_FORMAT_REWARDBAG_NORMAL", "ui_event_rewardbag_ev"},
        {"event map", true, 1, 1002, "dlg_rewardbag_list", "LS_MSG_FORMAT_REWARDBAG_EVENT", "ui_event_rewardbag_no"},
        {"event stage without a row", true, 1, 1009, "dlg_rewardbag_list", "LS_MSG_FORMAT_REWARDBAG_EVENT",
         "ui_event_rewardbag_no"},
        {"second design on an event map", true, 2, 1002, "dlg_rewardbag_be", "LS_MSG_FORMAT_REWARDBAG_NORMAL", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        onEventMap(c.eventMap);
        auto* list = open(RewardBagListDialog::createWithRewardBagData(c.kind, c.stageValue,
                                                                       bag({{511, 0, 100}, {801, 0, 1}})));
        ASSERT_NE(list, nullptr);
        AnimationPlayer* layout = nested(list->getMainPlayer(), c.layout);
        EXPECT_EQ(label(layout, "systemfont_1"), c.text);
        EXPECT_EQ(list->getStageValue(), c.stageValue) << "the caller's value stays";
        // Stage 1002 on an event map is shown as 2, its number in the master row. 1009 finds no
        // row and is shown as 1009, and 12 on the normal map stays 12.
        EXPECT_EQ(list->getShownStageValue(), c.stageValue == 1002 && c.eventMap ? 2 : c.stageValue);
        // Tests the first character, so a case that names no part skips the check.
        if (*c.hidden) {
            EXPECT_FALSE(visible(layout, c.hidden));
        }
        // A character row with param 0 draws no character but still its amount.
        AnimationPlayer* pomuRow = list->getDataSourcePlayer(ssize_t{1});
        ASSERT_NE(pomuRow, nullptr);
        EXPECT_EQ(pomuRow->getPlayAnimeName(), "set_get_item/set_get_pomu");
        EXPECT_FALSE(hangsSprite(pomuRow, "ch_0000_r"));
        EXPECT_EQ(number(pomuRow, "num_set_right_num_6digit_1"), 1);
        EXPECT_EQ(icon(list->getDataSourcePlayer(ssize_t{0}), "ui_gifticon_coin"), "ui_gifticon_coin");
        list->close(E_RESULT_OK);
        ASSERT_TRUE(waitClosed(list));
    }
}

TEST_F(RewardBagDialogTest, GiftBoxNoticesChooseTheirLayoutByCommodityAndRaiseNothing)
{
    struct Case
    {
        int commodity;
        int param;
        bool craft;
        const char* layout;
        bool sprite;
    };
    // The 801 rows mark where the two dialogs part: the plain one draws a sprite for param 5 but
    // not for 0, while the craft one draws it for 0 and leaves it out only for -1.
    const Case cases[] = {
        {511, 0, false, "dlg_giftget_toBox_coin", false},  {503, 0, false, "dlg_giftget_toBox_item", false},
        {501, 0, false, "dlg_giftget_toBox_point", false}, {801, 5, false, "dlg_giftget_toBox_point", true},
        {801, 0, false, "dlg_giftget_toBox_point", false}, {801, 0, true, "dlg_giftget_toBox_point", true},
        {801, -1, true, "dlg_giftget_toBox_point", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.commodity) + (c.craft ? " craft" : "") + " param " + std::to_string(c.param));
        et::CustomEventCapture events(giftEventNames());
        // Both creators' results fit a pointer to the plain dialog, so the same checks below serve
        // the craft form too.
        RewardGetToGiftboxDialog* notice =
            c.craft ? CraftRewardGetToGiftboxDialog::createWithParamId(c.commodity, 40, c.param)
                    : RewardGetToGiftboxDialog::createWithParamId(c.commodity, 40, c.param);
        std::vector<int> codes;
        open(notice, &codes);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getMainPlayer()->getPlayAnimeName(), std::string("anm_dlg_giftget_toBox/") + c.layout);
        AnimationPlayer* layout = nested(notice->getMainPlayer(), c.layout);
        EXPECT_EQ(hungNumber(layout, "num"), 40);
        // The amount 40 hangs as a number cell on "num", so the fixed digit parts must stay hidden
        // or it would appear twice.
        for (int n : {2, 4, 6})
            EXPECT_FALSE(visible(layout, "num_set_right_num_" + std::to_string(n) + "digit_1")) << n;
        EXPECT_EQ(hangsSprite(layout, "ui_gifticon"), c.sprite);
        // Read before the notice is closed, so this covers creating and opening it.
        EXPECT_TRUE(events.records().empty());
        if (c.craft) {
            notice->close(E_RESULT_OK);
        } else {
            tap(layout, "button_common_ok_1");
        }
        ASSERT_TRUE(waitClosed(notice));
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
    }
}

TEST_F(RewardBagDialogTest, APictureNotReceivedShowsTheFailLayoutAndNoRow)
{
    // The amount also switches the case: 1 asks for picture 4 and expects one row, 0 asks for
    // picture 0 and expects the fail layout with an empty list.
    for (const int amount : {1, 0}) {
        SCOPED_TRACE(amount);
        std::vector<int> codes;
        auto* notice = open(ProfilePictureRewardGetDialog::createWithPictureId(amount ? 4 : 0, amount), &codes);
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->getMainPlayer()->getPlayAnimeName(),
                  amount ? "anm_dlg_giftget_usericon/dlg_giftget_usericon"
                         : "anm_dlg_giftget_usericon/dlg_giftget_usericon_fail");
        EXPECT_EQ(notice->getPictureIds().size(), amount ? 1u : 0u);
        if (amount) {
            AnimationPlayer* row = notice->getDataSourcePlayer(ssize_t{0});
            EXPECT_TRUE(hangsSprite(row, "ui_gifticon_coin"));
            EXPECT_EQ(number(row, "num_set_right_num_6digit_1"), 1);
        } else {
            // With no picture there is no row 0, and asking for its player gives null instead of
            // an empty row.
            EXPECT_EQ(notice->getDataSourcePlayer(ssize_t{0}), nullptr);
        }
        tap(notice->getMainPlayer(), "button_common_close2_1");
        ASSERT_TRUE(waitClosed(notice));
        EXPECT_EQ(codes, std::vector<int>{E_RESULT_OK});
    }
}

TEST_F(RewardBagDialogTest, TheCraftListOfRewardsSentToTheBoxKeepsItsRowsAndAsksNoHeader)
{
    // The dialog is handed the addresses of these locals, which outlive every check below.
    RewardData coins;
    coins.set(511, 0, 300);
    RewardData clover;
    clover.set(101, 0, 2);
    et::CustomEventCapture events(giftEventNames());
    auto* list = open(CraftRewardGetListToGiftboxDialog::createWithCommodityId({&coins, &clover}));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getMainPlayer()->getPlayAnimeName(), "anm_dlg_craft_giftget_toBox_all/dlg_giftget_toBox_all");
    EXPECT_EQ(list->getRows().size(), 2u);
    EXPECT_EQ(list->getRows()[0].getAmount(), 300);
    // Unlike the opened bag's list, which ends by asking the coin and ruby headers, this one stays
    // silent even with a coin row in it.
    EXPECT_TRUE(events.records().empty());
}

} // namespace
} // namespace dialogtest
