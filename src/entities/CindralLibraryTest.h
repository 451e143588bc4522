#pragma once

#include "framework/GameSystems/AssetLibrary.h"

#include <memory>
#include <vector>

namespace Cindral::Hub {
class Blueprint;
class ShipSkill;
class TroopBlueprint;
}

namespace Cindral::Dungeon::Entities {

class ForgewrightDataBase;

// The development registry of new-campaign content, taken instead of the game's lists while
// the matching test-data switch of the game configuration is on.
class CindralLibraryTest : public Brasswick::GameSystems::AssetLibrary<CindralLibraryTest> {
public:
    CindralLibraryTest();
    ~CindralLibraryTest() override;

    std::vector<std::shared_ptr<ForgewrightDataBase>> newGameForgewrightsTEST;
    std::vector<std::shared_ptr<Hub::Blueprint>> newGameBlueprintsTEST;
    std::vector<std::shared_ptr<Hub::ShipSkill>> newGameShipSkillTEST;
    std::vector<std::shared_ptr<Hub::TroopBlueprint>> newGameTroopBlueprintTEST;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;
};

} // namespace Cindral::Dungeon::Entities
