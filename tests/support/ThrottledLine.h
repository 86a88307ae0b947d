#pragma once
// A line to a server on 127.0.0.1 that is slower than loopback: a TCP relay on
// its own port that passes what the client sends at once and holds back what
// the server sends, first for a while (a handshake that takes its time), then
// to a rate, in pieces, as a slow mobile line brings it. The relay does not
// look into the bytes, so TLS runs end to end through it.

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
        /// How often a piece of the rate goes out.
        std::chrono::milliseconds pieceInterval{100};
    };

    /// Listens on a free port of 127.0.0.1 and relays every connection to `targetPort` there.
    ThrottledLine(int targetPort, Shape shape);
    ~ThrottledLine();
    ThrottledLine(const ThrottledLine&) = delete;
    ThrottledLine& operator=(const ThrottledLine&) = delete;

    /// "https://127.0.0.1:<port>" of the line; empty when it could not listen.
    [[nodiscard]] const std::string& baseUrl() const { return _baseUrl; }
    /// Bytes of the server's the line has passed on, over every connection.
    [[nodiscard]] size_t bytesPassed() const { return _passed.load(); }

private:
    void acceptLoop();
    void relay(int client);

    int _targetPort;
    Shape _shape;
    int _listenFd = -1;
    int _stopFd = -1; // readable once the line stops
    std::string _baseUrl;
    std::atomic<size_t> _passed{0};
    std::thread _acceptor;
    std::mutex _mutex;
    std::vector<std::thread> _relays;
};

} // namespace pomutest
