/*
 * Runs the base setup first, then looks up the collider on the part's own object; without an
 * object the handle is null.
 */
#include "framework/rendering/NodeRenderer3DCollider.h"

#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Rendering {

void NodeRenderer3DCollider::Initialize(NodeRenderer3D* renderer)
{
    NodeRenderer3DType::Initialize(renderer);
    refCollider = GetGameObject() ? GetGameObject()->GetComponent<Engine::Collider>() : nullptr;
}

} // namespace Brasswick::Rendering
