/*
 * Holds the team part of the save: the commanders, the unlocked troop blueprints and the
 * armour-style colour values mirrored into global shader values. Setters store a colour and
 * publish it at once, while loaded colours reach the shaders through DataLoaded. UnlockedTroop
 * appends to the list that the troop queries search and from which GetBestAvailableTroops builds
 * its records. A commander's position in its list matters, because DataLoaded uses it to pick the
 * matching info from the library.
 */
#include "saves/SaveDataStarholdTeam.h"

#include "saves/GameplayConfig.h"
#include "entities/CindralLibrary.h"
#include "entities/EntityControllableDataBase.h"
#include "framework/Platform/AchievementConfig.h"
#include "framework/Platform/IPlatform.h"
#include "framework/Platform/Platform.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/ForgewrightInfo.h"
#include "hub/TroopBlueprint.h"
#include "platform/core/Log.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <algorithm>
#include <utility>

namespace Cindral::Saves {

namespace {

using Brasswick::Engine::Color;
using Brasswick::Engine::ShaderGlobals;
using Brasswick::Platform::AchievementConfig;
using Brasswick::Platform::PlatformAchievement;
using GameplayConfig = Boot::GameplayConfig;

// These strings must match the global names the shaders read; the setters and PublishColors share
// them so that both write the same globals.
const char* const kPrimaryColor = "CindralPrimaryColor";
const char* const kPrimaryIntensity = "CindralPrimaryIntensity";
const char* const kSecondaryColor = "CindralSecondaryColor";

// The achievement a troop kind unlocks, or null for the kinds that have none.
const PlatformAchievement* AchievementOf(SaveDataStarholdTeam::TYPE type)
{
    using TYPE = SaveDataStarholdTeam::TYPE;
    // The choice depends on the kind alone, not the tier. In both Halvanni pairs the melee kind
    // has the lower number, 15 against 16 and 17 against 18, so the mapping does not follow the
    // order of the cases.
    switch (type) {
    case TYPE::HALVANNI_RANGER: return &AchievementConfig::ACH_BASE_16();
    case TYPE::HALVANNI_RANGER_MELEE: return &AchievementConfig::ACH_BASE_15();
    case TYPE::HALVANNI_VANGUARD: return &AchievementConfig::ACH_BASE_18();
    case TYPE::HALVANNI_VANGUARD_MELEE: return &AchievementConfig::ACH_BASE_17();
    case TYPE::BRULGOTH: return &AchievementConfig::ACH_BASE_19();
    case TYPE::ULMAROTH_ROBOT: return &AchievementConfig::ACH_BASE_20();
    case TYPE::MORVANE_INFILTRATOR: return &AchievementConfig::ACH_BASE_27();
    case TYPE::MORVANE_THRANDEL: return &AchievementConfig::ACH_BASE_28();
    default: return nullptr;
    }
}

// Reading an unset value also sets it, which is why the colour getters are not const. The default
// then counts as stored: Serialize passes it on like a chosen value, and a later change of the
// fallback no longer affects it.
template <class T>
const T& StoreDefault(std::optional<T>& value, const T& fallback)
{
    if (!value) value = fallback;
    return *value;
}

} // namespace

std::shared_ptr<SaveDataStarholdTeam> SaveDataStarholdTeam::GetDefault()
{
    return MakeDefault<SaveDataStarholdTeam>();
}

// Returns a borrowed pointer that the save state owns, or null when there is no state, no Starhold
// data or no team in it.
SaveDataStarholdTeam* SaveDataStarholdTeam::Current()
{
    SaveState* state = SaveManager::Get();
    return state && state->dataStarhold ? state->dataStarhold->team.get() : nullptr;
}

Color SaveDataStarholdTeam::GetPrimaryColor()
{
    return StoreDefault(cindralPrimaryColor, GameplayConfig::riraPrimaryColor);
}

float SaveDataStarholdTeam::GetPrimaryIntensity()
{
    return StoreDefault(cindralPrimaryIntensity, GameplayConfig::riraPrimaryIntensity);
}

Color SaveDataStarholdTeam::GetSecondaryColor()
{
    return StoreDefault(cindralSecondaryColor, GameplayConfig::riraSecondaryColor);
}

void SaveDataStarholdTeam::SetPrimaryColor(const Color& value)
{
    cindralPrimaryColor = value;
    ShaderGlobals::SetGlobalColor(kPrimaryColor, GetPrimaryColor());
}

void SaveDataStarholdTeam::SetPrimaryIntensity(float value)
{
    cindralPrimaryIntensity = value;
    ShaderGlobals::SetGlobalFloat(kPrimaryIntensity, GetPrimaryIntensity());
}

void SaveDataStarholdTeam::SetSecondaryColor(const Color& value)
{
    cindralSecondaryColor = value;
    ShaderGlobals::SetGlobalColor(kSecondaryColor, GetSecondaryColor());
}

// Goes through the getters, so publishing also fills in the default of any colour still unset.
void SaveDataStarholdTeam::PublishColors()
{
    ShaderGlobals::SetGlobalColor(kPrimaryColor, GetPrimaryColor());
    ShaderGlobals::SetGlobalFloat(kPrimaryIntensity, GetPrimaryIntensity());
    ShaderGlobals::SetGlobalColor(kSecondaryColor, GetSecondaryColor());
}

void SaveDataStarholdTeam::AddForgewright(std::shared_ptr<Hub::ForgewrightData> forgewright)
{
    if (forgewright) forgewrightsData.push_back(std::move(forgewright));
}

void SaveDataStarholdTeam::UnlockedTroop(const std::shared_ptr<Hub::TroopBlueprint>& troop)
{
    // Leaving early for a blueprint already listed keeps the list free of repeats and avoids a
    // second achievement request for it. Another tier of the same kind is a different object, so
    // it is added and requests the kind's achievement again.
    if (!troop || IsTroopUnlocked(troop.get())) return;
    unlockedTroops.push_back(troop);
    if (const PlatformAchievement* achievement = AchievementOf(troop->type)) {
        Brasswick::Platform::Platform::Get()->UnlockAchievement(*achievement);
    }
}

// Compares object identity, so a separate blueprint object with the same type and tier does not
// match. Null gives false.
bool SaveDataStarholdTeam::IsTroopUnlocked(const Hub::TroopBlueprint* troop) const
{
    return troop && std::any_of(unlockedTroops.begin(), unlockedTroops.end(),
                                [troop](const auto& entry) { return entry.get() == troop; });
}

bool SaveDataStarholdTeam::IsTroopUnlocked(TYPE type) const
{
    return std::any_of(unlockedTroops.begin(), unlockedTroops.end(),
                       [type](const auto& entry) { return entry && entry->type == type; });
}

bool SaveDataStarholdTeam::IsTroopTierUnlocked(TYPE type, int tier) const
{
    // The tier must match exactly: with only tier 3 of a kind in the list, asking for tier 2 gives
    // false.
    return std::any_of(unlockedTroops.begin(), unlockedTroops.end(),
                       [type, tier](const auto& entry) { return entry && entry->type == type && entry->tier == tier; });
}

bool SaveDataStarholdTeam::IsTroopTierUnlockable(const Hub::TroopBlueprint& troop) const
{
    if (IsTroopUnlocked(&troop)) return false;
    if (!troop.requireTroop) return true;
    // As the research shop has it: a locked requirement makes the blueprint unlockable.
    return !IsTroopUnlocked(troop.requireTroop.get());
}

std::vector<std::shared_ptr<Hub::EntityData>> SaveDataStarholdTeam::GetBestAvailableTroops() const
{
    // Tiers 1 and 3 of BRULGOTH with an ULMAROTH_ROBOT unlocked between them give BRULGOTH at tier
    // 3, then the robot: a higher tier replaces the entry in place. On equal tiers the first one
    // met stays.
    std::vector<const Hub::TroopBlueprint*> best;  // one per kind, in the order first met
    for (const auto& troop : unlockedTroops) {
        if (!troop) continue;
        auto kept = std::find_if(best.begin(), best.end(), [&troop](const auto* entry) { return entry->type == troop->type; });
        if (kept == best.end()) {
            best.push_back(troop.get());
        } else if (troop->tier > (*kept)->tier) {
            *kept = troop.get();
        }
    }
    std::vector<std::shared_ptr<Hub::EntityData>> records;
    for (const Hub::TroopBlueprint* troop : best) {
        // A kind whose record cannot be created is left out, so the result may be shorter than the
        // number of kinds.
        if (auto record = Hub::EntityData::Create(troop->troop)) records.push_back(std::move(record));
    }
    return records;
}

// Builds the records of all kinds on each call and matches on the entity type of the record's base
// data, not on the blueprint's type. Null means no record matched.
std::shared_ptr<Hub::EntityData> SaveDataStarholdTeam::GetTroop(TYPE type) const
{
    for (auto& record : GetBestAvailableTroops()) {
        if (record->baseData && record->baseData->GetEntityType() == type) return record;
    }
    return nullptr;
}

void SaveDataStarholdTeam::SetDefaultValues()
{
    // Called for their side effect: each getter fills its colour only when unset, so colours
    // already chosen are kept.
    GetPrimaryColor();
    GetPrimaryIntensity();
    GetSecondaryColor();
    forgewrightsData.clear();
    unlockedTroops.clear();
}

void SaveDataStarholdTeam::DataLoaded()
{
    // Comes before the library check, so the colours are published even when there is no library.
    PublishColors();
    // Only an edited file holds an empty commander; the hub walks this list as commanders.
    if (std::erase(forgewrightsData, nullptr) > 0) {
        Brasswick::Engine::Log::Warning("Team record: an empty entry of forgewrightsData is dropped");
    }
    const Dungeon::Entities::CindralLibrary* library = Dungeon::Entities::CindralLibrary::Instance();
    if (!library) return;
    // Info goes by position after empty entries are dropped: from A, empty, B, the second
    // commander B gets info 1, not 2. The removal therefore has to come before this loop.
    for (std::size_t i = 0; i < forgewrightsData.size(); ++i) {
        if (forgewrightsData[i]) forgewrightsData[i]->info = library->GetForgewrightInfo(static_cast<int>(i));
    }
}

void SaveDataStarholdTeam::Serialize(Brasswick::Engine::Archive& archive)
{
    // The names are the keys of the stored values, so renaming one cuts existing saves off from
    // that value.
    archive.Field("cindralPrimaryColor", cindralPrimaryColor);
    archive.Field("cindralPrimaryIntensity", cindralPrimaryIntensity);
    archive.Field("cindralSecondaryColor", cindralSecondaryColor);
    archive.Field("forgewrightsData", forgewrightsData);
    archive.Field("unlockedTroops", unlockedTroops);
    archive.Field("nbForgewrightSlots", nbForgewrightSlots);
    archive.Field("nbTroopSlots", nbTroopSlots);
}

} // namespace Cindral::Saves
