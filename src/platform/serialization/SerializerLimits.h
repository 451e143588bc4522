#pragma once

#include <cstddef>

namespace Brasswick::Engine {

// Bounds applied to every document the serializer reads (and to the graphs it writes, so it
// never writes a file it would refuse to read back).
struct SerializerLimits {
    std::size_t maxInputBytes = 64u * 1024u * 1024u;
    // Nesting of JSON arrays and objects.
    int maxDepth = 256;
    // Whether the texts "NaN", "Infinity" and "-Infinity" stand for floats. Off: what the game
    // saves and authors as a number is a count, a life, a range, a cost or a position, and one
    // that is no finite number is a damaged file, refused on reading and never written. Copies
    // in memory carry whatever the source holds.
    bool nonFiniteNumbers = false;
};

} // namespace Brasswick::Engine
