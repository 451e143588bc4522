/*
 * Reads where the lord's scene object stands, queues a teleport action to that point and then
 * yields a state refresh. The action is added before the refresh, so the order of the two must
 * stay.
 */
#include "tasks/battle/TaskSethnarAfterTimeline.h"

#include "actions/ActionINodeTeleport.h"
#include "entities/Node.h"
#include "entities/NodeVexilLordSethnar.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/buffs/TaskNodeRefreshState.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskSethnarAfterTimeline::Execute()
{
    Entities::NodeVexilLordSethnar* lord = Config::SearchINodeDestroyableFactory::GetNodeLordSethnar();
    Entities::Node* node = lord ? lord->Get() : nullptr;
    // No lord in the battle and a lord without a node both end the task with nothing changed.
    if (!node) co_return;
    const glm::vec3 shown = node->GetGameObject()->GetTransform().Position();
    AddAction(std::make_shared<Dungeon::Actions::ActionINodeTeleport>(lord, shown, true));
    auto refresh = std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(lord, true, true);
    co_yield Task::Execute(refresh);
}

} // namespace Cindral::Dungeon::Battle::Tasks
