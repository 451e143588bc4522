#pragma once

#include "platform/core/AsyncOperation.h"

#include <string>

namespace Brasswick::Engine {

// One request of the HttpClient, as an operation a routine can wait on
// (WaitForAsyncOperation). When it is done, either a reply arrived (ResponseCode and Text,
// whatever the status: 404 and 500 are replies too) or it failed before one did (Error holds
// the cause: refused URL, network, TLS, time-out, oversized reply, client gone).
class HttpRequest : public AsyncOperation {
public:
    explicit HttpRequest(std::string url) : url(std::move(url)) {}

    const std::string& Url() const { return url; }
    // The reply's status, 0 without a reply.
    long ResponseCode() const { return responseCode; }
    // The reply's body.
    const std::string& Text() const { return text; }
    const std::string& Error() const { return error; }
    bool IsNetworkError() const { return !error.empty(); }

    // For the client: the outcome, then completion.
    void Finish(long code, std::string body, std::string failure);

private:
    std::string url;
    long responseCode = 0;
    std::string text;
    std::string error;
};

} // namespace Brasswick::Engine
