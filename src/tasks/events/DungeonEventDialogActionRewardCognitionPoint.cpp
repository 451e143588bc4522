/*
 * Turns an authored or random number of cognition points into a gain or a loss. One field, type,
 * steers the class: it decides whether the action counts as bonus or malus, which end of the gauge
 * blocks it, and which configured bounds the amount is drawn from. The trigger receives the amount
 * and the type side by side, so the amount itself carries no sign.
 */
#include "tasks/events/DungeonEventDialogActionRewardCognitionPoint.h"

#include "helpers/SearchNodePlayerConstraints.h"
#include "saves/GameplayConfig.h"
#include "tasks/events/TaskEventActionRewardCognitionPoint.h"

#include "framework/Libraries/UIDungeonLibrary.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"

namespace Cindral::Dungeon::Exploration {

// Setting overrideCognition makes GetCognition return value as given, with no draw, and turns
// ShowQuality and ShowMultiplier off.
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
    // A loss of 3 is held as 3 with type SUBSTRACT, not as -3.
    Saves::SaveChecks::NotNegative(archive, "overridedCognition", overridedCognition);
}

bool DungeonEventDialogActionRewardCognitionPoint::CanReward() const
{
    if (type == Tasks::TaskEventActionReward::TYPE::ADD) return !Config::SearchNodePlayerConstraints::IsCognitionGaugeFull();
    return !Config::SearchNodePlayerConstraints::IsCognitionGaugeEmpty();
}

int DungeonEventDialogActionRewardCognitionPoint::GetCognition() const
{
    if (overrideCognition) return overridedCognition;
    const auto* config = Boot::GameplayConfig::Get();
    // Without a configuration a drawn amount becomes 0, while an authored one has already been
    // returned above.
    if (!config) return 0;
    switch (type) {
    case Tasks::TaskEventActionReward::TYPE::ADD:
        return DrawAmount(config->rewardEventCognitionAddMin, config->rewardEventCognitionAddMax);
    case Tasks::TaskEventActionReward::TYPE::SUBSTRACT:
        return DrawAmount(config->rewardEventCognitionSubtractMin, config->rewardEventCognitionSubtractMax);
    }
    return 0;
}

std::shared_ptr<Tasks::ITaskDialogActionTrigger> DungeonEventDialogActionRewardCognitionPoint::GetTaskTrigger() const
{
    // GetCognition may draw anew on each call, so the amount is taken once here and handed over.
    return std::make_shared<Tasks::TaskEventActionRewardCognitionPoint>(this, GetCognition(), type);
}

} // namespace Cindral::Dungeon::Exploration
