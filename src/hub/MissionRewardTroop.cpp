#include "hub/MissionRewardTroop.h"

#include "hub/TroopBlueprint.h"
#include "platform/serialization/Archive.h"

#include <utility>

namespace Cindral::Hub {

MissionRewardTroop::MissionRewardTroop(std::shared_ptr<TroopBlueprint> item) : overrideTroopBlueprint(true), overridedTroopBlueprint(std::move(item)) {}

std::shared_ptr<TroopBlueprint> MissionRewardTroop::GetTroopBlueprint(const std::vector<std::shared_ptr<TroopBlueprint>>* /*excluded*/) const
{
    return overrideTroopBlueprint ? overridedTroopBlueprint : nullptr;
}

void MissionRewardTroop::Serialize(Brasswick::Engine::Archive& archive)
{
    MissionReward::Serialize(archive);
    archive.Field("overrideTroopBlueprint", overrideTroopBlueprint);
    archive.Field("overridedTroopBlueprint", overridedTroopBlueprint);
}

} // namespace Cindral::Hub
