#pragma once

#include "entities/EntityDataBase.h"
#include "framework/GameSystems/AssetLibrary.h"
#include "hub/Blueprint.h"
#include "platform/util/Color.h"
#include "tasks/exploration/Room.h"

#include <memory>
#include <string>
#include <vector>

namespace Cindral::Boot {
class GameplayConfig;
}
namespace Cindral::Hub {
class CustomizationForgewright;
class ForgewrightXP;
class CanticleConfig;
class ForgewrightInfo;
class ShipSkill;
class ShipSkillAddForgewright;
class SkillTree;
class TroopBlueprint;
}

namespace Cindral::Dungeon::Entities {

class BrulgothDataBase;
class DrudgeDataBase;
class EntityControllableDataBase;
class ForgewrightDataBase;
class HalvanniRangerDataBase;
class HalvanniRangerMeleeDataBase;
class HalvanniVanguardDataBase;
class HalvanniVanguardMeleeDataBase;
class MorvaneInfiltratorDataBase;
class MorvaneThrandelDataBase;
class SectorConfig;
class UlmarothRobotDataBase;
class VexilsConfig;

// The game's content registry: the campaign's tuning values, the default definition of each
// player unit kind, the content a new campaign starts with, the commanders' identities, the
// sectors and the blueprints with the rules that decide which of them the campaign offers.
// Asset GUIDs; an unknown GUID is logged and left out.
// Where a save was made, for its picture.
enum class SaveScreenshotPlace { HUB, MISSION, BATTLE };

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
    // The material name of the commander model's cloth, which each commander's identity
    // replaces with its own cloth colour; empty: the models keep it.
    std::string forgewrightDefaultClothMaterial;
    // The price of each commander level.
    std::shared_ptr<Hub::ForgewrightXP> forgewrightXpConfig;
    // The skill tree every commander holds a copy of.
    std::shared_ptr<Hub::SkillTree> skillTreeConfig;
    std::shared_ptr<ForgewrightDataBase> forgewrightDefaultData;
    // The enemy definitions by kind.
    std::shared_ptr<VexilsConfig> vexilsConfig;
    std::shared_ptr<DrudgeDataBase> drudgeDefaultData;
    std::shared_ptr<HalvanniRangerDataBase> halvanniRangerDefaultData;
    std::shared_ptr<HalvanniRangerMeleeDataBase> halvanniRangerMeleeDefaultData;
    std::shared_ptr<HalvanniVanguardDataBase> halvanniVanguardDefaultData;
    std::shared_ptr<HalvanniVanguardMeleeDataBase> halvanniVanguardMeleeDefaultData;
    std::shared_ptr<BrulgothDataBase> brulgothDefaultData;
    std::shared_ptr<UlmarothRobotDataBase> ulmarothDefaultData;
    std::shared_ptr<MorvaneInfiltratorDataBase> morvaneInfiltratorDefaultData;
    std::shared_ptr<MorvaneThrandelDataBase> morvaneThrandelDefaultData;
    // The commanders' visual identities, handed out in list order.
    std::vector<std::shared_ptr<Hub::ForgewrightInfo>> forgewrightInfos;
    // One entry per sector of the campaign, in authored order.
    std::vector<std::shared_ptr<SectorConfig>> sectorConfigs;
    // The two sectors the tutorial unlocks, first and second.
    std::shared_ptr<SectorConfig> morkhalSector;
    std::shared_ptr<SectorConfig> sethnarSector;
    std::vector<std::shared_ptr<Hub::Blueprint>> weaponBlueprints;
    // Two single weapon blueprints the hub unlocks by itself.
    std::shared_ptr<Hub::Blueprint> zephelScourgeBlueprint;
    std::shared_ptr<Hub::Blueprint> surgeAxeOthrinDlcBonusBlueprint;
    std::vector<std::shared_ptr<Hub::Blueprint>> backpackBlueprints;
    std::vector<std::shared_ptr<Hub::TroopBlueprint>> allTroopBlueprints;
    // The ship skills a mission reward may draw, in draw order.
    std::vector<std::shared_ptr<Hub::ShipSkill>> randomShipSkills;
    // The ship skills that each bring one commander; a commander reward unlocks its commander's.
    std::vector<std::shared_ptr<Hub::ShipSkillAddForgewright>> forgewrightShipSkills;
    // The save rows' pictures (UI sprite names): a battle in each tomb, a mission, the hub.
    std::string saveSethnarScreenshot;
    std::string saveMorkhalScreenshot;
    std::string saveTirzhelScreenshot;
    std::string saveQuthranScreenshot;
    std::string saveAshbaradScreenshot;
    std::string saveVelkhorScreenshot;
    std::string saveStarholdScreenshot;
    std::string saveExplorationScreenshot;
    std::string saveHubScreenshot;
    // Position of the next identity handed out; not saved, so a restart begins at the first.
    int currentInfoIndex = 0;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

    const std::vector<std::shared_ptr<SectorConfig>>& GetAllSectorConfigs() const { return sectorConfigs; }
    // A save row's picture: in battle the tomb's (the hub's for any other sector), in a mission
    // the exploration one, in the hub the hub's. Empty, logged naming the field, when unset.
    const std::string& GetSaveScreenshot(SaveScreenshotPlace place, Exploration::Room::TILESET sector) const;

    // The first sector configuration of that tileset, or null.
    std::shared_ptr<SectorConfig> GetSectorConfig(Exploration::Room::TILESET tileset) const;
    // That sector's banner; empty without the sector.
    std::string GetSectorSprite(Exploration::Room::TILESET tileset) const;
    // That sector's colour; opaque white without the sector.
    Brasswick::Engine::Color GetSectorColor(Exploration::Room::TILESET tileset) const;
    // The identity at that index: a negative index counts as 0 and one past the end wraps
    // around. Null when the list is empty.
    std::shared_ptr<Hub::ForgewrightInfo> GetForgewrightInfo(int index) const;
    // The next identity in turn, starting again at the first after the last; null when the list
    // is empty.
    std::shared_ptr<Hub::ForgewrightInfo> GetNextForgewrightInfo();
    // What GetNextForgewrightInfo would give, without moving on.
    std::shared_ptr<Hub::ForgewrightInfo> GetNextForgewrightInfoPreview() const;
    // Its position in the identity list, or -1.
    int GetIndexForgewrightInfo(const std::shared_ptr<Hub::ForgewrightInfo>& info) const;

    // The default definition of a player unit kind. Throws std::invalid_argument for a kind
    // without one (the drone included).
    std::shared_ptr<EntityControllableDataBase> GetDefaultDataBase(EntityDataBase::TYPE type) const;

    // Whether the current campaign offers the blueprint: false without one, or outside a
    // campaign (no current save, hub record or options); its constraint must be switched on,
    // and a weapon must pass the campaign's weapon options (AvailableWeapon 1 withholds melee,
    // 2 ranged; AoeWeapon off withholds area weapons).
    static bool IsBlueprintAvailable(const std::shared_ptr<Hub::Blueprint>& blueprint);
    // NONE always; DLC_SCHISMAR only in a campaign with the expansion switched on.
    static bool ConstraintIsAvailable(Hub::Blueprint::CONSTRAINT constraint);
    // Unlocks it in the current campaign's technology record when it is available; otherwise
    // does nothing.
    static void UnlockBlueprint(const std::shared_ptr<Hub::Blueprint>& blueprint);

    // The weapon blueprints the campaign offers, in list order.
    std::vector<std::shared_ptr<Hub::Blueprint>> GetWeaponBlueprints() const;
    // The backpack blueprints whose constraint is met (the weapon options do not apply).
    std::vector<std::shared_ptr<Hub::Blueprint>> GetBackpackBlueprints() const;
    // Weapons, backpacks or both (neither flag: both), weapons first.
    std::vector<std::shared_ptr<Hub::Blueprint>> GetAvailableBlueprints(bool isWeapon, bool isBackpack) const;
    // The troop blueprints whose constraint is met.
    std::vector<std::shared_ptr<Hub::TroopBlueprint>> GetAvailableTroopBlueprints() const;
    // The first troop blueprint deploying that definition, or null.
    std::shared_ptr<Hub::TroopBlueprint> GetTroopBlueprint(const EntityControllableDataBase* troop) const;
    // A reward blueprint near `quality`: one drawn from those within the gameplay
    // configuration's interval, else the best below, else the lowest above; null when none is
    // left once the excluded, unlocked and promised ones are skipped.
    std::shared_ptr<Hub::Blueprint> GetRandomBlueprint(float quality, bool isWeapon, bool isBackpack,
                                                       const std::vector<std::shared_ptr<Hub::Blueprint>>& excluded) const;

    // The four lists under their field names followed by `suffix`, without unknown entries (the
    // reader logs them), so a new campaign never starts with an empty entry.
    static void LoadNewGameLists(const Brasswick::Engine::FieldReader& fields, const char* suffix,
                                 std::vector<std::shared_ptr<ForgewrightDataBase>>& forgewrights,
                                 std::vector<std::shared_ptr<Hub::Blueprint>>& blueprints,
                                 std::vector<std::shared_ptr<Hub::ShipSkill>>& shipSkills,
                                 std::vector<std::shared_ptr<Hub::TroopBlueprint>>& troopBlueprints);

private:
    void LoadSaveScreenshots(const Brasswick::Engine::FieldReader& fields);
    // The save picture field at that position (sectors 1 to 7, the mission's, the hub's).
    std::string* SaveScreenshotField(int position);
};

} // namespace Cindral::Dungeon::Entities
