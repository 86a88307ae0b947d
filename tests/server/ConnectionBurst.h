#pragma once
// Many POSTs to the local game server sent in the same instant, as a crowd of
// phones resending at once would: every connection is started together, from
// threads of 16 libcurl transfers each, so that no one client thread's own work
// holds the others up. Each transfer's TCP connect is timed on its own, apart
// from the TLS work around it: a SYN the server's full accept queue dropped is
// sent again only after a second, and that shows in the connect's time
// whatever the machine's load.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace pomuserver {
class GameServer;
}

namespace pomutest {

class ConnectWatch;

class ConnectionBurst
{
  public:
    struct Transfer
    {
        /// The HTTP status, 0 when no answer came.
        int status = 0;
        /// Seconds the TCP connect took; -1 when it failed.
        double connectSeconds = -1;
        /// Seconds from the transfer's start to its last byte.
        double totalSeconds = 0;
    };

    /// Sends `count` POSTs of `body` to the path at once; the server's certificate is checked against its
    /// CA bundle.
    ConnectionBurst(const pomuserver::GameServer& server, std::string path, std::string body, int count);
    /// Waits for every answer (each transfer gives up after a minute).
    ~ConnectionBurst();
    ConnectionBurst(const ConnectionBurst&) = delete;
    ConnectionBurst& operator=(const ConnectionBurst&) = delete;

    [[nodiscard]] bool done() const { return _done.load(); }
    /// One per POST, in sending order; read once done.
    [[nodiscard]] const std::vector<Transfer>& transfers() const { return _transfers; }

  private:
    void send(size_t lane, size_t lanes);

    std::unique_ptr<ConnectWatch> _watch;
    std::string _url;
    std::string _caBundle;
    std::string _body;
    std::vector<Transfer> _transfers;
    std::atomic<size_t> _lanesReady{0};
    std::atomic<size_t> _lanesLeft{0};
    std::atomic<bool> _done{false};
    std::vector<std::thread> _lanes;
};

/// What the kernel dropped on the server's listening socket so far: connections refused a place in its
/// full accept queue. Counted on the socket itself, so other processes' overflows do not show (the
/// system's ListenOverflows counts every socket). -1 when the socket cannot be found or read.
[[nodiscard]] int64_t listenDrops(const pomuserver::GameServer& server);

/// Whether the kernel lets a listen backlog hold this many connections (net.core.somaxconn caps it).
[[nodiscard]] bool backlogHolds(int connections);

/// Every transfer of the burst connected well within a SYN retry and was answered with the status.
void expectTakenAtOnce(const ConnectionBurst& burst, int status);
/// Every transfer of the burst answered no sooner than `answer` after its start, and a few seconds later
/// at most (a loaded machine's share).
void expectAnsweredAfter(const ConnectionBurst& burst, std::chrono::milliseconds answer);

} // namespace pomutest
