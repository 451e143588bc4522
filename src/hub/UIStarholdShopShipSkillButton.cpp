#include "hub/UIStarholdShopShipSkillButton.h"

#include "hub/ShipSkill.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Hub {

void UIStarholdShopShipSkillButton::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    shipSkill = fields.GetAsset<ShipSkill>("shipSkill");
}

} // namespace Cindral::Hub
