/*
 * Takes one node out of the ranges: the controllable overload adds an action passing false for
 * both flags, and the buffable one awaits the exit triggers in turn. No earlier flags are looked
 * at, so whoever starts this task must first know that the object was inside.
 */
#include "tasks/unitturn/TaskNodeLumivellExit.h"

#include "actions/ActionINodeLumivellableInLumivellRange.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeLumivellable.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/ITaskBuff.h"
#include "tasks/unitturn/LumivellSideTriggers.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskNodeLumivellExit::Execute(Entities::INodeControllable*)
{
    // The component is looked up when the task runs, not when it is built.
    const Brasswick::Engine::GameObject* object = item ? item->GetGameObject() : nullptr;
    auto* lumivellable = object ? object->GetComponent<Entities::INodeLumivellable>() : nullptr;
    if (!lumivellable) co_return;
    AddAction(std::make_shared<Actions::ActionINodeLumivellableInLumivellRange>(lumivellable, false, false));
}

Brasswick::Engine::Routine TaskNodeLumivellExit::Execute(Entities::INodeDestroyable*)
{
    co_return;
}

Brasswick::Engine::Routine TaskNodeLumivellExit::Execute(Entities::INodeBuffable* component)
{
    for (const auto& task : LumivellSideTriggers::Exit(component)) co_yield Task::Execute(task);
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
