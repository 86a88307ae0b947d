/*
 * Plays the game as a scripted player against a local server and reports progress through a print
 * callback. Sample files are loaded and checked first, then turned into the server's answers. One
 * loop in runStart then runs a frame, looks at the running scene and the current leg of the walk,
 * and does the next small action, from the title through map, gacha, collection and one stage back
 * to the map. The server must be scripted and the global settings made before the application
 * launches, and those settings are put back when the walk ends.
 */
#include "host/DemoRun.h"
#include "host/DemoRunCraft.h"
#include "host/DemoRunDojo.h"
#include "host/DemoRunEvent.h"
#include "host/DemoRunGift.h"
#include "host/DemoRunFriend.h"
#include "host/DemoRunOptions.h"
#include "host/DemoRunFest.h"
#include "host/DemoRunMap.h"
#include "host/DemoRunMission.h"
#include "host/DemoRunShop.h"

#include "App/BaseScene.h"
#include "App/DownloadWnd.h"
#include "App/GameApplication.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "App/PlayerPomuData.h"
#include "App/ResourceDownload.h"
#include "Core/EventManager.h"
#include "Core/EventName.h"
#include "Core/JsonUtil.h"
#include "Core/RapidJsonConfig.h"
#include "Data/GachaInfo.h"
#include "Data/TutorialInfo.h"
#include "Dialog/Gacha/GachaConfirmDialog.h"
#include "Dialog/Gacha/GachaResultDialog.h"
#include "Dialog/Stage/StageInfoDialog.h"
#include "Http/HttpInfo.h"
#include "UI/BaseDialog.h"
#include "UI/BaseWnd.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPartSprite.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Collection/PomuListWnd.h"
#include "Wnd/Gacha/GachaWnd.h"
#include "Wnd/Map/MapBaseWnd.h"
#include "App/MapScene.h"
#include "Dialog/Stage/ResultDialog.h"
#include "Game/Pomu/Pomu.h"
#include "Game/Pomu/PomuBase.h"
#include "Game/Pomu/PomuCell.h"
#include "Game/Pomu/PomuGroup.h"
#include "Game/Pomu/PomuMatrix.h"
#include "Wnd/Map/MapWndNormal.h"
#include "Wnd/Puzzle/MainWnd.h"
#include "server/GameServer.h"

#include "engine/Director.h"
#include "engine/Event.h"
#include "engine/FileUtils.h"
#include "engine/RefPtr.h"
#include "engine/anim/ResourceManager.h"
#include "engine/network/HttpClient.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <unistd.h>
#include <zip.h>

#include <cxxabi.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace pomuhost {

namespace {

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // An unreadable file ends the load with its path in the message, so it can't be mistaken for
    // an empty one, which comes back as an empty string.
    if (!in)
        throw SampleError(path.string() + ": cannot be read");
    // Reads the raw stream buffer rather than formatted input, so whitespace and zero bytes
    // survive; the archives depend on that as much as the JSON does.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

rapidjson::Document parseObject(const fs::path& path, const std::string& text)
{
    rapidjson::Document document;
    // A refusal that leaves no parse error on the document is taken as the depth limit. It has to
    // be told apart here, because the next test finds nothing to report for it.
    if (!JsonUtil::TryParse(text.c_str(), text.size(), &document) && !document.HasParseError())
        throw SampleError(path.string() + ": nested deeper than " + std::to_string(JsonUtil::MAX_DEPTH));
    if (document.HasParseError())
        throw SampleError(path.string() + ": not valid JSON (" +
                          rapidjson::GetParseError_En(document.GetParseError()) + " at offset " +
                          std::to_string(document.GetErrorOffset()) + ")");
    // Text such as [1,2] parses without an error and is turned away only here. The callers use
    // FindMember on the result straight away, and RapidJSON allows that on objects only.
    if (!document.IsObject())
        throw SampleError(path.string() + ": not a JSON object");
    return document;
}

std::string writeJson(const rapidjson::Value& value)
{
    // The result is compact JSON made anew from the parsed tree, so spacing in the sample file
    // does not reach the server's answers.
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

// The files below `dir` zipped with their paths relative to it, in name order.
std::string zipDirectory(const fs::path& dir)
{
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(dir)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    // Directory iteration has no defined order. Sorting gives the archive the same entry order on
    // each run and file system.
    std::sort(files.begin(), files.end());
    if (files.empty())
        throw SampleError(dir.string() + ": an archive folder without files");
    // A scratch file of this run's own: hosts and tests running side by side never share one.
    std::string scratchName = (fs::temp_directory_path() / "pomu-sample-XXXXXX").string();
    // mkstemp replaces the six X characters in place and creates the file, which is why it gets
    // the string's own buffer and why the name is turned into a path only afterwards.
    const int fd = mkstemp(scratchName.data());
    if (fd < 0)
        throw SampleError(scratchName + ": cannot make a scratch file");
    // Only the reserved name is needed from here on; the zip library opens the file again by its
    // path.
    close(fd);
    const fs::path scratch = scratchName;
    struct RemoveAtEnd
    {
        // Holds its own copy of the path and deletes the file on each way out of the function, the
        // throwing ones included. It is set up before the archive is opened, so a failed open
        // leaves nothing behind either.
        fs::path path;
        ~RemoveAtEnd()
        {
            // The error_code form of remove does not report a failure by throwing, which matters
            // in a destructor that may run while a SampleError is already on its way.
            std::error_code ec;
            fs::remove(path, ec);
        }
    } removeAtEnd{scratch};
    zipFile zf = zipOpen64(scratch.string().c_str(), APPEND_STATUS_CREATE);
    if (!zf)
        throw SampleError(scratch.string() + ": cannot make the archive");
    for (const fs::path& file : files) {
        // Entry names use forward slashes on each platform: with dir "a", the file "a/img/x.png"
        // becomes "img/x.png".
        const std::string name = fs::relative(file, dir).generic_string();
        const std::string body = readFile(file);
        // The zeroed record carries no file time, so an entry's date does not change with the
        // clock or with the sample file's own date.
        zip_fileinfo info{};
        if (zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, 0) != ZIP_OK ||
            zipWriteInFileInZip(zf, body.data(), static_cast<unsigned>(body.size())) != ZIP_OK ||
            zipCloseFileInZip(zf) != ZIP_OK) {
            // The archive handle has to be closed before throwing, since nothing else owns it; the
            // scratch file itself goes with removeAtEnd.
            zipClose(zf, nullptr);
            throw SampleError(file.string() + ": cannot be added to its archive");
        }
    }
    // Closing writes the central directory, without which the file is no readable zip. Its result
    // is therefore checked like that of any write, and the file is read back only after it.
    if (zipClose(zf, nullptr) != ZIP_OK)
        throw SampleError(scratch.string() + ": cannot finish the archive");
    // The bytes are in the returned string before removeAtEnd is destroyed, so the file still
    // exists while it is read.
    return readFile(scratch);
}

// What the map window shows once it is open: its create code and kind, its buttons and the badges lit.
std::vector<std::string> describeMap(MapBaseWnd* map)
{
    // A part counts as a button only when its sprite has a tap handler, so art that is present but
    // not wired up is left out. A missing player or part gives false.
    const auto isButton = [](AnimationPlayer* player, const char* part) {
        AnimationPartSprite* sprite = player ? player->spriteOfPart(part) : nullptr;
        return sprite && sprite->onTap;
    };
    // Badges are judged by the visible flag of the part's current state, since a part may exist in
    // the animation and still be hidden.
    const auto shown = [](AnimationPlayer* player, const char* part) {
        ss::PartState state;
        return player && player->getPartState(state, part) && state.visible;
    };
    std::string buttons;
    const auto add = [](std::string& list, const char* name) { list += (list.empty() ? "" : ", ") + std::string(name); };
    for (const char* part : {"button_all_option_1", "button_mission_mission_daily_1", "button_item_free_item_free_1",
                             "button_main_event_boost_1", "button_main_event_boost_2"})
        if (isButton(map->getMapPlayer(), part))
            add(buttons, part);
    for (const char* part : {"button_all_foot_pomu_1", "button_all_foot_gacha_1", "button_all_foot_gift_1",
                             "button_all_foot_otoku_1", "button_all_foot_pomukatu"})
        if (isButton(map->getFooterPlayer(), part))
            add(buttons, part);
    std::string badges;
    for (const char* part : {"badge_new_gift", "badge_new_friend", "badge_new_pomu", "badge_event_gacha",
                             "badge_new_gacha", "badge_sale_gacha", "badge_fev", "badge_event_otoku",
                             "badge_icon_coin_half_1"})
        if (shown(map->getFooterPlayer(), part))
            add(badges, part);
    return {"map window: create code " + std::to_string(static_cast<int>(map->getCreateCode())) + ", kind " +
                std::to_string(static_cast<int>(map->getMapType())),
            "map buttons: " + (buttons.empty() ? std::string("none") : buttons),
            "map badges: " + (badges.empty() ? std::string("none") : badges)};
}

// The normal map of the walk: each step of its opening chain, result road and notices is printed as it
// starts, then runs as the map runs it.
class DemoMapWnd : public MapWndNormal
{
  public:
    static DemoMapWnd* create(ECreateCode code, std::function<void(const std::string&)> print)
    {
        auto* wnd = new DemoMapWnd();
        // The printer is set before the window is initialised, so a step that starts during
        // initWithCode is printed too.
        wnd->_print = std::move(print);
        if (!wnd->initWithCode(code)) {
            // Plain delete is right here because the window has not yet been handed to
            // autorelease; after that line the reference count owns it.
            delete wnd;
            return nullptr;
        }
        wnd->autorelease();
        return wnd;
    }

    // Like the overrides below, it prints first and then passes its arguments unchanged to the
    // base. The overrides never call a continuation themselves: that stays with the base, and one
    // that dropped the base call would cut the chain at its step.
    void dispStageDialog(int stageId) override
    {
        step("stage dialog " + std::to_string(stageId));
        MapWndNormal::dispStageDialog(stageId);
    }
    void checkAndDispNotice(const Continuation& next) override
    {
        step("notices");
        MapWndNormal::checkAndDispNotice(next);
    }
    void checkAndDailyMissionNotice(const Continuation& next) override
    {
        step("daily mission notice");
        MapWndNormal::checkAndDailyMissionNotice(next);
    }
    void checkAndPlayTutorial(const Continuation& next) override
    {
        step("stage-clear tutorial check");
        MapWndNormal::checkAndPlayTutorial(next);
    }
    // The result road is announced before the base starts it, so the lines of the steps it leads
    // to come after this one in the output.
    void onCloseResultDialog(const Continuation& done) override
    {
        step("result road");
        MapWndNormal::onCloseResultDialog(done);
    }
    void dispOvertakeDialogScore(const Continuation& next) override
    {
        step("score overtake");
        MapWndNormal::dispOvertakeDialogScore(next);
    }
    void dispKotobukiShop(const Continuation& next, bool superOffer) override
    {
        // One method serves two steps of the road, and the flag picks the label so that the output
        // tells them apart.
        step(superOffer ? "Kotobuki super offer" : "Kotobuki sale");
        MapWndNormal::dispKotobukiShop(next, superOffer);
    }
    void playMyIconMove(const Continuation& next) override
    {
        step("own icon move");
        MapWndNormal::playMyIconMove(next);
    }
    void effectAddOtomoPomu(const Continuation& done) override
    {
        step("companion add");
        MapWndNormal::effectAddOtomoPomu(done);
    }
    void playFlagOnStageBtn(const Continuation& next) override
    {
        step("flag on the stage button");
        MapWndNormal::playFlagOnStageBtn(next);
    }
    void dispOvertakeDialogStage(const Continuation& next) override
    {
        step("stage overtake brag");
        MapWndNormal::dispOvertakeDialogStage(next);
    }
    void playStageButtonUnlock(int stageId, const Continuation& callback) override
    {
        step("unlock stage " + std::to_string(stageId));
        MapWndNormal::playStageButtonUnlock(stageId, callback);
    }
    void dispAreaComplete(const Continuation& next) override
    {
        step("area complete");
        MapWndNormal::dispAreaComplete(next);
    }
    void dispOvertake(const Continuation& next) override
    {
        step("overtake");
        MapWndNormal::dispOvertake(next);
    }

  private:
    // Private, so that outside code gets a window through create only, with its printer set and
    // its initialisation done.
    DemoMapWnd() = default;
    void step(const std::string& name)
    {
        // Calling an empty std::function throws, so a window made without a printer stays silent
        // instead.
        if (_print)
            _print("map step: " + name);
    }
    std::function<void(const std::string&)> _print;
};

// A class name as a person reads it.
std::string className(const engine::Node& node)
{
    int status = 0;
    // typeid on a reference to a polymorphic object gives the type of the object itself. A dialog
    // held as BaseDialog is therefore printed under its concrete class.
    const char* mangled = typeid(node).name();
    // The demangler returns a buffer from malloc, hence free as the deleter. When it fails, the
    // raw type name is printed instead.
    std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && plain ? plain.get() : mangled;
}

// The auto-player's choice: the largest group, the first of equals in the board's order.
PomuGroup* largestGroupOf(const PomuMatrix* board)
{
    PomuGroup* best = nullptr;
    // The strict comparison keeps the earlier of two equal groups: sizes 3, 5, 5 give the second
    // group. This makes the auto-player's choice repeatable for a given board, and an empty list
    // gives null.
    for (const engine::RefPtr<PomuGroup>& g : board->getGroupList())
        if (best == nullptr || g->getCells().size() > best->getCells().size())
            best = g.get();
    return best;
}

// The first node of the type in the tree, depth first, or null.
template <typename T> T* findNode(engine::Node* root)
{
    if (!root)
        return nullptr;
    // The root itself is tested before its children, so a search started at a node of the wanted
    // type returns that node.
    if (auto* hit = dynamic_cast<T*>(root))
        return hit;
    for (engine::Node* child : root->getChildren())
        if (T* hit = findNode<T>(child))
            return hit;
    return nullptr;
}

} // namespace

bool autoPlayStep(MainWnd* puzzle, const std::function<void(const std::string& line)>& print)
{
    // Dialogs are looked for before the board, because one lying over the puzzle has to go before
    // a piece may be tapped. A null puzzle falls through both lookups and returns false.
    if (BaseDialog* offer = puzzle ? findNode<BaseDialog>(puzzle) : nullptr) {
        // A continue offer or another question of the puzzle: declined.
        if (offer->isTapable() && !offer->isClosing()) {
            if (print)
                print("puzzle dialog " + className(*offer) + ": declined");
            offer->close(E_RESULT_CANCEL);
        }
        // False means that no piece was tapped, also when a dialog was declined. The caller counts
        // its taps by this result.
        return false;
    }
    PomuMatrix* board = puzzle ? puzzle->getMatrix() : nullptr;
    // The board is touched only while it waits for input and the game has no end code yet. In
    // other frames the step does nothing and the caller tries again.
    if (!board || board->getGameStatus() != PomuMatrix::GAME_STATUS_WAIT || puzzle->getGameEndCode() != 0)
        return false;
    // A finger on the largest group, as the headless play taps it.
    PomuGroup* group = largestGroupOf(board);
    auto* piece = group && !group->getCells().empty() ? static_cast<PomuBase*>(group->getCells().front()->getPomu())
                                                      : nullptr;
    if (!piece)
        return false;
    // Holds a reference across the three calls, because the tap may take the piece off the board
    // and release it before the last call has returned.
    engine::RefPtr<PomuBase> keep(piece);
    // The calls follow the order of a real press: down, up, then the tap. A piece thus goes
    // through its button states as it would under a finger.
    piece->onButtonSelected();
    piece->onButtonUnselected(nullptr);
    piece->onButtonTapped();
    return true;
}

std::shared_ptr<SamplePurse> SamplePurse::of(const std::string& player)
{
    // The purse is shared so that several sets of server handlers can work on the same balances.
    auto purse = std::make_shared<SamplePurse>();
    rapidjson::Document me;
    me.Parse(player.c_str(), player.size());
    // Player text that is no JSON object is not an error here; the purse keeps the values it was
    // created with.
    if (!me.IsObject())
        return purse;
    // An absent or non-integer member counts as 0. For {"coin":500,"clover":"3"} the coin is 500
    // and the clover 0, because "3" is a string.
    const auto number = [&me](const char* name) {
        const auto member = me.FindMember(name);
        return member != me.MemberEnd() && member->value.IsInt() ? member->value.GetInt() : 0;
    };
    purse->coin = number("coin");
    purse->paidRuby = number("paidRuby");
    purse->freeRuby = number("freeRuby");
    purse->clover = number("clover");
    return purse;
}

SampleData SampleData::load(const std::string& resourcesDir)
{
    const fs::path sample = fs::path(resourcesDir) / "sample";
    // Checked before any file is read, so a wrong resources directory is reported as such and not
    // as a missing master.json.
    if (!fs::is_directory(sample))
        throw SampleError(sample.string() + ": no sample folder");
    SampleData data;

    const fs::path masterPath = sample / "master.json";
    const rapidjson::Document master = parseObject(masterPath, readFile(masterPath));
    const auto version = master.FindMember("masterVersion");
    const auto tables = master.FindMember("masterData");
    // The order of the tests matters: an iterator is compared with MemberEnd before its value is
    // looked at.
    if (version == master.MemberEnd() || !version->value.IsString() || tables == master.MemberEnd() ||
        !tables->value.IsObject())
        throw SampleError(masterPath.string() +
                          ": needs \"masterVersion\" (text) and \"masterData\" (object)");
    data.masterVersion = version->value.GetString();
    // The whole document is kept, version included, because this text is later sent as the full
    // answer to the master data request.
    data.master = writeJson(master);

    const fs::path playerPath = sample / "player.json";
    const rapidjson::Document player = parseObject(playerPath, readFile(playerPath));
    const auto playerId = player.FindMember("playerId");
    // An empty id is refused along with a missing one, since both login answers are built around
    // it.
    if (playerId == player.MemberEnd() || !playerId->value.IsString() ||
        playerId->value.GetStringLength() == 0)
        throw SampleError(playerPath.string() + ": needs a \"playerId\"");
    data.playerId = playerId->value.GetString();
    data.player = writeJson(player);

    const fs::path lineupPath = sample / "gacha_lineup.json";
    const rapidjson::Document lineup = parseObject(lineupPath, readFile(lineupPath));
    const auto lineups = lineup.FindMember("lineupList");
    if (lineups == lineup.MemberEnd() || !lineups->value.IsArray())
        throw SampleError(lineupPath.string() + ": needs a \"lineupList\" array");
    data.gachaLineup = writeJson(lineup);
    const fs::path listPath = sample / "resource_list.txt";
    // The list is kept as the exact text of the file, because the server hands it out unchanged.
    // The parsing below only checks it and finds the archives to build.
    data.resourceList = readFile(listPath);
    std::istringstream lines(data.resourceList);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Empty lines are counted before they are skipped, so the number in an error message
        // matches the line in the file.
        ++number;
        if (line.empty())
            continue;
        std::vector<std::string> fields;
        std::istringstream columns(line);
        std::string field;
        // getline yields no field after a final comma: "a,b,c,d,e," gives five fields and is
        // refused. The sixth field therefore has to hold at least one character.
        while (std::getline(columns, field, ','))
            fields.push_back(field);
        if (fields.size() != 6)
            throw SampleError(listPath.string() + ":" + std::to_string(number) +
                              ": needs six comma-separated fields");
        const std::string& file = fields[3];
        // The length test comes first because size() - 4 would wrap around for shorter names. It
        // also asks for a name before the ending: ".zip" is refused, "a.zip" passes.
        if (file.size() < 5 || file.substr(file.size() - 4) != ".zip")
            throw SampleError(listPath.string() + ":" + std::to_string(number) + ": \"" + file +
                              "\" is no .zip name");
        // The archive is built from a folder of the same name without its ending, so "map.zip"
        // comes from archives/map.
        const fs::path folder = sample / "archives" / file.substr(0, file.size() - 4);
        if (!fs::is_directory(folder))
            throw SampleError(folder.string() + ": the archive's folder is missing");
        std::string bytes = zipDirectory(folder);
        // The header routine changes a byte vector in place, so the archive is copied into one
        // here and back into a string afterwards. It runs on a freshly made plain zip, to give the
        // form in which the server stores it.
        std::vector<unsigned char> raw(bytes.begin(), bytes.end());
        ResourceDownload::unscrambleHeader(raw); // the resource server keeps archives scrambled
        // Keyed by file name, so a name listed on two lines ends up as one archive.
        data.archives[file] = std::string(raw.begin(), raw.end());
    }
    // Reached when the list is empty or holds only blank lines.
    if (data.archives.empty())
        throw SampleError(listPath.string() + ": lists no archive");
    return data;
}

namespace {

// The companion set the server holds, as the collection last sent it.
struct StoredSet {
    // Guards ids, which the request handler for the set writes and the walk reads through get.
    std::mutex mutex;
    // JSON text, not a list: it is an empty array until the collection has been closed for the
    // first time.
    std::string ids = "[]";
    std::string get()
    {
        std::lock_guard<std::mutex> lock(mutex);
        // Returns a copy made under the lock, so the caller never holds a reference to text that a
        // handler may replace.
        return ids;
    }
};

void scriptServer(pomuserver::GameServer& server, const SampleData& data, StoredSet& stored,
                  const MissionServer& missions)
{
    using pomuserver::Reply;
    // Answers that don't depend on the request are registered as finished replies; the ones that
    // read a request or changing progress are functions run for each call.
    server.on("/master/getMasterVersion", Reply(R"({"masterVersion":")" + data.masterVersion + R"("})"));
    server.on("/master/getAllMasterData", Reply(data.master));
    // Both logins hand over the tutorial log and, in the player data, the area mission progress the server keeps.
    server.on("/login/newPlayer", [&data, missions](const pomuserver::ReceivedRequest&) {
        // The reply is put together for each login, so it carries the progress of that moment.
        // data is held by reference and must outlive the server's use of this handler; the mission
        // server is captured by value.
        return Reply(R"({"token":"demo-token","playerId":")" + data.playerId + R"(","userKey":"demo-user-key",)" +
                     missions.loginMembers() + R"(,"playerData":)" + missions.playerData(data.player) + "}");
    });
    server.on("/login/login", [&data, missions](const pomuserver::ReceivedRequest&) {
        // Unlike the new player's answer, this one carries no user key.
        return Reply(R"({"token":"demo-token","playerId":")" + data.playerId + R"(",)" + missions.loginMembers() +
                     R"(,"playerData":)" + missions.playerData(data.player) + "}");
    });
    server.on("/commodity/getGachaLineup", Reply(data.gachaLineup));
    // The stage start dialog's ranking, the layout of the stage and the play itself.
    server.on("/stagePlay/stageScoreRanking", Reply(R"({"worldRank":1})"));
    server.on("/master/getStageMasterData", [](const pomuserver::ReceivedRequest& request) {
        rapidjson::Document body;
        body.Parse(request.body.c_str(), request.body.size());
        // Stays 0 when the body is unreadable or has no integer stageId, and the answer then names
        // stage 0 instead of failing.
        int stageId = 0;
        if (body.IsObject() && body.HasMember("stageId") && body["stageId"].IsInt())
            stageId = body["stageId"].GetInt();
        const std::string id = std::to_string(stageId);
        // An event stage's layout comes in the event tables' form.
        const bool event = body.IsObject() && body.HasMember("eventId");
        return Reply(std::string(R"({"masterData":{")") + (event ? "MastEventStageSet" : "MastStageSet") +
                     R"(":[{")" + (event ? "eventStageId" : "stageId") + R"(":)" + id +
                     R"(,"leftIndex":0,"rightIndex":0,"gimmickId":1,"phase":1}]}})");
    });
    server.on("/stagePlay/stagePlay", Reply(R"({"stagePlaySeq":1})"));
    // The demo's one ruby draw: a second copy of character 1 for the 50 free rubies the demo player has.
    server.on("/commodity/buyGacha",
              Reply(R"({"pomuId":1,"playerPomu":[{"pomuId":1,"level":3,"skillLevel":2,"myPomuIndex":0}],)"
                    R"("ruby":0,"freeRuby":0,"gachaPoint":1,"addGachaPoint":1})"));
    // The collection's close: the server keeps the line-up and answers with my characters in their new slots.
    server.on("/pomu/setMyPomu", [&stored](const pomuserver::ReceivedRequest& request) {
        rapidjson::Document body;
        body.Parse(request.body.c_str());
        std::vector<int> ids;
        const auto list = body.IsObject() ? body.FindMember("myPomuIdList") : body.MemberEnd();
        if (body.IsObject() && list != body.MemberEnd() && list->value.IsArray())
            for (const auto& id : list->value.GetArray())
                if (id.IsInt())
                    ids.push_back(id.GetInt());
        std::string text;
        std::string rows;
        // Both texts grow in the same pass. For the ids 3 and 5, text becomes "3,5" and rows holds
        // character 3 with myPomuIndex 0 and character 5 with myPomuIndex 1; level and skill level
        // are the same fixed numbers for each.
        for (size_t n = 0; n < ids.size(); ++n) {
            text += (n ? "," : "") + std::to_string(ids[n]);
            rows += (n ? "," : "") + std::string(R"({"pomuId":)") + std::to_string(ids[n]) +
                    R"(,"level":3,"skillLevel":2,"myPomuIndex":)" + std::to_string(n) + "}";
        }
        {
            // The lock covers the assignment only; the reply is built from local strings and needs
            // none.
            std::lock_guard<std::mutex> lock(stored.mutex);
            stored.ids = "[" + text + "]";
        }
        return pomuserver::Reply(R"({"playerPomu":[)" + rows + R"(],"myPomuIdList":[)" + text + "]}");
    });
    // The list and the archives are served below the same /resource path, so an archive's address
    // is that path plus the file name in the list's fourth field.
    server.serveFile(std::string("/resource") + ResourceDownload::RESOURCE_LIST_PATH, data.resourceList);
    for (const auto& [file, bytes] : data.archives)
        server.serveFile("/resource/" + file, bytes);
}

std::string runningSceneName()
{
    BaseScene* scene = BaseScene::getRunningBaseScene();
    // Without a running scene the name is an empty string, so the walk can compare names without
    // testing for null.
    return scene ? scene->getSceneName() : "";
}

CommonDialog* messageDialog()
{
    engine::Node* layer = BaseDialog::getDialogLayer();
    // The dialog layer may not exist yet, for instance early in the launch; that counts as no
    // message.
    return layer ? layer->getChildByName<CommonDialog*>(CommonDialog::NODE_NAME) : nullptr;
}

// Waits for every transfer to land before the server goes.
void drainTransfers()
{
    // The wait is capped at five seconds, so a transfer that never finishes cannot keep the
    // program from ending.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (engine::network::HttpClient::getInstance()->getPendingCount() > 0 &&
           std::chrono::steady_clock::now() < until) {
        // Frames keep running during the wait, so work that the main loop does for a finished
        // transfer still takes place.
        engine::Director::getInstance()->mainLoop();
        std::this_thread::yield();
    }
}

} // namespace

int runStart(const DemoOptions& options)
{
    // Makes the callback optional for the code below. It holds options by reference, so a copy of
    // it, such as the one in the map factory, must not be used after runStart has returned.
    const auto print = [&](const std::string& line) {
        if (options.print)
            options.print(line);
    };
    SampleData data;
    // Sample data is loaded before the server is made or a global setting is touched, so the early
    // return with 1 has nothing to put back.
    try {
        data = SampleData::load(options.resourcesDir);
    } catch (const SampleError& error) {
        print(std::string("pomu_host: broken sample data: ") + error.what());
        return 1;
    }

    EventSample events;
    GiftSample gifts;
    DojoSample dojo;
    CraftSample craft;
    FriendSample friendSample;
    MissionSample missions;
    try {
        events = EventSample::load(options.resourcesDir, data.master);
        gifts = GiftSample::load(options.resourcesDir, data.master);
        dojo = DojoSample::load(options.resourcesDir, data.master);
        // The dojo's events, and the craft events below, join the common event sample. This has to
        // happen before scriptEventServer is called, which gets the joined sample.
        events.add(dojo.events);
        craft = CraftSample::load(options.resourcesDir, data.master);
        events.add(craft.events);
        friendSample = FriendSample::load(options.resourcesDir);
        missions = MissionSample::load(options.resourcesDir, data.master);
    } catch (const SampleError& error) {
        print(std::string("pomu_host: broken sample data: ") + error.what());
        return 1;
    }
    const MissionServer missionServer(missions);
    pomuserver::GameServer server;
    StoredSet stored;
    std::shared_ptr<FriendServerState> friendState;
    std::shared_ptr<CraftServerState> craftState;
    scriptServer(server, data, stored, missionServer);
    scriptEventServer(server, events);
    // One purse goes to both the shop and the gift handlers, so a purchase and a received gift act
    // on the same balances. It starts from the numbers in the player sample.
    const std::shared_ptr<SamplePurse> purse = SamplePurse::of(data.player);
    scriptShopServer(server, data.master, purse);
    scriptGiftServer(server, gifts, purse);
    scriptDojoServer(server, dojo);
    scriptCraftServer(server, craft, craftState);
    scriptFriendServer(server, friendSample, friendState);
    scriptFestServer(server, data.playerId);
    missionServer.script(server);
    print("pomu_host: local game server at " + server.baseUrl());

    engine::FileUtils* files = engine::FileUtils::getInstance();
    // The writable folder, the search path, the cookie file and the server's address are all set
    // before the application launches below, so the launch already finds the local server and the
    // sample resources.
    files->setWritablePath(options.writableDir);
    files->setSearchPaths({options.resourcesDir});
    engine::network::HttpClient::getInstance()->setCookieFilename(options.writableDir + "/cookies.txt");
    HttpInfo::setBootstrapUrl(server.baseUrl());
    HttpInfo::setCaBundlePath(server.caBundlePath());
    // Screens whose art is not shipped still open, take taps and close by their labels.
    ss::setLenientMode(true);
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(options.frameWidth, options.frameHeight);

    // Failure is the starting value. Only one place sets 0, the tappable map after the result
    // dialog was closed; a timeout, a message or a failed part of the walk leaves it at 1.
    int result = 1;
    // The normal map prints its road's steps; the other kinds open as the map scene opens them.
    MapScene::setMapWndFactory([print](MapScene::MapType type, ECreateCode code) -> BaseWnd* {
        // The factory has its own copy of print, as it is called later, from inside the map scene.
        if (type == MapScene::MapType::NORMAL)
            return DemoMapWnd::create(code, print);
        return MapScene::createMapWnd(type, code);
    });
    {
        // The application lives in this inner block, so it is destroyed before the global settings
        // are put back below.
        GameApplication app;
        app.setPackagePath(options.resourcesDir);
        app.applicationDidFinishLaunching();
        std::string scene;
        bool tapped = false;
        // The legs of the walk after the first arrival on the map.
        enum class Leg {
            // Covers launch, title and download, until the map scene is seen for the first time.
            TO_MAP,
            // The longest leg: the side walks through shops, events, friends and board game all
            // happen here, before the gacha is opened.
            LEAVING_MAP,
            IN_GACHA,
            // Alternates with IN_GACHA: a draw leads here, and the closed result leads back.
            DRAWING,
            BACK_TO_MAP,
            IN_BOOK,
            // The collection has been told to close but the map scene is not back yet.
            BOOK_CLOSING,
            BACK_FROM_BOOK,
            IN_STAGE_DIALOG,
            TO_PUZZLE,
            IN_PUZZLE,
            RESULT_ROAD,
            // Set once the next stage's dialog has been closed. Success does not depend on it; it
            // is handled together with RESULT_ROAD.
            ROAD_DONE
        };
        int taps = 0;
        LoginBonusWalk loginBonus(print);
        TalkWalk talk(print);
        // The map plays the first-launch tutorial of a new account; the walk goes on once it has ended.
        const auto firstLaunchPending = [] {
            GameManager* manager = GameManager::getInstance();
            // Also false when the master data has no such tutorial, so before that data is loaded
            // it cannot tell "ended" from "unknown".
            return manager->getTutorialMast(FIRST_LAUNCH_TUTORIAL) != nullptr &&
                   !manager->isCompletedTutorial(FIRST_LAUNCH_TUTORIAL);
        };
        bool firstLaunchTold = false;
        // Told follows the game's own record, kept the server's log. The walk leaves the map only
        // on the second, when the server has the tutorial on file.
        bool firstLaunchKept = false;
        bool resultClosed = false;
        bool drawn = false;
        bool eventWalked = false;
        bool friendsWalked = false;
        bool boardWalked = false;
        Leg leg = Leg::TO_MAP;
        // -1 means that no page has been handled yet. It is set again after a draw, so that the
        // page then showing is handled once more.
        int shownPage = -1;
        int stageId = 0;
        // A counted reference, because the dialog is found in one frame and may be used in a later
        // one.
        engine::RefPtr<StageInfoDialog> stageDialog;
        bool pagingLeft = true;
        // The steady clock is not moved by changes of the system time. The same deadline is passed
        // on to the separate walks, so the limit covers the whole run.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(options.timeoutSeconds);
        while (std::chrono::steady_clock::now() < deadline && !director->isEndRequested()) {
            // One frame runs before each look at the game. Branches that start something mostly
            // end the pass with continue, so its effect is read from the next frame on.
            director->mainLoop();
            std::this_thread::yield();
            const std::string now = runningSceneName();
            if (now != scene) {
                scene = now;
                print("scene " + scene);
                // A new scene clears the tap mark, so the title takes one tap per visit.
                tapped = false;
            }
            BaseWnd* wnd =
                BaseScene::getRunningBaseScene() ? BaseScene::getRunningBaseScene()->getWnd() : nullptr;
            if (scene == "MapScene" && leg == Leg::TO_MAP) {
                print("pomu_host: reached the map in " + std::to_string(director->getTotalFrames()) +
                      " frames");
                std::string log;
                for (int id : TutorialInfo::getInstance()->getPlayerTutorialLog())
                    log += (log.empty() ? "" : ", ") + std::to_string(id);
                print("tutorial log from the login: " + (log.empty() ? std::string("none") : log));
                leg = Leg::LEAVING_MAP;
            }
            // The first-launch tutorial's talk, read as a player reads it.
            if (talk.step())
                continue;
            // The leg is tested because the tutorial also looks finished as long as its master
            // data is not loaded.
            if (!firstLaunchTold && leg != Leg::TO_MAP && !firstLaunchPending()) {
                firstLaunchTold = true;
                print("pomu_host: the first-launch tutorial has ended");
            }
            if (firstLaunchTold && !firstLaunchKept) {
                // Asked again in each pass until the tutorial shows up in the server's log, since
                // the request that puts it there may land some frames after the talk has ended.
                const std::vector<int> kept = missionServer.tutorialLog();
                if (std::find(kept.begin(), kept.end(), FIRST_LAUNCH_TUTORIAL) != kept.end()) {
                    firstLaunchKept = true;
                    std::string ids;
                    for (int id : kept)
                        ids += (ids.empty() ? "" : ", ") + std::to_string(id);
                    print("the server keeps the tutorial log " + ids);
                }
            }
            if (scene == "MapScene" && leg == Leg::BACK_TO_MAP && wnd && wnd->isTapable()) {
                print("pomu_host: back on the map in " + std::to_string(director->getTotalFrames()) +
                      " frames");
                // What the map's collection button does: the map leaves for the collection.
                print("open collection");
                wnd->close(static_cast<EResultCode>(254));
                leg = Leg::IN_BOOK;
                continue;
            }
            if (scene == "MapScene" && leg == Leg::BACK_FROM_BOOK && wnd && wnd->isTapable()) {
                print("pomu_host: back on the map from the collection; the server holds the set " + stored.get());
                // What a tap on the next stage of the map does: its start dialog, whose close code the map
                // closes with when it leads elsewhere.
                const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
                // The stage after the last cleared one, or 0 when there is no player data yet.
                stageId = me ? me->getNextStageId(me->getClearedStageId()) : 0;
                auto* onMap = dynamic_cast<MapBaseWnd*>(wnd);
                print("open stage " + std::to_string(stageId));
                if (onMap)
                    onMap->dispStageDialog(stageId);
                stageDialog = onMap ? findNode<StageInfoDialog>(onMap) : nullptr;
                // The dialog is searched for right after the call, in the same frame. If it is not
                // in the tree, the walk has nothing to play and ends as a failure.
                if (!stageDialog) {
                    print("pomu_host: stage " + std::to_string(stageId) + " has no start dialog");
                    break;
                }
                leg = Leg::IN_STAGE_DIALOG;
            }
            if (leg == Leg::IN_STAGE_DIALOG && stageDialog && stageDialog->isTapable()) {
                // What the play button does.
                print("play stage " + std::to_string(stageId));
                stageDialog->onTapPlayButton(stageId);
                // Dropped once the tap is made, so the reference does not keep the closed dialog
                // alive through the puzzle.
                stageDialog = nullptr;
                leg = Leg::TO_PUZZLE;
            }
            if (scene == "MainScene" && leg == Leg::TO_PUZZLE) {
                print("pomu_host: the puzzle of stage " + std::to_string(stageId) + " began in " +
                      std::to_string(director->getTotalFrames()) + " frames");
                leg = Leg::IN_PUZZLE;
            }
            if (scene == "MainScene" && leg == Leg::IN_PUZZLE) {
                // A window of another type casts to null, which autoPlayStep answers with false,
                // so the loop just waits for the next frame.
                if (autoPlayStep(dynamic_cast<MainWnd*>(wnd), print))
                    ++taps;
                continue;
            }
            if (scene == "MapScene" && leg == Leg::IN_PUZZLE) {
                print("pomu_host: the puzzle ended after " + std::to_string(taps) + " taps");
                leg = Leg::RESULT_ROAD;
            }
            auto* roadMap = scene == "MapScene" ? dynamic_cast<MapBaseWnd*>(wnd) : nullptr;
            if (roadMap && (leg == Leg::RESULT_ROAD || leg == Leg::ROAD_DONE)) {
                if (BaseDialog* shown = findNode<BaseDialog>(roadMap)) {
                    // A dialog that is still opening or already closing is left alone; closing it
                    // again in each frame would repeat the action and its line.
                    if (!shown->isTapable() || shown->isClosing())
                        continue;
                    // Tested before the other kinds, because this dialog closes with result codes
                    // of its own, while the rest are simply cancelled.
                    if (auto* outcome = dynamic_cast<ResultDialog*>(shown)) {
                        print("result dialog of create code " + std::to_string(static_cast<int>(roadMap->getCreateCode())) +
                              (outcome->isCleared() ? ": cleared" : ": failed") + "; next");
                        resultClosed = true;
                        // The "next" button; a failed play has none, and its close button leads back.
                        outcome->close(outcome->isCleared() ? ResultDialog::RESULT_NEXT : ResultDialog::RESULT_CLOSE);
                    } else if (dynamic_cast<StageInfoDialog*>(shown)) {
                        print("the next stage's dialog: closed");
                        shown->close(E_RESULT_CANCEL);
                        leg = Leg::ROAD_DONE;
                    } else {
                        print("map notice " + className(*shown) + ": closed");
                        shown->close(E_RESULT_CANCEL);
                    }
                    continue;
                }
                // The map may be tappable for a moment before its result dialog is up.
                // resultClosed keeps that from passing for the end of the road.
                if (resultClosed && roadMap->isOpened() && roadMap->isTapable()) {
                    print("pomu_host: the map is tappable after the result road in " +
                          std::to_string(director->getTotalFrames()) + " frames");
                    result = 0;
                    break;
                }
                // Keeps the map handling further down, with its own closing of notices, away from
                // these two legs.
                continue;
            }
            auto* book = scene == "PomuListScene" ? dynamic_cast<PomuListWnd*>(wnd) : nullptr;
            if (book && leg == Leg::IN_BOOK && book->isTapable() && !findNode<BaseDialog>(book)) {
                // A drag of the last companion out of every slot, as a finger makes it: the set is one shorter.
                MyPomuManager& set = book->getMyPomuManager();
                // A copy, because the drag below changes the list that the manager holds.
                const std::vector<int> before = set.getMyPomuIdList();
                std::string shown;
                for (int id : before)
                    shown += (shown.empty() ? "" : ",") + std::to_string(id);
                print("collection: companions [" + shown + "] in " + std::to_string(set.getCapacity()) +
                      " slot(s), " + std::to_string(book->getPomuList().size()) + " characters in the book");
                // A set of one or none is left as it is, so the drag never empties it.
                if (before.size() > 1) {
                    engine::Touch away(0, engine::Vec2(375.0f, -500.0f));
                    // Began, moved and ended have to come in this order to make up one drag; the
                    // move carries the point outside the slots.
                    set.onMyPomuTouchBegan(set.getMyPomu(before.back()));
                    set.onMyPomuTouchMoved(&away);
                    set.onMyPomuTouchEnded();
                    print("drag companion " + std::to_string(before.back()) + " out of the set");
                }
                print("close collection");
                book->closeProc(E_RESULT_OK);
                leg = Leg::BOOK_CLOSING;
                continue;
            }
            // Stands after the branch that waits for BACK_FROM_BOOK, so that one acts in the next
            // frame at the earliest, and the map's notices are dealt with first.
            if (scene == "MapScene" && leg == Leg::BOOK_CLOSING)
                leg = Leg::BACK_FROM_BOOK;
            auto* map = scene == "MapScene" ? dynamic_cast<MapBaseWnd*>(wnd) : nullptr;
            // The login bonus of the day's first map: its cards passed as a player passes them.
            if (map && loginBonus.step(map))
                continue;
            // In these two legs a dialog on the map may be the stage's own start dialog, which
            // must not be closed as a notice.
            if (map && leg != Leg::IN_STAGE_DIALOG && leg != Leg::TO_PUZZLE) {
                // The notices the map opens with are read and closed.
                BaseDialog* shown = findNode<BaseDialog>(map);
                if (shown && shown != stageDialog.get()) {
                    if (shown->isTapable() && !shown->isClosing()) {
                        print("map notice " + className(*shown) + ": closed");
                        shown->close(E_RESULT_CANCEL);
                    }
                    // Waits also while the notice is fading, so nothing below acts on a map that
                    // is still covered.
                    continue;
                }
            }
            // The map has to be fully open and free to tap, and the server must have the
            // first-launch tutorial on file, before the walk sets off.
            if (map && leg == Leg::LEAVING_MAP && map->isOpened() && map->isTapable() && firstLaunchKept) {
                if (!eventWalked) {
                    for (const std::string& line : describeMap(map))
                        print(line);
                    if (auto* normal = dynamic_cast<MapWndNormal*>(map))
                        for (const std::string& line : walkNormalMap(normal))
                            print(line);
                    // Each shop through its plus button on the header, one clover refill bought; the area
                    // missions from the map's mission button, what may be claimed claimed; then the gift box
                    // from the footer, everything received; then the event map through its side button and
                    // back (the normal map is a new window then), and the point event's missions through the
                    // map's event button list, what is reached claimed.
                    if (!walkShops(print, deadline) || !walkAreaMissions(print, deadline) ||
                        !walkGiftBox(print, deadline))
                        break;
                    eventWalked = true;
                    if (!walkEventMap(print, deadline) || !walkEventButtonList(print, deadline) ||
                        !walkFestMap(print, deadline) || !walkDojoMap(print, deadline) ||
                        !walkCraftMap(print, deadline) || !walkOptions(print, deadline))
                        break;
                    // The walks change scenes, so wnd and map may point to a window that is gone.
                    // The next pass fetches them anew.
                    continue;
                }
                if (!friendsWalked) {
                    // My profile, then the friend window: a search by the sample's friend code and a request.
                    friendsWalked = true;
                    // Without a searchable friend in the sample the code is empty, and walkFriends
                    // is still called with it.
                    const std::string code =
                        friendSample.searchable.empty() ? std::string() : friendSample.searchable.front().first;
                    if (!walkFriends(print, code, deadline))
                        break;
                    continue;
                }
                if (!boardWalked) {
                    // One roll on the board game, and back.
                    boardWalked = true;
                    if (!walkBoardGameMap(print, deadline))
                        break;
                    continue;
                }
                // The map's gacha button: the line-up first, then the map leaves for the gacha.
                print("open gacha");
                AnimationPartSprite* gachaButton =
                    map->getFooterPlayer() ? map->getFooterPlayer()->spriteOfPart("button_all_foot_gacha_1") : nullptr;
                // When the footer has no such button to press, the event is sent directly, so the
                // walk goes on without that art.
                if (gachaButton && gachaButton->onTap)
                    gachaButton->activateButton();
                else
                    EventManager::dispatch(EventName::EVENT_CLOSE_MAP_AND_OPEN_GACHA);
                leg = Leg::IN_GACHA;
            }
            auto* download = scene == "DownloadScene"
                                 ? dynamic_cast<DownloadWnd*>(BaseScene::getRunningBaseScene()->getWnd())
                                 : nullptr;
            if (BaseDialog* question = download ? download->getConfirmDialog() : nullptr) {
                // The question stays in place while it closes; without this test it would be
                // confirmed once per frame.
                if (question->isClosing())
                    continue;
                print("confirm download " + std::to_string(download->getConfirmedMegabytes()) + " MB");
                question->close(E_RESULT_OK);
                continue;
            }
            // Comes after the download question, which is answered and not treated as a message.
            // Any other message seen here ends the walk as a failure, with its text printed.
            if (CommonDialog* dialog = messageDialog()) {
                if (dialog->isClosing())
                    continue;
                print("pomu_host: the game showed a message: " + dialog->getTitle() + ": " +
                      dialog->getMessage());
                break;
            }
            if (scene == "TitleScene" && wnd && wnd->isTapable() && !tapped) {
                const engine::Size size = director->getVisibleSize();
                print("tap title");
                // The tap is a real touch at the centre of the visible area, so it takes the same
                // input path as a finger.
                engine::testing::touchBegin({size.width / 2.0f, size.height / 2.0f});
                engine::testing::touchEnd({size.width / 2.0f, size.height / 2.0f});
                tapped = true;
            }
            auto* gacha = scene == "GachaScene" ? dynamic_cast<GachaWnd*>(wnd) : nullptr;
            if (gacha && leg == Leg::DRAWING) {
                // The draw as a player makes it: OK on the confirm dialog, then the results closed.
                if (auto* confirm = findNode<GachaConfirmDialog>(gacha); confirm && confirm->isTapable()) {
                    print("confirm draw");
                    confirm->close(E_RESULT_OK);
                } else if (auto* shown = findNode<GachaResultDialog>(gacha); shown && shown->isTapable()) {
                    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
                    // The record may be missing, in which case skill level 0 is printed; the other
                    // numbers fall back to 0 without player data.
                    const PlayerPomuData* record = me ? me->getPlayerPomuData(shown->getPomuId()) : nullptr;
                    print("got character " + std::to_string(shown->getPomuId()) + " at skill level " +
                          std::to_string(record ? record->skillLevel : 0) + "; rubies " +
                          std::to_string(me ? me->getRuby() : 0) + ", coins " +
                          std::to_string(me ? me->getCoin() : 0) + ", gacha points " +
                          std::to_string(me ? me->getGachaPoint() : 0));
                    shown->close(E_RESULT_CANCEL);
                } else if (gacha->isTapable() && !findNode<BaseDialog>(gacha)) {
                    // No dialog left and a tappable window mean that the draw is over. The page is
                    // then handled again, this time to move on and not to draw.
                    leg = Leg::IN_GACHA;
                    drawn = true;
                    shownPage = -1;
                }
                continue;
            }
            // Acts once per page, as the index must differ from the one last handled. With three
            // pages, a start on the second and the ruby gacha on the third, it goes to page 1,
            // then 2 and 3, draws there, comes back to page 3 and closes.
            if (gacha && leg == Leg::IN_GACHA && gacha->isTapable() && !gacha->isChangingPage() &&
                gacha->getCurrentIndex() != shownPage) {
                // Back to the first page with the left page button, then every page to the right (one ruby
                // draw on the way), then back to the map.
                const bool again = shownPage == -1 && drawn;
                shownPage = gacha->getCurrentIndex();
                const int pages = static_cast<int>(gacha->getGachaDataList().size());
                // The page seen again after the draw was already printed and is not listed a
                // second time.
                if (!again)
                    print("gacha page " + std::to_string(shownPage + 1) + "/" + std::to_string(pages) +
                          ": kind " + std::to_string(gacha->getGachaType()) + ", gacha " +
                          std::to_string(gacha->getGachaId()));
                if (shownPage == 0)
                    pagingLeft = false;
                // Draws only on the way to the right and only once, so passing a ruby page on the
                // way left does not use the draw up early.
                if (!pagingLeft && !drawn && gacha->getGachaType() == GACHA_TYPE_RUBY) {
                    print("draw once on gacha " + std::to_string(gacha->getGachaId()));
                    gacha->doResourceCheck(gacha->getGachaId(), false, false, false);
                    leg = Leg::DRAWING;
                    continue;
                }
                if (pagingLeft && gacha->hasPrevPage()) {
                    gacha->changeLeftGacha(-1);
                } else if (gacha->hasNextPage()) {
                    // Also ends the way left when there is no previous page, so the direction
                    // turns at most once.
                    pagingLeft = false;
                    gacha->changeRightGacha(-1);
                } else {
                    print("close gacha");
                    gacha->closeIfTapable(E_RESULT_OK);
                    leg = Leg::BACK_TO_MAP;
                }
            }
        }
        // Stays quiet when a message dialog is up, since the loop has already printed why it
        // stopped. Otherwise the text tells a map never reached from a walk that broke off later.
        if (result != 0 && leg == Leg::TO_MAP && !messageDialog())
            print("pomu_host: the map was not reached in " + std::to_string(options.timeoutSeconds) +
                  " s (last scene " + scene + ")");
        else if (result != 0 && !messageDialog())
            print("pomu_host: the walk from the map to the gacha, the collection, back and into a stage stopped in " +
                  scene);
        // Order matters: transfers land while the director and the game manager still exist, then
        // the director is reset, and the manager goes last.
        drainTransfers();
        director->reset();
        GameManager::deleteGameManager();
    }
    // These settings are process-wide and would outlast this run. The factory in particular holds
    // a print that refers to the options of this call.
    MapScene::setMapWndFactory(nullptr);
    HttpInfo::setBootstrapUrl("");
    HttpInfo::setCaBundlePath("");
    engine::network::HttpClient::getInstance()->setCookieFilename("");
    return result;
}

} // namespace pomuhost
