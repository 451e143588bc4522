#include "entities/AreaTriggerGroundTrap.h"

#include "tasks/interactive/TaskINodeAwakableGroundTrapActivate.h"
#include "tasks/interactive/TaskINodeAwakableGroundTrapDeactivate.h"

namespace Cindral::Dungeon::Entities {

std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> AreaTriggerGroundTrap::GetTaskActivate()
{
    return std::make_shared<Interactive::Tasks::TaskINodeAwakableGroundTrapActivate>();
}

std::shared_ptr<Blackbox::Tasks::ITaskINodeAwakable> AreaTriggerGroundTrap::GetTaskDeactivate()
{
    return std::make_shared<Interactive::Tasks::TaskINodeAwakableGroundTrapDeactivate>();
}

} // namespace Cindral::Dungeon::Entities
