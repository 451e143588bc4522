#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace Brasswick::Engine {

// What a content load did: how many assets it registered and every problem it met, each
// naming the file (relative to the content folder) and, where it applies, the field.
struct ContentLoadResult {
    std::size_t loaded = 0;
    std::vector<std::string> errors;
    // Values taken in a held form (a documented clamp), each naming the file and the field: the
    // asset loaded.
    std::vector<std::string> warnings;

    bool Ok() const { return errors.empty(); }
};

} // namespace Brasswick::Engine
