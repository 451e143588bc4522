#pragma once

#include "framework/rendering/NodeRenderer3DType.h"
#include "platform/scene/ObjectRef.h"

#include <vector>

namespace Brasswick::Engine {
class Transform;
}

namespace Cindral::Dungeon::Entities {

// Marks the attachment points of a swarm's model for content: its direct children, gathered at
// each initialisation (a second initialisation appends them again).
class NodeRendererMitesAttaches : public Brasswick::Rendering::NodeRenderer3DType {
public:
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::Transform>> attachPoints;

    // The base initialisation, then every direct child of this part's transform, in child order.
    void Initialize(Brasswick::Rendering::NodeRenderer3D* renderer) override;
};

} // namespace Cindral::Dungeon::Entities
