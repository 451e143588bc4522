#include "hub/UIStarholdTechTreeTroop.h"

#include "hub/TroopBlueprint.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Hub {

void UIStarholdTechTreeTroop::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    troopBlueprint = fields.GetAsset<TroopBlueprint>("troopBlueprint");
}

} // namespace Cindral::Hub
