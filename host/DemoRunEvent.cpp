#include "host/DemoRunEvent.h"
#include "host/DemoRunGift.h"

#include "App/BaseScene.h"
#include "App/GameData.h"
#include "App/GameManager.h"
#include "Data/EventStageInfo.h"
#include "Dialog/Stage/ResultDialog.h"
#include "Dialog/Stage/StageInfoDialog.h"
#include "Core/JsonUtil.h"
#include "Core/RapidJsonConfig.h"
#include "Http/HttpInfo.h"
#include "UI/BaseDialog.h"
#include "UI/BaseWnd.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SS5Menu.h"
#include "Wnd/Map/EventButtonInfo.h"
#include "Wnd/Map/MapWndEvent.h"
#include "Wnd/Map/MapWndNormal.h"
#include "Wnd/Puzzle/MainWnd.h"
#include "server/GameServer.h"

#include "engine/Director.h"
#include "engine/RefPtr.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cxxabi.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>
#include <typeinfo>
#include <vector>

namespace fs = std::filesystem;

namespace pomuhost {

namespace {

rapidjson::Document parsed(const std::string& text, const std::string& what)
{
    rapidjson::Document document;
    if (!JsonUtil::TryParse(text.c_str(), text.size(), &document) && !document.HasParseError())
        throw SampleError(what + ": nested deeper than " + std::to_string(JsonUtil::MAX_DEPTH));
    if (document.HasParseError())
        throw SampleError(what + ": " + rapidjson::GetParseError_En(document.GetParseError()) + " at offset " +
                          std::to_string(document.GetErrorOffset()));
    if (!document.IsObject())
        throw SampleError(what + ": not a JSON object");
    return document;
}

std::string sceneName()
{
    BaseScene* scene = BaseScene::getRunningBaseScene();
    return scene ? scene->getSceneName() : "";
}

MapBaseWnd* runningMap()
{
    BaseScene* scene = BaseScene::getRunningBaseScene();
    return scene ? dynamic_cast<MapBaseWnd*>(scene->getWnd()) : nullptr;
}

bool ready(MapBaseWnd* map)
{
    return map && map->isOpened() && map->isTapable();
}

// The first dialog under a node, depth first, or null.
BaseDialog* dialogIn(engine::Node* root)
{
    for (engine::Node* child : root ? root->getChildren() : std::vector<engine::Node*>()) {
        if (auto* dialog = dynamic_cast<BaseDialog*>(child))
            return dialog;
        if (BaseDialog* inner = dialogIn(child))
            return inner;
    }
    return nullptr;
}

std::string typeName(const engine::Node& node)
{
    int status = 0;
    const char* mangled = typeid(node).name();
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

// A finger on a stage's button of the map: its start dialog opens as a player's tap opens it.
bool tapStageButton(MapBaseWnd* map, int stageId)
{
    AnimationPlayer* button = map->getStageButton(stageId);
    if (!button || !button->getMenu())
        return false;
    for (const auto& item : button->getMenu()->getItems()) {
        if (item->onTap) {
            item->activateButton();
            return true;
        }
    }
    return false;
}

std::string describeEventMap(MapWndEvent* map)
{
    std::string objects;
    for (const auto& [id, button] : map->getTreasureButtons())
        objects += (objects.empty() ? "" : ", ") + std::to_string(id) + " state " + std::to_string(button->getState());
    return "event map window: event " + map->getEventId() + ", kind " + std::to_string(static_cast<int>(map->getMapType())) +
           ", reward objects " + (objects.empty() ? std::string("none") : objects);
}

} // namespace

std::string jsonText(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

bool answerable(BaseWnd* dialog)
{
    return dialog && dialog->isTapable() && !dialog->isClosing();
}

bool press(AnimationPlayer* player, const std::string& part)
{
    AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
    if (!sprite || !sprite->onTap || !sprite->isEnabledButton())
        return false;
    sprite->activateButton();
    return true;
}

rapidjson::Document readSampleFile(const std::string& resourcesDir, const std::string& name, std::string& what)
{
    const fs::path path = fs::path(resourcesDir) / "sample" / name;
    what = path.string();
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw SampleError(what + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return parsed(text.str(), what);
}

EventSample EventSample::load(const std::string& resourcesDir, std::string& master)
{
    std::string where;
    const rapidjson::Document sample = readSampleFile(resourcesDir, "event.json", where);
    const fs::path path = where;
    const auto tables = sample.FindMember("masterData");
    const auto events = sample.FindMember("eventList");
    if (tables == sample.MemberEnd() || !tables->value.IsObject() || events == sample.MemberEnd() ||
        !events->value.IsArray())
        throw SampleError(path.string() + ": needs \"masterData\" (object) and \"eventList\" (array)");

    addSampleTables(tables->value, path.string(), master);

    EventSample out;
    out.eventList = jsonText(events->value);
    return out;
}

void addSampleTables(const rapidjson::Value& tables, const std::string& what, std::string& master)
{
    rapidjson::Document merged = parsed(master, "the sample master");
    const auto into = merged.FindMember("masterData");
    if (into == merged.MemberEnd() || !into->value.IsObject())
        throw SampleError("the sample master: no \"masterData\" object");
    auto& alloc = merged.GetAllocator();
    for (const auto& table : tables.GetObject()) {
        if (!table.value.IsArray())
            throw SampleError(what + ": table \"" + table.name.GetString() + "\" is no array");
        const auto held = into->value.FindMember(table.name);
        if (held == into->value.MemberEnd()) {
            into->value.AddMember(rapidjson::Value(table.name, alloc), rapidjson::Value(table.value, alloc), alloc);
            continue;
        }
        if (!held->value.IsArray())
            throw SampleError("the sample master: table \"" + std::string(table.name.GetString()) + "\" is no array");
        for (const auto& row : table.value.GetArray())
            held->value.PushBack(rapidjson::Value(row, alloc), alloc);
    }
    master = jsonText(merged);
}

void scriptEventServer(pomuserver::GameServer& server, const EventSample& sample)
{
    server.on("/player/getPlayerEventInfo", pomuserver::Reply(R"({"eventList":)" + sample.eventList + "}"));
    // The event stage's play deals the sample's two characters.
    server.on("/event/eventStagePlay", pomuserver::Reply(R"({"eventStagePlaySeq":1,"lottedList":[1,2]})"));
}

bool walkEventMap(const std::function<void(const std::string& line)>& print,
                  std::chrono::steady_clock::time_point deadline)
{
    const auto say = [&print](const std::string& line) {
        if (print)
            print(line);
    };
    engine::Director* director = engine::Director::getInstance();
    enum class Step {
        FETCHING,
        ON_NORMAL_MAP,
        TO_EVENT_MAP,
        IN_STAGE_DIALOG,
        TO_PUZZLE,
        IN_PUZZLE,
        RESULT_ROAD,
        TO_NORMAL_MAP
    };
    Step step = Step::FETCHING;
    bool fetched = false;
    // The player's event info, as the game refreshes it.
    HttpInfo::getInstance()->reqGetPlayerEventInfo([&fetched](HttpData*) { fetched = true; });
    std::string scene = sceneName();
    engine::RefPtr<MapBaseWnd> left;
    int stageId = 0;
    int taps = 0;
    bool resultClosed = false;
    LoginBonusWalk loginBonus(say);
    while (std::chrono::steady_clock::now() < deadline && !director->isEndRequested()) {
        director->mainLoop();
        std::this_thread::yield();
        const std::string now = sceneName();
        if (now != scene) {
            scene = now;
            say("scene " + scene);
        }
        engine::Node* layer = BaseDialog::getDialogLayer();
        if (auto* message = layer ? layer->getChildByName<CommonDialog*>(CommonDialog::NODE_NAME) : nullptr;
            message && !message->isClosing()) {
            say("pomu_host: the game showed a message: " + message->getTitle() + ": " + message->getMessage());
            return false;
        }
        MapBaseWnd* map = scene == "MapScene" ? runningMap() : nullptr;
        if (step == Step::TO_PUZZLE || step == Step::IN_PUZZLE) {
            BaseScene* running = BaseScene::getRunningBaseScene();
            if (auto* puzzle = scene == "MainScene" && running ? dynamic_cast<MainWnd*>(running->getWnd()) : nullptr) {
                if (step == Step::TO_PUZZLE)
                    say("pomu_host: the puzzle of event stage " + std::to_string(stageId) + " began");
                step = Step::IN_PUZZLE;
                if (autoPlayStep(puzzle, say))
                    ++taps;
                continue;
            }
            if (step == Step::IN_PUZZLE && map) {
                say("pomu_host: the event stage's puzzle ended after " + std::to_string(taps) + " taps");
                step = Step::RESULT_ROAD;
            }
        }
        // The login bonus cards of the first map whose notices run are passed as a player passes them.
        if (map && loginBonus.step(map))
            continue;
        // The stage's start dialog and the play's result are answered; the notices a map opens with are read
        // and closed, as a player closes them.
        if (BaseDialog* shown = dialogIn(map)) {
            if (!shown->isTapable() || shown->isClosing())
                continue;
            if (step == Step::IN_STAGE_DIALOG && dynamic_cast<StageInfoDialog*>(shown)) {
                say("play event stage " + std::to_string(stageId));
                if (!press(shown->getMainPlayer(), "button_all_play_1")) {
                    say("pomu_host: the event stage's play button takes no tap");
                    return false;
                }
                step = Step::TO_PUZZLE;
                continue;
            }
            if (auto* result = dynamic_cast<ResultDialog*>(shown); result && step == Step::RESULT_ROAD) {
                const GameData* play = GameManager::getInstance()->getGameData();
                say("event stage " + std::to_string(stageId) + " result: " +
                    (result->isCleared() ? "cleared" : "failed") + ", score " + std::to_string(play->getScore()) +
                    ", flags " + std::to_string(play->getLastNumStar()) + "; close");
                result->close(ResultDialog::RESULT_CLOSE);
                resultClosed = true;
                continue;
            }
            say("map notice " + typeName(*shown) + ": closed");
            shown->close(E_RESULT_CANCEL);
            continue;
        }
        switch (step) {
        case Step::FETCHING:
            if (fetched)
                step = Step::ON_NORMAL_MAP;
            break;
        case Step::ON_NORMAL_MAP: {
            if (!dynamic_cast<MapWndNormal*>(map) || !ready(map))
                break;
            EventButtonInfo* eventMap = nullptr;
            std::string column;
            for (EventButtonInfo* button : map->getEventButtons()) {
                column += (column.empty() ? "" : ", ") + std::to_string(button->getType()) +
                          (button->getEventId().empty() ? "" : " " + button->getEventId());
                if (!eventMap && button->getType() == EventButtonInfo::EVENT_MAP)
                    eventMap = button;
            }
            if (!eventMap)
                break; // the column refreshes once a second
            say("event buttons: " + column);
            say("open event map " + eventMap->getEventId());
            if (!press(eventMap->getPlayer(), eventMap->getButtonName())) {
                say("pomu_host: the event map's side button takes no tap");
                return false;
            }
            left = map;
            step = Step::TO_EVENT_MAP;
            break;
        }
        case Step::TO_EVENT_MAP: {
            auto* event = dynamic_cast<MapWndEvent*>(map);
            if (!event || event == left.get() || !ready(event))
                break;
            say(describeEventMap(event));
            // The event's next stage, through its button on the map.
            stageId = EventStageInfo::getInstance()->getProgressStageId();
            say("open event stage " + std::to_string(stageId));
            if (!tapStageButton(event, stageId)) {
                say("pomu_host: event stage " + std::to_string(stageId) + " has no button that takes a tap");
                return false;
            }
            left = event;
            step = Step::IN_STAGE_DIALOG;
            break;
        }
        case Step::RESULT_ROAD: {
            auto* event = dynamic_cast<MapWndEvent*>(map);
            if (!resultClosed || !event || !ready(event))
                break;
            say("pomu_host: the event map is tappable after the result road");
            say("open normal map");
            if (!press(event->getMapPlayer(), "button_normalmap_normalmap_1")) {
                say("pomu_host: the event map's normal-map button takes no tap");
                return false;
            }
            left = event;
            step = Step::TO_NORMAL_MAP;
            break;
        }
        case Step::TO_NORMAL_MAP:
            if (dynamic_cast<MapWndNormal*>(map) && map != left.get() && ready(map)) {
                say("pomu_host: back on the normal map from the event map in " +
                    std::to_string(director->getTotalFrames()) + " frames");
                return true;
            }
            break;
        case Step::IN_STAGE_DIALOG:
        case Step::TO_PUZZLE:
        case Step::IN_PUZZLE:
            break;
        }
    }
    say("pomu_host: the walk to the event map, its stage and back stopped in " + scene);
    return false;
}

} // namespace pomuhost
