/*
 * Carries a list of objects from scene data to a running trigger. LoadFields keeps the paths,
 * CheckFieldPaths tests them against the owner, ResolvePaths turns them into handles, and Trigger
 * passes the components found behind the handles to the base class. The paths must be read first,
 * as the check and the resolving do nothing without them.
 */
#include "tasks/interactive/TaskTriggerableINodeInteractive.h"

#include "entities/INodeInteractive.h"
#include "platform/scene/ChildPath.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskTriggerableINodeInteractive::Trigger()
{
    // Only a missing list stops here; one whose objects are all gone still goes on as an empty
    // list.
    if (!nodeInteractives) co_return;
    std::vector<Entities::INodeInteractive*> objects;
    for (const auto& handle : *nodeInteractives) {
        Brasswick::Engine::GameObject* object = handle.Get();
        if (!object) continue;
        if (auto* interactive = object->GetComponent<Entities::INodeInteractive>()) objects.push_back(interactive);
    }
    co_yield TriggerNodeInteractives(std::move(objects));
}

void TaskTriggerableINodeInteractive::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // Stays unset when the field is absent, so ResolvePaths then leaves a list set from code as it
    // is.
    if (fields.Has("nodeInteractives")) paths = fields.GetStringList("nodeInteractives");
}

void TaskTriggerableINodeInteractive::CheckFieldPaths(const Brasswick::Engine::FieldReader& fields,
                                                      const Brasswick::Engine::GameObject& owner) const
{
    if (!paths) return;
    for (const std::string& path : *paths) {
        if (path.empty()) fields.Fail("nodeInteractives", "an empty path names no object");
        Brasswick::Engine::ChildPath::CheckObject(fields, owner, "nodeInteractives", path);
    }
}

void TaskTriggerableINodeInteractive::ResolvePaths(const Brasswick::Engine::GameObject& owner)
{
    if (!paths) return;
    std::vector<Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>> resolved;
    for (const std::string& path : *paths) resolved.emplace_back(Brasswick::Engine::ChildPath::FindObject(owner, path));
    // Replaces the list instead of adding to it, so resolving twice gives no duplicates.
    nodeInteractives = std::move(resolved);
}

} // namespace Cindral::Dungeon::Interactive::Tasks
