#pragma once

#include <string>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Entities {

class NodeBarrierFence;

// What the laser barrier and the barrier wall share of their look: the laser container opening
// out or folding away along its local x, and the one warning about the parts content left out.
class BarrierLaser {
public:
    static constexpr float kDuration = 0.3f;

    // Kills the tweens on the container's transform and tweens its local x scale to `scaleX`
    // over 0.3 s, in-sine; nothing without a container.
    static void Stretch(Brasswick::Engine::GameObject* container, float scaleX);
    // Lights both fences (on) or puts them out; a missing one is left out.
    static void SwitchFences(NodeBarrierFence* left, NodeBarrierFence* right, bool on);
    // "no left fence, no laser lines" and the like for what is missing; empty when all is there.
    // The lines are the line renderers under the container, inactive ones included.
    static std::string MissingParts(const NodeBarrierFence* left, const NodeBarrierFence* right,
                                    const Brasswick::Engine::GameObject* container);
};

} // namespace Cindral::Dungeon::Entities
