/*
 * Saves the trigger-all record's two flags after the shared fields, and links a loaded record to
 * the live one's objects and task, which are not archived.
 */
#include "entities/AreaTriggerAllData.h"

#include "platform/serialization/Archive.h"
#include "tasks/interactive/ITaskIAreaTriggerTask.h"

namespace Cindral::Dungeon::Entities {

void AreaTriggerAllData::Serialize(Brasswick::Engine::Archive& archive)
{
    AreaTriggerData::Serialize(archive);
    archive.Field("isExecuted", isExecuted);
    archive.Field("deactiveVexilActivityUi", deactiveVexilActivityUi);
}

void AreaTriggerAllData::InjectKind(AreaTriggerData& old, AreaTriggerData& loaded)
{
    auto* from = dynamic_cast<AreaTriggerAllData*>(&old);
    auto* to = dynamic_cast<AreaTriggerAllData*>(&loaded);
    // For mixed kinds these links stay uncopied, though Inject has already handed over the cells
    // and info.
    if (!from || !to) return;
    to->nodeInteractivesToTrigger = from->nodeInteractivesToTrigger;
    to->task = from->task;
}

} // namespace Cindral::Dungeon::Entities
