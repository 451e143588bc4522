#include "tasks/unitturn/TaskNodeSkillableCounterAttack.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::UnitTurn::Tasks {

TaskNodeSkillableCounterAttack::TaskNodeSkillableCounterAttack(Entities::INodeSkillable* owner,
                                                               Entities::INodeDestroyable* target)
    : TaskItem(owner), target(target)
{
}

Brasswick::Engine::Routine TaskNodeSkillableCounterAttack::Execute()
{
    Blackbox::StandInCalls::Note("TaskNodeSkillableCounterAttack " + Config::NodeName::Of(item) + " " +
                                 Config::NodeName::Of(target));
    co_return;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
