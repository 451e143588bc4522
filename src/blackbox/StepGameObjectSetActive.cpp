/*
 * Passes the stored value to the object's active switch at start; a missing object brings
 * LiveObject's warning and nothing else.
 */
#include "blackbox/StepGameObjectSetActive.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepGameObjectSetActive::StepGameObjectSetActive(Brasswick::Engine::GameObject* gameObject, bool value)
    : StepGameObject(gameObject), value(value)
{
}

void StepGameObjectSetActive::Start()
{
    if (auto* object = LiveObject()) object->SetActive(value);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
