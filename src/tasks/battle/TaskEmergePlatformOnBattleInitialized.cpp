#include "tasks/battle/TaskEmergePlatformOnBattleInitialized.h"

#include "blackbox/StandInCalls.h"
#include "entities/EmergePlatform.h"
#include "entities/EmergePlatformData.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskEmergePlatformOnBattleInitialized::Execute()
{
    if (!item) co_return;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskEmergePlatformOnBattleInitialized " + item->GetGameObject()->Name());
    const auto& record = item->GetEmergePlatformData();
    if (!record || record->isEmerged) co_return;
    Brasswick::Engine::GameObject* object = item->GetGameObject();
    for (Brasswick::Engine::Collider* collider : object->GetComponentsInChildren<Brasswick::Engine::Collider>(true)) {
        collider->SetEnabled(false);
    }
    Brasswick::Engine::Transform& transform = object->GetTransform();
    glm::vec3 sunk = transform.Position();
    sunk.y = Entities::EmergePlatform::SUNK_HEIGHT;
    transform.SetPosition(sunk);
}

} // namespace Cindral::Dungeon::Battle::Tasks
