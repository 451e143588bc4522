/*
 * Takes position and local rotation from the node's data record and queues one step for each, the
 * teleport first.
 */
#include "tasks/buffs/TaskInjectDataINode.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "entities/NodeData.h"
#include "timelines/StepINodeSetLocalRotation.h"
#include "timelines/StepINodeTeleport.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskInjectDataINode::Setup()
{
    Entities::Node* node = item->Get();
    const std::shared_ptr<Entities::NodeData> record = node ? node->GetNodeData() : nullptr;
    // A missing node and a missing record both end here: no step is queued and this task leaves
    // the placement untouched.
    if (!record) co_return;
    AppendStep(std::make_shared<Timelines::StepINodeTeleport>(item, record->position));
    AppendStep(std::make_shared<Timelines::StepINodeSetLocalRotation>(item, record->localEulerRotation));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
