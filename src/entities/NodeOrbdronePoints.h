#pragma once

#include "framework/Triggers/IPreparable.h"
#include "platform/scene/Component.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Brasswick::Engine {
class GameObject;
}

namespace Cindral::Dungeon::Entities {

// Where drones following a unit (or a map object) hover, and what they face. The direct
// children of the component's scene node mark the hover points; preparation lists them in a
// random order, then adds three raised layers for the drones beyond the first ones.
class NodeOrbdronePoints : public Brasswick::Engine::Component, public Brasswick::Triggers::IPreparable {
public:
    struct Info {
        // From the component's scene node to the point, in world axes.
        glm::vec3 offset{0.0f};
        Brasswick::Engine::GameObject* lookAtTarget = nullptr;
    };

    // How far a layer's entries rise above the entry they copy.
    static constexpr float kLayerRise = 0.3f;
    static constexpr int kLayers = 3;

    // The index-th offset; the zero vector for an index out of range.
    glm::vec3 GetOffset(int index) const;
    // The index-th look-at target; the component's own scene node for an index out of range.
    Brasswick::Engine::GameObject* GetLookAtDirection(int index) const;

    // One point per direct child, in child order, shuffled with the shared generator (one draw
    // per point). With n points, three layers of n entries follow for the drones beyond the
    // first n: layer k (k from 0 to 2) holds n copies of the entry at index k of the list as it
    // stands when the layer is added, raised by 0.3. One child gives a column of points 0.3
    // apart; more give raised copies of the first entries. Without children there is no point.
    void Prepare() override;

    std::vector<Info> points;
};

} // namespace Cindral::Dungeon::Entities
