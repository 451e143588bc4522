/*
 * Destroys a scene object at start. One that is null or already gone counts as nothing to do, so
 * no warning is given.
 */
#include "blackbox/StepGameObjectDestroy.h"

#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Blackbox::Steps {

StepGameObjectDestroy::StepGameObjectDestroy(Brasswick::Engine::GameObject* object) : StepItem(object)
{
    SetInstant();
}

void StepGameObjectDestroy::Start()
{
    Brasswick::Engine::GameObject* object = item.Get();
    if (object) Brasswick::Engine::GameObject::Destroy(object);
}

} // namespace Cindral::Dungeon::Blackbox::Steps
