#include "tasks/interactive/TaskNodeOrbdroneFollowSet.h"

#include "actions/ActionNodeOrbdroneSetFollow.h"
#include "blackbox/StandInCalls.h"
#include "entities/Node.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "helpers/NodeName.h"
#include "helpers/SearchNodeOrbdroneConstraints.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskNodeOrbdroneFollowSet::Execute()
{
    const auto record = drone ? drone->GetNodeOrbdroneData() : nullptr;
    if (!record) co_return;
    Entities::Node* previous = record->Follow();
    const bool changed = previous != node;
    if (previous && changed && Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskNodeOrbdroneFollowSet unfollow " + Config::NodeName::Of(previous));
    const int index = Config::SearchNodeOrbdroneConstraints::GetNextIndexPosition(node);
    AddAction(std::make_shared<Actions::ActionNodeOrbdroneSetFollow>(drone, node, index));
    if (customRoutine) co_yield customRoutine();
    if (node && changed && Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskNodeOrbdroneFollowSet follow " + Config::NodeName::Of(node));
}

} // namespace Cindral::Dungeon::Interactive::Tasks
