/*
 * Takes the game from the normal map to the dojo map and back, against a server with one fixed
 * dojo reply. DojoSample::load supplies the event and that reply, scriptDojoServer registers it,
 * and walkDojoMap then runs three steps in order, each waiting for its window to be ready before
 * it presses a button. Unlike a craft, nothing on the server changes during the walk.
 */
#include "host/DemoRunDojo.h"

#include "host/DemoRunLegs.h"

#include "Core/RapidJsonConfig.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Dojo/DojoWnd.h"
#include "Wnd/Map/MapWndNormal.h"
#include "server/GameServer.h"

#include "engine/Director.h"
#include "engine/RefPtr.h"
#include "engine/ui/ScrollView.h"

#include <rapidjson/document.h>

#include <algorithm>


namespace pomuhost {

using namespace maplegs;

DojoSample DojoSample::load(const std::string& resourcesDir, std::string& master)
{
    DojoSample out;
    out.events = EventSample::load(resourcesDir, master, "dojo.json");
    // The temporary SampleFile lives until the end of this statement, long enough for the
    // referenced object to be turned into text. A missing "dojoInfo" throws here, after the tables
    // have been merged into the master.
    out.dojoInfo = jsonText(SampleFile(resourcesDir, "dojo.json").object("dojoInfo"));
    return out;
}

void scriptDojoServer(pomuserver::GameServer& server, const DojoSample& sample)
{
    server.on("/eventDojo/getDojoInfo", pomuserver::Reply(sample.dojoInfo));
}

namespace {

std::string describeDojoMap(DojoWnd* map)
{
    AnimationPlayer* menu = map->getMapPlayer();
    return "dojo map window: event " + map->getEventId() + ", play status " + std::to_string(map->getPlayStatus()) +
           ", menu " + (menu ? menu->getPlayAnimeName() : std::string("none")) + ", rank " +
           std::to_string(map->getShownRank()) + ", plays left " + std::to_string(map->getShownPlaysLeft());
}

// Scrolls the normal map to its top, where the dojo button stands above the last area.
AnimationPlayer* dojoButtonOf(MapWndNormal* map)
{
    engine::ui::ScrollView* view = map->getScrollView();
    if (view) {
        // Content 3000 high in a view of 1334 gives 1666 and thus an offset of -1666. Content
        // shorter than the view would give a negative number, which the lower bound turns into 0.
        const float top = std::max(0.0f, view->getContentSize().height - view->getViewSize().height);
        view->setContentOffset(engine::Vec2(0, -top), false);
    }
    return map->getDojoButton();
}

} // namespace

bool walkDojoMap(const std::function<void(const std::string& line)>& print,
                 std::chrono::steady_clock::time_point deadline)
{
    const auto say = [&print](const std::string& line) {
        if (print)
            print(line);
    };
    engine::Director* director = engine::Director::getInstance();
    enum class Step { ON_NORMAL_MAP, TO_DOJO_MAP, TO_NORMAL_MAP };
    Step step = Step::ON_NORMAL_MAP;
    engine::RefPtr<MapBaseWnd> left;
    return runMapLeg(print, deadline, "the dojo map", [&](MapBaseWnd* map) {
        if (step == Step::ON_NORMAL_MAP) {
            auto* normal = dynamic_cast<MapWndNormal*>(map);
            if (!normal || !ready(normal))
                return LegStep::GO_ON;
            AnimationPlayer* button = dojoButtonOf(normal);
            say("open dojo map");
            // The second name is tried only when the first takes no tap. If neither does, the leg
            // ends at once instead of waiting for the button.
            if (!press(button, "button_dojo") && !press(button, "button_dojo_reserve")) {
                say("pomu_host: the normal map's dojo button takes no tap");
                return LegStep::FAILED;
            }
            left = normal;
            step = Step::TO_DOJO_MAP;
        } else if (step == Step::TO_DOJO_MAP) {
            auto* dojo = dynamic_cast<DojoWnd*>(map);
            if (!dojo || !ready(dojo))
                return LegStep::GO_ON;
            say(describeDojoMap(dojo));
            say("open normal map");
            if (!pressOrSay(dojo->getMapPlayer(), "button_normalmap", "the dojo map's normal-map button",
                            say))
                return LegStep::FAILED;
            left = dojo;
            // From here on a normal map other than the window just left ends the leg; until it is
            // there and ready, the calls simply go on.
            step = Step::TO_NORMAL_MAP;
        } else if (dynamic_cast<MapWndNormal*>(map) && map != left.get() && ready(map)) {
            say("pomu_host: back on the normal map from the dojo map in " + std::to_string(director->getTotalFrames()) +
                " frames");
            return LegStep::DONE;
        }
        return LegStep::GO_ON;
    });
}

} // namespace pomuhost
