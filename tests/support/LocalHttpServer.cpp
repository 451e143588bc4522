/*
 * Runs a small blocking HTTP server on its own thread, so a test can point a real client at it and
 * inspect what arrived. Construction builds the full answer text, then opens a loopback listener
 * and starts the thread. That thread takes one connection at a time, reads head and body, records
 * them under the mutex and sends the prepared answer. The destructor raises the stop flag, which
 * the polling loops check, and joins.
 */
#include "support/LocalHttpServer.h"

#include <cstdlib>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace HttpTests {

std::string UrlDecode(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Both digits must be present: "%41" becomes "A", while the '%' in "a%4" is kept as it
        // stands.
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i] == '+' ? ' ' : text[i];
        }
    }
    return out;
}

namespace {

constexpr int kPollMilliseconds = 50;
constexpr std::size_t kMaxRequestBytes = 4 * 1024 * 1024;

// Ready to read within one poll slice.
bool Readable(int fd)
{
    // A hang-up or socket error also makes poll return above 0; the accept or recv that follows
    // then reports it.
    pollfd entry{fd, POLLIN, 0};
    return ::poll(&entry, 1, kPollMilliseconds) > 0;
}

void SendAll(int client, const std::string& data)
{
    std::size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that
        // has already closed into an error return instead of a SIGPIPE that would end the test
        // process.
        const ssize_t written = ::send(client, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (written <= 0) {
            return;
        }
        sent += static_cast<std::size_t>(written);
    }
}

std::size_t ContentLength(const std::string& head)
{
    const std::size_t at = head.find("\r\nContent-Length: ");
    // 18 is the length of the searched text, line break included, so parsing starts at the digits.
    // Without the header the length is 0 and no body is awaited.
    return at == std::string::npos ? 0 : std::strtoul(head.c_str() + at + 18, nullptr, 10);
}

std::string Make(const std::string& status, const std::string& extra, const std::string& body)
{
    return "HTTP/1.1 " + status + "\r\n" + extra + "Content-Length: " + std::to_string(body.size()) +
           "\r\nConnection: close\r\n\r\n" + body;
}

std::string Response(LocalHttpServer::Reply reply)
{
    switch (reply) {
    case LocalHttpServer::Reply::Ok: return Make("200 OK", "", "OK");
    case LocalHttpServer::Reply::Redirect: return Make("302 Found", "Location: /elsewhere\r\n", "");
    case LocalHttpServer::Reply::Broken: return Make("500 Internal Server Error", "", "server broke");
    case LocalHttpServer::Reply::Huge: return Make("200 OK", "", std::string(1024 * 1024 + 1, 'x'));
    case LocalHttpServer::Reply::Silent: break;
    }
    return {};
}

} // namespace

LocalHttpServer::LocalHttpServer(Reply reply) : reply(reply), response(Response(reply))
{
    Listen();
}

// The reply kind is Ok only so that Handle sends the response; a status of 404 gives the status
// line "HTTP/1.1 404 Test".
LocalHttpServer::LocalHttpServer(int status, std::string body)
    : reply(Reply::Ok), response(Make(std::to_string(status) + " Test", "", body))
{
    Listen();
}

void LocalHttpServer::Listen()
{
    listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener < 0 || ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listener, 8) != 0 || ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        // A throwing constructor never reaches the destructor, so the socket is closed here.
        if (listener >= 0) {
            ::close(listener);
        }
        throw std::runtime_error("the local test server cannot listen on 127.0.0.1");
    }
    port = ntohs(address.sin_port);
    // Started last, because Serve uses the listener at once.
    thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer()
{
    stop = true;
    // Join before closing, since the thread still polls the listener until it sees the flag.
    thread.join();
    ::close(listener);
}

std::string LocalHttpServer::Url(std::string_view path) const
{
    return "http://127.0.0.1:" + std::to_string(port) + std::string(path);
}

std::vector<LocalHttpServer::Received> LocalHttpServer::Requests() const
{
    std::lock_guard lock(mutex);
    return requests;
}

void LocalHttpServer::Serve()
{
    while (!stop) {
        if (!Readable(listener)) {
            continue;
        }
        const int client = ::accept(listener, nullptr, nullptr);
        if (client < 0) {
            continue;
        }
        // Counted before reading, so connections that yield no recorded request count too.
        ++connections;
        Handle(client);
        ::close(client);
    }
}

template <typename More>
bool LocalHttpServer::ReadWhile(int client, std::string& data, More more)
{
    char buffer[16 * 1024];
    // The callers' conditions look at the same data by reference, so each appended chunk is tested
    // anew.
    while (!stop && more() && data.size() < kMaxRequestBytes) {
        if (!Readable(client)) {
            continue;
        }
        const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
        if (got <= 0) {
            return false;
        }
        data.append(buffer, static_cast<std::size_t>(got));
    }
    return !stop;
}

void LocalHttpServer::Handle(int client)
{
    std::string data;
    if (!ReadWhile(client, data, [&] { return data.empty(); })) {
        return;
    }
    if (static_cast<unsigned char>(data[0]) == 0x16) {
        // A TLS handshake: answer in plain text, which the client must reject.
        SendAll(client, Response(Reply::Ok));
        return;
    }
    if (!ReadWhile(client, data, [&] { return data.find("\r\n\r\n") == std::string::npos; })) {
        return;
    }
    const std::size_t headEnd = data.find("\r\n\r\n") + 4;
    const std::size_t length = ContentLength(data.substr(0, headEnd));
    if (!ReadWhile(client, data, [&] { return data.size() < headEnd + length; })) {
        return;
    }
    {
        std::lock_guard lock(mutex);
        // Recorded before answering, so a client that has its response can already find its
        // request in Requests().
        requests.push_back({data.substr(0, headEnd), data.substr(headEnd)});
    }
    if (reply == Reply::Silent) {
        // Hold the connection until the client gives up.
        std::string rest;
        ReadWhile(client, rest, [] { return true; });
        return;
    }
    SendAll(client, response);
}

} // namespace HttpTests
