#pragma once
// A listening TCP socket on 127.0.0.1 for the tests' raw peers, with a stop that
// wakes a thread blocked on accept and every poll that watches stopFd().

namespace pomutest {

class LoopbackListener {
public:
    /// Listens on a free port; port() is 0 when the socket could not be made.
    explicit LoopbackListener(int backlog);
    ~LoopbackListener();
    LoopbackListener(const LoopbackListener&) = delete;
    LoopbackListener& operator=(const LoopbackListener&) = delete;

    [[nodiscard]] int port() const { return _port; }
    /// Blocks until a connection comes (its socket, close-on-exec) or the listener stops (-1).
    [[nodiscard]] int accept();
    /// Makes accept() return -1 and stopFd() readable, now and for good. Any thread.
    void stop();
    /// Readable once the listener has stopped: a connection's poll watches it to end at once.
    [[nodiscard]] int stopFd() const { return _stopFd; }

private:
    int _listenFd = -1;
    int _stopFd = -1;
    int _port = 0;
};

} // namespace pomutest
