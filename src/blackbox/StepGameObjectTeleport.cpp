/*
 * Sets a scene object's position in a single write at start, with no tween and so nothing to wait
 * for; a missing object brings a warning and no move.
 */
#include "blackbox/StepGameObjectTeleport.h"

#include "blackbox/StepWarnings.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepGameObjectTeleport::StepGameObjectTeleport(Brasswick::Engine::GameObject* gameObject, glm::vec3 position)
    : StepItem(gameObject), position(position)
{
}

void StepGameObjectTeleport::Start()
{
    Brasswick::Engine::GameObject* object = item.Get();
    if (!object) {
        StepWarnings::Missing(*this, "scene object");
        return;
    }
    object->GetTransform().SetPosition(position);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
