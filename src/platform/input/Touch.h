#pragma once

#include <glm/vec2.hpp>

namespace Brasswick::Engine {

// One finger on the screen this frame. Ended touches are listed in the frame they end.
struct Touch {
    enum class Phase { Began, Moved, Stationary, Ended, Canceled };

    int fingerId = 0;
    glm::vec2 position{0.0f};
    Phase phase = Phase::Began;
};

} // namespace Brasswick::Engine
