#include "hub/MissionRewardBlueprint.h"

#include "hub/Blueprint.h"
#include "platform/serialization/Archive.h"

#include <utility>

namespace Cindral::Hub {

MissionRewardBlueprint::MissionRewardBlueprint(std::shared_ptr<Blueprint> item) : overrideBlueprint(true), overridedBlueprint(std::move(item)) {}

std::shared_ptr<Blueprint> MissionRewardBlueprint::GetBlueprint(const std::vector<std::shared_ptr<Blueprint>>* /*excluded*/) const
{
    return overrideBlueprint ? overridedBlueprint : nullptr;
}

void MissionRewardBlueprint::Serialize(Brasswick::Engine::Archive& archive)
{
    MissionReward::Serialize(archive);
    archive.Field("isWeapon", isWeapon);
    archive.Field("isBackpack", isBackpack);
    archive.Field("overrideBlueprint", overrideBlueprint);
    archive.Field("overridedBlueprint", overridedBlueprint);
}

} // namespace Cindral::Hub
