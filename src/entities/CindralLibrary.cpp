#include "entities/CindralLibrary.h"

#include "entities/ForgewrightDataBase.h"
#include "framework/Utils/ListExtensions.h"
#include "hub/Blueprint.h"
#include "hub/ShipSkill.h"
#include "hub/TroopBlueprint.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::Entities {

CindralLibrary::CindralLibrary() = default;
CindralLibrary::~CindralLibrary() = default;

void CindralLibrary::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    using Brasswick::Utils::ListExtensions;
    newGameForgewrights = fields.GetAssetList<ForgewrightDataBase>("newGameForgewrights");
    newGameBlueprints = fields.GetAssetList<Hub::Blueprint>("newGameBlueprints");
    newGameShipSkill = fields.GetAssetList<Hub::ShipSkill>("newGameShipSkill");
    newGameTroopBlueprint = fields.GetAssetList<Hub::TroopBlueprint>("newGameTroopBlueprint");
    // An unknown GUID is logged by the reader; a new campaign never starts with an empty entry.
    ListExtensions::RemoveNull(newGameForgewrights);
    ListExtensions::RemoveNull(newGameBlueprints);
    ListExtensions::RemoveNull(newGameShipSkill);
    ListExtensions::RemoveNull(newGameTroopBlueprint);
}

} // namespace Cindral::Dungeon::Entities
