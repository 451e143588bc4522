#include "tasks/events/DungeonEventDialogActionRewardCognitionPoint.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Exploration {

DungeonEventDialogActionRewardCognitionPoint::DungeonEventDialogActionRewardCognitionPoint(int value,
                                                                                           Tasks::TaskEventActionReward::TYPE type)
    : type(type), overrideCognition(true), overridedCognition(value)
{
    priorityLevel = -10;
}

DungeonEventDialogAction::TYPE DungeonEventDialogActionRewardCognitionPoint::GetActionType() const
{
    return type == Tasks::TaskEventActionReward::TYPE::ADD ? TYPE::BONUS : TYPE::MALUS;
}

std::string DungeonEventDialogActionRewardCognitionPoint::GetEventActionRewardIcon() const
{
    return LibraryIcon(&Brasswick::Libraries::UIDungeonLibrary::iconEventActionRewardCognition);
}

void DungeonEventDialogActionRewardCognitionPoint::Serialize(Brasswick::Engine::Archive& archive)
{
    DungeonEventDialogActionReward::Serialize(archive);
    Saves::SaveChecks::Enum(archive, "type", type, &Tasks::TaskEventActionReward::IsValid);
    archive.Field("overrideCognition", overrideCognition);
    archive.Field("overridedCognition", overridedCognition);
}

} // namespace Cindral::Dungeon::Exploration
