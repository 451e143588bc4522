#include "entities/CindralLibrary.h"

#include "hub/CustomizationForgewright.h"

#include "saves/GameplayConfig.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/SectorConfig.h"
#include "framework/Utils/ListExtensions.h"
#include "hub/Blueprint.h"
#include "hub/CanticleConfig.h"
#include "hub/ForgewrightInfo.h"
#include "hub/ShipSkill.h"
#include "hub/TroopBlueprint.h"
#include "platform/scene/FieldReader.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/SaveManager.h"

#include <string>

namespace Cindral::Dungeon::Entities {

namespace {

template <class T>
void LoadList(const Brasswick::Engine::FieldReader& fields, const char* field, const char* suffix,
              std::vector<std::shared_ptr<T>>& list)
{
    std::string name = field;
    name += suffix;
    list = fields.GetAssetList<T>(name);
    Brasswick::Utils::ListExtensions::RemoveNull(list);
}

} // namespace

CindralLibrary::CindralLibrary() = default;
CindralLibrary::~CindralLibrary() = default;

void CindralLibrary::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    gameplayConfig = fields.GetAsset<Boot::GameplayConfig>("gameplayConfig");
    LoadNewGameLists(fields, "", newGameForgewrights, newGameBlueprints, newGameShipSkill, newGameTroopBlueprint);
    canticleConfig = fields.GetAsset<Hub::CanticleConfig>("canticleConfig");
    customizationForgewright = fields.GetAsset<Hub::CustomizationForgewright>("customizationForgewright");
    LoadList(fields, "forgewrightInfos", "", forgewrightInfos);
    LoadList(fields, "sectorConfigs", "", sectorConfigs);
    morkhalSector = fields.GetAsset<SectorConfig>("morkhalSector");
    sethnarSector = fields.GetAsset<SectorConfig>("sethnarSector");
}

std::shared_ptr<SectorConfig> CindralLibrary::GetSectorConfig(Exploration::Room::TILESET tileset) const
{
    for (const auto& sector : sectorConfigs) {
        if (sector && sector->sector == tileset) return sector;
    }
    return nullptr;
}

std::shared_ptr<Hub::ForgewrightInfo> CindralLibrary::GetForgewrightInfo(int index) const
{
    if (forgewrightInfos.empty()) return nullptr;
    const auto count = static_cast<long long>(forgewrightInfos.size());
    const long long position = index < 0 ? 0 : index % count;
    return forgewrightInfos[static_cast<std::size_t>(position)];
}

bool CindralLibrary::IsBlueprintAvailable(const std::shared_ptr<Hub::Blueprint>& blueprint)
{
    using WEAPON_TYPE = Hub::Blueprint::WEAPON_TYPE;
    if (!blueprint) return false;
    const Saves::SaveState* state = Saves::SaveManager::Get();
    // The options themselves, not Settings(): asking must not make a record outside a campaign.
    if (!state || !state->dataStarhold || !state->dataStarhold->settings) return false;
    Saves::SaveDataStarholdSettings& settings = *state->dataStarhold->settings;
    const int availableWeapon = settings.AvailableWeapon();
    if (availableWeapon == 1 && blueprint->weaponType == WEAPON_TYPE::MELEE) return false;
    if (availableWeapon == 2 && blueprint->weaponType == WEAPON_TYPE::RANGE) return false;
    if (!settings.AoeWeapon() && blueprint->isWeaponAoe) return false;
    return true;
}

void CindralLibrary::UnlockBlueprint(const std::shared_ptr<Hub::Blueprint>& blueprint)
{
    if (!IsBlueprintAvailable(blueprint)) return;
    if (Saves::SaveDataStarholdTech* tech = Saves::SaveDataStarholdTech::Current()) tech->UnlockBlueprint(blueprint);
}

void CindralLibrary::LoadNewGameLists(const Brasswick::Engine::FieldReader& fields, const char* suffix,
                                      std::vector<std::shared_ptr<ForgewrightDataBase>>& forgewrights,
                                      std::vector<std::shared_ptr<Hub::Blueprint>>& blueprints,
                                      std::vector<std::shared_ptr<Hub::ShipSkill>>& shipSkills,
                                      std::vector<std::shared_ptr<Hub::TroopBlueprint>>& troopBlueprints)
{
    LoadList(fields, "newGameForgewrights", suffix, forgewrights);
    LoadList(fields, "newGameBlueprints", suffix, blueprints);
    LoadList(fields, "newGameShipSkill", suffix, shipSkills);
    LoadList(fields, "newGameTroopBlueprint", suffix, troopBlueprints);
}

} // namespace Cindral::Dungeon::Entities
