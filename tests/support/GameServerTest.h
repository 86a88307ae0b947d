#pragma once
// A test frame for anything that talks to the game server: a fresh engine with a
// running scene (error dialogs have a layer to open on), a fresh game manager,
// and the local game server on 127.0.0.1 over HTTPS, trusted by the client
// through its CA bundle and set as its bootstrap endpoint.

#include "App/GameManager.h"
#include "Http/HttpInfo.h"
#include "server/GameServer.h"
#include "support/TempDir.h"

#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class CommonDialog;

namespace pomutest {

/// An integer member of the body of every request the server took on a path, in arrival order (requests
/// without it left out).
[[nodiscard]] std::vector<int> intFieldsSent(const pomuserver::GameServer& server, const std::string& path,
                                             const std::string& member);

class GameServerTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// The client of the game manager.
    [[nodiscard]] static HttpInfo* http() { return HttpInfo::getInstance(); }
    /// Runs one exchange to its end, so the bootstrap is done before a test holds or delays replies.
    void bootstrap();
    /// Runs frames until nothing is queued or in flight, or the client has stopped; false past the limit.
    [[nodiscard]] static bool stepUntilIdle();
    /// Runs frames until the predicate holds; false past the limit.
    [[nodiscard]] static bool stepUntil(const std::function<bool()>& predicate);
    /// The message dialog open on the running scene, or null.
    [[nodiscard]] CommonDialog* errorDialog() const;
    /// Closes the open message dialog (OK); false when none is open.
    bool closeErrorDialog();
    /// Closes the open message dialog and runs frames until the title scene it leads to has replaced the
    /// running one, so the next dialog opens on a scene that stays; false when none is open or past the limit.
    [[nodiscard]] bool closeErrorDialogAndWaitForTitle();
    /// An integer member of the body of the last request the server took on a path; -1 without one.
    [[nodiscard]] int lastField(const std::string& path, const std::string& member) const;

    pomuserver::GameServer server;
    TempDir dir;
    engine::Scene* scene = nullptr;
};

} // namespace pomutest
