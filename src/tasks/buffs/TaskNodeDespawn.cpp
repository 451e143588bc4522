#include "tasks/buffs/TaskNodeDespawn.h"

#include "actions/ActionNodeDespawn.h"
#include "blackbox/StandInCalls.h"
#include "entities/INode.h"
#include "helpers/NodeName.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskNodeDespawn::Execute()
{
    if (!node) co_return;
    Blackbox::StandInCalls::Note("TaskNodeDespawn " + Config::NodeName::Of(node));
    AddAction(std::make_shared<Actions::ActionNodeDespawn>(node->Get()));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
