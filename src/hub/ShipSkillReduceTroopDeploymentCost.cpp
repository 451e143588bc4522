/*
 * A ship upgrade that sets the troop cost reduction in the technology record and shows the
 * percentage in its description.
 */
#include "hub/ShipSkillReduceTroopDeploymentCost.h"

#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarholdTech.h"

namespace Cindral::Hub {

void ShipSkillReduceTroopDeploymentCost::Serialize(Brasswick::Engine::Archive& archive)
{
    ShipSkill::Serialize(archive);
    archive.Field("costReduction", costReduction);
}

void ShipSkillReduceTroopDeploymentCost::Execute()
{
    if (Saves::SaveDataStarholdTech* tech = Saves::SaveDataStarholdTech::Current()) {
        // The last upgrade run wins even when it is the smaller one: 20 after 30 leaves 20.
        tech->reduceTroopDeploymentCost = static_cast<float>(costReduction);
    }
}

std::string ShipSkillReduceTroopDeploymentCost::GetDescription() const
{
    const Brasswick::Engine::FormatArgument args[] = {costReduction};
    return Describe("UI/TechShipReduceTroopDeployment", args);
}

} // namespace Cindral::Hub
