/*
 * Sends one HTTPS POST from a thread the constructor starts; the result goes into plain members
 * and the atomic flag is set last, so a caller that has seen done() return true can read status
 * and body without a lock.
 */
#include "support/ServerPost.h"

#include "server/GameServer.h"

#include <httplib.h>

#include <chrono>
#include <utility>

namespace pomutest {

ServerPost::ServerPost(const pomuserver::GameServer& server, std::string path, std::string body, int port)
{
    // Captured by value: the constructor's arguments may be gone while the thread runs.
    _thread = std::thread([this, port = port > 0 ? port : server.port(), ca = server.caBundlePath(),
                           path = std::move(path), body = std::move(body)] {
        httplib::SSLClient client("127.0.0.1", port);
        client.set_ca_cert_path(ca.c_str());
        client.enable_server_certificate_verification(true);
        client.set_connection_timeout(std::chrono::seconds(10));
        // Longer than any wait the server may make a request sit out.
        client.set_read_timeout(std::chrono::minutes(1));
        if (const auto answer = client.Post(path.c_str(), body, "application/json")) {
            _status = answer->status;
            _body = answer->body;
        }
        _done = true;
    });
}

ServerPost::~ServerPost()
{
    if (_thread.joinable())
        _thread.join();
}

} // namespace pomutest
