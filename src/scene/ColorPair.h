#pragma once

#include "platform/util/Color.h"

namespace Cindral::Scene {

// Two colours that dress a widget together: the main one (icons, text; white unless given) and
// the secondary one (backgrounds, frames; black unless given).
struct ColorPair {
    Brasswick::Engine::Color mainColor{1.0f, 1.0f, 1.0f, 1.0f};
    Brasswick::Engine::Color secondaryColor{0.0f, 0.0f, 0.0f, 1.0f};

    ColorPair() = default;
    ColorPair(Brasswick::Engine::Color main, Brasswick::Engine::Color secondary)
        : mainColor(main), secondaryColor(secondary)
    {
    }
};

} // namespace Cindral::Scene
