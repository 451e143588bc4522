#pragma once

#include "platform/util/Color.h"

namespace Cindral::Scene {

// Two colours that dress a widget together: the main one (icons, text) and the secondary one
// (backgrounds, frames).
struct ColorPair {
    Brasswick::Engine::Color mainColor{1.0f, 1.0f, 1.0f, 1.0f};
    Brasswick::Engine::Color secondaryColor{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Cindral::Scene
