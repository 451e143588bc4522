/*
 * Stores the renderer and the part's starting local pose, then calls UpdateRenderer last so that
 * an override finds them set. That call comes before a subclass's own Initialize has filled its
 * fields.
 */
#include "framework/rendering/NodeRenderer3DType.h"

#include "framework/rendering/NodeRenderer3D.h"
#include "platform/scene/Transform.h"

namespace Brasswick::Rendering {

void NodeRenderer3DType::Initialize(NodeRenderer3D* renderer)
{
    nodeRenderer = renderer;
    if (const Engine::Transform* transform = GetTransform()) {
        basePosition = transform->LocalPosition();
        baseEulerAngles = transform->LocalEulerAngles();
    }
    UpdateRenderer();
}

} // namespace Brasswick::Rendering
