#include "tasks/events/DungeonEventDialogActionRewardData.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"
#include "tasks/events/TaskEventActionRewardData.h"

namespace Cindral::Dungeon::Exploration {

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardData::GetTaskTrigger() const
{
    return std::make_shared<Tasks::TaskEventActionRewardData>(this);
}

std::string DungeonEventDialogActionRewardData::GetEventActionRewardIcon() const
{
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardNoctrine);
}

void DungeonEventDialogActionRewardData::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
}

} // namespace Cindral::Dungeon::Exploration
