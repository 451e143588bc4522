/*
 * Wraps the attacker and target in an opportunity task; a target that is no INodeDestroyable
 * reaches the task as null.
 */
#include "entities/AreaOpportunityTrigger.h"

#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "tasks/unitturn/TaskINodeSkillableOpportunity.h"

namespace Cindral::Dungeon::Entities {

std::shared_ptr<Interactive::Tasks::ITaskIAreaTrigger> AreaOpportunityTrigger::Trigger()
{
    return std::make_shared<UnitTurn::Tasks::TaskINodeSkillableOpportunity>(attacker, dynamic_cast<INodeDestroyable*>(target));
}

} // namespace Cindral::Dungeon::Entities
