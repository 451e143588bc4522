/*
 * Queues the hide step for the node's scene object, then yields to the hide task the node itself
 * supplies, when it supplies one.
 */
#include "tasks/exploration/TaskINodeDungeonEventHide.h"

#include "blackbox/StepGameObjectHide.h"
#include "entities/INodeDungeonEvent.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskINodeDungeonEventHide::Execute()
{
    if (!item) co_return;
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectHide>(item->GetSceneObject()));
    if (auto hide = item->GetTaskHide()) co_yield Task::Execute(std::move(hide));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
