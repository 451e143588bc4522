/*
 * Loads the shared content tables and answers lookups over them: default troop data, commander
 * identities, sectors, save pictures and blueprints. LoadFields fills the members that the getters
 * read, so it has to run first. Lookups that filter blueprints also depend on the current
 * campaign's settings, reached through SaveManager, and so can change their answer between calls.
 * GetNextForgewrightInfo moves a shared index along the identity list, which its preview
 * counterpart reads without moving.
 */
#include "entities/CindralLibrary.h"

#include "hub/CustomizationForgewright.h"

#include "saves/GameplayConfig.h"
#include "entities/BrulgothDataBase.h"
#include "entities/DrudgeDataBase.h"
#include "entities/ForgewrightDataBase.h"
#include "entities/HalvanniRangerDataBase.h"
#include "entities/HalvanniRangerMeleeDataBase.h"
#include "entities/HalvanniVanguardDataBase.h"
#include "entities/HalvanniVanguardMeleeDataBase.h"
#include "entities/MorvaneInfiltratorDataBase.h"
#include "entities/MorvaneThrandelDataBase.h"
#include "entities/SectorConfig.h"
#include "entities/UlmarothRobotDataBase.h"
#include "entities/VexilsConfig.h"
#include "platform/core/Log.h"
#include "framework/Utils/ListExtensions.h"
#include "hub/Blueprint.h"
#include "hub/CanticleConfig.h"
#include "hub/ForgewrightInfo.h"
#include "hub/ForgewrightXP.h"
#include "hub/SkillTree.h"
#include "hub/RewardQualityWindow.h"
#include "hub/ShipSkill.h"
#include "hub/ShipSkillAddForgewright.h"
#include "hub/TroopBlueprint.h"
#include "platform/scene/FieldReader.h"
#include "platform/ui/UISpriteAtlas.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/SaveManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <string>

namespace Cindral::Dungeon::Entities {

namespace {

// Reads the asset list called field plus suffix and drops its null entries. Loops such as those in
// WithConstraintMet and GetTroopBlueprint rely on this, as they use the entries without a null
// test. The list is replaced, not added to, so loading again does not pile up duplicates.
template <class T>
void LoadList(const Brasswick::Engine::FieldReader& fields, const char* field, const char* suffix,
              std::vector<std::shared_ptr<T>>& list)
{
    std::string name = field;
    name += suffix;
    list = fields.GetAssetList<T>(name);
    Brasswick::Utils::ListExtensions::RemoveNull(list);
}

// The kinds' names as the content and the logs write them.
const char* const kindNames[] = {
    "NONE", "FORGEWRIGHT", "ORBDRONE", "DRUDGE", "HALVANNI_RANGER", "HALVANNI_RANGER_MELEE", "HALVANNI_VANGUARD",
    "HALVANNI_VANGUARD_MELEE", "BRULGOTH", "ULMAROTH_ROBOT", "VEXIL_SPINDREL_CRAWLITH", "VEXIL_RAGGANT",
    "VEXIL_DEATHLESS_NERROW", "VEXIL_DEATHLESS_ZORRIK", "VEXIL_LORD", "VEXIL_SENTINEL_THALVERN", "VEXIL_SENTINEL_PC",
    "VEXIL_MITE", "VEXIL_WARRIOR", "VEXIL_TURRET", "VEXIL_SEPULCHAN_SPEAR", "VEXIL_SEPULCHAN_SHIELD", "VEXIL_SORVETH",
    "VEXIL_SPINDREL_SCYTHID", "VEXIL_UMBRATH", "VEXIL_HELMRIK", "VEXIL_RAVAGER", "VEXIL_LORD_QUTHRAN",
    "VEXIL_LORD_MORKHAL", "VEXIL_LORD_SETHNAR", "VEXIL_LORD_ASHBARAD", "VEXIL_LORD_TIRZHEL", "VEXIL_SPINDREL_REVENANT",
    "VEXIL_LORD_VELKHOR", "VEXIL_ORRIVAX", "GENERATOR", "VEXIL_ARCHIVE", "VEXIL_COMPUTER", "SARCOPHAGUS",
    "RAGGANT_SPAWN", "MITES_TRAP", "THRONE", "TACTICAL_POINT", "BARRIER", "BARRIER_WALL", "VEXIL_PROPS",
    "VEXIL_RAVAGER_HEAVY", "ASHBARAD_PILLAR", "VEXIL_ORRIVAX_FIREBALL_STATIC", "VEXIL_ORRIVAX_FIREBALL_MOVEABLE",
    "MORVANE_INFILTRATOR", "MORVANE_THRANDEL", "KYRATHI_DRUDGE", "KYRATHI_FORGEWRIGHT", "KYRATHI_BOSS",
};

// The enum's number is the index into kindNames, so the table must keep the order of TYPE, and a
// kind inserted in the middle needs its name at the same place. A number outside the table is
// written as digits.
std::string KindName(EntityDataBase::TYPE type)
{
    const auto value = static_cast<int>(type);
    if (value >= 0 && value < static_cast<int>(std::size(kindNames))) return kindNames[value];
    return std::to_string(value);
}

// The current campaign's options, or null outside a campaign. The options themselves, not
// Settings(): asking must not make a record outside a campaign.
Saves::SaveDataStarholdSettings* CampaignSettings()
{
    const Saves::SaveState* state = Saves::SaveManager::Get();
    // The settings pointer can itself be null inside a campaign, so callers test the result in
    // either case.
    return state && state->dataStarhold ? state->dataStarhold->settings.get() : nullptr;
}

// The entries whose constraint the campaign meets, in list order.
template <class T>
std::vector<std::shared_ptr<T>> WithConstraintMet(const std::vector<std::shared_ptr<T>>& list)
{
    std::vector<std::shared_ptr<T>> result;
    for (const auto& entry : list) {
        if (CindralLibrary::ConstraintIsAvailable(entry->contraint)) result.push_back(entry);
    }
    return result;
}

} // namespace

CindralLibrary::CindralLibrary() = default;
CindralLibrary::~CindralLibrary() = default;

void CindralLibrary::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    gameplayConfig = fields.GetAsset<Boot::GameplayConfig>("gameplayConfig");
    // The empty suffix selects the plain field names, such as "newGameBlueprints".
    LoadNewGameLists(fields, "", newGameForgewrights, newGameBlueprints, newGameShipSkill, newGameTroopBlueprint);
    canticleConfig = fields.GetAsset<Hub::CanticleConfig>("canticleConfig");
    customizationForgewright = fields.GetAsset<Hub::CustomizationForgewright>("customizationForgewright");
    forgewrightDefaultClothMaterial = fields.GetString("forgewrightDefaultClothMaterial", "");
    forgewrightDefaultData = fields.GetAsset<ForgewrightDataBase>("forgewrightDefaultData");
    vexilsConfig = fields.GetAsset<VexilsConfig>("vexilsConfig");
    forgewrightXpConfig = fields.GetAsset<Hub::ForgewrightXP>("forgewrightXpConfig");
    skillTreeConfig = fields.GetAsset<Hub::SkillTree>("skillTreeConfig");
    drudgeDefaultData = fields.GetAsset<DrudgeDataBase>("drudgeDefaultData");
    halvanniRangerDefaultData = fields.GetAsset<HalvanniRangerDataBase>("halvanniRangerDefaultData");
    halvanniRangerMeleeDefaultData = fields.GetAsset<HalvanniRangerMeleeDataBase>("halvanniRangerMeleeDefaultData");
    halvanniVanguardDefaultData = fields.GetAsset<HalvanniVanguardDataBase>("halvanniVanguardDefaultData");
    halvanniVanguardMeleeDefaultData =
        fields.GetAsset<HalvanniVanguardMeleeDataBase>("halvanniVanguardMeleeDefaultData");
    brulgothDefaultData = fields.GetAsset<BrulgothDataBase>("brulgothDefaultData");
    ulmarothDefaultData = fields.GetAsset<UlmarothRobotDataBase>("ulmarothDefaultData");
    morvaneInfiltratorDefaultData = fields.GetAsset<MorvaneInfiltratorDataBase>("morvaneInfiltratorDefaultData");
    morvaneThrandelDefaultData = fields.GetAsset<MorvaneThrandelDataBase>("morvaneThrandelDefaultData");
    LoadList(fields, "forgewrightInfos", "", forgewrightInfos);
    // Every new commander takes an identity from this list; without one they would have none.
    if (forgewrightInfos.empty()) {
        // Loading carries on after this message; the identity getters then return null.
        Brasswick::Engine::Log::Error(fields.Context() + ": CindralLibrary: field 'forgewrightInfos' is empty, commanders get no identity");
    }
    LoadList(fields, "sectorConfigs", "", sectorConfigs);
    morkhalSector = fields.GetAsset<SectorConfig>("morkhalSector");
    sethnarSector = fields.GetAsset<SectorConfig>("sethnarSector");
    LoadList(fields, "weaponBlueprints", "", weaponBlueprints);
    zephelScourgeBlueprint = fields.GetAsset<Hub::Blueprint>("zephelScourgeBlueprint");
    surgeAxeOthrinDlcBonusBlueprint = fields.GetAsset<Hub::Blueprint>("surgeAxeOthrinDlcBonusBlueprint");
    LoadList(fields, "backpackBlueprints", "", backpackBlueprints);
    LoadList(fields, "allTroopBlueprints", "", allTroopBlueprints);
    LoadList(fields, "randomShipSkills", "", randomShipSkills);
    LoadList(fields, "forgewrightShipSkills", "", forgewrightShipSkills);
    LoadSaveScreenshots(fields);
}

namespace {

// The picture fields in sector order (1 to 7), then the mission's and the hub's.
constexpr const char* kSaveScreenshotFields[] = {
    "saveSethnarScreenshot",
    "saveMorkhalScreenshot",
    "saveTirzhelScreenshot",
    "saveQuthranScreenshot",
    "saveAshbaradScreenshot",
    "saveVelkhorScreenshot",
    "saveStarholdScreenshot",
    "saveExplorationScreenshot",
    "saveHubScreenshot",
};
// These are the places of the last two names in the table above, after the seven sector pictures
// at 0 to 6. kSaveHub also ends the loop in LoadSaveScreenshots, so both numbers must follow any
// change to the table.
constexpr int kSaveExploration = 7;
constexpr int kSaveHub = 8;

} // namespace

// Maps a position to the member that holds its picture name. The order must match
// kSaveScreenshotFields entry for entry, or a picture would land in another one's member. The
// position must lie between 0 and kSaveHub.
std::string* CindralLibrary::SaveScreenshotField(int position)
{
    std::string* const fields[] = {
        &saveSethnarScreenshot,
        &saveMorkhalScreenshot,
        &saveTirzhelScreenshot,
        &saveQuthranScreenshot,
        &saveAshbaradScreenshot,
        &saveVelkhorScreenshot,
        &saveStarholdScreenshot,
        &saveExplorationScreenshot,
        &saveHubScreenshot,
    };
    return fields[position];
}

void CindralLibrary::LoadSaveScreenshots(const Brasswick::Engine::FieldReader& fields)
{
    // The bound is inclusive because kSaveHub is itself the last position.
    for (int position = 0; position <= kSaveHub; ++position) {
        const char* name = kSaveScreenshotFields[position];
        std::string& into = *SaveScreenshotField(position);
        // The reference leads straight into the member, so an unset field also clears a name left
        // by an earlier load.
        into = fields.GetString(name, "");
        // Unset ones are reported by the row that needs one (libraries of tests show no saves).
        if (!into.empty() && !Brasswick::Engine::UISpriteAtlas::Contains(into)) {
            // A name the sprites lack is logged but kept, so GetSaveScreenshot still returns it.
            Brasswick::Engine::Log::Error(fields.Context() + ": CindralLibrary: field '" + name + "' names the picture \"" +
                                          into + "\", which the UI sprites do not have");
        }
    }
}

// Chooses a position and returns the name stored there. A battle in sector 3 gives position 2,
// saveTirzhelScreenshot; a battle with a sector outside 1 to 7 falls back to the hub picture, as
// does a place that is neither mission nor battle. The result refers to a member, so it lasts no
// longer than the library and changes with the next load.
const std::string& CindralLibrary::GetSaveScreenshot(SaveScreenshotPlace place, Exploration::Room::TILESET sector) const
{
    const int tomb = static_cast<int>(sector);
    int position = kSaveHub;
    if (place == SaveScreenshotPlace::MISSION) {
        position = kSaveExploration;
    } else if (place == SaveScreenshotPlace::BATTLE && tomb >= 1 && tomb <= 7) {
        position = tomb - 1;
    }
    // SaveScreenshotField is non-const because loading writes through it. The cast lets reading
    // share the same position table, and nothing is written here.
    const std::string& picture = *const_cast<CindralLibrary*>(this)->SaveScreenshotField(position);
    if (picture.empty()) {
        Brasswick::Engine::Log::Error(std::string("CindralLibrary: field '") + kSaveScreenshotFields[position] +
                                      "' is not set; the save row shows no picture");
    }
    return picture;
}

// The first match in list order wins if two configs name the same tileset. Null means there is
// none, which the sprite and colour getters below turn into fallbacks.
std::shared_ptr<SectorConfig> CindralLibrary::GetSectorConfig(Exploration::Room::TILESET tileset) const
{
    for (const auto& sector : sectorConfigs) {
        if (sector && sector->sector == tileset) return sector;
    }
    return nullptr;
}

std::string CindralLibrary::GetSectorSprite(Exploration::Room::TILESET tileset) const
{
    const auto sector = GetSectorConfig(tileset);
    return sector ? sector->sectorBanner : std::string();
}

Brasswick::Engine::Color CindralLibrary::GetSectorColor(Exploration::Room::TILESET tileset) const
{
    const auto sector = GetSectorConfig(tileset);
    // White is the fallback colour, so callers need no null test of their own.
    return sector ? sector->sectorColor : Brasswick::Engine::Color{1.0f, 1.0f, 1.0f, 1.0f};
}

std::shared_ptr<Hub::ForgewrightInfo> CindralLibrary::GetForgewrightInfo(int index) const
{
    if (forgewrightInfos.empty()) return nullptr;
    const auto count = static_cast<long long>(forgewrightInfos.size());
    // The index wraps round the list: with 10 infos, index 23 gives position 3. Negative ones are
    // caught first, because % would keep their sign and give a position before the start.
    const long long position = index < 0 ? 0 : index % count;
    return forgewrightInfos[static_cast<std::size_t>(position)];
}

std::shared_ptr<Hub::ForgewrightInfo> CindralLibrary::GetNextForgewrightInfo()
{
    // An empty list has no position 0 to read.
    if (forgewrightInfos.empty()) return nullptr;
    // The index is brought into range before reading, not after the increment, so between calls it
    // may equal the list's size. With 3 infos, three calls return positions 0, 1 and 2 and leave
    // 3; the fourth starts again at 0. The same test covers an index left over from a longer list.
    if (currentInfoIndex < 0 || currentInfoIndex >= static_cast<int>(forgewrightInfos.size())) currentInfoIndex = 0;
    return forgewrightInfos[static_cast<std::size_t>(currentInfoIndex++)];
}

// Returns what GetNextForgewrightInfo would give next, without advancing. The two must agree that
// an index out of range means the first entry, or the preview would show a different commander
// from the one handed out.
std::shared_ptr<Hub::ForgewrightInfo> CindralLibrary::GetNextForgewrightInfoPreview() const
{
    if (forgewrightInfos.empty()) return nullptr;
    if (currentInfoIndex < 0 || currentInfoIndex >= static_cast<int>(forgewrightInfos.size())) {
        return forgewrightInfos.front();
    }
    return forgewrightInfos[static_cast<std::size_t>(currentInfoIndex)];
}

// Compares pointers, so a separate info with equal contents is not found. An absent info gives -1,
// which callers should test before using it with GetForgewrightInfo, where a negative index means
// the first entry.
int CindralLibrary::GetIndexForgewrightInfo(const std::shared_ptr<Hub::ForgewrightInfo>& info) const
{
    const auto found = std::find(forgewrightInfos.begin(), forgewrightInfos.end(), info);
    return found == forgewrightInfos.end() ? -1 : static_cast<int>(found - forgewrightInfos.begin());
}

// Tells two cases apart: a listed kind returns its loaded asset, which is null if none was set,
// while a kind not listed throws. A new kind with default data needs its own case here as well as
// a field read in LoadFields.
std::shared_ptr<EntityControllableDataBase> CindralLibrary::GetDefaultDataBase(EntityDataBase::TYPE type) const
{
    using TYPE = EntityDataBase::TYPE;
    switch (type) {
    case TYPE::FORGEWRIGHT: return forgewrightDefaultData;
    case TYPE::DRUDGE: return drudgeDefaultData;
    case TYPE::HALVANNI_RANGER: return halvanniRangerDefaultData;
    case TYPE::HALVANNI_RANGER_MELEE: return halvanniRangerMeleeDefaultData;
    case TYPE::HALVANNI_VANGUARD: return halvanniVanguardDefaultData;
    case TYPE::HALVANNI_VANGUARD_MELEE: return halvanniVanguardMeleeDefaultData;
    case TYPE::BRULGOTH: return brulgothDefaultData;
    case TYPE::ULMAROTH_ROBOT: return ulmarothDefaultData;
    case TYPE::MORVANE_INFILTRATOR: return morvaneInfiltratorDefaultData;
    case TYPE::MORVANE_THRANDEL: return morvaneThrandelDefaultData;
    default: throw std::invalid_argument("Default data for the entity: " + KindName(type) + " missing!");
    }
}

// An entry without a constraint passes even outside a campaign. DLC_SCHISMAR needs a campaign with
// that option on, and other values are refused, so a new constraint stays locked until it is
// handled here.
bool CindralLibrary::ConstraintIsAvailable(Hub::Blueprint::CONSTRAINT constraint)
{
    if (constraint == Hub::Blueprint::CONSTRAINT::NONE) return true;
    Saves::SaveDataStarholdSettings* settings = CampaignSettings();
    return settings && constraint == Hub::Blueprint::CONSTRAINT::DLC_SCHISMAR && settings->SchismarDlc();
}

// Stricter than ConstraintIsAvailable: outside a campaign even an unconstrained blueprint is
// refused, since the weapon options below come from the campaign's settings. A null blueprint is
// refused too.
bool CindralLibrary::IsBlueprintAvailable(const std::shared_ptr<Hub::Blueprint>& blueprint)
{
    using WEAPON_TYPE = Hub::Blueprint::WEAPON_TYPE;
    if (!blueprint) return false;
    Saves::SaveDataStarholdSettings* settings = CampaignSettings();
    if (!settings) return false;
    if (!ConstraintIsAvailable(blueprint->contraint)) return false;
    const int availableWeapon = settings->AvailableWeapon();
    // An AvailableWeapon of 1 shuts out melee and 2 shuts out range; other values restrict
    // neither.
    if (availableWeapon == 1 && blueprint->weaponType == WEAPON_TYPE::MELEE) return false;
    if (availableWeapon == 2 && blueprint->weaponType == WEAPON_TYPE::RANGE) return false;
    // This switch comes on top of the weapon type: with AvailableWeapon 1, a range blueprint
    // marked isWeaponAoe is still refused while AoeWeapon is off.
    if (!settings->AoeWeapon() && blueprint->isWeaponAoe) return false;
    return true;
}

void CindralLibrary::UnlockBlueprint(const std::shared_ptr<Hub::Blueprint>& blueprint)
{
    // A null or disallowed blueprint ends here without a message, so callers cannot tell from this
    // call whether anything was unlocked.
    if (!IsBlueprintAvailable(blueprint)) return;
    if (Saves::SaveDataStarholdTech* tech = Saves::SaveDataStarholdTech::Current()) tech->UnlockBlueprint(blueprint);
}

std::vector<std::shared_ptr<Hub::Blueprint>> CindralLibrary::GetWeaponBlueprints() const
{
    std::vector<std::shared_ptr<Hub::Blueprint>> result;
    for (const auto& blueprint : weaponBlueprints) {
        if (IsBlueprintAvailable(blueprint)) result.push_back(blueprint);
    }
    return result;
}

// Tests the constraint but not the campaign's weapon options. Outside a campaign, unconstrained
// backpacks are therefore still listed while GetWeaponBlueprints returns nothing.
std::vector<std::shared_ptr<Hub::Blueprint>> CindralLibrary::GetBackpackBlueprints() const
{
    return WithConstraintMet(backpackBlueprints);
}

// One flag alone narrows the result to its kind. Equal flags, both true or both false, give both
// kinds, weapons first and then backpacks, so passing false twice means no filter and not an empty
// list.
std::vector<std::shared_ptr<Hub::Blueprint>> CindralLibrary::GetAvailableBlueprints(bool isWeapon, bool isBackpack) const
{
    std::vector<std::shared_ptr<Hub::Blueprint>> result;
    if (isWeapon || !isBackpack) result = GetWeaponBlueprints();
    if (isBackpack || !isWeapon) {
        const auto backpacks = GetBackpackBlueprints();
        result.insert(result.end(), backpacks.begin(), backpacks.end());
    }
    return result;
}

std::vector<std::shared_ptr<Hub::TroopBlueprint>> CindralLibrary::GetAvailableTroopBlueprints() const
{
    return WithConstraintMet(allTroopBlueprints);
}

// Matches by address, so the caller must pass the same definition object the blueprint refers to,
// not a copy. Constraints are not considered: a blueprint the campaign does not offer is found as
// well.
std::shared_ptr<Hub::TroopBlueprint> CindralLibrary::GetTroopBlueprint(const EntityControllableDataBase* troop) const
{
    for (const auto& blueprint : allTroopBlueprints) {
        if (blueprint->troop.get() == troop) return blueprint;
    }
    return nullptr;
}

std::shared_ptr<Hub::Blueprint> CindralLibrary::GetRandomBlueprint(
    float quality, bool isWeapon, bool isBackpack, const std::vector<std::shared_ptr<Hub::Blueprint>>& excluded) const
{
    // Without a gameplay config the interval is 0.
    const float interval = gameplayConfig ? gameplayConfig->rewardRandomInterval : 0.0f;
    const Saves::SaveState* state = Saves::SaveManager::Get();
    const Saves::SaveDataStarholdStory* story =
        state && state->dataStarhold ? state->dataStarhold->story.get() : nullptr;
    // Outside a campaign, or without story data, no blueprint counts as promised.
    const auto promised = [story](const Hub::Blueprint& blueprint) { return story && story->BlueprintAlreadyPicked(&blueprint); };
    // The lambda captures by reference, including the caller's excluded list, so it must not be
    // kept beyond this call. It combines that list, the requireBlueprint member and the promised
    // test into the one skip rule given to Pick.
    const auto skip = [&](const std::shared_ptr<Hub::Blueprint>& blueprint) {
        return Hub::RewardQualityWindow::IsExcluded(blueprint, &excluded, &Hub::Blueprint::requireBlueprint, promised);
    };
    // Candidates have already passed the campaign filters, so the skip rule deals with the
    // reward's own exclusions. The flags keep the meaning they have in GetAvailableBlueprints: two
    // equal ones draw from weapons and backpacks together.
    return Hub::RewardQualityWindow::Pick(GetAvailableBlueprints(isWeapon, isBackpack), quality, interval,
                                          [](const Hub::Blueprint& blueprint) { return blueprint.quality; }, skip);
}

// Fills four caller-supplied lists from fields whose names share one ending, so a further set of
// starting lists needs another suffix and not another loader. With suffix "X" the blueprints would
// come from "newGameBlueprintsX". The lists passed in lose their former contents.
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
