/*
 * Copies position and rotation with no offset and leaves scale alone; while the parent is unset or
 * gone, the object keeps its last pose.
 */
#include "framework/rendering/MayaParentConstraint.h"

#include "platform/scene/GameObject.h"

namespace Brasswick::Rendering {

void MayaParentConstraint::LateUpdate()
{
    const Engine::GameObject* source = parent.Get();
    if (!source) return;
    Engine::Transform* own = GetTransform();
    own->SetPosition(source->GetTransform().Position());
    own->SetRotation(source->GetTransform().Rotation());
}

} // namespace Brasswick::Rendering
