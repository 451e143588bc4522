#pragma once

#include <string>

namespace Brasswick::Engine {

// What a state hook learns about the state it runs in.
struct AnimatorStateInfo {
    const std::string* name = nullptr;
    // Loops played plus the fraction of the current one (keeps growing on a clip that does
    // not loop, as it holds its last pose).
    float normalizedTime = 0.0f;
    float length = 0.0f;  // clip seconds
    bool loop = false;
};

} // namespace Brasswick::Engine
