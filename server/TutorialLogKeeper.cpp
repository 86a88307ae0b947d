/*
 * Records the tutorials a client reports as completed and renders them for the login reply. The
 * script on the server and the keeper share one mutex-guarded log, so a request thread can append
 * while another thread reads a copy.
 */
#include "server/TutorialLogKeeper.h"

#include "server/GameServer.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <mutex>

namespace pomuserver {

namespace {

constexpr int RECORD_COMPLETED = 2;

} // namespace

struct TutorialLogKeeper::Log {
    std::mutex mutex;
    std::vector<int> completed;

    void keep(int tutorialId)
    {
        std::lock_guard<std::mutex> lock(mutex);
        // A repeated id is dropped and the first one keeps its place: 4, 7, 4 leaves 4, 7.
        if (std::find(completed.begin(), completed.end(), tutorialId) == completed.end())
            completed.push_back(tutorialId);
    }
};

TutorialLogKeeper::TutorialLogKeeper(std::vector<int> completed) : _log(std::make_shared<Log>())
{
    _log->completed = std::move(completed);
}

void TutorialLogKeeper::attach(GameServer& server) const
{
    // The script captures the shared pointer, not this, so the log outlives the keeper if need be.
    server.on("/tutorial/setTutorialLog", [log = _log](const ReceivedRequest& request) {
        rapidjson::Document body;
        body.Parse(request.body.c_str(), request.body.size());
        // A body that fails to parse leaves a null document and ends here, with an ordinary reply
        // and the log unchanged.
        if (!body.IsObject())
            return Reply("{}");
        const auto id = body.FindMember("tutorialId");
        const auto type = body.FindMember("recordType");
        if (id != body.MemberEnd() && id->value.IsInt() && type != body.MemberEnd() && type->value.IsInt() &&
            type->value.GetInt() == RECORD_COMPLETED)
            log->keep(id->value.GetInt());
        return Reply("{}");
    });
}

std::vector<int> TutorialLogKeeper::completed() const
{
    std::lock_guard<std::mutex> lock(_log->mutex);
    return _log->completed;
}

std::string TutorialLogKeeper::loginMember() const
{
    std::string ids;
    // The loop runs over a copy, so the lock is not held meanwhile; ids 3 and 7 give "3,7", no ids
    // an empty array.
    for (const int id : completed())
        ids += (ids.empty() ? "" : ",") + std::to_string(id);
    return "\"tutorialLogList\":[" + ids + "]";
}

} // namespace pomuserver
