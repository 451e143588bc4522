#include "hub/MissionRewardShipSkill.h"

#include "hub/ShipSkill.h"
#include "platform/serialization/Archive.h"

#include <utility>

namespace Cindral::Hub {

MissionRewardShipSkill::MissionRewardShipSkill(std::shared_ptr<ShipSkill> item) : overrideShipSkill(true), overridedShipSkill(std::move(item)) {}

std::shared_ptr<ShipSkill> MissionRewardShipSkill::GetShipSkill(const std::vector<std::shared_ptr<ShipSkill>>* /*excluded*/) const
{
    return overrideShipSkill ? overridedShipSkill : nullptr;
}

void MissionRewardShipSkill::Serialize(Brasswick::Engine::Archive& archive)
{
    MissionReward::Serialize(archive);
    archive.Field("overrideShipSkill", overrideShipSkill);
    archive.Field("overridedShipSkill", overridedShipSkill);
}

} // namespace Cindral::Hub
