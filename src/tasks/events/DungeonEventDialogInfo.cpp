#include "tasks/events/DungeonEventDialogInfo.h"

#include "entities/INodeDungeonEvent.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/events/DungeonEventDialog.h"
#include "tasks/events/DungeonEventDialogActionInfo.h"

namespace Cindral::Dungeon::Exploration {

DungeonEventDialogInfo::DungeonEventDialogInfo(Entities::INodeDungeonEvent* node, const DungeonEventDialog* dialog)
    : nodeEvent(node), dungeonEventDialog(dialog)
{
}

std::string DungeonEventDialogInfo::GetIllustration() const
{
    const std::shared_ptr<DungeonEvent> event = nodeEvent ? nodeEvent->GetDungeonEvent() : nullptr;
    return event ? event->illustrationPath : std::string();
}

std::string DungeonEventDialogInfo::GetDescription() const
{
    return dungeonEventDialog ? dungeonEventDialog->description : std::string();
}

} // namespace Cindral::Dungeon::Exploration
