/*
 * A ship upgrade that raises a running total in the technology record and shows the same number in
 * its description.
 */
#include "hub/ShipSkillAddDeploymentPoints.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarholdTech.h"

namespace Cindral::Hub {

void ShipSkillAddDeploymentPoints::Serialize(Brasswick::Engine::Archive& archive)
{
    ShipSkill::Serialize(archive);
    archive.Field("pointAdded", pointAdded);
}

void ShipSkillAddDeploymentPoints::Execute()
{
    if (Saves::SaveDataStarholdTech* tech = Saves::SaveDataStarholdTech::Current()) {
        // Adds to what is stored, so a second run counts again: 2 stored and 3 added give 5, then
        // 8.
        tech->additionalDeploymentPoints = AddPoints(tech->additionalDeploymentPoints, pointAdded);
    }
}

std::string ShipSkillAddDeploymentPoints::GetDescription() const
{
    const Brasswick::Engine::FormatArgument args[] = {pointAdded};
    return Describe("UI/TechShipAdditionalDeployment", args);
}

} // namespace Cindral::Hub
