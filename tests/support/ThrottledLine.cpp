/*
 * Relays TCP connections to a local port at a set pace. One thread accepts clients and starts a
 * relay thread for each, which connects to the target and moves bytes through two Flow buffers,
 * one per direction. The relay sleeps in poll until a socket has data, the next piece is due or
 * the listener's stop descriptor fires. Destruction goes in a fixed order: stop the listener, join
 * the acceptor, then join the relays, because the acceptor is what adds to their list.
 */
#include "support/ThrottledLine.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>

namespace pomutest {

namespace {

using Clock = std::chrono::steady_clock;

// Returns a connected descriptor that the caller must close, or -1 with nothing left open.
int connectTo(int port)
{
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

bool sendAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a vanished peer
        // into an error instead of a SIGPIPE that would end the test process.
        const ssize_t n = send(fd, data, size, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// One way of a connection: what one side sent that the other has not been given yet.
struct Flow {
    // Borrowed: relay() closes it, not the Flow.
    int to;
    size_t pieceBytes; // SIZE_MAX: everything at once
    std::chrono::milliseconds interval;
    Clock::time_point nextPiece;
    std::string held;

    static size_t pieceOf(size_t bytesPerSecond, std::chrono::milliseconds interval)
    {
        // 50000 bytes per second at 100 ms gives pieces of 5000. A rate of 5 would round down to 0
        // and never drain the buffer, so a piece has at least 1 byte.
        return bytesPerSecond == 0
                   ? SIZE_MAX
                   : std::max<size_t>(1, bytesPerSecond * static_cast<size_t>(interval.count()) / 1000);
    }
    // Passes on the pieces that are due; false when the other side is gone.
    bool pass(Clock::time_point now, std::atomic<size_t>& counted)
    {
        while (!held.empty() && now >= nextPiece) {
            const size_t n = std::min(pieceBytes, held.size());
            if (!sendAll(to, held.data(), n))
                return false;
            counted += n;
            held.erase(0, n);
            // Advances from the due time, not from now, so a late wake-up catches up: 250 ms late
            // at a 100 ms interval sends three pieces in this loop and keeps the average rate.
            nextPiece = pieceBytes == SIZE_MAX ? now : nextPiece + interval;
        }
        return true;
    }
    void take(const char* data, size_t size, Clock::time_point now)
    {
        // A line that was idle does not owe the time it stood still.
        if (held.empty())
            nextPiece = std::max(nextPiece, now);
        // Taking the later time above also preserves the first-byte delay, since nextPiece then
        // still lies in the future.
        held.append(data, size);
    }
    // Milliseconds until the next piece is due; -1: nothing held.
    [[nodiscard]] int wait(Clock::time_point now) const
    {
        if (held.empty())
            return -1;
        // Rounded up, so 0.4 ms left waits 1 ms; rounding down would make poll return at once,
        // again and again, until the piece is due.
        return static_cast<int>(
            std::max<int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(nextPiece - now).count()));
    }
};

} // namespace

ThrottledLine::ThrottledLine(int targetPort, Shape shape) : _targetPort(targetPort), _shape(shape)
{
    // Without a port no thread starts and the base URL stays empty; the destructor's joinable()
    // check covers this case.
    if (_listener.port() == 0)
        return;
    _baseUrl = "https://127.0.0.1:" + std::to_string(_listener.port());
    _acceptor = std::thread([this] { acceptLoop(); });
}

ThrottledLine::~ThrottledLine()
{
    _listener.stop();
    if (_acceptor.joinable())
        _acceptor.join();
    // Holding the mutex while joining cannot deadlock, because relay() never takes it.
    std::lock_guard<std::mutex> lock(_mutex);
    for (std::thread& t : _relays)
        t.join();
}

void ThrottledLine::acceptLoop()
{
    for (int client; (client = _listener.accept()) >= 0;) {
        // Counted before the target is contacted, so a client counts even when the target refuses
        // the connection.
        ++_connections;
        std::lock_guard<std::mutex> lock(_mutex);
        _relays.emplace_back([this, client] { relay(client); });
    }
}

void ThrottledLine::relay(int client)
{
    const int server = connectTo(_targetPort);
    if (server < 0) {
        close(client);
        return;
    }
    // At least 1 ms, because with an interval of zero nextPiece would never move on and pass()
    // would empty the buffer without pacing.
    const auto interval = std::max(_shape.pieceInterval, std::chrono::milliseconds(1));
    const auto start = Clock::now();
    Flow up{server, Flow::pieceOf(_shape.clientBytesPerSecond, interval), interval, start, {}};
    // Only this direction starts late; the client's bytes may flow from the start. Only this one
    // adds to _passed.
    Flow down{
        client, Flow::pieceOf(_shape.bytesPerSecond, interval), interval, start + _shape.firstByteDelay, {}};
    std::atomic<size_t> clientBytes{0};
    bool serverDone = false;
    char buffer[16384];
    for (;;) {
        const auto now = Clock::now();
        if (!up.pass(now, clientBytes) || !down.pass(now, _passed))
            break;
        // After the server closes, what is still held goes out at its pace before the client is
        // closed. A client that closes ends the relay at once, dropping whatever is held.
        if (down.held.empty() && serverDone)
            break;
        // The sooner of the two due times; with nothing held it stays -1, and poll waits until a
        // descriptor wakes it.
        int timeout = -1;
        for (const int due : {up.wait(now), down.wait(now)})
            if (due >= 0)
                timeout = timeout < 0 ? due : std::min(timeout, due);
        // Once the server is done its events are 0, since an ended stream would otherwise read as
        // ready each time and spin the loop.
        pollfd fds[3] = {{client, POLLIN, 0}, {server, static_cast<short>(serverDone ? 0 : POLLIN), 0},
                         {_listener.stopFd(), POLLIN, 0}};
        if (poll(fds, 3, timeout) < 0 && errno != EINTR)
            break;
        if (fds[2].revents)
            break;
        if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = recv(client, buffer, sizeof(buffer), 0);
            if (n <= 0)
                break;
            up.take(buffer, static_cast<size_t>(n), Clock::now());
        }
        if (fds[1].revents & (POLLIN | POLLHUP | POLLERR)) {
            const ssize_t n = recv(server, buffer, sizeof(buffer), 0);
            if (n <= 0) {
                serverDone = true;
                shutdown(server, SHUT_RD);
            } else {
                // Reading does not wait for the pacing, so the buffer grows by as much as the
                // server is ahead of the rate.
                down.take(buffer, static_cast<size_t>(n), Clock::now());
            }
        }
    }
    close(server);
    close(client);
}

} // namespace pomutest
