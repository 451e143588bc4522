#pragma once

#include <cstddef>

namespace Brasswick::Engine {

// Bounds applied to every document the serializer reads (and to the graphs it writes, so it
// never writes a file it would refuse to read back).
struct SerializerLimits {
    std::size_t maxInputBytes = 64u * 1024u * 1024u;
    // Nesting of JSON arrays and objects.
    int maxDepth = 256;
};

} // namespace Brasswick::Engine
