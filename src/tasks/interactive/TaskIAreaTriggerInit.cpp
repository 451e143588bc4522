/*
 * Decides whether a zone may be shown yet by looking for what carries it, and hands the showing
 * itself to a child task.
 */
#include "tasks/interactive/TaskIAreaTriggerInit.h"

#include "entities/EmergePlatform.h"
#include "entities/IAreaTrigger.h"
#include "entities/INodeContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/interactive/TaskIAreaTriggerActive.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

namespace {

// The first node container on the object or one of its parents.
Entities::INodeContainer* CarrierOf(Brasswick::Engine::GameObject* object)
{
    // The search starts at the object itself and stops at the nearest container, so a platform
    // above another container is not found. A null object gives null.
    for (Brasswick::Engine::Transform* at = object ? &object->GetTransform() : nullptr; at; at = at->Parent()) {
        if (auto* container = at->GetGameObject()->GetComponent<Entities::INodeContainer>()) return container;
    }
    return nullptr;
}

} // namespace

Brasswick::Engine::Routine TaskIAreaTriggerInit::Execute()
{
    Brasswick::Engine::GameObject* object = item ? item->GetSceneObject() : nullptr;
    if (!item) co_return;
    if (const auto* platform = dynamic_cast<const Entities::EmergePlatform*>(CarrierOf(object))) {
        // A platform that can still be activated has not risen. Any other carrier, or none, lets
        // the zone show now.
        if (platform->CanBeActivated()) co_return;
    }
    std::shared_ptr<Blackbox::Tasks::ITask> show = std::make_shared<TaskIAreaTriggerActive>(item);
    co_yield Task::Execute(std::move(show));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
