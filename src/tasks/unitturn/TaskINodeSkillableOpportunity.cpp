#include "tasks/unitturn/TaskINodeSkillableOpportunity.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskINodeSkillableOpportunity::TaskINodeSkillableOpportunity(Entities::INodeControllable* attacker,
                                                             Entities::INodeDestroyable* target)
    : TaskItem(attacker), attacker(attacker), target(target)
{
}

Brasswick::Engine::Routine TaskINodeSkillableOpportunity::Execute()
{
    Blackbox::StandInCalls::Note("TaskINodeSkillableOpportunity " + Config::NodeName::Of(attacker) + " " +
                                 Config::NodeName::Of(target));
    co_return;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
