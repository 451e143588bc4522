#include "tasks/battle/TaskGridNodeRemoveCollider.h"

#include "blackbox/StandInCalls.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Battle::Tasks {

TaskGridNodeRemoveCollider::TaskGridNodeRemoveCollider(Brasswick::Engine::Collider* collider) : collider(collider) {}

Brasswick::Engine::Routine TaskGridNodeRemoveCollider::Execute()
{
    if (!collider) co_return;
    Brasswick::Engine::GameObject* object = collider->GetGameObject();
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskGridNodeRemoveCollider " + object->Name());
    Brasswick::Engine::GameObject::Destroy(object);
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
