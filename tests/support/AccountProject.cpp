/*
 * Builds, as plain in-memory data, the UI packs behind the account link, deletion and invitation
 * dialogs. The anm_ packs hold the dialogs' motions, and their instance parts point by a text such
 * as acct_connect/main at the acct_ packs, which hold the buttons and text places. Small helpers
 * make the parts and packs, and accountPacks() joins them into one list. The links are strings
 * that nothing here checks, so a pack renamed in one place must be renamed wherever an instance
 * names it.
 */
#include "support/AccountProject.h"

#include <string>

namespace pomutest {

namespace {

// The single animation is called main because instance() points at that name; changing it here
// alone would leave the instances without a target.
UiPack layout(const std::string& name, std::vector<UiPart> parts)
{
    return UiPack(name, std::move(parts), {UiAnime("main", 10)});
}

// For the pack acct_summary the reference reads acct_summary/main. The instance itself sits at 0,
// 0, so the places given inside a layout are not shifted by it.
UiPart instance(const std::string& name, const std::string& pack)
{
    return UiPart(name, "instance", 0, 0, 0, 0, pack + "/main");
}

UiPart button(const std::string& name, float x, float y)
{
    return UiPart(name, "button", x, y);
}

/// A dialog pack whose motions each hold the layout of the same name.
UiPack motions(const std::string& pack, const std::vector<std::pair<std::string, std::string>>& motionLayouts,
               std::vector<UiPart> more = {})
{
    std::vector<UiAnime> animes;
    for (const auto& [motion, layoutPack] : motionLayouts) {
        // The motion's name goes in twice, as a part and as an animation. Parts handed in through
        // more come first in the pack, the instances after them in list order.
        more.push_back(instance(motion, layoutPack));
        animes.emplace_back(motion);
    }
    return UiPack(pack, std::move(more), std::move(animes));
}

} // namespace

std::vector<UiPack> accountPacks()
{
    std::vector<UiPack> packs;
    // Linking: the link screen, its warning, the save choice and the confirmation (motions as the file
    // names them, each layout a part of the motion's own name but the link screen's and the warning's).
    std::vector<UiPart> connectRoot = {button("button_common_close2_1", 300, 560),
                                       instance("dlg_connect", "acct_connect"),
                                       instance("dlg_connect_attention", "acct_attention")};
    // Parts and animations are spelled differently here (dlg_connect against dlg_connet), while
    // motions() would give both the same name, so this pack is put together by hand.
    std::vector<UiAnime> connectAnimes = {UiAnime("dlg_connet"), UiAnime("dlg_connet_attention")};
    // The four choices share the one acct_select layout, so the buttons for both services are in
    // it whichever motion plays.
    for (const char* choice : {"dlg_data_google", "dlg_data_apple", "dlg_confirm_google", "dlg_confirm_apple"}) {
        connectRoot.push_back(instance(choice, "acct_select"));
        connectAnimes.emplace_back(choice);
    }
    packs.emplace_back("anm_dlg_connect", connectRoot, connectAnimes);
    packs.push_back(layout("acct_connect",
                           {button("button_connect_google", -300, 400), button("button_connect_apple", -190, 400),
                            button("button_unconnect_google", -80, 400), button("button_unconnect_apple", 30, 400)}));
    packs.push_back(layout("acct_attention", {button("button_common_ok_1", -300, 300),
                                              button("button_common_cancel_1", -190, 300)}));
    std::vector<UiPart> select = {button("button_connect_data_google_1", -300, 200),
                                  button("button_connect_data_apple", -190, 200),
                                  button("button_connect_data_current_1", -80, 200),
                                  button("button_common_ok_1", 30, 200),
                                  button("button_common_cancel_1", 140, 200),
                                  UiPart("ui_connect_base_apple"),
                                  UiPart("ui_connect_base_google"),
                                  UiPart("ui_connect_base_facebook")};
    // Four instances of the same pack: the text names inside acct_summary occur four times and can
    // be told apart only by the instance that holds them.
    for (int n = 1; n <= 4; ++n)
        select.push_back(instance("set_connect_data_" + std::to_string(n), "acct_summary"));
    packs.push_back(layout("acct_select", select));
    std::vector<UiPart> summary;
    for (const char* text : {"systemfont_name", "systemfont_coin", "systemfont_ruby", "systemfont_login",
                             "systemfont_stage", "systemfont_flag"})
        summary.emplace_back(text, "null", 0, 0, 200, 30);
    packs.push_back(layout("acct_summary", summary));

    // Deletion: three warnings and the notice, one layout pack.
    std::vector<std::pair<std::string, std::string>> deletion;
    for (int n = 1; n <= 4; ++n)
        deletion.emplace_back("dlg_Account_deletion_" + std::to_string(n), "acct_deletion");
    UiPack deletionPack = motions("anm_dlg_account_deletion", deletion);
    // motions() has named the animations after the parts, with a capital A, but the motions are
    // spelled with a small one. Only the animations are replaced; without the clearing the pack
    // would hold eight.
    deletionPack.animations.clear();
    for (int n = 1; n <= 4; ++n)
        deletionPack.animations.emplace_back("dlg_account_deletion_" + std::to_string(n));
    packs.push_back(deletionPack);
    // Buttons in a row step by 110 in x: -300, -190, -80, 30, 140. The invitation layouts also use
    // y = 100, so their OK button takes the next step, 250.
    packs.push_back(layout("acct_deletion",
                           {button("button_common_cancel_1", -300, 100), button("button_Account_deletion_delete_1", -190, 100),
                            button("button_common_check_1", -80, 100), button("button_common_check_empty_1", 30, 100),
                            button("button_Account_deletion_title_1", 140, 100)}));

    // Invitations: the notices that tell a reward have its amount part, the others do not.
    packs.push_back(motions("anm_dlg_invite", {{"dlg_invite_1_get", "acct_invite_reward"},
                                               {"dlg_invite_2_bonus", "acct_invite_reward"},
                                               {"dlg_invite_3_friend_full", "acct_invite"},
                                               {"dlg_invite_4_friend_accept", "acct_invite"},
                                               {"dlg_invite_5_friend_full_2", "acct_invite"},
                                               {"dlg_invite_6_friend_accept_2", "acct_invite"},
                                               {"dlg_invited_1_get", "acct_invite_reward"},
                                               {"dlg_invited_2_friend_full", "acct_invite"},
                                               {"dlg_invited_2_friend_accept", "acct_invite"}}));
    // The common base of both invitation layouts. It is copied, so the two number parts added to
    // reward stay out of it: acct_invite has five parts, acct_invite_reward seven.
    const std::vector<UiPart> invite = {button("button_common_ok_1", 250, 100), instance("set_usericon_usericon_2", "acct_icon"),
                                        UiPart("systemfont", "null", 0, 0, 300, 40), UiPart("medal"), UiPart("ui_medal_dummy")};
    std::vector<UiPart> reward = invite;
    reward.push_back(instance("num_set_right_num_2digit_1", "acct_plain"));
    reward.push_back(instance("num_set_right_num_invite_1", "acct_plain"));
    packs.push_back(layout("acct_invite", invite));
    packs.push_back(layout("acct_invite_reward", reward));
    packs.push_back(layout("acct_icon", {UiPart("user_icon", "null"), UiPart("ui_usericon_dummy")}));
    // Holds no parts but still carries the main animation, which gives the two number instances of
    // the reward layout their target.
    packs.push_back(layout("acct_plain", {}));
    return packs;
}

} // namespace pomutest
