/*
 * Fills the four development lists of new-campaign content through CindralLibrary's shared list
 * loader.
 */
#include "entities/CindralLibraryTest.h"

#include "entities/CindralLibrary.h"
#include "entities/ForgewrightDataBase.h"
#include "hub/Blueprint.h"
#include "hub/ShipSkill.h"
#include "hub/TroopBlueprint.h"

namespace Cindral::Dungeon::Entities {

CindralLibraryTest::CindralLibraryTest() = default;
CindralLibraryTest::~CindralLibraryTest() = default;

void CindralLibraryTest::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    // The suffix is appended to each field name, so it must match the names in the content.
    CindralLibrary::LoadNewGameLists(fields, "TEST", newGameForgewrightsTEST, newGameBlueprintsTEST,
                                     newGameShipSkillTEST, newGameTroopBlueprintTEST);
}

} // namespace Cindral::Dungeon::Entities
