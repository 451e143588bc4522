#pragma once

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Dungeon::UI {

class UIExtensions {
public:
    // Moves the transform directly under the nearest canvas above it, keeping its world
    // position; nothing without one.
    static void DetachToCanvas(Brasswick::Engine::Transform& transform);
};

} // namespace Cindral::Dungeon::UI
