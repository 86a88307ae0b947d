/*
 * Plays both sides of one craft: the server's bookkeeping and the walk that presses the buttons.
 * craft.json is read into a CraftSample, which scriptCraftServer copies into a locked state of its
 * own; a craft request changes that copy and is answered with the team as it then stands.
 * walkCraftMap hands runMapLeg a small state machine whose steps wait for a ready window, press
 * one button and move on. The server must be scripted before the walk, whose description after the
 * craft relies on those replies.
 */
#include "host/DemoRunCraft.h"

#include "host/DemoRunLegs.h"

#include "Core/RapidJsonConfig.h"
#include "Data/CraftInfo.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Craft/CraftWnd.h"
#include "Wnd/Map/EventButtonInfo.h"
#include "Wnd/Map/MapWndNormal.h"
#include "server/GameServer.h"

#include "engine/RefPtr.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <climits>
#include <mutex>


namespace pomuhost {

using namespace maplegs;

// The team as the server currently counts it. The caller's shared pointer owns it, and the request
// handler only borrows it through a weak pointer.
struct CraftServerState
{
    std::mutex lock;
    CraftSample team;
};

namespace {

// A missing member and one of another type both read as 0, so callers cannot tell them from a real
// 0. The value must be a JSON object, since FindMember works on nothing else.
int intOf(const rapidjson::Value& object, const char* key)
{
    const auto found = object.FindMember(key);
    return found != object.MemberEnd() && found->value.IsInt() ? found->value.GetInt() : 0;
}

std::string textOf(const rapidjson::Value& object, const char* key)
{
    const auto found = object.FindMember(key);
    return found != object.MemberEnd() && found->value.IsString() ? found->value.GetString() : "";
}

// The complete material sets held at the team's level.
int possibleSets(const CraftSample& team)
{
    // A level without craft conditions gives 0 sets, so a craft request at that level spends
    // nothing.
    const auto needs = team.needs.find(team.level);
    if (needs == team.needs.end())
        return 0;
    // The scarcest material decides. With 7, 4 and 9 held and 2, 1 and 3 needed, the whole-number
    // divisions give 3, 4 and 3, so 3 sets.
    int sets = INT_MAX;
    for (int item = 1; item <= 3; ++item) {
        const auto need = needs->second.find(item);
        const auto held = team.materials.find(item);
        // Each of the three materials must have a positive need, which also keeps a zero out of
        // the division below.
        if (need == needs->second.end() || need->second <= 0)
            return 0;
        sets = std::min(sets, (held == team.materials.end() ? 0 : held->second) / need->second);
    }
    return sets;
}

// The level before and after are the same number, because a craft on this server never raises the
// level. Members and messages are spliced in as they are and so must already be valid JSON; load
// fills them with serialized arrays or "[]".
std::string craftInfoReply(const CraftSample& team, int dispStatus)
{
    std::string items;
    for (const auto& [item, amount] : team.materials)
        items += (items.empty() ? "" : ",") + std::string(R"({"craftItemId":)") + std::to_string(item) +
                 R"(,"amount":)" + std::to_string(amount) + "}";
    return R"({"dispStatus":)" + std::to_string(dispStatus) + R"(,"teamId":)" + std::to_string(team.teamId) +
           R"(,"preDeliverablesLevel":)" + std::to_string(team.level) + R"(,"deliverablesLevel":)" +
           std::to_string(team.level) + R"(,"teamCraftCount":)" + std::to_string(team.teamCraftCount) +
           R"(,"playerCraftItemList":[)" + items + R"(],"craftTeamPlayerList":)" + team.members +
           R"(,"craftMessagePlayerList":)" + team.messages + "}";
}

std::string describeCraftMap(CraftWnd* map)
{
    const CraftInfo* craft = CraftInfo::getInstance();
    AnimationPlayer* menu = map->getMapPlayer();
    return "craft map window: event " + map->getEventId() + ", play status " + std::to_string(map->getLoadStatus()) +
           ", menu " + (menu ? menu->getPlayAnimeName() : std::string("none")) + ", level " +
           std::to_string(craft->getDeliverablesLevel()) + ", materials " +
           std::to_string(craft->getPlayerCraftItemAmount(1)) + "/" + std::to_string(craft->getPlayerCraftItemAmount(2)) +
           "/" + std::to_string(craft->getPlayerCraftItemAmount(3)) + ", possible crafts " +
           std::to_string(map->getPossibleCraftCnt()) + ", team crafts " + std::to_string(craft->getTeamCraftCount()) +
           ", left to the next level " + std::to_string(map->getShownLeftCount());
}

} // namespace

// The event part is loaded first and already merges the tables into the master, so a failure in
// the later checks leaves the master extended.
CraftSample CraftSample::load(const std::string& resourcesDir, std::string& master)
{
    CraftSample out;
    out.events = EventSample::load(resourcesDir, master, "craft.json");
    const SampleFile sample(resourcesDir, "craft.json");
    const rapidjson::Value& team = sample.object("craftInfo");
    out.teamId = intOf(team, "teamId");
    // A missing level reads as 0 and is lifted to 1.
    out.level = std::max(1, intOf(team, "deliverablesLevel"));
    out.teamCraftCount = intOf(team, "teamCraftCount");
    const auto materials = team.FindMember("materials");
    // The keys are material numbers written as text: "2": 5 becomes materials[2] = 5. Entries
    // whose amount is not an integer are skipped.
    if (materials != team.MemberEnd() && materials->value.IsObject())
        for (const auto& held : materials->value.GetObject())
            if (held.value.IsInt())
                out.materials[std::atoi(held.name.GetString())] = held.value.GetInt();
    const auto list = [&team](const char* key) {
        const auto found = team.FindMember(key);
        return found != team.MemberEnd() && found->value.IsArray() ? jsonText(found->value) : std::string("[]");
    };
    out.members = list("craftTeamPlayerList");
    out.messages = list("craftMessagePlayerList");
    const rapidjson::Value& tables = sample.object("masterData");
    const auto conditions = tables.FindMember("MastEventCraftCondition");
    if (conditions != tables.MemberEnd() && conditions->value.IsArray())
        for (const auto& row : conditions->value.GetArray()) {
            // The last row's event id stays, so the table is expected to describe one event. A
            // second row for the same level and material replaces the amount of the first.
            out.eventId = textOf(row, "eventId");
            out.needs[intOf(row, "deliverablesLv")][intOf(row, "craftItemId")] = intOf(row, "amount");
        }
    if (out.eventId.empty() || out.teamId == 0)
        sample.fail("needs craft conditions and a team");
    return out;
}

void scriptCraftServer(pomuserver::GameServer& server, const CraftSample& sample,
                       std::shared_ptr<CraftServerState>& state)
{
    state = std::make_shared<CraftServerState>();
    state->team = sample;
    // The handler does not keep the state alive. Once the owner has dropped it, requests get the
    // empty fallback reply below.
    std::weak_ptr<CraftServerState> held = state;
    server.on("/eventCraft/getCraftInfo", [held](const pomuserver::ReceivedRequest& request) {
        const std::shared_ptr<CraftServerState> shared = held.lock();
        if (!shared)
            return pomuserver::Reply("{}", 1);
        rapidjson::Document body;
        body.Parse(request.body.c_str());
        const int dispStatus = body.IsObject() ? intOf(body, "dispStatus") : 0;
        // The lock covers the count, the spending and the building of the reply, so two requests
        // cannot spend the same materials.
        std::lock_guard<std::mutex> guard(shared->lock);
        CraftSample& team = shared->team;
        if (dispStatus == 2) {
            // What is asked for, as far as the materials reach.
            const int crafts = std::max(0, std::min(intOf(body, "craftCnt"), possibleSets(team)));
            // Taking 3 crafts of 2, 1 and 3 from 7, 4 and 9 leaves 1, 1 and 0. The count was
            // capped by possibleSets, so no needed amount drops below 0; a material without a need
            // loses nothing.
            for (auto& [item, amount] : team.materials)
                amount -= crafts * team.needs[team.level][item];
            team.teamCraftCount += crafts;
        }
        return pomuserver::Reply(craftInfoReply(team, dispStatus));
    });
}

bool walkCraftMap(const std::function<void(const std::string& line)>& print,
                  std::chrono::steady_clock::time_point deadline)
{
    const auto say = [&print](const std::string& line) {
        if (print)
            print(line);
    };
    enum class Step { ON_NORMAL_MAP, TO_CRAFT_MAP, CRAFTING, TO_NORMAL_MAP };
    Step step = Step::ON_NORMAL_MAP;
    engine::RefPtr<MapBaseWnd> left;
    return runMapLeg(print, deadline, "the craft map", [&](MapBaseWnd* map) {
        switch (step) {
        case Step::ON_NORMAL_MAP: {
            if (!dynamic_cast<MapWndNormal*>(map) || !ready(map))
                break;
            EventButtonInfo* craftButton = nullptr;
            for (EventButtonInfo* button : map->getEventButtons())
                if (button->getType() == EventButtonInfo::CRAFT)
                    craftButton = button;
            if (!craftButton)
                break; // the column refreshes once a second
            say("open craft map " + craftButton->getEventId());
            if (!pressOrSay(craftButton->getPlayer(), craftButton->getButtonName(),
                            "the craft event's side button", say))
                return LegStep::FAILED;
            // The window being left is remembered, so that the return step can tell it from the
            // map that opens later.
            left = map;
            step = Step::TO_CRAFT_MAP;
            break;
        }
        case Step::TO_CRAFT_MAP: {
            auto* craft = dynamic_cast<CraftWnd*>(map);
            if (!craft || !ready(craft))
                break;
            say(describeCraftMap(craft));
            say("craft " + std::to_string(craft->getPossibleCraftCnt()));
            if (!pressOrSay(craft->getMapPlayer(), "button_craft_craft", "the craft map's craft button", say))
                return LegStep::FAILED;
            left = craft;
            step = Step::CRAFTING;
            break;
        }
        case Step::CRAFTING: {
            auto* craft = dynamic_cast<CraftWnd*>(map);
            // Describing waits until the craft is over, so that the line tells the new materials
            // and count and not those from before the press.
            if (!craft || craft->isCrafting() || !ready(craft))
                break;
            say("pomu_host: crafted; " + describeCraftMap(craft));
            say("open normal map");
            if (!pressOrSay(craft->getMapPlayer(), "button_normalmap", "the craft map's normal-map button",
                            say))
                return LegStep::FAILED;
            step = Step::TO_NORMAL_MAP;
            break;
        }
        case Step::TO_NORMAL_MAP:
            if (dynamic_cast<MapWndNormal*>(map) && map != left.get() && ready(map)) {
                say("pomu_host: back on the normal map from the craft map");
                return LegStep::DONE;
            }
            break;
        }
        return LegStep::GO_ON;
    });
}

} // namespace pomuhost
