#include "hub/ShipSkillReduceTroopDeploymentCost.h"

#include "localization/I2LocalizationManager.h"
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
        tech->reduceTroopDeploymentCost = static_cast<float>(costReduction);
    }
}

std::string ShipSkillReduceTroopDeploymentCost::GetDescription() const
{
    return Boot::I2LocalizationManager::TranslateAndFormat("UI/TechShipReduceTroopDeployment", {costReduction});
}

} // namespace Cindral::Hub
