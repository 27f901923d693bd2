/*
 * Serves canned HTTP answers from one background thread, so connections are handled strictly one
 * after another. The constructor binds and listens before starting the thread, so a client can
 * connect as soon as construction ends. Serve accepts a client, Answer reads its request head and
 * replies by the current mode, and a stop pipe lets the destructor wake either of them.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace engine::testing {

LoopbackHttpServer::LoopbackHttpServer(Mode mode, std::string jsonBody)
    : mode_(mode), body_(std::move(jsonBody)) {
    listenFd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (listenFd_ < 0 || bind(listenFd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
        listen(listenFd_, 8) != 0 || pipe(stopPipe_) != 0)
        throw std::runtime_error("LoopbackHttpServer: cannot listen on 127.0.0.1");
    // Port 0 made the system choose, so the real port must be read back for url().
    socklen_t len = sizeof addr;
    getsockname(listenFd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
    // Nobody reads this byte, so the pipe stays readable and wakes both a hanging Answer and then
    // Serve. The join must precede the closes because the thread still uses these descriptors.
    [[maybe_unused]] ssize_t n = write(stopPipe_[1], "x", 1);
    thread_.join();
    close(listenFd_);
    close(stopPipe_[0]);
    close(stopPipe_[1]);
}

std::string LoopbackHttpServer::url() const {
    return "http://127.0.0.1:" + std::to_string(port_) + "/settings.json";
}

void LoopbackHttpServer::Serve() {
    for (;;) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {stopPipe_[0], POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) return;
        if (fds[1].revents) return;
        int client = accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) continue;
        Answer(client);
        close(client);
    }
}

void LoopbackHttpServer::Answer(int client) {
    // Read the request head (the client sends no body).
    std::string request;
    char buf[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
        pollfd p{client, POLLIN, 0};
        // The 2000 ms limit applies to each wait, not to the whole head.
        if (poll(&p, 1, 2000) <= 0) return;
        ssize_t n = read(client, buf, sizeof buf);
        if (n <= 0) return;
        request.append(buf, size_t(n));
    }
    // Counted once the head is complete, so hanging requests count but aborted ones don't.
    ++requests_;
    std::string status = "200 OK", body = body_;
    switch (mode_.load()) {
        case Mode::Json:
            break;
        case Mode::Status500:
            status = "500 Internal Server Error";
            body = "{\"error\": \"oops\"}";
            break;
        case Mode::Garbage:
            body = "<html><body>Welcome to the captive portal</body>";
            break;
        case Mode::Hang: {
            pollfd p{stopPipe_[0], POLLIN, 0};
            // Ends on stop or after 10 seconds, closing without a reply.
            poll(&p, 1, 10000);
            return;
        }
    }
    const std::string answer =
        "HTTP/1.1 " + status +
        "\r\nContent-Type: application/json\r\nContent-Length: " + std::to_string(body.size()) +
        "\r\nConnection: close\r\n\r\n" + body;
    [[maybe_unused]] ssize_t n = write(client, answer.data(), answer.size());
}

}  // namespace engine::testing
