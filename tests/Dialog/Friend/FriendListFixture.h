#pragma once
// The friend ranking and the friends on a stage against the local game server:
// the stage dialogs' frame (a window standing for the map, lenient files) plus
// their two files, whose list panels have real sizes and whose rows carry their
// buttons where a tap reaches them, and the friend list the server answers.

#include "../Stage/StageDialogFixture.h"

#include "Data/FriendData.h"
#include "UI/UiListBaseDialog.h"
#include "support/PartTouch.h"

#include <cstdio>
#include <string>
#include <vector>

namespace stagetest {

class FriendListTest : public StageDialogTest
{
  protected:
    static constexpr int64_t DAY = 86'400'000;

    void SetUp() override
    {
        StageDialogTest::SetUp();
        using pomutest::UiPart;
        const UiPart icon1("set_usericon_usericon_1", "instance", 0, 0, 0, 0, "lenient/lenient");
        const UiPart icon2("set_usericon_usericon_2", "instance", 0, 0, 0, 0, "lenient/lenient");
        std::vector<UiPart> row = {UiPart("button_all_clover_send_1", "button", 200, 60),
                                   UiPart("button_dummy_prof_icon", "button", 40, 60),
                                   UiPart("button_hold_event_hold_event_1", "button", 320, 60),
                                   icon1,
                                   icon2,
                                   UiPart("systemfont_login", "null"),
                                   UiPart("systemfont_days", "null"),
                                   UiPart("systemfont_eventname", "null")};
        for (const char* number : {"num_set_center_num_rank_1", "num_set_right_num_4digit_1",
                                   "num_set_right_num_4digit_2", "num_set_right_num_4digit_3"})
            row.emplace_back(number, "instance", 0, 0, 0, 0, "lenient/lenient");
        // Six rows of 120 fit the view.
        const std::vector<UiPart> list = {UiPart("anc_list_item", "null", -250, 400),
                                          UiPart("scroll_area", "null", 0, 0, 500, 900),
                                          UiPart("systemfont_num_friend_pomupomu"),
                                          UiPart("num_set_center_num_friend_stag_1", "instance", 0, 0, 0, 0,
                                                 "lenient/lenient")};
        writeLenientFile("ui_menu_friendranking",
                         {{"anm_dlg_friend_ranking",
                           {"dlg_friend_ranking"},
                           {},
                           {UiPart("dlg_friend_ranking_dlg_frie_1", "instance", 0, 0, 0, 0, "list/main")}},
                          {"anm_dlg_video_clover-all", {"dlg_video_clover-all"}, {"dlg_video_clover-all"}},
                          {"list", {"main"}, {}, list},
                          {"set_user_2", {"set_user_ranking", "set_npc"}, {}, row}});
        writeLenientFile("ui_menu_friendstage",
                         {{"anm_dlg_friend_stage",
                           {"dlg_friend_stage"},
                           {},
                           {UiPart("dlg_friend_stage_dlg_friend_1", "instance", 0, 0, 0, 0, "list/main")}},
                          {"list", {"main"}, {}, list},
                          {"set_user_2", {"set_user_stagefriend", "set_user_eventstagefriend"}, {}, row}});
        server.on("/friend/presentClover", pomuserver::Reply("{}"));
    }

    /// One friend of the friend list reply.
    struct Friend
    {
        std::string playerId;
        int rank = 0;
        /// Unix ms.
        int64_t lastActive = 0;
        int stageId = 1;
        int flags = 0;
        int greatFlags = 0;
        int rainbowFlags = 0;
    };
    [[nodiscard]] static std::string friendRow(const Friend& f)
    {
        char text[512];
        std::snprintf(text, sizeof text,
                      R"({"playerId":"%s","userName":"name-%s","rank":%d,"lastActiveDate":%lld,"stageId":%d,)"
                      R"("stageFlagCount":%d,"stageGreatFlagCount":%d,"stageRainbowFlagCount":%d})",
                      f.playerId.c_str(), f.playerId.c_str(), f.rank, static_cast<long long>(f.lastActive),
                      f.stageId, f.flags, f.greatFlags, f.rainbowFlags);
        return text;
    }
    /// The friend list the server answers ("friendList"), with more members when given.
    void serveFriends(const std::vector<Friend>& friends, const std::string& moreMembers = "")
    {
        std::string rows;
        for (const Friend& f : friends)
            rows += (rows.empty() ? "" : ",") + friendRow(f);
        server.on("/friend/friendList",
                  pomuserver::Reply(R"({"friendList":[)" + rows + "]" + (moreMembers.empty() ? "" : ",") +
                                    moreMembers + "}"));
    }
    /// Opens a list dialog and lets it take the friend list it asks for.
    template <typename T> T* openList(T* dialog)
    {
        EXPECT_TRUE(open(dialog));
        EXPECT_TRUE(stepUntilIdle()) << "the friend list it asks for";
        et::stepFrames(1);
        return dialog;
    }
    [[nodiscard]] static std::vector<std::string> ids(const std::vector<FriendData>& rows)
    {
        std::vector<std::string> out;
        for (const FriendData& row : rows)
            out.push_back(row.getPlayerId());
        return out;
    }
    [[nodiscard]] static AnimationPlayer* rowOf(UiListBaseDialog* dialog, ssize_t idx)
    {
        return dialog ? dialog->getDataSourcePlayer(idx) : nullptr;
    }
    [[nodiscard]] static bool enabled(AnimationPlayer* row, const std::string& button)
    {
        AnimationPartSprite* sprite = row ? row->spriteOfPart(button) : nullptr;
        return sprite && sprite->isEnabledButton();
    }
    /// The text of the first label hung on a part; empty without one.
    [[nodiscard]] static std::string firstLabel(AnimationPlayer* row, const std::string& part)
    {
        const std::vector<std::string> texts = pomutest::partLabels(row, part);
        return texts.empty() ? std::string() : texts.front();
    }
};

} // namespace stagetest
