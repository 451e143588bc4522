#include "vfx/VFX.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

namespace Cindral::Dungeon::Effects {

void VFX::SetPosition(glm::vec3 position, glm::vec3 direction, bool worldSpace)
{
    Brasswick::Engine::Transform& transform = GetGameObject()->GetTransform();
    if (worldSpace) {
        transform.SetPosition(position);
    } else {
        transform.SetLocalPosition(position);
    }
    if (glm::dot(direction, direction) > 0.0f) transform.LookAt(transform.Position() + direction);
}

void VFX::Play()
{
    playing = true;
    ++plays;
}

void VFX::Destroy()
{
    OnVFXDestroyed.Invoke();
    Brasswick::Engine::GameObject::Destroy(GetGameObject());
}

} // namespace Cindral::Dungeon::Effects
