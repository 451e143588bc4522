/*
 * Answers whether a trigger-all zone has work to do and builds the timeline step that does it.
 * Both answers given here are read from the zone's own record, which the constructor creates and
 * hands to the base class.
 */
#include "entities/AreaTriggerAll.h"

#include "entities/AreaTriggerAllData.h"
#include "helpers/SearchINodeInteractiveConstraints.h"
#include "tasks/interactive/ITaskIAreaTriggerTask.h"
#include "tasks/interactive/TaskIAreaTriggerAllTrigger.h"

namespace Cindral::Dungeon::Entities {

AreaTriggerAll::AreaTriggerAll() : AreaTrigger(std::make_shared<AreaTriggerAllData>()) {}
AreaTriggerAll::~AreaTriggerAll() = default;

AreaTriggerAllData& AreaTriggerAll::GetAreaTriggerAllData() const
{
    // Inject refuses a record of another kind, so the record is always this kind's.
    return static_cast<AreaTriggerAllData&>(*data);
}

bool AreaTriggerAll::HasSomethingToTrigger() const
{
    const AreaTriggerAllData& record = GetAreaTriggerAllData();
    for (const auto& handle : record.nodeInteractivesToTrigger) {
        if (Config::SearchINodeInteractiveConstraints::CanExecute(handle.Get())) return true;
    }
    // With an empty list the loop never runs, and the task alone decides.
    return record.task != nullptr;
}

std::shared_ptr<Interactive::Tasks::ITaskIAreaTrigger> AreaTriggerAll::Trigger()
{
    return std::make_shared<Interactive::Tasks::TaskIAreaTriggerAllTrigger>(this);
}

bool AreaTriggerAll::ActiveVexilActivityUI() const
{
    // The record stores the switch-off, so a new record, whose flag is false, answers true.
    return !GetAreaTriggerAllData().deactiveVexilActivityUi;
}

} // namespace Cindral::Dungeon::Entities
