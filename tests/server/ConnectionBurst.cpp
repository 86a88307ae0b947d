#include "ConnectionBurst.h"

#include "server/GameServer.h"

#include <curl/curl.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <dirent.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace pomutest {

namespace {

// A SYN the server drops is sent again after a second: a connect of half that waited out none.
constexpr double CONNECT_SECONDS = 0.5;
// What a transfer may take over its answer's own time: a burst's TLS handshakes queue up on a loaded
// machine, the more under the sanitizers (2.5 s of them seen beside 25 other busy threads on 15 cores).
constexpr double SLACK_SECONDS = 3;

// Enough threads that one lane's TLS work holds few transfers up, few enough that their own start-up
// under the sanitizers costs little.
constexpr size_t PER_LANE = 16;

size_t discard(char*, size_t size, size_t count, void*)
{
    return size * count;
}

} // namespace

// Times connects apart from the client's TLS work: a thread of its own polls every socket still
// connecting and notes the instant it becomes writable, that is connected.
class ConnectWatch
{
  public:
    ConnectWatch() : _thread([this] { watch(); }) {}
    ~ConnectWatch()
    {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _stopping = true;
        }
        wake();
        _thread.join();
        close(_wake);
    }

    void add(int socket, ConnectionBurst::Transfer* transfer)
    {
        {
            std::lock_guard<std::mutex> lock(_mutex);
            _connecting[socket] = Connecting{transfer, std::chrono::steady_clock::now(), ++_added};
        }
        wake();
    }
    // Before the socket closes, so its number, free again, is not taken for it. A connect not seen yet
    // (this thread kept from running meanwhile) is given the most it can have taken.
    void remove(int socket)
    {
        std::lock_guard<std::mutex> lock(_mutex);
        const auto it = _connecting.find(socket);
        if (it == _connecting.end())
            return;
        if (isConnected(socket))
            it->second.transfer->connectSeconds =
                secondsSince(it->second.start, std::chrono::steady_clock::now());
        _connecting.erase(it);
    }

  private:
    static bool isConnected(int socket)
    {
        sockaddr_storage peer{};
        socklen_t length = sizeof(peer);
        return getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &length) == 0;
    }
    static double secondsSince(std::chrono::steady_clock::time_point start,
                               std::chrono::steady_clock::time_point now)
    {
        return std::chrono::duration<double>(now - start).count();
    }

    struct Connecting
    {
        ConnectionBurst::Transfer* transfer;
        std::chrono::steady_clock::time_point start;
        uint64_t serial;
    };

    void wake()
    {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(_wake, &one, sizeof(one));
    }

    void watch()
    {
        std::vector<pollfd> polled;
        std::vector<uint64_t> serials;
        for (;;) {
            polled.assign(1, pollfd{_wake, POLLIN, 0});
            serials.assign(1, 0);
            {
                std::lock_guard<std::mutex> lock(_mutex);
                if (_stopping)
                    return;
                for (const auto& [socket, connecting] : _connecting) {
                    polled.push_back(pollfd{socket, POLLOUT, 0});
                    serials.push_back(connecting.serial);
                }
            }
            if (poll(polled.data(), polled.size(), -1) <= 0)
                continue;
            const auto now = std::chrono::steady_clock::now();
            if (polled[0].revents) {
                uint64_t count = 0;
                [[maybe_unused]] const ssize_t read = ::read(_wake, &count, sizeof(count));
            }
            std::lock_guard<std::mutex> lock(_mutex);
            for (size_t i = 1; i < polled.size(); ++i) {
                const auto it = _connecting.find(polled[i].fd);
                if (!polled[i].revents || it == _connecting.end() || it->second.serial != serials[i])
                    continue;
                // A socket curl has made but not yet begun to connect polls as hung up, and so does one whose
                // connect failed: both are left for the next poll, or for their close.
                if (!isConnected(polled[i].fd))
                    continue;
                it->second.transfer->connectSeconds = secondsSince(it->second.start, now);
                _connecting.erase(it);
            }
        }
    }

    const int _wake = eventfd(0, EFD_CLOEXEC);
    std::mutex _mutex;
    std::map<int, Connecting> _connecting;
    uint64_t _added = 0;
    bool _stopping = false;
    std::thread _thread;
};

namespace {

struct Slot
{
    ConnectWatch* watch;
    ConnectionBurst::Transfer* transfer;
};

curl_socket_t openSocket(void* slot, curlsocktype, curl_sockaddr* address)
{
    const int socket = ::socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
    if (socket >= 0)
        static_cast<Slot*>(slot)->watch->add(socket, static_cast<Slot*>(slot)->transfer);
    return socket >= 0 ? socket : CURL_SOCKET_BAD;
}

int closeSocket(void* slot, curl_socket_t socket)
{
    static_cast<Slot*>(slot)->watch->remove(socket);
    return close(socket);
}

double seconds(CURL* easy, CURLINFO what)
{
    curl_off_t micros = 0;
    curl_easy_getinfo(easy, what, &micros);
    return static_cast<double>(micros) / 1e6;
}

} // namespace

ConnectionBurst::ConnectionBurst(const pomuserver::GameServer& server, std::string path, std::string body,
                                 int count)
    : _watch(std::make_unique<ConnectWatch>()), _url(server.baseUrl() + path),
      _caBundle(server.caBundlePath()), _body(std::move(body)),
      _transfers(static_cast<size_t>(std::max(count, 0)))
{
    const size_t lanes = std::max<size_t>(1, (_transfers.size() + PER_LANE - 1) / PER_LANE);
    _lanesLeft = lanes;
    for (size_t lane = 0; lane < lanes; ++lane)
        _lanes.emplace_back([this, lane, lanes] { send(lane, lanes); });
}

ConnectionBurst::~ConnectionBurst()
{
    for (std::thread& lane : _lanes)
        lane.join();
}

void ConnectionBurst::send(size_t lane, size_t lanes)
{
    CURLM* multi = curl_multi_init();
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
    std::vector<CURL*> easies;
    std::vector<Slot> slots;
    for (size_t i = lane; i < _transfers.size(); i += lanes)
        slots.push_back(Slot{_watch.get(), &_transfers[i]});
    for (size_t i = lane; i < _transfers.size(); i += lanes) {
        CURL* easy = curl_easy_init();
        curl_easy_setopt(easy, CURLOPT_URL, _url.c_str());
        curl_easy_setopt(easy, CURLOPT_CAINFO, _caBundle.c_str());
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(_body.size()));
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, _body.c_str());
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, discard);
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETFUNCTION, openSocket);
        curl_easy_setopt(easy, CURLOPT_OPENSOCKETDATA, &slots[i / lanes]);
        curl_easy_setopt(easy, CURLOPT_CLOSESOCKETFUNCTION, closeSocket);
        curl_easy_setopt(easy, CURLOPT_CLOSESOCKETDATA, &slots[i / lanes]);
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        // Long enough for a connect to wait out SYN retries rather than fail on them.
        curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, 20L);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT, 60L);
        curl_easy_setopt(easy, CURLOPT_PRIVATE, &_transfers[i]);
        curl_multi_add_handle(multi, easy);
        easies.push_back(easy);
    }
    // Every lane set up before any connects, so the burst comes in one instant.
    ++_lanesReady;
    while (_lanesReady.load() < lanes)
        std::this_thread::yield();
    for (int running = 1; running > 0;) {
        curl_multi_perform(multi, &running);
        int queued = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg != CURLMSG_DONE)
                continue;
            void* transfer = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
            Transfer& done = *static_cast<Transfer*>(transfer);
            long status = 0;
            if (message->data.result == CURLE_OK)
                curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
            done.status = static_cast<int>(status);
            done.totalSeconds = seconds(message->easy_handle, CURLINFO_TOTAL_TIME_T);
        }
        if (running > 0)
            curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
    for (CURL* easy : easies) {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
    }
    curl_multi_cleanup(multi);
    curl_slist_free_all(headers);
    if (--_lanesLeft == 0)
        _done = true;
}

int64_t listenDrops(const pomuserver::GameServer& server)
{
    // The server runs in this process: its listening socket is one of our descriptors.
    const std::unique_ptr<DIR, int (*)(DIR*)> fds(opendir("/proc/self/fd"), closedir);
    if (!fds)
        return -1;
    while (const dirent* entry = readdir(fds.get())) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0')
            continue;
        const int socket = static_cast<int>(fd);
        int listening = 0;
        socklen_t length = sizeof(listening);
        if (getsockopt(socket, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) != 0 || !listening)
            continue;
        sockaddr_in address{};
        length = sizeof(address);
        if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
            address.sin_family != AF_INET || ntohs(address.sin_port) != server.port())
            continue;
        // The kernel counts every connection its full accept queue turns away among the socket's drops.
        uint32_t memory[SK_MEMINFO_VARS] = {};
        length = sizeof(memory);
        if (getsockopt(socket, SOL_SOCKET, SO_MEMINFO, memory, &length) != 0 ||
            length <= SK_MEMINFO_DROPS * sizeof(uint32_t))
            return -1;
        return memory[SK_MEMINFO_DROPS];
    }
    return -1;
}

bool backlogHolds(int connections)
{
    std::ifstream file("/proc/sys/net/core/somaxconn");
    int somaxconn = 0;
    return file >> somaxconn && somaxconn >= connections;
}

void expectTakenAtOnce(const ConnectionBurst& burst, int status)
{
    int otherStatus = 0;
    int slowConnect = 0;
    double slowestConnect = 0;
    for (const ConnectionBurst::Transfer& transfer : burst.transfers()) {
        otherStatus += transfer.status != status;
        slowConnect += transfer.connectSeconds < 0 || transfer.connectSeconds >= CONNECT_SECONDS;
        slowestConnect = std::max(slowestConnect, transfer.connectSeconds);
    }
    const size_t all = burst.transfers().size();
    EXPECT_EQ(otherStatus, 0) << "of " << all << " answered with another status than " << status;
    EXPECT_EQ(slowConnect, 0) << "of " << all << " connects failed or took " << CONNECT_SECONDS
                              << " s or more (slowest " << slowestConnect << " s)";
}

void expectAnsweredAfter(const ConnectionBurst& burst, std::chrono::milliseconds answer)
{
    const double least = std::chrono::duration<double>(answer).count();
    int early = 0;
    int late = 0;
    double slowest = 0;
    for (const ConnectionBurst::Transfer& transfer : burst.transfers()) {
        early += transfer.totalSeconds < least;
        late += transfer.totalSeconds >= least + SLACK_SECONDS;
        slowest = std::max(slowest, transfer.totalSeconds);
    }
    const size_t all = burst.transfers().size();
    EXPECT_EQ(early, 0) << "of " << all << " answered sooner than " << least << " s";
    EXPECT_EQ(late, 0) << "of " << all << " took " << least + SLACK_SECONDS << " s or more (slowest "
                       << slowest << " s)";
}

} // namespace pomutest
