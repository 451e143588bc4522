/*
 * A ship upgrade that raises the cognition bonus kept in the technology record and names the added
 * points in its description.
 */
#include "hub/ShipSkillAugmentCognitionGauge.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarholdTech.h"

namespace Cindral::Hub {

void ShipSkillAugmentCognitionGauge::Serialize(Brasswick::Engine::Archive& archive)
{
    ShipSkill::Serialize(archive);
    archive.Field("pointToAdd", pointToAdd);
}

void ShipSkillAugmentCognitionGauge::Execute()
{
    if (Saves::SaveDataStarholdTech* tech = Saves::SaveDataStarholdTech::Current()) {
        // Builds on the stored bonus, so earlier upgrades count: 10 stored and 5 added give 15.
        tech->cognitionBonusPoint = AddPoints(tech->cognitionBonusPoint, pointToAdd);
    }
}

std::string ShipSkillAugmentCognitionGauge::GetDescription() const
{
    const Brasswick::Engine::FormatArgument args[] = {pointToAdd};
    return Describe("UI/TechShipCognitionGaugeSize", args);
}

} // namespace Cindral::Hub
