#pragma once

#include <string>

namespace Brasswick::Engine {

// A named parameter of an event. "volume" parameters multiply the instance's volume by their
// value; "none" parameters are only stored and reported (the game reads them back).
struct AudioParameterDescription {
    enum class Drives { None, Volume };

    std::string name;
    float defaultValue = 0.0f;
    float minimum = 0.0f;
    float maximum = 1.0f;
    Drives drives = Drives::None;
};

} // namespace Brasswick::Engine
