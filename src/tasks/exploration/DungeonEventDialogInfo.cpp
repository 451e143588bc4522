/*
 * Joins an event node and a dialog page, and looks up the illustration through the node and the
 * description through the page at each call.
 */
#include "tasks/exploration/DungeonEventDialogInfo.h"

#include "entities/INodeDungeonEvent.h"
#include "tasks/exploration/DungeonEvent.h"
#include "tasks/exploration/DungeonEventDialog.h"
#include "tasks/exploration/DungeonEventDialogActionInfo.h"

namespace Cindral::Dungeon::Exploration {

DungeonEventDialogInfo::DungeonEventDialogInfo(Entities::INodeDungeonEvent* node, const DungeonEventDialog* dialog)
    : nodeEvent(node), dungeonEventDialog(dialog)
{
}

std::string DungeonEventDialogInfo::GetIllustration() const
{
    // A null node and a node without an event both end in an empty path.
    const std::shared_ptr<DungeonEvent> event = nodeEvent ? nodeEvent->GetDungeonEvent() : nullptr;
    return event ? event->illustrationPath : std::string();
}

std::string DungeonEventDialogInfo::GetDescription() const
{
    return dungeonEventDialog ? dungeonEventDialog->description : std::string();
}

} // namespace Cindral::Dungeon::Exploration
