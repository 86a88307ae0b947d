#pragma once
// One POST to the local game server made on a thread of its own, as a client
// that sends once and waits for the whole answer: a test can have many of them
// outstanding at once and steps until they are done, never waiting on them.

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace pomuserver {
class GameServer;
}

namespace pomutest {

class ServerPost
{
  public:
    /// Sends at once; the server's certificate is checked against its CA bundle. A port above 0 is one of
    /// 127.0.0.1 in front of the server (a line to it); 0: the server's own.
    ServerPost(const pomuserver::GameServer& server, std::string path, std::string body, int port = 0);
    /// Waits for the answer (the client itself gives up after a minute).
    ~ServerPost();
    ServerPost(const ServerPost&) = delete;
    ServerPost& operator=(const ServerPost&) = delete;

    [[nodiscard]] bool done() const { return _done.load(); }
    /// The HTTP status, 0 when no answer came; read once done.
    [[nodiscard]] int status() const { return _status; }
    /// The answer's body; read once done.
    [[nodiscard]] const std::string& body() const { return _body; }

  private:
    std::atomic<bool> _done{false};
    int _status = 0;
    std::string _body;
    std::thread _thread;
};

} // namespace pomutest
