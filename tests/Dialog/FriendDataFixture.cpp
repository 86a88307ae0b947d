#include "Dialog/FriendDataFixture.h"

#include "App/GameManager.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/UiListBaseDialog.h"
#include "support/AccountProject.h"
#include "support/UiProject.h"

#include "engine/Label.h"
#include "engine/ui/EditBox.h"

namespace dialogtest {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

namespace {

// Makes a pack with the single animation main, which is why the instance parts that use such a
// pack refer to it as name/main.
UiPack layout(const std::string& name, std::vector<UiPart> parts)
{
    return UiPack(name, std::move(parts), {UiAnime("main", 10)});
}

/// A list panel: the list hangs below the anchor, its view sized by the area part.
std::vector<UiPart> listParts(std::vector<UiPart> more, const std::string& suffix = "", float width = 580,
                              float height = 720, float top = 300)
{
    // The anchor sits half the width left of the centre, so a 580-wide list starts at x -290 and a
    // 600-wide one at -300. The suffix keeps the parts of two lists in one layout apart, and since
    // the parts are passed by value, calls can be nested to add a second list.
    more.emplace_back("anc_list_item" + suffix, "null", -width / 2, top);
    more.emplace_back("scroll_area" + suffix, "null", 0, 0, width, height);
    return more;
}

// Four formations, each an instance of the formation pack, which holds three places itself: twelve
// places in all.
std::vector<UiPart> formationParts()
{
    std::vector<UiPart> parts;
    for (int n = 1; n <= 4; ++n)
        parts.emplace_back("otomoset_ro_" + std::to_string(n), "instance", 0, 0, 0, 0, "formation/main");
    return parts;
}

// Joins part lists inside one expression. The left side is a copy that gets extended, so shared
// lists such as rowParts stay as they are.
std::vector<UiPart> operator+(std::vector<UiPart> a, const std::vector<UiPart>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Each name serves twice below, as an animation of the notice pack and as the instance part that
// shows the notice layout.
const char* const NOTICES[] = {"dlg_friend_connect_ask", "dlg_friend_connect_unable", "dlg_friend_connect_send",
                               "dlg_friend_connect_cancel", "dlg_friend_formation", "dlg_friend_refuse_ask",
                               "dlg_friend_refuse_done", "dlg_friend_del", "dlg_friend_del_done"};

void writeFriendDataProject()
{
    // One placer is shared by all the packs below. In its strings, an entry starting with i: names
    // after the equals sign the pack and animation it shows, as in
    // dlg_profile_my=profile_layout/main.
    PartPlacer place;
    // Both icon parts show the same usericon pack; a dialog tells them apart by part name alone,
    // for example for my own row and a friend's.
    const UiPart userIcon1("set_usericon_usericon_1", "instance", 0, 0, 0, 0, "usericon/main");
    const UiPart userIcon2("set_usericon_usericon_2", "instance", 0, 0, 0, 0, "usericon/main");
    std::vector<UiPack> packs;

    // The profile dialogs: one layout for every motion.
    packs.emplace_back("anm_dlg_profile_new",
                       place.parts({"b:button_common_close2_1", "button_account_agree_terms_1",
                                    "i:dlg_profile_my=profile_layout/main", "i:dlg_profile_friend=profile_layout/main",
                                    "i:dlg_profile_other=profile_layout/main",
                                    "i:dlg_profile_other_fes=profile_layout/main"}),
                       std::vector<UiAnime>{UiAnime("dlg_profile_my"), UiAnime("dlg_profile_friend"),
                                            UiAnime("dlg_profile_other"), UiAnime("dlg_profile_other_fes")});
    // Holds the parts of all four profile motions together, so it is up to the dialog to hide
    // those that do not belong to the motion it plays.
    packs.push_back(layout(
        "profile_layout",
        place.parts({"systemfont_login", "systemfont_stage", "systemfont_flag", "systemfont_flag_high",
                     "systemfont_flag_rainbow", "systemfont_stage_dinner", "systemfont_stage_star",
                     "systemfont_titlename", "n:ui_dummy_systemfont_title", "medal", "ui_medal_dummy",
                     "n:systemfont_nickname", "systemfont_id", "b:button_dummy_name_dummy_id_1",
                     "b:button_dummy_prof_icon", "b:button_profile-card", "badge_icon_event", "b:button_friend_del",
                     "ui_badge_facebookfriend", "b:button_friend_apply",
                     "i:set_usericon_usericon_mini_1=usericon/main"}) +
            std::vector<UiPart>{userIcon1, userIcon2} + formationParts()));
    packs.push_back(layout("usericon", {UiPart("user_icon", "null"), UiPart("ui_usericon_dummy")}));
    // Three places for each formation, and each place holds just the dummy picture part.
    std::vector<UiPart> places;
    for (int n = 1; n <= 3; ++n)
        places.emplace_back("scale_" + std::to_string(n), "instance", 0, 0, 0, 0, "place/main");
    packs.push_back(layout("formation", places + std::vector<UiPart>{UiPart("ro_0000_b")}));
    packs.push_back(layout("place", {UiPart("ch_dummy")}));

    // The name entry.
    packs.emplace_back("anm_dlg_nickname",
                       place.parts({"b:button_common_ok_1", "i:dlg_nickname_dlg_nickname_1=nickname/main"}),
                       std::vector<UiAnime>{UiAnime("dlg_friend_nickname")});
    // The check button has a normal and an empty form, and there are two attention texts; all of
    // them are present so that the dialog can switch between them.
    packs.push_back(layout("nickname", place.parts({"n:systemfont_nickname", "b:button_common_check_1",
                                                    "b:button_common_check_empty_1", "systemfont_attention_1",
                                                    "systemfont_attention_2", "b:button_Terms_terms_1"})));

    // The picture and title choice: horizontal lists of 120-pixel cells, five cells in view.
    const std::vector<std::string> iconParts = {"b:button_xscroll_xscroll_l_1", "b:button_xscroll_xscroll_r_1",
                                                "b:button_xscroll_xscroll_l_2", "b:button_xscroll_xscroll_r_2",
                                                "medal", "ui_medal_dummy", "systemfont_titlename",
                                                "n:ui_dummy_systemfont_title"};
    packs.emplace_back("anm_dlg_prof_icon_new",
                       place.parts({"b:button_common_ok_1", "i:dlg_prof_icon_normal=icon_normal/main"}),
                       std::vector<UiAnime>{UiAnime("dlg_prof_icon_normal")});
    // The inner call adds the list with suffix _1 at the default top of 300, the outer one the
    // list with suffix _2 at 100. Both are 600 wide, which makes room for five cells of 120.
    packs.push_back(layout("icon_normal", listParts(listParts(place.parts(iconParts), "_1", 600, 136), "_2", 600,
                                                    136, 100) +
                                              std::vector<UiPart>{userIcon1}));
    packs.emplace_back("anm_dlg_prof_icon",
                       place.parts({"b:button_common_ok_1", "i:dlg_prof_icon_dlg_prof_icon_1=icon_initial/main"}),
                       std::vector<UiAnime>{UiAnime("dlg_prof_icon_1")});
    // Same as the normal layout except that the first list has no suffix here, so its parts are
    // plain anc_list_item and scroll_area.
    packs.push_back(layout("icon_initial",
                           listParts(listParts(place.parts(iconParts), "", 600, 136), "_2", 600, 136, 100) +
                               std::vector<UiPart>{userIcon1}));
    // Sits in the middle of a 120 x 136 cell, and both cell packs use it.
    const UiPart select("button_base_select", "button", 60, 68);
    packs.emplace_back("set_prof_icon", std::vector<UiPart>{select, UiPart("usericon", "null"), UiPart("ui_usericon_dummy")},
                       std::vector<UiAnime>{UiAnime("prof_icon_select")});
    // A title cell has two motions, medal_select and medal_off, over the same parts.
    packs.emplace_back("set_medal", std::vector<UiPart>{select, UiPart("medal", "null"), UiPart("ui_medal_dummy")},
                       std::vector<UiAnime>{UiAnime("medal_select"), UiAnime("medal_off")});

    // The profile card: the layout and the picture animation share one pack.
    packs.emplace_back("anm_profile_card",
                       place.parts({"b:button_common_close2_1", "b:button_share_twitter", "b:button_share_share_other",
                                    "b:button_rendition_save_img_1", "n:systemfont_event_data",
                                    "i:layout_profile_card=layout_profile_card/profile_card",
                                    "i:layout_profile_card_event=layout_profile_card/profile_card_event"}) +
                           std::vector<UiPart>{UiPart("ui_dummy_systemfont_2", "null", 0, 0, 400, 40)},
                       std::vector<UiAnime>{UiAnime("anm_profile_card"), UiAnime("anm_profile_card_event")});
    // Not built with layout(), because its animations are called profile_card and
    // profile_card_event; the instances in the pack above refer to them by these names.
    packs.emplace_back("layout_profile_card",
                       std::vector<UiPart>{userIcon1, UiPart("systemfont_nickname", "null"), UiPart("medal"),
                                           UiPart("ui_medal_dummy"), UiPart("systemfont_id"),
                                           UiPart("ui_ev000_profilecard", "null")} +
                           formationParts(),
                       std::vector<UiAnime>{UiAnime("profile_card"), UiAnime("profile_card_event")});

    // The friend window: the tab buttons, four pages and the header.
    std::vector<std::string> tabs = {"b:button_friend_tab_search", "b:button_friend_tab_application",
                                     "b:button_friend_tab_approval", "b:button_friend_tab_invite",
                                     "i:dlg_friend_tab_1=search_page/main", "i:dlg_friend_tab_2=list_page/main",
                                     "i:dlg_friend_tab_3=list_page/main", "i:dlg_friend_tab_4=invite_page/main",
                                     "systemfont_num_friend_pomupomu", "ui_txt_friend_up", "b:button_dummy_prof_icon",
                                     "i:badge_icon_new=badge/main", "badge_clover_badge_clover_1"};
    // One numbered part for each of the four tabs.
    for (int n = 1; n <= 4; ++n)
        tabs.push_back("ui_dialog_parts_" + std::to_string(n));
    packs.emplace_back("anm_dlg_friend_tab", place.parts({"b:button_common_close2_1", "i:dlg_friend_tab=friend_tab/main"}),
                       std::vector<UiAnime>{UiAnime("dlg_friend_tab")});
    // The second and third tabs share list_page, so both lists have the same part names and are
    // told apart only through the instance they hang under.
    packs.push_back(layout("friend_tab", place.parts(tabs) + std::vector<UiPart>{userIcon1}));
    packs.push_back(layout("badge", {UiPart("text_anc_info")}));
    // Uses the default list size: 580 x 720 with the anchor at (-290, 300). The nobody text is in
    // the layout from the start.
    packs.push_back(layout("list_page", listParts({UiPart("ui_txt_friend_nobody")})));
    // The search page is a list page with an id entry on top; the null part of 150 x 40 gives a
    // size where the other parts have none.
    packs.push_back(layout("search_page",
                           listParts(place.parts({"ui_txt_friend_nobody", "n:systemfont_id",
                                                  "b:button_frienddata_friend_searc_1", "b:button_frienddata_close_id_1"})) +
                               std::vector<UiPart>{UiPart("ui_dummy_systemfont_2", "null", 0, 0, 150, 40)}));
    packs.push_back(layout("invite_page", place.parts({"systemfont_friend_num", "b:button_share_share_facebook_1",
                                                       "b:button_share_share_twitter_1",
                                                       "b:button_share_share_instagram_1",
                                                       "b:button_share_share_other_1"})));
    // Rows: each button at a place of its own inside the 580 x 120 cell.
    const std::vector<UiPart> rowParts = {UiPart("button_dummy_prof_icon", "button", 60, 60),
                                          UiPart("button_friend_application", "button", 520, 60),
                                          UiPart("button_friend_application_del", "button", 520, 60),
                                          UiPart("button_friend_approval_ok", "button", 400, 60),
                                          UiPart("button_friend_approval_no", "button", 520, 60),
                                          userIcon1,
                                          userIcon2,
                                          UiPart("systemfont_name", "null"),
                                          UiPart("systemfont_titlename"),
                                          UiPart("ui_dummy_systemfont_title", "null")};
    // The three row motions share one set of parts, so every button exists in each of them. The
    // approval button is at x 400, while the two application buttons and the refusal button share
    // x 520.
    packs.emplace_back("set_user_9", rowParts,
                       std::vector<UiAnime>{UiAnime("set_1_search"), UiAnime("set_2_application"),
                                            UiAnime("set_3_approval")});
    packs.emplace_back("set_txt_frienddata", std::vector<UiPart>{UiPart("txt")},
                       std::vector<UiAnime>{UiAnime("txt_recommend")});

    // The friend notices: each motion's layout holds its buttons, the picture and the name.
    std::vector<std::string> noticeParts = {};
    std::vector<UiAnime> noticeAnimes;
    // For dlg_friend_del this adds the part i:dlg_friend_del=notice/main and an animation of the
    // same name.
    for (const char* motion : NOTICES) {
        noticeParts.push_back(std::string("i:") + motion + "=notice/main");
        noticeAnimes.emplace_back(motion);
    }
    packs.emplace_back("anm_dlg_friend_connect", place.parts(noticeParts), noticeAnimes);
    // All the notices use this one layout, so a test finds the same button names whichever notice
    // is open.
    packs.push_back(layout("notice", place.parts({"b:button_common_ok_1", "b:button_common_cancel_1", "n:systemfont"}) +
                                         std::vector<UiPart>{userIcon1, userIcon2}));
    // The account packs go into the same project file, so they have to be added before it is
    // written.
    for (UiPack& pack : pomutest::accountPacks())
        packs.push_back(std::move(pack));
    pomutest::writeUiProject("ui/ui_menu_frienddata.ssbp", packs);
}

} // namespace

// The base setup has to run first. The friend records are cleared last, so that nothing left by an
// earlier test shows up in a list.
void FriendDataTest::SetUp()
{
    DialogTestBase::SetUp();
    writeFriendDataProject();
    friends()->clearAllData();
}

// The scene's children are removed and one more frame runs while the base fixture is still up;
// only then does the base tear down. The layer is checked for null, as a setup that failed early
// may not have made it.
void FriendDataTest::TearDown()
{
    if (sceneLayer)
        sceneLayer->removeAllChildren();
    et::stepFrames(1);
    DialogTestBase::TearDown();
}

// Only the id, name, facebook flag and title can be chosen. The other values are fixed, so a test
// can compare against them; they are passed by position and must keep the order of addFriendData.
void FriendDataTest::addFriend(const std::string& playerId, const std::string& name, int facebookFlg, int titleId)
{
    friends()->addFriendData(playerId, name, facebookFlg, "", 2, 0, 2, titleId, 40, 12, 0, 10, 5, 1, 0, 0, 0, 0, {1, 2},
                             0, 0, 0);
}

// My own record under the id me. Its numbers differ from those of addFriend, for example 8 and 7
// against 40 and 12, so a dialog that shows the wrong record is noticed.
void FriendDataTest::addMe(const std::string& name)
{
    friends()->addFriendData("me", name, 0, "", 3, 0, 2, 0, 8, 7, 0, 4, 2, 1, 0, 0, 0, 0, {1}, 0, 0, 0);
}

// The shorter player record, filled with fixed values apart from the id and name, again by
// position.
SimplePlayerData FriendDataTest::summary(const std::string& playerId, const std::string& name)
{
    SimplePlayerData player;
    player.set(playerId, name, 2, 0, 0, 30, 12, 0, 9, 4, 1, 0, 0, {1, 2}, 3, 6, 0);
    return player;
}

// One player as the server would send it. The id and name go into the JSON unescaped, so they must
// not contain quotes or backslashes.
std::string FriendDataTest::row(const std::string& playerId, const std::string& name)
{
    return R"({"playerId":")" + playerId + R"(","userName":")" + name +
           R"(","pictureId":2,"pictureIdFlg":0,"titleId":0,"totalLoginDays":5,"stageId":9,"stageFlagCount":3})";
}

// Each id is used as the name too. The comma goes before every entry but the first, so two ids
// give [a,b] and an empty list gives [].
std::string FriendDataTest::rows(const std::vector<std::string>& playerIds)
{
    std::string out = "[";
    for (size_t i = 0; i < playerIds.size(); ++i)
        out += (i ? "," : "") + row(playerIds[i], playerIds[i]);
    return out + "]";
}

// Answers the message on screen with OK. False means that there was none, so a caller can check
// that a message really came up.
bool FriendDataTest::closeMessage()
{
    CommonDialog* shownMessage = message();
    if (!shownMessage)
        return false;
    pomutest::answerDialog(shownMessage, E_RESULT_OK);
    return true;
}

// Finds text anywhere below a part, however deep the label is nested. An empty result can mean no
// player, no such part, no label or an empty label.
std::string FriendDataTest::anyLabel(AnimationPlayer* player, const std::string& part)
{
    AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
    if (!sprite)
        return "";
    // Held in a std::function because a lambda can call itself only through a name it captures.
    // The search goes depth first in child order: a label met directly ends its level even when
    // empty, while an empty result from deeper down lets the search go on to the next child.
    std::function<std::string(engine::Node*)> walk = [&walk](engine::Node* node) -> std::string {
        for (engine::Node* child : node->getChildren()) {
            if (auto* text = dynamic_cast<engine::Label*>(child))
                return text->getString();
            if (std::string deeper = walk(child); !deeper.empty())
                return deeper;
        }
        return "";
    };
    return walk(sprite);
}

// Also false when the player or the part is missing, so a false result alone does not show that
// the button exists.
bool FriendDataTest::enabled(AnimationPlayer* player, const std::string& part)
{
    AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
    return sprite && sprite->isEnabledButton();
}

// The animation player drawn in the list's cell at this index, or null without a list.
AnimationPlayer* FriendDataTest::rowPlayer(ListLayer* list, ssize_t idx)
{
    return list ? UiListBaseDialog::getDataSourcePlayer(list->cellAtIndex(idx)) : nullptr;
}

// A frame runs first so that a list just reloaded can lay out its cells. If the row is missing,
// the ASSERT leaves this helper before the tap, but the calling test goes on.
void FriendDataTest::tapRow(ListLayer* list, ssize_t idx, const std::string& button)
{
    et::stepFrames(1);
    AnimationPlayer* player = rowPlayer(list, idx);
    ASSERT_NE(player, nullptr) << "row " << idx;
    tap(player, button);
}

// Looks only at the part's direct children, unlike anyLabel, and returns the text of the first
// edit box.
std::string FriendDataTest::boxText(AnimationPlayer* player, const std::string& part)
{
    AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
    if (!sprite)
        return "";
    for (engine::Node* child : sprite->getChildren())
        if (auto* box = dynamic_cast<engine::ui::EditBox*>(child))
            return box->getText();
    return "";
}

// The name in a row is drawn in an edit box, so it is read through boxText. A row without a player
// gives an empty name and does not crash.
std::string FriendDataTest::rowName(ListLayer* list, ssize_t idx)
{
    return boxText(rowPlayer(list, idx), "systemfont_name");
}

} // namespace dialogtest
