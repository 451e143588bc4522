#include "hub/ShipSkillAugmentCognitionGauge.h"

#include "localization/I2LocalizationManager.h"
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
        tech->cognitionBonusPoint = AddPoints(tech->cognitionBonusPoint, pointToAdd);
    }
}

std::string ShipSkillAugmentCognitionGauge::GetDescription() const
{
    return Boot::I2LocalizationManager::TranslateAndFormat("UI/TechShipCognitionGaugeSize", {pointToAdd});
}

} // namespace Cindral::Hub
