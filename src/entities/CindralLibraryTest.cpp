#include "entities/CindralLibraryTest.h"

#include "entities/ForgewrightDataBase.h"
#include "framework/Utils/ListExtensions.h"
#include "hub/Blueprint.h"
#include "hub/ShipSkill.h"
#include "hub/TroopBlueprint.h"
#include "platform/scene/FieldReader.h"

namespace Cindral::Dungeon::Entities {

CindralLibraryTest::CindralLibraryTest() = default;
CindralLibraryTest::~CindralLibraryTest() = default;

void CindralLibraryTest::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    using Brasswick::Utils::ListExtensions;
    newGameForgewrightsTEST = fields.GetAssetList<ForgewrightDataBase>("newGameForgewrightsTEST");
    newGameBlueprintsTEST = fields.GetAssetList<Hub::Blueprint>("newGameBlueprintsTEST");
    newGameShipSkillTEST = fields.GetAssetList<Hub::ShipSkill>("newGameShipSkillTEST");
    newGameTroopBlueprintTEST = fields.GetAssetList<Hub::TroopBlueprint>("newGameTroopBlueprintTEST");
    // An unknown GUID is logged by the reader; a new campaign never starts with an empty entry.
    ListExtensions::RemoveNull(newGameForgewrightsTEST);
    ListExtensions::RemoveNull(newGameBlueprintsTEST);
    ListExtensions::RemoveNull(newGameShipSkillTEST);
    ListExtensions::RemoveNull(newGameTroopBlueprintTEST);
}

} // namespace Cindral::Dungeon::Entities
