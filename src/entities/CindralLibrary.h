#pragma once

#include "framework/GameSystems/AssetLibrary.h"
#include "tasks/exploration/Room.h"

#include <memory>
#include <vector>

namespace Cindral::Boot {
class GameplayConfig;
}
namespace Cindral::Hub {
class CustomizationForgewright;
class Blueprint;
class CanticleConfig;
class ForgewrightInfo;
class ShipSkill;
class TroopBlueprint;
}

namespace Cindral::Dungeon::Entities {

class ForgewrightDataBase;
class SectorConfig;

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
    // Every canticle definition.
    std::shared_ptr<Hub::CanticleConfig> canticleConfig;
    // The commander model configuration; null when not authored.
    std::shared_ptr<Hub::CustomizationForgewright> customizationForgewright;
    // The commanders' visual identities, handed out by team position.
    std::vector<std::shared_ptr<Hub::ForgewrightInfo>> forgewrightInfos;
    // One entry per sector of the campaign, in authored order.
    std::vector<std::shared_ptr<SectorConfig>> sectorConfigs;
    // The two sectors the tutorial unlocks, first and second.
    std::shared_ptr<SectorConfig> morkhalSector;
    std::shared_ptr<SectorConfig> sethnarSector;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    const std::vector<std::shared_ptr<SectorConfig>>& GetAllSectorConfigs() const { return sectorConfigs; }
    // The first sector configuration of that tileset, or null.
    std::shared_ptr<SectorConfig> GetSectorConfig(Exploration::Room::TILESET tileset) const;
    // The identity at that index: a negative index counts as 0 and one past the end wraps
    // around. Null when the list is empty.
    std::shared_ptr<Hub::ForgewrightInfo> GetForgewrightInfo(int index) const;

    // Whether the current campaign offers the blueprint: false without one, or outside a
    // campaign (no current save, hub record or options); a weapon must pass the campaign's
    // weapon options (AvailableWeapon 1 withholds melee, 2 ranged; AoeWeapon off withholds
    // area weapons).
    static bool IsBlueprintAvailable(const std::shared_ptr<Hub::Blueprint>& blueprint);
    // Unlocks it in the current campaign's technology record when it is available; otherwise
    // does nothing.
    static void UnlockBlueprint(const std::shared_ptr<Hub::Blueprint>& blueprint);

    // The four lists under their field names followed by `suffix`, without unknown entries (the
    // reader logs them), so a new campaign never starts with an empty entry.
    static void LoadNewGameLists(const Brasswick::Engine::FieldReader& fields, const char* suffix,
                                 std::vector<std::shared_ptr<ForgewrightDataBase>>& forgewrights,
                                 std::vector<std::shared_ptr<Hub::Blueprint>>& blueprints,
                                 std::vector<std::shared_ptr<Hub::ShipSkill>>& shipSkills,
                                 std::vector<std::shared_ptr<Hub::TroopBlueprint>>& troopBlueprints);
};

} // namespace Cindral::Dungeon::Entities
