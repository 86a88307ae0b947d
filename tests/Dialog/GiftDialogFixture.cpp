#include "Dialog/GiftDialogFixture.h"

#include "Core/Platform/PlatformSettings.h"

#include "Core/EventName.h"
#include "Core/LocalizedManager.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/NumberSpriteCell.h"
#include "support/UiProject.h"


#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/anim/ResourceManager.h"
#include "engine/ui/EditBox.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace dialogtest {

// The list is built anew on each call, so a caller may extend its own copy.
std::vector<std::string> giftEventNames()
{
    return {EventName::EVENT_PLAY_GET_CLOVER,   EventName::EVENT_PLAY_GET_CLOVER2,
            EventName::EVENT_PLAY_GET_COIN,     EventName::EVENT_PLAY_GET_RUBY,
            EventName::EVENT_PLAY_GET_DINNER_TICKET, EventName::EVENT_UPDATE_CLOVER,
            EventName::EVENT_UPDATE_COIN,       EventName::EVENT_UPDATE_RUBY,
            EventName::EVENT_UPDATE_DINNER_TICKET, EventName::EVENT_UPDATE_SUGOROKU_ITEM,
            EventName::EVENT_UPDATE_GIFT_BOX,   EventName::EVENT_PLUS_BTN_ENABLE,
            EventName::EVENT_CLOSE_DIALOG_GIFT_GET};
}

namespace {

using pomutest::UiAnime;
using pomutest::UiCellMap;
using pomutest::UiPack;
using pomutest::UiPart;

/// A panel holding a list: the list hangs below "anc_list_item", 580 x 480.
std::vector<UiPart> listPanel(std::vector<UiPart> parts)
{
    // The anchor's x is half the width of the area, -580 / 2 = -290, which puts the list at the
    // left edge of the centred scroll area.
    parts.emplace_back("anc_list_item", "null", -290, 300);
    parts.emplace_back("scroll_area", "null", 0, 0, 580, 480);
    return parts;
}

// Wraps the parts in a pack with the single motion "main", the name that references such as
// "notice/main" expect.
UiPack layout(const std::string& name, std::vector<UiPart> parts)
{
    return UiPack(name, std::move(parts), {UiAnime("main", 10)});
}

std::vector<UiAnime> animes(const std::vector<std::string>& names) { return pomutest::uiAnimes(names); }

// Makes one instance entry per part, all leading to the same pack: "dlg_giftget_video_coin" with
// "notice" becomes "i:dlg_giftget_video_coin=notice/main".
std::vector<std::string> instances(const std::vector<std::string>& parts, const std::string& pack)
{
    std::vector<std::string> out;
    for (const std::string& part : parts)
        out.push_back("i:" + part + "=" + pack + "/main");
    return out;
}

// The left list is taken by value, so appending to it leaves the caller's list as it was.
std::vector<UiPart> operator+(std::vector<UiPart> a, const std::vector<UiPart>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// A row of a list: its buttons at the row's right end, one above the other.
std::vector<UiPart> row(const std::vector<std::string>& buttons, const std::vector<std::string>& parts)
{
    std::vector<UiPart> out;
    // The first button sits at y 80 and each further one 60 lower: two buttons come out at 80 and
    // 20, so a tap on one can be told from a tap on the other.
    float y = 80;
    for (const std::string& button : buttons) {
        out.emplace_back(button, "button", 500, y);
        y -= 60;
    }
    for (const std::string& part : parts) {
        // rfind with position 0 matches only at the start, so this is a plain prefix test.
        if (part.rfind("i:", 0) == 0) {
            // Splits name and target at the equals sign, which an "i:" entry must contain:
            // "i:set_usericon_usericon_2=usericon/main" gives the part "set_usericon_usericon_2"
            // showing "usericon/main".
            const size_t eq = part.find('=');
            out.emplace_back(part.substr(2, eq - 2), "instance", 0, 0, 0, 0, part.substr(eq + 1));
        } else {
            out.emplace_back(part);
        }
    }
    return out;
}

void writeGiftListProject()
{
    PartPlacer place;
    // These are the motions of the notice pack. The same names are used again below for its nested
    // parts.
    const std::vector<std::string> notices = {"dlg_giftlist_get", "dlg_giftlist_get_coin", "dlg_giftlist_get_giftticket",
                                              "dlg_giftlist_getsend", "dlg_giftlist_all_ask", "dlg_giftlist_fail_all",
                                              "dlg_giftlist_endless_ask", "dlg_giftlist_fail_clover",
                                              "dlg_giftlist_fail_endless", "dlg_giftlist_fail_item",
                                              "dlg_giftlist_fail_ticket", "dlg_giftlist_fail_bridge_1",
                                              "dlg_giftlist_fail_bridge_2", "dlg_giftlist_fail_bridge_3",
                                              "dlg_giftlist_fail_bridge_4", "dlg_giftlist_not_receive_ticket"};
    // The nested parts of the notices: mostly their motions' names, a few of their own.
    std::vector<std::string> noticeLayouts = {"dlg_giftllist_get", "dlg_giftlist_not_receive"};
    // The ticket motion is left out because its nested part has a shorter name,
    // "dlg_giftlist_not_receive", already in the list. "dlg_giftllist_get" with its double l is a
    // part of its own beside "dlg_giftlist_get", which the loop adds, so the spelling must stay.
    for (const std::string& motion : notices)
        if (motion != "dlg_giftlist_not_receive_ticket")
            noticeLayouts.push_back(motion);
    // All notices lead to one shared "notice" pack, so each of them has every part listed here,
    // whether or not that notice uses it.
    std::vector<std::string> noticeParts = {"ui_gifticon", "num",       "b:button_common_ok_1",
                                            "b:button_common_cancel_1", "b:button_all_send_1",
                                            "b:button_all_send_2",      "systemfont_1",
                                            "systemfont_2",             "ui_medal_dummy",
                                            "i:set_usericon_usericon_2=usericon/main",
                                            "ui_txt_time_bridge",       "num_time_num_time_friend_1"};
    // Adds one number part for each length from 1 to 6 digits, such as
    // "num_set_right_num_3digit_1".
    for (int n = 1; n <= 6; ++n)
        noticeParts.push_back("num_set_right_num_" + std::to_string(n) + "digit_1");
    // Player rows and NPC rows get the same parts, so both can be read with the same part names.
    const std::vector<std::string> rowParts = {"ui_gifticon",  "ch_dummy_r",   "ui_medal_dummy",
                                               "systemfont_1", "systemfont_2", "systemfont_3",
                                               "systemfont_4", "i:set_usericon_usericon_2=usericon/main"};
    // Packs refer to each other by name in the form "pack/main", so a renamed pack needs its
    // instance entries renamed too. The gift list panel doesn't use listPanel() because it needs a
    // taller area: 1080 high, with the anchor at the upper edge, 1080 / 2 = 540.
    std::vector<UiPack> packs = {
        UiPack("anm_dlg_giftlist_sub", place.parts(instances(noticeLayouts, "notice")), animes(notices)),
        layout("notice", place.parts(noticeParts)),
        layout("usericon", {UiPart("ui_usericon_dummy"), UiPart("user_icon")}),
        UiPack("anm_dlg_giftget_list",
               place.parts({"b:button_common_close2_1", "i:dlg_giftget_list_dlg_giftget_l_1=getlist_panel/main"}),
               animes({"dlg_giftget_list"})),
        layout("getlist_panel", listPanel({UiPart("ui_txt_giftget_all"), UiPart("ui_dialog_txt_webstore_1"),
                                           UiPart("ui_dialog_txt_webstore_2"), UiPart("ui_dialog_txt_webstore_6")})),
        UiPack("anm_dlg_giftget_usericon",
               place.parts({"b:button_common_close2_1", "i:dlg_giftget_usericon=getlist_panel/main",
                            "i:dlg_giftget_usericon_fail=getlist_panel/main"}),
               animes({"dlg_giftget_usericon", "dlg_giftget_usericon_fail"})),
        UiPack("set_get_item",
               {UiPart("ui_gifticon_coin"), UiPart("ch_0000_r"), UiPart("num_set_right_num_6digit_1")},
               animes({"set_get_item", "set_get_pomu"})),
        UiPack("anm_dlg_giftlist",
               place.parts({"b:button_common_close2_1", "i:dlg_giftlist_dlg_giftlist_1=giftlist_panel/main"}),
               animes({"dlg_giftlist"})),
        // Tall enough for nine rows of 120.
        layout("giftlist_panel", place.parts({"ui_txt_giftbox_empty", "ui_img_fail", "b:button_all_get_all"}) +
                                     std::vector<UiPart>{UiPart("anc_list_item", "null", -290, 540),
                                                         UiPart("scroll_area", "null", 0, 0, 580, 1080)}),
        UiPack("set_user_7", row({"button_all_get_1", "button_all_send_1"}, rowParts),
               animes({"set_user_7", "set_user_dramparty"})),
        UiPack("set_npc", row({"button_all_get_1", "button_all_send_1"}, rowParts), animes({"set_npc"})),
        UiPack("anm_dlg_giftget_video",
               place.parts(instances({"dlg_giftget_video_coin", "dlg_giftget_video_ruby"}, "notice")),
               animes({"dlg_giftget_video_coin", "dlg_giftget_video_item"})),
    };
    // The cell maps name the pictures a part can be switched to. The "ui_gifticon_pomukatu_ticket"
    // cell lies in a map of its own, although its name begins like those of the other gift icons.
    pomutest::writeUiProject(
        "ui/ui_menu_giftlist.ssbp", packs,
        {UiCellMap{"ui_gifticon",
                   {"ui_gifticon_clover", "ui_gifticon_coin", "ui_gifticon_ruby", "ui_gifticon_eventpoint",
                    "ui_gifticon_item_a-1", "ui_gifticon_item_b-1", "ui_gifticon_key", "ui_gifticon_ticket",
                    "ui_gifticon_gachapo", "ui_gifticon_clover_endless_30", "ui_gifticon_powerup-item",
                    "ui_gifticon_scoreup_item_1"}},
         UiCellMap{"ui_pomukatu_ticket", {"ui_gifticon_pomukatu_ticket"}},
         UiCellMap{"ui_user", {"ui_usericon_pomugami"}}});
}

void writeBagProjects()
{
    // Three project files are written here, and each has its own placer, so the parts of one file
    // have no effect on those of another.
    PartPlacer otokuPlace;
    pomutest::writeUiProject(
        "ui/ui_menu_otoku.ssbp",
        {UiPack("anm_dlg_otoku_address",
                otokuPlace.parts({"b:button_common_close2_1", "i:dlg_otoku_address_dlg_otoku_ad_1=address/main"}),
                animes({"dlg_otoku_address"})),
         layout("address", otokuPlace.parts({"b:button_address_address", "systemfont_1"}))});
    PartPlacer place;
    // The list, get and "be" forms of the bag dialog all show this one panel, so a part added here
    // appears in all three.
    const std::vector<UiPart> bagPanel =
        listPanel({UiPart("systemfont_1"), UiPart("ui_event_rewardbag_no"), UiPart("ui_event_rewardbag_ev")});
    // In the "be" pack the nested part is "dlg_rewardbag_be" but the motion is
    // "dlg_rewardbag_list_be"; the two names are not interchangeable.
    pomutest::writeUiProject(
        "ui/ui_menu_main.ssbp",
        {UiPack("anm_dlg_rewardbag",
                place.parts({"b:button_common_close2_1", "i:dlg_rewardbag_list=bag_panel/main",
                             "i:dlg_rewardbag_get=bag_panel/main"}),
                animes({"dlg_rewardbag_list", "dlg_rewardbag_get"})),
         UiPack("anm_dlg_rewardbag_be", place.parts({"b:button_common_close2_1", "i:dlg_rewardbag_be=bag_panel/main"}),
                animes({"dlg_rewardbag_list_be"})),
         layout("bag_panel", bagPanel)});
    // Each name is used twice, as a motion and as the nested part that goes with it.
    const std::vector<std::string> toBox = {"dlg_giftget_toBox_coin", "dlg_giftget_toBox_item", "dlg_giftget_toBox_point"};
    PartPlacer festPlace;
    std::vector<std::string> noticeParts = {"ui_gifticon", "num", "b:button_common_ok_1"};
    // The digit parts start at 2 here, unlike the gift list notices, which also have a one-digit
    // part.
    for (int n = 2; n <= 6; ++n)
        noticeParts.push_back("num_set_right_num_" + std::to_string(n) + "digit_1");
    pomutest::writeUiProject(
        "ui/ui_menu_fes.ssbp",
        {UiPack("anm_dlg_giftget_toBox", festPlace.parts(instances(toBox, "tobox_notice")), animes(toBox)),
         layout("tobox_notice", festPlace.parts(noticeParts)),
         UiPack("anm_dlg_giftget_toBox_all",
                festPlace.parts({"b:button_common_close2_1", "i:dlg_giftget_toBox_all=tobox_panel/main"}),
                animes({"dlg_giftget_toBox_all"})),
         layout("tobox_panel", listPanel({}))});
}

} // namespace

void GiftDialogTest::SetUp()
{
    // The base set-up comes first and the project files follow, so they are in place before a test
    // creates its first dialog.
    DialogTestBase::SetUp();
    writeGiftListProject();
    writeBagProjects();
    // Character sprites are cells of the shared character file.
    pomutest::writeUiProject("ch_all.ssbp", {UiPack("ch_cells", {}, animes({"main"}))},
                             {UiCellMap{"ch_dummy", {"ch_0000_r", "ch_0000_l"}}});
    // The character file is registered by hand, and the check makes sure it is known under its
    // name without the extension.
    EXPECT_EQ(ss::ResourceManager::getInstance()->addData("ch_all.ssbp"), "ch_all");
}

void GiftDialogTest::TearDown()
{
    // The text table belongs to a singleton, so a test that replaced it puts a one-line table in
    // its place; otherwise its texts would show up in later tests. Tests that never called
    // useTexts() skip the reload.
    if (_texts)
        useTexts({{"LS_TEST_TEXTS", "none"}});
    // Medal frames sit in the shared frame cache and would still be found by the next test if they
    // weren't removed by name.
    for (const std::string& frame : _medalFrames)
        engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(frame);
    // The shared settings are reset before the base tears down, so the base goes last, the reverse
    // of SetUp().
    PlatformSettings::getInstance().reset();
    DialogTestBase::TearDown();
}

// Replaces the English text file and loads it. The file is rewritten from scratch, so a second
// call drops the texts of the first and must list everything the test needs.
void GiftDialogTest::useTexts(const std::vector<std::pair<std::string, std::string>>& texts)
{
    std::filesystem::create_directories("localized");
    std::ofstream out("localized/Localized_en", std::ios::binary);
    // Each pair becomes a line like LS_TEST_TEXTS = "none"; and the text goes out as given, with
    // no escaping.
    for (const auto& [key, text] : texts)
        out << key << " = \"" << text << "\";\n";
    // Closing flushes the buffered lines to disk; without it the reload below could read an empty
    // or partial file. The cached file lookups are dropped next, and only then is the language set
    // again.
    out.close();
    engine::FileUtils::getInstance()->purgeCachedEntries();
    EXPECT_TRUE(LocalizedManager::getInstance()->setCurrentLanguage(engine::LanguageType::ENGLISH));
    _texts = true;
}

// Returns the text of the first edit box directly below the part. A null player, a missing part, a
// part without a box and an empty box all give "", so an empty result alone doesn't prove that the
// box exists.
std::string GiftDialogTest::editText(AnimationPlayer* player, const std::string& part)
{
    AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
    if (!sprite)
        return "";
    for (engine::Node* child : sprite->getChildren())
        if (auto* box = dynamic_cast<engine::ui::EditBox*>(child))
            return box->getText();
    return "";
}

// Keeps the order of the records and any repeats, so a test can check both how often and in what
// sequence events came.
std::vector<std::string> GiftDialogTest::names(const et::CustomEventCapture& capture)
{
    std::vector<std::string> out;
    for (const auto& record : capture.records())
        out.push_back(record.name);
    return out;
}

// A hidden part gives "" even if a cell is still set on it, so a test compares only what the
// player would see.
std::string GiftDialogTest::icon(AnimationPlayer* player, const std::string& part)
{
    if (!visible(player, part))
        return "";
    return cellName(player, part);
}

// Reads the first number cell hung directly below the part. The result is -1 when the player, the
// part or the cell is missing, so it suits only numbers that can't be -1 themselves.
int GiftDialogTest::hungNumber(AnimationPlayer* player, const std::string& part)
{
    AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
    if (!sprite)
        return -1;
    for (engine::Node* child : sprite->getChildren())
        if (auto* cell = dynamic_cast<NumberSpriteCell*>(child))
            return cell->getTargetNumber();
    return -1;
}

// Looks for a direct child by name; a null player or a missing part counts as not hanging.
bool GiftDialogTest::hangs(AnimationPlayer* player, const std::string& part, const std::string& name)
{
    AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
    return sprite && sprite->getChildByName(name) != nullptr;
}

bool GiftDialogTest::hangsSprite(AnimationPlayer* player, const std::string& part)
{
    AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
    if (!sprite)
        return false;
    // Animation parts are sprites that belong to the player itself, so they are ruled out; only a
    // plain sprite added below the part counts.
    for (engine::Node* child : sprite->getChildren())
        if (dynamic_cast<engine::Sprite*>(child) && !dynamic_cast<AnimationPartSprite*>(child))
            return true;
    return false;
}

// Puts an empty 10 x 10 frame into the shared cache under the medal's file name, so a dialog can
// find the medal without a picture file.
void GiftDialogTest::loadMedalFrame(int titleId)
{
    char name[32];
    // The id is padded to four digits: 7 becomes "ui_medal_0007.png". Even the longest int fits
    // into the 32 characters.
    std::snprintf(name, sizeof name, "ui_medal_%04d.png", titleId);
    auto* texture = new engine::Texture2D();
    // Autorelease gives up the reference from new, so the texture lives on only through the frame
    // that holds it.
    texture->autorelease();
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 10, 10)), name);
    // Remembered so that TearDown() can remove the frame again.
    _medalFrames.push_back(name);
}

std::string playerSummaryJson(const std::string& playerId, const std::string& extra)
{
    // The id is also used in the name: "p1" gives the user name "name p1". The extra text is put
    // in just before the closing brace with no comma added, so it must be empty or begin with its
    // own comma, as in ,"key":1.
    return R"({"playerId":")" + playerId + R"(","userName":"name )" + playerId +
           R"(","pictureId":1,"titleId":0,"totalLoginDays":1,"stageId":1,"stageFlagCount":0,)"
           R"("stageGreatFlagCount":0,"stageRainbowFlagCount":0)" +
           extra + "}";
}

std::vector<pomutest::UiPart> withListPanel(std::vector<pomutest::UiPart> parts)
{
    // The same two parts as in listPanel(), but for a taller list: the area is 1000 high and the
    // anchor sits at its upper edge, 1000 / 2 = 500.
    parts.emplace_back("anc_list_item", "null", -290, 500);
    parts.emplace_back("scroll_area", "null", 0, 0, 580, 1000);
    return parts;
}

} // namespace dialogtest
