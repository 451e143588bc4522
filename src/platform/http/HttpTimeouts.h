#pragma once

namespace Brasswick::Engine {

// Limits of one request, in milliseconds: to connect, and for the whole exchange.
struct HttpTimeouts {
    long connectMilliseconds = 10'000;
    long totalMilliseconds = 30'000;
};

} // namespace Brasswick::Engine
