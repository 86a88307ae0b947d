#include "support/LoopbackListener.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace pomutest {

LoopbackListener::LoopbackListener(int backlog)
{
    _stopFd = eventfd(0, EFD_CLOEXEC);
    _listenFd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (_stopFd < 0 || _listenFd < 0 || bind(_listenFd, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        listen(_listenFd, backlog) != 0 || getsockname(_listenFd, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return;
    // Set last: a port still 0 means an earlier call failed, and accept then returns -1 at once.
    _port = ntohs(address.sin_port);
}

LoopbackListener::~LoopbackListener()
{
    if (_listenFd >= 0)
        close(_listenFd);
    if (_stopFd >= 0)
        close(_stopFd);
}

int LoopbackListener::accept()
{
    if (_port == 0)
        return -1;
    for (;;) {
        pollfd fds[2] = {{_listenFd, POLLIN, 0}, {_stopFd, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0 && errno != EINTR)
            return -1;
        // Tested first, so a stop wins over a connection already waiting.
        if (fds[1].revents)
            return -1;
        if (!(fds[0].revents & POLLIN))
            continue;
        const int fd = accept4(_listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0)
            return fd;
    }
}

void LoopbackListener::stop()
{
    if (_stopFd < 0)
        return;
    const uint64_t one = 1;
    [[maybe_unused]] const ssize_t n = write(_stopFd, &one, sizeof(one));
}

} // namespace pomutest
