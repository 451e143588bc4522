#pragma once

#include "platform/http/HttpTimeouts.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace Brasswick::Engine {

class HttpForm;
class HttpRequest;
class Routine;

// Form posts over libcurl's multi interface, on the main thread, with no thread of its own:
// while transfers are open, a routine on the application's runner advances them once per
// frame (without an application, the owner calls Update itself).
//
// Safety, checked before anything connects: only https URLs (peer and host verification on,
// always), or plain http to a loopback address, 127.0.0.1 or ::1 (local tests); no user or
// password in the URL; plain http never goes through a proxy; no redirects followed (a redirect is returned as the reply it is); no
// cookies, no .netrc credentials. A reply over MaxResponseBytes is cut off as an error.
class HttpClient {
public:
    static constexpr std::size_t MaxResponseBytes = 1024 * 1024;
    static constexpr std::size_t MaxRequestBytes = 32 * 1024 * 1024;
    static constexpr std::size_t MaxUrlLength = 2048;

    HttpClient();
    // Open requests complete with an error.
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    // Starts a form post. A refused URL or oversized form gives a request that is already
    // done with the error; nothing is sent.
    std::shared_ptr<HttpRequest> PostForm(std::string_view url, const HttpForm& form, HttpTimeouts timeouts = {});

    // One step of every open transfer, completing those that ended. Never blocks.
    void Update();
    // Blocks until a transfer has something to do or the time is up; for tools and tests that
    // have nothing else to do meanwhile.
    void WaitForActivity(int maxMilliseconds);
    std::size_t OpenRequests() const;

    // Whether a URL may be used; false with the reason.
    static bool IsAllowedUrl(std::string_view url, std::string& reason);

private:
    struct Impl;
    // IsAllowedUrl, also telling whether the URL is plain http (which never uses a proxy).
    static bool CheckUrl(std::string_view url, std::string& reason, bool& plainHttp);
    void EnsurePumping();
    static Routine Pump(std::weak_ptr<Impl> state);

    std::shared_ptr<Impl> impl;
};

} // namespace Brasswick::Engine
