#pragma once

#include "framework/GameSystems/AssetLibrary.h"

#include <memory>
#include <vector>

namespace Cindral::Boot {
class GameplayConfig;
}
namespace Cindral::Hub {
class Blueprint;
class ShipSkill;
class TroopBlueprint;
}

namespace Cindral::Dungeon::Entities {

class ForgewrightDataBase;

// The game's content registry. Here: the campaign's tuning values and the content a new
// campaign starts with (its other fields come with the content they hold). Asset GUIDs; an
// unknown GUID is logged and left out.
class CindralLibrary : public Brasswick::GameSystems::AssetLibrary<CindralLibrary> {
public:
    CindralLibrary();
    ~CindralLibrary() override;

    // Null when the field is missing or names no loaded asset: the formulas that need it then
    // find no configuration (GameplayConfig::Get).
    std::shared_ptr<Boot::GameplayConfig> gameplayConfig;
    std::vector<std::shared_ptr<ForgewrightDataBase>> newGameForgewrights;
    std::vector<std::shared_ptr<Hub::Blueprint>> newGameBlueprints;
    std::vector<std::shared_ptr<Hub::ShipSkill>> newGameShipSkill;
    std::vector<std::shared_ptr<Hub::TroopBlueprint>> newGameTroopBlueprint;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    // The four lists under their field names followed by `suffix`, without unknown entries (the
    // reader logs them), so a new campaign never starts with an empty entry.
    static void LoadNewGameLists(const Brasswick::Engine::FieldReader& fields, const char* suffix,
                                 std::vector<std::shared_ptr<ForgewrightDataBase>>& forgewrights,
                                 std::vector<std::shared_ptr<Hub::Blueprint>>& blueprints,
                                 std::vector<std::shared_ptr<Hub::ShipSkill>>& shipSkills,
                                 std::vector<std::shared_ptr<Hub::TroopBlueprint>>& troopBlueprints);
};

} // namespace Cindral::Dungeon::Entities
