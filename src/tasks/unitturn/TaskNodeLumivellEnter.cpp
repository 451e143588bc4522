/*
 * Applies one node's entry into a range through three Execute overloads, one for each kind of
 * component. The constructor takes a snapshot of both range flags, since the controllable overload
 * adds the action that sets them; the buffable overload tests that snapshot and so gets the same
 * answer whichever of the two runs first.
 */
#include "tasks/unitturn/TaskNodeLumivellEnter.h"

#include "actions/ActionINodeLumivellableInLumivellRange.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeLumivellable.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"
#include "tasks/buffs/ITaskBuff.h"
#include "tasks/unitturn/LumivellSideTriggers.h"
#include "tasks/unitturn/TaskINodeDestroyableUpdateLife.h"
#include "timelines/StepHUDINodeDestroyableHealthReveal.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskNodeLumivellEnter::TaskNodeLumivellEnter(bool inMainRange, Entities::Node* node)
    : TaskNode(node), inMainRange(inMainRange)
{
    const Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    // Without a node, game object or component the pointer stays null and both flags stay false.
    // The controllable overload then does nothing, while the buffable one still runs its triggers.
    nodeLumivellable = object ? object->GetComponent<Entities::INodeLumivellable>() : nullptr;
    if (nodeLumivellable) {
        wasInMainRange = nodeLumivellable->GetInMainLumivellRange();
        wasInWeakRange = nodeLumivellable->GetInWeakLumivellRange();
    }
}

Brasswick::Engine::Routine TaskNodeLumivellEnter::Execute(Entities::INodeControllable*)
{
    if (!nodeLumivellable || wasInMainRange || wasInWeakRange) co_return;
    AddAction(std::make_shared<Actions::ActionINodeLumivellableInLumivellRange>(nodeLumivellable, true, inMainRange));
}

Brasswick::Engine::Routine TaskNodeLumivellEnter::Execute(Entities::INodeDestroyable* component)
{
    if (!inMainRange) co_return;
    auto reveal = std::make_shared<Timelines::StepHUDINodeDestroyableHealthReveal>(component);
    reveal->SetInstant();
    AppendStep(reveal);
    co_yield Task::Execute(std::make_shared<TaskINodeDestroyableUpdateLife>(component));
}

Brasswick::Engine::Routine TaskNodeLumivellEnter::Execute(Entities::INodeBuffable* component)
{
    // An object that was in the weak range and now enters the main one gets its life revealed
    // above but stops here.
    if (wasInMainRange || wasInWeakRange) co_return;
    for (const auto& task : LumivellSideTriggers::Enter(component)) co_yield Task::Execute(task);
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
