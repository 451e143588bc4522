#pragma once

#include "framework/rendering/INodeRenderer3D.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

namespace Brasswick::Rendering {

// Base of every typed part of an entity's renderer. Subclasses that override the engine
// hooks call these first.
class NodeRenderer3DType : public Engine::Component, public INodeRenderer3D {
public:
    glm::vec3 basePosition{0.0f};
    glm::vec3 baseEulerAngles{0.0f};
    // A handle: the renderer component may be destroyed before its parts.
    Engine::ObjectRef<NodeRenderer3D> nodeRenderer;

    // Keeps the node renderer, records the part's local pose, then refreshes it.
    void Initialize(NodeRenderer3D* renderer) override;
    void UpdateRenderer() override {}

    NodeRenderer3D* GetNodeRenderer() const { return nodeRenderer.Get(); }
};

} // namespace Brasswick::Rendering
