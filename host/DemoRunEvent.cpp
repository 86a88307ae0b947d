/*
 * Reads and merges the sample's event data, scripts the event replies of the local server and
 * walks the game through the event map, the board game and the event missions. SampleFile checks a
 * file's shape as it is read, so that errors surface as SampleError before any walk starts, and
 * EventSample keeps the event list as JSON text that is spliced straight into a reply. Each walk
 * gives runMapLeg a callback for the map and one for dialogs; the two share a step variable, which
 * is what keeps the presses in order and stops a button from being pressed twice.
 */
#include "host/DemoRunEvent.h"
#include "host/DemoRunGift.h"

#include "host/DemoRunLegs.h"

#include "App/BaseScene.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Core/JsonUtil.h"
#include "Core/RapidJsonConfig.h"
#include "Data/EventInfo.h"
#include "Data/EventRewardData.h"
#include "Data/EventStageInfo.h"
#include "Data/SugorokuInfo.h"
#include "Dialog/Event/EventBoostDialog.h"
#include "Dialog/Event/EventListButtonDialog.h"
#include "Dialog/Event/MissionEventDialog.h"
#include "Dialog/Reward/RewardGetListDialog.h"
#include "Http/HttpInfo.h"
#include "Master/EventAreaBoostPomuMast.h"
#include "UI/BaseDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "UI/Player/SS5Menu.h"
#include "Wnd/BoardGame/SugorokuIndoorMapWnd.h"
#include "Wnd/Gacha/GachaWnd.h"
#include "Wnd/Map/EventButtonInfo.h"
#include "Wnd/Map/MapWndEvent.h"
#include "Wnd/Map/MapWndNormal.h"
#include "server/GameServer.h"

#include "engine/Director.h"
#include "engine/RefPtr.h"
#include "engine/testing/EngineTesting.h"
#include "engine/ui/TableView.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace pomuhost {

namespace {

// The order of the checks matters: a refusal without a parse error can only mean the depth limit,
// so it is told first. Text that parses but whose root is an array or a plain value is refused
// too, because the callers look up members in the result.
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

// A finger on a stage's button of the map: its start dialog opens as a player's tap opens it.
bool tapStageButton(MapBaseWnd* map, int stageId)
{
    AnimationPlayer* button = map->getStageButton(stageId);
    if (!button || !button->getMenu())
        return false;
    // The first item with a tap handler is activated directly, without a touch position. False
    // means that the stage has no button, no menu or no item that reacts, and the caller ends the
    // leg on it.
    for (const auto& item : button->getMenu()->getItems()) {
        if (item->onTap) {
            item->activateButton();
            return true;
        }
    }
    return false;
}

// Two reward objects read, for example, "3 state 1, 7 state 0"; without any the text says "none".
std::string describeEventMap(MapWndEvent* map)
{
    std::string objects;
    for (const auto& [id, button] : map->getTreasureButtons())
        objects += (objects.empty() ? "" : ", ") + std::to_string(id) + " state " + std::to_string(button->getState());
    return "event map window: event " + map->getEventId() + ", kind " + std::to_string(static_cast<int>(map->getMapType())) +
           ", reward objects " + (objects.empty() ? std::string("none") : objects);
}

} // namespace

using namespace maplegs;

// The text comes out without added white space. Reading it as a C string loses nothing, since the
// writer escapes a zero character inside a string.
std::string jsonText(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

// The path is stored first because every later error message starts with it. The file is read in
// binary mode, so the offset in a parse error counts the file's own bytes.
SampleFile::SampleFile(const std::string& resourcesDir, const std::string& name)
    : _where((fs::path(resourcesDir) / "sample" / name).string())
{
    std::ifstream in(_where, std::ios::binary);
    if (!in)
        fail("cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    _json = parsed(text.str(), _where);
}

// The reference points into this object's document and is valid only as long as the SampleFile
// lives. The member lookup is dereferenced after the check, which relies on fail never returning.
const rapidjson::Value& SampleFile::object(const char* member) const
{
    const auto found = _json.FindMember(member);
    if (found == _json.MemberEnd() || !found->value.IsObject())
        fail(std::string("needs \"") + member + "\" (an object)");
    return found->value;
}

const rapidjson::Value& SampleFile::array(const char* member) const
{
    const auto found = _json.FindMember(member);
    if (found == _json.MemberEnd() || !found->value.IsArray())
        fail(std::string("needs \"") + member + "\" (an array)");
    return found->value;
}

void SampleFile::addTables(std::string& master) const
{
    addSampleTables(object("masterData"), _where, master);
}

// Always throws. The checks above have no return of their own after calling it, so a version that
// came back would let them go on with a member that was not found.
void SampleFile::fail(const std::string& what) const
{
    throw SampleError(_where + ": " + what);
}

EventSample EventSample::load(const std::string& resourcesDir, std::string& master, const std::string& file)
{
    const SampleFile sample(resourcesDir, file);
    // The event list is checked before the tables are added, so a file without one leaves the
    // master as it was.
    const rapidjson::Value& events = sample.array("eventList");
    sample.addTables(master);
    EventSample out;
    out.eventList = jsonText(events);
    return out;
}

// Tables the master lacks are copied whole, and rows for a table it has go after the rows already
// there: 2 held rows and 1 sample row make 3. Rows are not compared, so duplicates stay. The
// values passed in must be a JSON object. The master text is replaced only at the very end, so a
// throw on the way leaves it unchanged.
void addSampleTables(const rapidjson::Value& tables, const std::string& what, std::string& master)
{
    rapidjson::Document merged = parsed(master, "the sample master");
    const auto into = merged.FindMember("masterData");
    if (into == merged.MemberEnd() || !into->value.IsObject())
        throw SampleError("the sample master: no \"masterData\" object");
    // The sample's values belong to another document, so each is deep-copied with the allocator of
    // the merged one; otherwise the result would refer to memory it does not own.
    auto& alloc = merged.GetAllocator();
    for (const auto& table : tables.GetObject()) {
        if (!table.value.IsArray())
            throw SampleError(what + ": table \"" + table.name.GetString() + "\" is no array");
        const auto held = into->value.FindMember(table.name);
        if (held == into->value.MemberEnd()) {
            // Adding a member can move the member array and so invalidate the iterator from the
            // lookup, which is why the loop goes straight on to the next table.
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

// Appends the other sample's events after the ones held, duplicates included. Text that does not
// parse leaves a null document and is caught by the same array check. The held list is replaced
// last, so it survives a throw.
void EventSample::add(const EventSample& other)
{
    rapidjson::Document list;
    list.Parse(eventList.c_str());
    rapidjson::Document more;
    more.Parse(other.eventList.c_str());
    if (!list.IsArray() || !more.IsArray())
        throw SampleError("an event list is no array");
    for (const auto& event : more.GetArray())
        list.PushBack(rapidjson::Value(event, list.GetAllocator()), list.GetAllocator());
    eventList = jsonText(list);
}

void scriptEventServer(pomuserver::GameServer& server, const EventSample& sample)
{
    // The list is spliced in as text and fixed at this moment; events added to the sample
    // afterwards do not reach the server.
    server.on("/player/getPlayerEventInfo", pomuserver::Reply(R"({"eventList":)" + sample.eventList + "}"));
    // The event stage's play deals the sample's two characters.
    server.on("/event/eventStagePlay", pomuserver::Reply(R"({"eventStagePlaySeq":1,"lottedList":[1,2]})"));
    // The event missions' claims are accepted; the list marks its rows itself.
    server.on("/event/getReward", pomuserver::Reply("{}"));
    // The board game: the server rolls a six each time; passing the goal counts a lap and gives its bonus.
    struct Board
    {
        // The board starts three squares before the goal at 25, so the very first roll passes it:
        // 22 becomes 4 with lap 1 and 2 dice left. The next two rolls reach 10 and 16 and use up
        // the dice.
        std::mutex mutex;
        int block = 22;
        int dice = 3;
        int lap = 0;
    };
    // Shared with the handler, which keeps the board alive after this function has returned.
    auto board = std::make_shared<Board>();
    server.on("/eventSugoroku/getSugorokuInfo", [board](const pomuserver::ReceivedRequest& request) {
        rapidjson::Document body;
        body.Parse(request.body.c_str(), request.body.size());
        // Only the integer 2 asks for a roll. Any other body, even one that is not JSON, gets the
        // current state and changes nothing.
        const bool roll = body.IsObject() && body.HasMember("dispStatus") && body["dispStatus"].IsInt() &&
                          body["dispStatus"].GetInt() == 2;
        std::lock_guard<std::mutex> lock(board->mutex);
        std::string turn;
        // A roll without dice left is answered like a plain query, with no dice result in the
        // reply.
        if (roll && board->dice > 0) {
            constexpr int SIX = 6;
            --board->dice;
            // Landing exactly on the goal counts as passing: 19 + 6 = 25 becomes square 1, and 22
            // + 6 = 28 becomes square 4. From 18, the landing on 24 stays below the goal and the
            // lap count is unchanged.
            int landing = board->block + SIX;
            const bool passing = landing >= 25;
            // The goal and the start are one spot: past the goal the piece counts one square more.
            if (passing) {
                landing = landing + 1 - 25;
                ++board->lap;
            }
            board->block = landing;
            // The fragment begins with a comma because it is appended behind the item list, just
            // before the closing brace. Without a roll it stays empty and the reply is still valid
            // JSON. The reward list is present only when the goal was passed.
            turn = R"(,"diceResult":6,"isPassingGoal":)" + std::string(passing ? "1" : "0") +
                   R"(,"blockTypeResult":5)" +
                   (passing ? R"(,"sugorokuRewardList":[{"rewardType":6,"commodityId":512,"paramId":0,"amount":10}])"
                            : "");
        }
        return pomuserver::Reply(R"({"sugorokuExcecuteFlag":1,"boardMapId":1,"blockId":)" + std::to_string(board->block) +
                                 R"(,"sugorokuLap":)" + std::to_string(board->lap) +
                                 R"(,"sugorokuItemList":[{"commodityId":7000,"amount":)" +
                                 std::to_string(board->dice) + "}]" + turn + "}");
    });
}

namespace {

// Picks, in the boost notice, the first character not owned that a running gacha draws (its pick leaves for the
// gacha); false, said, without one.
bool pickBoostForGacha(EventBoostDialog* boost, const std::function<void(const std::string& line)>& say)
{
    // Part and button names by display order less one: orders 1 to 3 are the main characters, 4 to
    // 10 the limited ones. Order 5, for instance, is index 4, the second limited slot.
    static const char* const SLOTS[][2] = {
        {"pomu_main_ungained_1", "button_pmlist_main"},       {"pomu_main_ungained_2", "button_pmlist_main"},
        {"pomu_main_ungained_3", "button_pmlist_main"},       {"pomu_limited_ungained_1", "button_pmlist_limited"},
        {"pomu_limited_ungained_2", "button_pmlist_limited"}, {"pomu_limited_ungained_3", "button_pmlist_limited"},
        {"pomu_limited_ungained_4", "button_pmlist_limited"}, {"pomu_limited_ungained_5", "button_pmlist_limited"},
        {"pomu_limited_ungained_6", "button_pmlist_limited"}, {"pomu_limited_ungained_7", "button_pmlist_limited"}};
    AnimationPlayer* main = boost->getMainPlayer();
    const std::string layoutName = boost->getLayoutName();
    // The nested player is asked for only when the layout part exists; a null layout ends the pick
    // with a message below.
    AnimationPlayer* layout = main && main->spriteOfPart(layoutName) ? main->playerOfPart(layoutName) : nullptr;
    const auto* rows = EventInfo::getInstance()->GetEventAreaBoostPomuMast(boost->getEventId());
    if (!rows || !layout) {
        say("pomu_host: the event boost shows no characters");
        return false;
    }
    std::string shown;
    // All characters of the event are told, including those that the loop below passes over, so
    // the printed line explains the choice.
    for (const auto& row : *rows)
        if (row)
            shown += (shown.empty() ? "" : ", ") + std::to_string(row->dispOrder) + ": character " +
                     std::to_string(row->pomuId) + " x" + std::to_string(row->boostRate);
    say("event boost: " + shown);
    for (const auto& row : *rows) {
        // Keeps the index into the ten slots in range. The rows are tried in the table's order,
        // not sorted by display order.
        if (!row || row->dispOrder < 1 || row->dispOrder > 10)
            continue;
        const char* const* slot = SLOTS[row->dispOrder - 1];
        const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
        AnimationPartSprite* part = layout->spriteOfPart(slot[0]);
        // Without player data no character counts as owned. The part is tested for null before its
        // visibility is asked.
        if ((me && me->getPlayerPomuData(row->pomuId)) || !part || !part->isVisible())
            continue; // owned, or not shown
        AnimationPlayer* player = layout->playerOfPart(slot[0]);
        say("pick boost character " + std::to_string(row->pomuId));
        // A button that takes no tap does not end the search; the next row gets its turn.
        if (press(player, slot[1]))
            return true;
    }
    say("pomu_host: the event boost shows no character to draw");
    return false;
}

} // namespace

// Walks one event stage and the way through the gacha. The map callback moves the steps on, except
// for the one from the boost notice to the gacha, which belongs to the dialog callback because the
// notice is answered there. The puzzle, its dialogs and the result road are left to the StageRun,
// which both callbacks consult.
bool walkEventMap(const std::function<void(const std::string& line)>& print,
                  std::chrono::steady_clock::time_point deadline)
{
    const auto say = [&print](const std::string& line) {
        if (print)
            print(line);
    };
    engine::Director* director = engine::Director::getInstance();
    enum class Step { FETCHING, ON_NORMAL_MAP, TO_EVENT_MAP, PLAYING, BOOSTING, TO_GACHA, BACK_FROM_GACHA, TO_NORMAL_MAP };
    Step step = Step::FETCHING;
    bool fetched = false;
    // The player's event info, as the game refreshes it.
    HttpInfo::getInstance()->reqGetPlayerEventInfo([&fetched](HttpData*) { fetched = true; });
    engine::RefPtr<MapBaseWnd> left;
    StageRun stage("event", say);
    LoginBonusWalk loginBonus(say);
    return runMapLeg(
        print, deadline, "the event map, its stage",
        [&](MapBaseWnd* map) {
            // While the stage run handles the puzzle, the steps below are not looked at, so
            // PLAYING stays as it is until the map is back.
            if (stage.playPuzzle(map))
                return LegStep::GO_ON;
            switch (step) {
            case Step::FETCHING:
                if (fetched)
                    step = Step::ON_NORMAL_MAP;
                break;
            case Step::ON_NORMAL_MAP: {
                if (!dynamic_cast<MapWndNormal*>(map) || !ready(map))
                    break;
                // The first event-map button is taken, but the loop runs on so that the printed
                // line names the whole column.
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
                if (!pressOrSay(eventMap->getPlayer(), eventMap->getButtonName(),
                                "the event map's side button", say))
                    return LegStep::FAILED;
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
                const int stageId = EventStageInfo::getInstance()->getProgressStageId();
                say("open event stage " + std::to_string(stageId));
                // A stage without a usable button ends the leg at once. The stage run is told the
                // id only after the tap was taken, so it never follows a stage that was not
                // opened.
                if (!tapStageButton(event, stageId)) {
                    say("pomu_host: event stage " + std::to_string(stageId) + " has no button that takes a tap");
                    return LegStep::FAILED;
                }
                stage.begin(stageId);
                left = event;
                step = Step::PLAYING;
                break;
            }
            case Step::PLAYING: {
                auto* event = dynamic_cast<MapWndEvent*>(map);
                // A ready event map is not enough: the steps of the result road also take place on
                // it, so the stage run must first report that the result was closed.
                if (!stage.isResultClosed() || !event || !ready(event))
                    break;
                say("pomu_host: the event map is tappable after the result road");
                // The event boost notice from the map's boost button; its pick goes on to the gacha.
                say("open event boost");
                if (!pressOrSay(event->getMapPlayer(), "button_main_event_boost_1",
                                "the event map's boost button", say))
                    return LegStep::FAILED;
                left = event;
                step = Step::BOOSTING;
                break;
            }
            case Step::BOOSTING:
                break; // the boost notice is answered below
            case Step::TO_GACHA: {
                // The gacha is a scene of its own, so the window is taken from the running scene
                // and not from the map argument. The scene may be absent while scenes change,
                // hence the check before asking for its window.
                auto* gacha = sceneName() == "GachaScene" && BaseScene::getRunningBaseScene()
                                  ? dynamic_cast<GachaWnd*>(BaseScene::getRunningBaseScene()->getWnd())
                                  : nullptr;
                // Waiting for the page change to end as well keeps the printed gacha id from being
                // read halfway through a turn.
                if (!gacha || !gacha->isTapable() || gacha->isChangingPage())
                    break;
                say("pomu_host: the boost pick opened the gacha at gacha " + std::to_string(gacha->getGachaId()));
                say("close gacha");
                gacha->closeIfTapable(E_RESULT_OK);
                step = Step::BACK_FROM_GACHA;
                break;
            }
            case Step::BACK_FROM_GACHA: {
                if (!map || !ready(map))
                    break;
                // Two ways back are handled. On an event map the normal-map button still has to be
                // pressed; on the normal map there is nothing to leave, so the remembered window
                // is cleared and the next call can finish on this same map.
                if (dynamic_cast<MapWndNormal*>(map)) {
                    // The gacha handed back to the normal map itself.
                    left = nullptr;
                    step = Step::TO_NORMAL_MAP;
                    break;
                }
                say("open normal map");
                if (!pressOrSay(map->getMapPlayer(), "button_normalmap_normalmap_1",
                                "the event map's normal-map button", say))
                    return LegStep::FAILED;
                left = map;
                step = Step::TO_NORMAL_MAP;
                break;
            }
            case Step::TO_NORMAL_MAP:
                if (dynamic_cast<MapWndNormal*>(map) && map != left.get() && ready(map)) {
                    say("pomu_host: back on the normal map from the event map in " +
                        std::to_string(director->getTotalFrames()) + " frames");
                    return LegStep::DONE;
                }
                break;
            }
            return LegStep::GO_ON;
        },
        [&stage, &loginBonus, &step, &say](MapBaseWnd* map, BaseDialog* shown) {
            // The login bonus cards of the first map whose notices run are passed as a player passes them.
            if (loginBonus.step(map))
                return DialogAnswer::ANSWERED;
            if (auto* boost = dynamic_cast<EventBoostDialog*>(shown); boost && step == Step::BOOSTING) {
                // Answered here means "leave it for now": the notice is not ready for a tap, and
                // the same branch sees it again on a later call.
                if (!answerable(boost))
                    return DialogAnswer::ANSWERED;
                if (!pickBoostForGacha(boost, say))
                    return DialogAnswer::FAILED;
                // The step changes only after a pick was taken, so a failed pick never leaves the
                // map callback waiting for a gacha.
                step = Step::TO_GACHA;
                return DialogAnswer::ANSWERED;
            }
            return stage.answer(map, shown);
        });
}

bool walkBoardGameMap(const std::function<void(const std::string& line)>& print,
                      std::chrono::steady_clock::time_point deadline)
{
    const auto say = [&print](const std::string& line) {
        if (print)
            print(line);
    };
    engine::Director* director = engine::Director::getInstance();
    enum class Step { ON_NORMAL_MAP, TO_BOARD, ROLLING, TO_NORMAL_MAP };
    Step step = Step::ON_NORMAL_MAP;
    engine::RefPtr<MapBaseWnd> left;
    // The dialogs of the board's squares are read and closed, as the notices of a map are.
    const auto answer = [&say](MapBaseWnd* map, BaseDialog* shown) {
        // Dialogs on any other map are passed back as ordinary notices; only those over the board
        // are closed here.
        if (!dynamic_cast<SugorokuIndoorMapWnd*>(map))
            return DialogAnswer::NOTICE;
        if (!answerable(shown))
            return DialogAnswer::ANSWERED;
        say("board-game dialog " + typeName(*shown) + ": closed");
        shown->close(E_RESULT_CANCEL);
        return DialogAnswer::ANSWERED;
    };
    return runMapLeg(
        print, deadline, "the board game, its roll",
        [&](MapBaseWnd* map) {
            auto* board = dynamic_cast<SugorokuIndoorMapWnd*>(map);
            switch (step) {
            case Step::ON_NORMAL_MAP: {
                if (!dynamic_cast<MapWndNormal*>(map) || !ready(map))
                    break;
                EventButtonInfo* boardButton = map->getEventButtonInfo(EventButtonInfo::SUGOROKU);
                if (!boardButton)
                    break; // the column refreshes once a second
                say("open board-game map " + boardButton->getEventId());
                // Unlike a missing button, which is waited for, a button that is there but takes
                // no tap fails the leg.
                if (!pressOrSay(boardButton->getPlayer(), boardButton->getButtonName(),
                                "the board game's side button", say))
                    return LegStep::FAILED;
                left = map;
                step = Step::TO_BOARD;
                break;
            }
            case Step::TO_BOARD: {
                if (!board || !ready(board))
                    break;
                // This state is from before the roll; the same figures are told again after it, so
                // the two lines show what the roll changed.
                const SugorokuData& data = SugorokuInfo::getInstance()->getSugorokuData();
                say("board-game map window: event " + board->getEventId() + ", board " +
                    std::to_string(board->getShownBoardMapId()) + ", square " +
                    std::to_string(board->getMyIconBlock()) + ", dice " +
                    std::to_string(SugorokuInfo::getInstance()->getDiceNum()) + ", laps " +
                    std::to_string(data.getSugorokuLap()));
                say("roll the dice");
                // The dice button sits in a player nested inside the map's own, so the press goes
                // to that part and not to the map's player.
                if (!pressOrSay(board->getMapPlayer()->playerOfPart("anm_sugoroku_main_dice"),
                                "button_sugoroku_dice", "the board game's dice button", say))
                    return LegStep::FAILED;
                step = Step::ROLLING;
                break;
            }
            case Step::ROLLING: {
                // The list of walked squares must be filled, because right after the press the
                // board can still look idle and tappable. Without that condition the step could
                // report a roll that has not happened yet.
                if (!board || board->isBusy() || !board->isTapable() || board->getWalkedSquares().empty())
                    break;
                std::string walked;
                for (int square : board->getWalkedSquares())
                    walked += (walked.empty() ? "" : ", ") + std::to_string(square);
                const SugorokuData& data = SugorokuInfo::getInstance()->getSugorokuData();
                say("board-game roll " + std::to_string(data.getDiceResult()) + ": walked " + walked +
                    "; stands on " + std::to_string(board->getMyIconBlock()) + ", laps " +
                    std::to_string(data.getSugorokuLap()) + ", dice " +
                    std::to_string(SugorokuInfo::getInstance()->getDiceNum()));
                say("open normal map");
                if (!pressOrSay(board->getMapPlayer(), "button_return", "the board game's return button",
                                say))
                    return LegStep::FAILED;
                left = board;
                step = Step::TO_NORMAL_MAP;
                break;
            }
            case Step::TO_NORMAL_MAP:
                if (dynamic_cast<MapWndNormal*>(map) && map != left.get() && ready(map)) {
                    say("pomu_host: back on the normal map from the board game in " +
                        std::to_string(director->getTotalFrames()) + " frames");
                    return LegStep::DONE;
                }
                break;
            }
            return LegStep::GO_ON;
        },
        answer);
}

// Opens the list behind the map's more button, picks the event missions, claims them all and
// closes them. The map callback handles the first press and the end; everything between happens in
// the dialog callback, which sees the list, the missions and the reward window in turn.
bool walkEventButtonList(const std::function<void(const std::string& line)>& print,
                         std::chrono::steady_clock::time_point deadline)
{
    const auto say = [&print](const std::string& line) {
        if (print)
            print(line);
    };
    enum class Step { ON_NORMAL_MAP, IN_LIST, PICKED, IN_MISSIONS, CLAIMED, CLOSING };
    Step step = Step::ON_NORMAL_MAP;
    const auto missionRows = [](const char* what) {
        std::string rows;
        for (const auto& row : MissionEventDialog::getRows())
            if (row)
                rows += (rows.empty() ? "" : "; ") + std::to_string(row->getCurrentCount()) + "/" +
                        std::to_string(row->getCount()) + " commodity " + std::to_string(row->getRewardCommodityId()) +
                        " x" + std::to_string(row->getRewardAmount()) + (row->getReceivedReward() ? " received" : "");
        return std::string(what) + rows;
    };
    return runMapLeg(
        print, deadline, "the event button list, an event mission",
        [&](MapBaseWnd* map) {
            auto* normal = dynamic_cast<MapWndNormal*>(map);
            if (!normal || !ready(normal))
                return LegStep::GO_ON;
            // Only the closing of the missions sets this step, so a ready normal map now means
            // that the dialogs are gone.
            if (step == Step::CLOSING) {
                say("pomu_host: back on the normal map from the event missions");
                return LegStep::DONE;
            }
            // In the steps between, the map can be ready for a moment while a dialog is on its
            // way; returning here keeps the more button from being pressed again.
            if (step != Step::ON_NORMAL_MAP)
                return LegStep::GO_ON;
            EventButtonInfo* more = nullptr;
            for (EventButtonInfo* button : normal->getEventButtons())
                if (button->getType() == EventButtonInfo::EVENT_LIST)
                    more = button;
            if (!more)
                return LegStep::GO_ON; // the column refreshes once a second
            say("open event button list");
            if (!pressOrSay(more->getPlayer(), more->getButtonName(), "the map's more button", say))
                return LegStep::FAILED;
            step = Step::IN_LIST;
            return LegStep::GO_ON;
        },
        [&](MapBaseWnd* /*map*/, BaseDialog* shown) {
            if (auto* list = dynamic_cast<EventListButtonDialog*>(shown)) {
                // After the pick the list may stay up for a while. It is then left alone, so the
                // row is touched once.
                if (step != Step::IN_LIST || !answerable(list))
                    return DialogAnswer::ANSWERED;
                std::string rows;
                // -1 stands for no mission row; the first such row wins, while the loop goes on to
                // tell all rows.
                ssize_t pick = -1;
                const auto& shownRows = EventListButtonDialog::getRows();
                for (size_t i = 0; i < shownRows.size(); ++i) {
                    rows += (rows.empty() ? "" : ", ") + std::to_string(shownRows[i]->getType()) +
                            (shownRows[i]->getEventId().empty() ? "" : " " + shownRows[i]->getEventId());
                    if (pick < 0 && shownRows[i]->getType() == EventButtonInfo::MISSION_EVENT)
                        pick = static_cast<ssize_t>(i);
                }
                say("event button list: " + rows);
                engine::ui::TableViewCell* cell =
                    pick >= 0 && list->getList() ? list->getList()->cellAtIndex(pick) : nullptr;
                // Also reached when a row was found but the table has no cell for it, for which
                // there would be nothing to touch.
                if (!cell) {
                    say("pomu_host: the event button list shows no event mission row");
                    return DialogAnswer::FAILED;
                }
                say("pick event button " + shownRows[static_cast<size_t>(pick)]->getEventId());
                // A finger on the row's middle, as a player picks it.
                const engine::Size size = cell->getContentSize();
                // The middle is computed in the cell's own coordinates and then converted to the
                // world coordinates that the touch uses: a cell of 600 by 120 is touched at its
                // point (300, 60). Beginning and ending at one point makes it a tap and not a
                // drag.
                const engine::Vec2 at = cell->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
                engine::testing::touchBegin(at);
                engine::testing::touchEnd(at);
                step = Step::PICKED;
                return DialogAnswer::ANSWERED;
            }
            auto* missions = dynamic_cast<MissionEventDialog*>(shown);
            if (!missions)
                return DialogAnswer::NOTICE;
            if (step == Step::PICKED)
                step = Step::IN_MISSIONS;
            // The reward window is a child of the missions dialog and is closed first. The step
            // stays CLAIMED, so the missions are looked at again once it is gone.
            if (auto* got = childOf<RewardGetListDialog>(missions); answerable(got)) {
                std::string rewards;
                for (const RewardData& row : got->getRows())
                    rewards += (rewards.empty() ? "" : ", ") + std::string("commodity ") +
                               std::to_string(row.getCommodityId()) + " x" + std::to_string(row.getAmount());
                say("event mission rewards: " + rewards);
                got->close(E_RESULT_OK);
                return DialogAnswer::ANSWERED;
            }
            // Any child dialog still open holds back the presses below, which keeps the missions
            // from being read or closed underneath it.
            if (!answerable(missions) || childOf<BaseDialog>(missions))
                return DialogAnswer::ANSWERED;
            AnimationPlayer* layout = missions->getMainPlayer()
                                          ? missions->getMainPlayer()->playerOfPart("dlg_mission_event_dlg_mission__1")
                                          : nullptr;
            // The rows are told before the claim and again after it, so the two lines show which
            // of them became received.
            if (step == Step::IN_MISSIONS) {
                say(missionRows("event missions: "));
                say("claim all event missions");
                if (!pressOrSay(layout, "button_all_get_all", "the event missions' claim-all button", say))
                    return DialogAnswer::FAILED;
                step = Step::CLAIMED;
                return DialogAnswer::ANSWERED;
            }
            if (step == Step::CLAIMED) {
                say(missionRows("event missions now: "));
                say("close event missions");
                missions->close(E_RESULT_CANCEL);
                // Set together with the close, so that the map callback ends the leg on the next
                // ready normal map and not earlier.
                step = Step::CLOSING;
            }
            return DialogAnswer::ANSWERED;
        });
}

} // namespace pomuhost
