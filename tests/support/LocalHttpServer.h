#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace HttpTests {

// A URL-encoded text decoded: %XX escapes and '+' for a space.
std::string UrlDecode(const std::string& text);

// A tiny HTTP server on 127.0.0.1 for one test: it binds port 0, answers every connection
// the same way from its own thread, and stops (closing everything) when destroyed. Every wait
// is a poll of at most 50 ms that checks the stop flag, so it always ends soon after the test.
class LocalHttpServer {
public:
    enum class Reply {
        Ok,        // 200 "OK"
        Redirect,  // 302 to /elsewhere
        Broken,    // 500 "server broke"
        Huge,      // 200 with a body just over 1 MB
        Silent,    // reads the request and never answers
    };
    struct Received {
        std::string head;  // request line and headers
        std::string body;
    };

    explicit LocalHttpServer(Reply reply);
    // Answers every request with this status and body.
    LocalHttpServer(int status, std::string body);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    std::string Url(std::string_view path = "/api/log/send.php") const;
    int Port() const { return port; }
    int Connections() const { return connections; }
    std::vector<Received> Requests() const;

private:
    void Serve();
    void Handle(int client);
    // Reads until `more` says the data is complete, the peer closes or the server stops.
    template <typename More>
    bool ReadWhile(int client, std::string& data, More more);

    void Listen();

    Reply reply;
    std::string response;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stop{false};
    std::atomic<int> connections{0};
    mutable std::mutex mutex;
    std::vector<Received> requests;
    std::thread thread;
};

} // namespace HttpTests
