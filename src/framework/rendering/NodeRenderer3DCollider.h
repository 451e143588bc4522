#pragma once

#include "framework/rendering/NodeRenderer3DType.h"
#include "platform/scene/ObjectRef.h"

namespace Brasswick::Engine {
class Collider;
}

namespace Brasswick::Rendering {

// The collision shape part of an entity's renderer: the collider on its own object.
class NodeRenderer3DCollider : public NodeRenderer3DType {
public:
    Engine::ObjectRef<Engine::Collider> refCollider;

    void Initialize(NodeRenderer3D* renderer) override;
};

} // namespace Brasswick::Rendering
