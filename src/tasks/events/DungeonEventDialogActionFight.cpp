/*
 * Makes the task that starts the battle and stores its template settings and the actions for a
 * victory.
 */
#include "tasks/events/DungeonEventDialogActionFight.h"

#include "tasks/events/TaskEventActionFight.h"

#include "platform/serialization/Archive.h"
#include <string>

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionFight::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionFight>(this);
}

void DungeonEventDialogActionFight::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("overrideTemplate", overrideTemplate);
    archive.Field("template", template_);
    // The template is checked even when overrideTemplate is false, so content must hold a known
    // value in either case.
    if (archive.IsReading() && !RoomTemplateData::IsValid(template_)) {
        archive.Fail("unknown template " + std::to_string(static_cast<int>(template_)));
    }
    archive.Field("victoryActions", victoryActions);
}

} // namespace Cindral::Dungeon::Exploration
