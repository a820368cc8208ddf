/*
 * Answers HTTP requests on a free loopback port from a thread of its own. The constructor binds
 * the socket before it starts the worker, so address() is good as soon as the object exists. The
 * destructor stops the worker before the socket is closed.
 */
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>

namespace tessaroon {

/// A web server on this machine that gives every request the same answer.
class LoopbackServer {
public:
    static constexpr int silent = 0;  ///< As a status: accepts the request and never answers.

    explicit LoopbackServer(int status, const std::string& body = "") {
        // HTTP clients that honour this variable, such as libcurl, then bypass a configured proxy.
        setenv("no_proxy", "127.0.0.1", 1);
        auto* generic = reinterpret_cast<sockaddr*>(&local);
        socklen_t size = sizeof local;
        // The port is still 0 here, so the system picks a free one, and getsockname() writes it
        // back for address().
        if (bind(listener, generic, size) != 0 || listen(listener, 4) != 0 ||
            getsockname(listener, generic, &size) != 0) {
            throw std::runtime_error("cannot listen on the loopback interface");
        }
        // Without a worker the system still completes connections from its backlog, so a client
        // connects and then waits.
        if (status == silent) return;
        const std::string answer = "HTTP/1.1 " + std::to_string(status) +
                                   " Status\r\nContent-Length: " + std::to_string(body.size()) +
                                   "\r\n\r\n" + body;
        worker = std::jthread([this, answer] { serve(answer); });
    }
    ~LoopbackServer() {
        // Wakes the worker from accept(). Assigning an empty jthread then joins it, and the
        // descriptor is closed once nobody uses it.
        shutdown(listener, SHUT_RDWR);
        worker = {};
        close(listener);
    }

    std::string address() const {
        return "http://127.0.0.1:" + std::to_string(ntohs(local.sin_port)) + "/";
    }

private:
    void serve(const std::string& answer) const {
        for (int client = 0; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) {
            std::array<char, 4096> request{};
            recv(client, request.data(), request.size(), 0);
            // A client that has hung up must not kill the process with SIGPIPE.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }

    int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    std::jthread worker;
};

}  // namespace tessaroon
