#pragma once

#include <cstddef>
#include <cstdint>

namespace Brasswick::Engine {

// Bounds on what a content load reads.
struct ContentLimits {
    std::uintmax_t maxFileBytes = 4u * 1024u * 1024u;
    std::size_t maxFiles = 100000;
};

} // namespace Brasswick::Engine
