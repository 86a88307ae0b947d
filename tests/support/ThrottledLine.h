#pragma once
// A line to a server on 127.0.0.1 that is slower than loopback: a TCP relay on
// its own port that holds back what the server sends, first for a while (a
// handshake that takes its time), then to a rate, in pieces, as a slow mobile
// line brings it; what the client sends goes to a rate of its own. The relay
// does not look into the bytes, so TLS runs end to end through it.

#include "support/LoopbackListener.h"

#include <atomic>
#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace pomutest {

class ThrottledLine {
public:
    struct Shape {
        /// How long the server's first bytes on each connection are held back.
        std::chrono::milliseconds firstByteDelay{0};
        /// The rate of what the server sends; 0: as fast as it comes.
        size_t bytesPerSecond = 0;
        /// How often a piece of either rate goes out.
        std::chrono::milliseconds pieceInterval{100};
        /// The rate of what the client sends; 0: as fast as it comes.
        size_t clientBytesPerSecond = 0;
    };

    /// Listens on a free port of 127.0.0.1 and relays every connection to `targetPort` there.
    ThrottledLine(int targetPort, Shape shape);
    ~ThrottledLine();
    ThrottledLine(const ThrottledLine&) = delete;
    ThrottledLine& operator=(const ThrottledLine&) = delete;

    /// "https://127.0.0.1:<port>" of the line; empty when it could not listen.
    [[nodiscard]] const std::string& baseUrl() const { return _baseUrl; }
    [[nodiscard]] int port() const { return _listener.port(); }
    /// Bytes of the server's the line has passed on, over every connection.
    [[nodiscard]] size_t bytesPassed() const { return _passed.load(); }
    /// Connections the line has taken from clients.
    [[nodiscard]] size_t connectionCount() const { return _connections.load(); }

private:
    void acceptLoop();
    void relay(int client);

    int _targetPort;
    Shape _shape;
    LoopbackListener _listener{16};
    std::string _baseUrl;
    std::atomic<size_t> _passed{0};
    std::atomic<size_t> _connections{0};
    std::thread _acceptor;
    std::mutex _mutex;
    std::vector<std::thread> _relays;
};

} // namespace pomutest
