/*
 * Gives the event dialog tests their data on the way in and reads the requests on the way out.
 * SetUp writes the mission list's UI file and empties the shared EventInfo; loadEvents() then
 * fills it through the same JSON reader that takes a reply's "eventList". rewardRow() and table()
 * build master data as text, to be joined into one JSON object by the caller. Once a test has
 * tapped a row, targetsSent() and intsSent() turn the last request's body into plain integers to
 * compare.
 */
#include "Dialog/EventDialogFixture.h"

#include "Data/EventInfo.h"
#include "UI/ListLayer.h"
#include "support/PartTouch.h"
#include "support/UiProject.h"

#include "engine/testing/EngineTesting.h"

namespace dialogtest {

namespace {

using pomutest::UiAnime;
using pomutest::UiPack;
using pomutest::UiPart;

std::vector<UiAnime> animes(const std::vector<std::string>& names) { return pomutest::uiAnimes(names); }

/// The mission list's file: the dialog, its panel with a 580 x 960 list (eight rows), the rows (their three buttons
/// side by side at the right end) and the gift slots.
void writeMissionProject()
{
    // place.parts() takes care of positions for the parts whose place does not matter. The list
    // and the row's buttons are set by hand below, because taps and the number of shown rows
    // depend on them.
    PartPlacer place;
    std::vector<UiPart> panel = place.parts({"b:button_all_get_all", "b:button_all_event_tuto_1",
                                             "b:button_sugoroku_goal_reward", "dlg_base", "n:ui_ev001_dlg_base",
                                             "ui_systemfont_date", "n:ui_dummy_systemfont_1"});
    panel.emplace_back("anc_list_item", "null", -290, 300);
    // Eight rows in a height of 960 make each row 120 high. A lower area would show fewer rows,
    // and row() and tapRow() work on shown rows.
    panel.emplace_back("scroll_area", "null", 0, 0, 580, 960);
    // The buttons stand 120 apart at x 260, 380 and 500, so a tap on one does not land on its
    // neighbour. Their y of 60 is half the row height.
    std::vector<UiPart> row = {UiPart("button_all_get_1", "button", 500, 60),
                               UiPart("button_mission_arrow_open_1", "button", 380, 60),
                               UiPart("button_mission_arrow_close_1", "button", 260, 60),
                               UiPart("layout_set_gift_set_gift_3", "instance", 60, 60, 0, 0, "gift/main"),
                               UiPart("layout_set_gift_set_gift_pomu_1", "instance", 60, 60, 0, 0, "gift/main"),
                               UiPart("ui_dummy_systemfont_1", "null", 120, 60, 300, 30)};
    for (const char* part : {"ui_badge_clear", "clear_eff", "ui_dialog_subbase_black", "ui_mission_img_none",
                             "ui_mission_img_done", "ui_mission_img_failed", "ui_systemfont_1", "ui_systemfont_2",
                             "ui_systemfont_3"})
        row.emplace_back(part);
    pomutest::writeUiProject(
        "ui/ui_menu_mission.ssbp",
        {UiPack("anm_dlg_mission_event",
                place.parts({"b:button_common_close2_1", "i:dlg_mission_event_dlg_mission__1=mission_panel/main"}),
                animes({"dlg_mission_event"})),
         UiPack("mission_panel", panel, {UiAnime("main")}),
         UiPack("set_mission", row,
                animes({"set_mission", "set_mission_attention", "set_mission_storage_closed",
                        "set_mission_storage_inside", "set_mission_storage_opend"})),
         UiPack("set_mission_complete", {UiPart("ui_txt_complete")}, animes({"set_event_complete", "set_mission_complete"})),
         UiPack("gift", {UiPart("ui_gifticon_dummy"), UiPart("num_gift_1")}, {UiAnime("main")})});
}

} // namespace

// The base SetUp comes first, as the file and the texts are added to what it prepares. The event
// list is emptied because EventInfo is a singleton and would carry the records of an earlier test.
void EventDialogTest::SetUp()
{
    GiftDialogTest::SetUp();
    writeMissionProject();
    useTexts({{"LS_TEXT_FORMAT_ACHIEVEMENT", "%d/%d"}});
    EventInfo::getInstance()->clearEventDataList();
}

// Joins the records by hand: a comma goes before an item when the text so far is not empty, so no
// records give "[]". Received pairs (1,2) and (1,3) become
// {"rewardBoxId":1,"index":2},{"rewardBoxId":1,"index":3}. Strings are inserted without escaping,
// so an event id must not hold quotes or backslashes.
std::string EventDialogTest::eventListJson(const std::vector<EventRecord>& records)
{
    std::string list;
    for (const EventRecord& r : records) {
        std::string received;
        for (const auto& [box, index] : r.received)
            received += std::string(received.empty() ? "" : ",") + R"({"rewardBoxId":)" + std::to_string(box) +
                        R"(,"index":)" + std::to_string(index) + "}";
        list += std::string(list.empty() ? "" : ",") + R"({"eventId":")" + r.eventId + R"(","eventSubId":)" +
                std::to_string(r.eventSubId) + R"(,"type":)" + std::to_string(r.type) + R"(,"startDate":)" +
                std::to_string(r.startDate) + R"(,"endDate":)" + std::to_string(r.endDate) + R"(,"reOpenFlag":)" +
                std::to_string(r.reOpenFlag) + R"(,"eventButtonFlag":1,"point":)" + std::to_string(r.point) +
                R"(,"maxPoint":)" + std::to_string(r.maxPoint) + R"(,"alreadyGetRewardList":[)" + received + "]" +
                r.extra + "}";
    }
    return "[" + list + "]";
}

// The assertions end this helper and not the test that called it. A test that cannot go on without
// its events has to wrap the call in ASSERT_NO_FATAL_FAILURE.
void EventDialogTest::loadEvents(const std::vector<EventRecord>& records)
{
    rapidjson::Document reply;
    const std::string json = R"({"eventList":)" + eventListJson(records) + "}";
    reply.Parse(json.c_str());
    ASSERT_FALSE(reply.HasParseError()) << json;
    ASSERT_TRUE(EventInfo::getInstance()->setEventListFromJson(reply));
}

// Several neighbouring parameters are plain ints, so swapped arguments compile without a warning:
// after the sub id come box, index, points needed, commodity and amount. The text is inserted
// unescaped.
std::string EventDialogTest::rewardRow(const std::string& eventId, int subId, int boxId, int index, int needPoint,
                                       int commodityId, int amount, const std::string& text, int paramId)
{
    return R"({"eventId":")" + eventId + R"(","eventSubId":)" + std::to_string(subId) + R"(,"rewardBoxId":)" +
           std::to_string(boxId) + R"(,"index":)" + std::to_string(index) + R"(,"eventText":")" + text +
           R"(","needPoint":)" + std::to_string(needPoint) + R"(,"commodityId":)" + std::to_string(commodityId) +
           R"(,"paramId":)" + std::to_string(paramId) + R"(,"amount":)" + std::to_string(amount) + "}";
}

// Yields a member without the braces around it, so several tables can be joined with commas inside
// one object. The name is used as given, "Mast" included, and no rows give an empty array.
std::string EventDialogTest::table(const std::string& name, const std::vector<std::string>& rows)
{
    std::string out;
    for (const std::string& row : rows)
        out += (out.empty() ? "" : ",") + row;
    return R"(")" + name + R"(":[)" + out + "]";
}

AnimationPlayer* EventDialogTest::row(UiListBaseDialog* list, ssize_t idx)
{
    // The list gets one frame to lay out its rows after a change, before the player is asked for.
    // The step is taken for a null list too, which then gives null.
    et::stepFrames(1);
    return list ? list->getDataSourcePlayer(idx) : nullptr;
}

void EventDialogTest::tapRow(UiListBaseDialog* list, ssize_t idx, const std::string& button)
{
    AnimationPlayer* player = row(list, idx);
    // A row that is not there fails with its index, instead of passing a null player on to tap().
    ASSERT_NE(player, nullptr) << "row " << idx;
    tap(player, button);
}

// Keeps the order of the request, so a comparison also checks the order in which targets were
// sent.
std::vector<std::vector<int>> EventDialogTest::targetsSent(const std::string& path) const
{
    std::vector<std::vector<int>> out;
    const rapidjson::Document body = lastBody(path);
    // A body without the list gives an empty result, the same as a list sent empty. A test that
    // has to tell them apart must check the request itself.
    if (!body.IsObject() || !body.HasMember("targetList") || !body["targetList"].IsArray())
        return out;
    // The three members are read unchecked: RapidJSON asserts when one is missing or is not an
    // int.
    for (const auto& target : body["targetList"].GetArray())
        out.push_back({target["eventSubId"].GetInt(), target["rewardBoxId"].GetInt(), target["index"].GetInt()});
    return out;
}

std::vector<int> EventDialogTest::intsSent(const std::string& path, const std::string& member) const
{
    std::vector<int> out;
    const rapidjson::Document body = lastBody(path);
    if (!body.IsObject() || !body.HasMember(member.c_str()) || !body[member.c_str()].IsArray())
        return out;
    for (const auto& value : body[member.c_str()].GetArray())
        out.push_back(value.GetInt());
    return out;
}

} // namespace dialogtest
