#pragma once
// LoopbackHttpServer: a tiny HTTP server on 127.0.0.1 at a port the system picks, for
// tests of http clients. Each connection gets the answer of the current mode; Hang keeps
// the connection open without a word until the server stops.
#include <atomic>
#include <string>
#include <thread>

namespace engine::testing {

class LoopbackHttpServer {
public:
    enum class Mode { Json, Status500, Hang, Garbage };

    explicit LoopbackHttpServer(Mode mode, std::string jsonBody = "{}");
    ~LoopbackHttpServer();  // stops: closes the socket, ends a hanging answer
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    // "http://127.0.0.1:<port>/settings.json"
    std::string url() const;
    int requests() const { return requests_; }
    // Answers later connections in another way.
    void SetMode(Mode mode) { mode_ = mode; }

private:
    void Serve();
    void Answer(int client);

    std::atomic<Mode> mode_;
    std::string body_;
    int listenFd_ = -1;
    int stopPipe_[2] = {-1, -1};
    int port_ = 0;
    std::atomic<int> requests_{0};
    std::thread thread_;
};

}  // namespace engine::testing
