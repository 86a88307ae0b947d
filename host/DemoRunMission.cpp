/*
 * Keeps the demo account's tutorial log and area mission progress for the server, and walks the
 * game through the tutorial talk and the mission list. MissionSample::load checks the sample,
 * MissionServer turns it into state shared with its request scripts, and a claim changes the rows
 * that playerData hands out afterwards. Scripts and playerData meet at AreaProgress, whose mutex
 * guards those rows. TalkWalk does one frame's work in a loop run by its caller, while
 * walkAreaMissions runs the main loop itself.
 */
#include "host/DemoRunMission.h"
#include "host/DemoRunEvent.h"
#include "host/DemoRunLegs.h"

#include "App/BaseScene.h"
#include "App/GameManager.h"
#include "App/PlayerData.h"
#include "Dialog/Mission/AreaMissionDialog.h"
#include "Dialog/Reward/RewardGetListDialog.h"
#include "Dialog/Tutorial/TutorialPomugamiDialog.h"
#include "Master/TutorialTextMast.h"
#include "UI/BaseDialog.h"
#include "UI/CommonDialog.h"
#include "UI/Player/AnimationPlayer.h"
#include "Wnd/Map/MapWndNormal.h"
#include "server/GameServer.h"

#include "engine/Director.h"
#include "engine/testing/EngineTesting.h"

#include <rapidjson/document.h>

#include <map>
#include <memory>
#include <mutex>
#include <thread>


namespace pomuhost {

using namespace maplegs;

// The area mission progress the server keeps; scripts run on the server's threads.
struct MissionServer::AreaProgress
{
    std::mutex mutex;
    rapidjson::Document rows;

    // Gives the rows as text made under the lock, so the caller works on its own copy while claims
    // go on.
    std::string text()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return jsonText(rows);
    }

    // Marks the claimed missions received; the claimed ones come back.
    std::string claim(const std::string& body)
    {
        rapidjson::Document request;
        request.Parse(body.c_str());
        std::vector<int> ids;
        const auto list = request.IsObject() ? request.FindMember("areaMissionIdList") : request.MemberEnd();
        if (request.IsObject() && list != request.MemberEnd() && list->value.IsArray())
            for (const auto& id : list->value.GetArray())
                if (id.IsInt())
                    ids.push_back(id.GetInt());
        // Taken after the request is parsed, so the lock covers the work on the rows alone.
        std::lock_guard<std::mutex> lock(mutex);
        std::string claimed;
        // Goes through the rows, not the ids: for rows 1, 2, 3 and the ids 3, 1, 3 the answer
        // holds rows 1 and 3, once each and in row order. An id without a row adds nothing.
        for (auto& row : rows.GetArray()) {
            const auto id = row.FindMember("areaMissionId");
            if (id == row.MemberEnd() || !id->value.IsInt() ||
                std::find(ids.begin(), ids.end(), id->value.GetInt()) == ids.end())
                continue;
            row["isReceivedReward"].SetInt(1);
            // Written after the change, so the reply carries the row as received.
            claimed += (claimed.empty() ? "" : ",") + jsonText(row);
        }
        return R"({"areaMissionProgress":[)" + claimed + "]}";
    }
};

namespace {

std::string rowsOf(const char* what)
{
    std::string rows;
    const PlayerData* me = GameManager::getInstance()->getMyPlayerData();
    for (const auto& row : AreaMissionDialog::getRows()) {
        // A null entry in the dialog's rows is told as "all received".
        if (!row) {
            rows += std::string(rows.empty() ? "" : "; ") + "all received";
            continue;
        }
        // A mission the player has no progress for is told as 0 of its count and is not claimable.
        const PlayerAreaMissionData* progress = me ? me->getAreaMissionData(row->areaMissionId) : nullptr;
        const bool received = progress && progress->isReceivedReward != 0;
        const bool achieved = progress && progress->currentCount >= row->count;
        // Received wins over claimable: 10/10 reads "claimable" until the reward is taken and
        // "received" after it, while 4/10 gets no word.
        rows += (rows.empty() ? "" : "; ") + std::to_string(row->areaMissionId) + " " + row->missionText + " " +
                std::to_string(progress ? progress->currentCount : 0) + "/" + std::to_string(row->count) +
                (received ? " received" : achieved ? " claimable" : "");
    }
    return std::string(what) + (rows.empty() ? "none" : rows);
}

} // namespace

MissionSample MissionSample::load(const std::string& resourcesDir, std::string& master)
{
    const SampleFile sample(resourcesDir, "mission.json");
    const rapidjson::Value& progress = sample.array("areaMissionProgress");
    MissionSample out;
    for (const auto& id : sample.array("completedTutorialList").GetArray()) {
        if (!id.IsInt())
            sample.fail("\"completedTutorialList\" holds a value that is no tutorial id");
        out.completedTutorials.push_back(id.GetInt());
    }
    // Both members are required here because claim finds rows by the id and sets isReceivedReward
    // through operator[], which needs the member to exist.
    for (const auto& row : progress.GetArray()) {
        const auto id = row.IsObject() ? row.FindMember("areaMissionId") : row.MemberEnd();
        const auto received = row.IsObject() ? row.FindMember("isReceivedReward") : row.MemberEnd();
        if (!row.IsObject() || id == row.MemberEnd() || !id->value.IsInt() || received == row.MemberEnd() ||
            !received->value.IsInt())
            sample.fail("an \"areaMissionProgress\" row needs \"areaMissionId\" and \"isReceivedReward\" "
                        "(integers)");
    }
    // Done after the checks, so a sample that fails them leaves the master as it was.
    sample.addTables(master);
    out.areaMissionProgress = jsonText(progress);
    return out;
}

MissionServer::MissionServer(const MissionSample& sample)
    : _log(sample.completedTutorials), _progress(std::make_shared<AreaProgress>())
{
    _progress->rows.Parse(sample.areaMissionProgress.c_str());
    // Text that is no array becomes an empty one, since claim calls GetArray on the rows without
    // asking.
    if (!_progress->rows.IsArray())
        _progress->rows.SetArray();
}

void MissionServer::script(pomuserver::GameServer& server) const
{
    _log.attach(server);
    // The script holds its own shared pointer, so the progress outlives this object and its copies
    // for as long as the server keeps the script.
    server.on("/mission/area/getReward", [progress = _progress](const pomuserver::ReceivedRequest& request) {
        return pomuserver::Reply(progress->claim(request.body));
    });
}

std::string MissionServer::playerData(const std::string& player) const
{
    rapidjson::Document data;
    data.Parse(player.c_str());
    // Text that is no JSON object goes back unchanged.
    if (!data.IsObject())
        return player;
    rapidjson::Document progress;
    progress.Parse(_progress->text().c_str());
    // AddMember does not look for an existing name, so without the removal the object could hold
    // the progress twice.
    data.RemoveMember("areaMissionProgress");
    // The rows are copied with the allocator of data, because the parsed document owning them is a
    // separate one.
    data.AddMember("areaMissionProgress", rapidjson::Value(progress, data.GetAllocator()), data.GetAllocator());
    return jsonText(data);
}

bool TalkWalk::step()
{
    engine::Node* layer = BaseDialog::getDialogLayer();
    auto* talk = childOf<TutorialPomugamiDialog>(layer);
    if (!talk || talk->isClosing())
        return false;
    // The frame still counts as the talk's, but a tap waits until the talk takes it.
    if (!talk->isTapable())
        return true;
    // A row stays up for more than one tap, so it is printed when the talk or its index changes
    // and not on each frame.
    if (talk != _talk.get() || talk->getIndex() != _row) {
        _talk = talk;
        _row = talk->getIndex();
        // The row's whole text: a balloon shows three lines of it.
        const TutorialTextMast* row = GameManager::getInstance()->getTutorialTextMast(talk->getTutorialId(), _row);
        const std::string text = row ? row->text : "";
        _print("tutorial talk " + std::to_string(talk->getTutorialId()) + " row " + std::to_string(_row) + ": " +
               text);
    }
    // A finger on the talk, away from its buttons: the first shows the text whole, the next moves on.
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    engine::testing::touchBegin({size.width * 0.5f, size.height * 0.25f});
    engine::testing::touchEnd({size.width * 0.5f, size.height * 0.25f});
    return true;
}

// Runs the steps in the order of the enum and looks up the map and the mission dialog anew each
// frame, as either may be gone after it. print is called unchecked and must be set.
bool walkAreaMissions(const std::function<void(const std::string& line)>& print,
                      std::chrono::steady_clock::time_point deadline)
{
    enum class Step { OPENING, IN_LIST, CLAIMED, CLOSING };
    Step step = Step::OPENING;
    while (nextFrame(deadline)) {
        if (messageShown(print))
            return false;
        MapWndNormal* map = runningNormalMap();
        // Without a normal map the walk waits, until the deadline if need be.
        if (!map)
            continue;
        AreaMissionDialog* missions = below<AreaMissionDialog>(map);
        switch (step) {
        case Step::OPENING: {
            if (!map->isOpened() || !map->isTapable())
                break;
            print("open area missions of area " + std::to_string(map->getMissionArea()));
            // The button sits in a player nested in the map's own. If either is missing, the null
            // reaches pressOrSay, which prints the reason and ends the walk.
            AnimationPlayer* button = map->getMapPlayer() ? map->getMapPlayer()->playerOfPart("anm_missionbutton_button_act_1")
                                                          : nullptr;
            if (!pressOrSay(button, "button_mission_dummy", "the map's area mission button", print))
                return false;
            step = Step::IN_LIST;
            break;
        }
        case Step::IN_LIST:
            // Waits while the list is not there or not ready, and while another dialog lies on top
            // of it.
            if (!answerable(missions) || childOf<BaseDialog>(missions))
                break;
            print(rowsOf("area missions: "));
            print("claim all area missions");
            if (!pressOrSay(missions->getMainPlayer()
                                ? missions->getMainPlayer()->playerOfPart("dlg_mission_map_dlg_map_1")
                                : nullptr,
                            "button_all_get_all", "the area missions' claim-all button", print))
                return false;
            step = Step::CLAIMED;
            break;
        case Step::CLAIMED:
            // The reward list is a child of the mission dialog. After its close it is no longer
            // answerable, so the next frames fall through to the check below and wait there until
            // it has left the tree.
            if (auto* list = childOf<RewardGetListDialog>(missions); answerable(list)) {
                std::string rows;
                for (const RewardData& row : list->getRows())
                    rows += (rows.empty() ? "" : ", ") + std::string("commodity ") +
                            std::to_string(row.getCommodityId()) + " x" + std::to_string(row.getAmount());
                print("area mission rewards: " + rows);
                list->close(E_RESULT_OK);
                break;
            }
            if (!answerable(missions) || childOf<BaseDialog>(missions))
                break;
            // The rows are read again here, so the two printed lists show what the claim changed.
            print(rowsOf("area missions now: "));
            print("close area missions");
            missions->close(E_RESULT_CANCEL);
            step = Step::CLOSING;
            break;
        case Step::CLOSING:
            // below also finds a closing dialog, so the walk ends once the mission dialog is out
            // of the tree and the map takes taps again.
            if (missions || !map->isTapable())
                break;
            print("pomu_host: back on the map from the area missions");
            return true;
        }
    }
    // Reached when nextFrame answers false; a shown message or a button that takes no tap has
    // returned earlier.
    print("pomu_host: the walk through the area missions stopped");
    return false;
}

} // namespace pomuhost
