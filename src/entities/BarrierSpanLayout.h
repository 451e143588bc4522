#pragma once

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Entities {

// Where the span preview of a barrier or barrier wall puts its parts, along its local x, for a
// span of `space` cells. A plain calculation, so the preview can be run and checked by hand.
struct BarrierSpanLayout {
    float colliderX = 0.0f;
    // The wall's obstacle; the barrier has none and leaves it at 0.
    float obstacleX = 0.0f;
    float rightFenceX = 0.0f;
    float leftFenceX = 0.0f;
    float colliderScaleX = 0.0f;
    float obstacleScaleX = 0.0f;
    float laserX = 0.0f;
    // The x of every line point after the first (which sits at 0), relative to the laser container.
    float laserEndX = 0.0f;

    static BarrierSpanLayout ForBarrier(int space);
    static BarrierSpanLayout ForWall(int space);

    // Puts the parts there, each only when given: x positions and x scales (y and z kept), the
    // fences at (x, 0, 0), the laser container at (laserX, 0, 0), and on every line under it,
    // inactive ones included, the first point at x 0 and the later ones at laserEndX.
    void ApplyTo(Brasswick::Engine::GameObject* collider, Brasswick::Engine::GameObject* obstacle,
                 Brasswick::Engine::GameObject* rightFence, Brasswick::Engine::GameObject* leftFence,
                 Brasswick::Engine::GameObject* laser) const;
};

} // namespace Cindral::Dungeon::Entities
