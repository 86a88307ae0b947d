#pragma once
// The tutorial log a local game server keeps for its player, as the real server does: the tutorials the
// client reports completed with "/tutorial/setTutorialLog" (record type 2) are kept, and the login replies
// hand them back as "tutorialLogList". Copies share one log, which the server's scripts hold as long as they
// need it; safe to use from the test's thread while requests are served.

#include <memory>
#include <string>
#include <vector>

namespace pomuserver {

class GameServer;

class TutorialLogKeeper {
public:
    /// A log holding the tutorials already completed.
    explicit TutorialLogKeeper(std::vector<int> completed = {});

    /// Scripts "/tutorial/setTutorialLog" on the server: a completed tutorial not yet kept is appended.
    void attach(GameServer& server) const;
    /// The tutorials kept, in the order they came.
    [[nodiscard]] std::vector<int> completed() const;
    /// The login reply's member `"tutorialLogList":[...]`, without a comma.
    [[nodiscard]] std::string loginMember() const;

private:
    struct Log;
    std::shared_ptr<Log> _log;
};

} // namespace pomuserver
