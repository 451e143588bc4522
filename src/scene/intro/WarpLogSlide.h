#pragma once

namespace Brasswick::Engine {
class Transform;
class WaitWhile;
} // namespace Brasswick::Engine

namespace Cindral::Scene {

// How a log entry of the warp screens arrives once shown: its label turns red and blinks for
// good, and the entry slides from its container's origin to its authored place in 0.25 s.
class WarpLogSlide {
public:
    // Starts the slide; the wait holds its routine until the entry stands in place.
    static Brasswick::Engine::WaitWhile Start(Brasswick::Engine::Transform& entry);
};

} // namespace Cindral::Scene
