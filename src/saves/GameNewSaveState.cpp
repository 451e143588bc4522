/*
 * Builds the state of a new campaign from the chosen options and the default content in
 * GameConfig. NewGame first has SaveManager make a fresh state, then passes its sub-records to the
 * helpers, which fill the settings, resources, canticles, commanders, blueprints, troops, ship
 * skills and sectors. The ironman save comes last, so that it stores the finished campaign. The
 * default lists come from registries that must be loaded by then, since an unloaded one yields an
 * empty list and no error here.
 */
#include "saves/GameNewSaveState.h"

#include "saves/GameConfig.h"
#include "entities/CindralLibrary.h"
#include "entities/EntityControllableDataBase.h"
#include "entities/SectorConfig.h"
#include "hub/Blueprint.h"
#include "hub/Canticle.h"
#include "hub/CanticleConfig.h"
#include "hub/EntityData.h"
#include "hub/ForgewrightData.h"
#include "hub/ShipSkill.h"
#include "hub/StarholdConfig.h"
#include "hub/TroopBlueprint.h"
#include "platform/core/Log.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdCanticles.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"

#include <algorithm>
#include <string>

namespace Cindral::Boot {

namespace {

using Dungeon::Entities::CindralLibrary;

// Five options are written twice, as the starting value and as the current one: a difficulty
// chosen here goes to both StartDifficulty and Difficulty. A new option needs its line here, or
// the campaign keeps whatever the fresh settings hold and the player's choice is lost.
void CopyOptions(const GameNewSaveState::Data& options, Saves::SaveDataStarholdSettings& settings)
{
    // What the campaign began with, for the victory's achievement checks.
    settings.StartDifficulty(options.difficulty);
    settings.StartAvailableWeapon(options.availableWeapon);
    settings.StartAoeWeapon(options.aoeWeapon);
    settings.StartNoctrineStart(options.noctrineStart);
    settings.StartCanticle(options.canticle);

    settings.Difficulty(options.difficulty);
    settings.IronmanMod(options.ironmanMod);
    settings.Permadeath(options.permadeath);
    settings.SchismarDlc(options.schismarDlc);
    settings.Awakening(options.awakening);
    settings.AwakeningRoom(options.awakeningRoom);
    settings.AwakeningTurn(options.awakeningTurn);
    settings.ForgewrightLife(options.forgewrightLife);
    settings.ExtraVexil(options.extraVexil);
    settings.VexilLife(options.vexilLife);
    settings.ExtraFight(options.extraFight);
    settings.ExtraMovement(options.extraMovement);
    settings.Discipline(options.discipline);
    settings.SkillCooldown(options.skillCooldown);
    settings.TechWeaponOne(options.techWeaponOne);
    settings.EnhancedExploration(options.enhancedExploration);
    settings.NarrativeEvent(options.narrativeEvent);
    settings.GlyphEvent(options.glyphEvent);
    settings.AvailableWeapon(options.availableWeapon);
    settings.AoeWeapon(options.aoeWeapon);
    settings.NoctrineStart(options.noctrineStart);
    settings.NoctrineModifier(options.noctrineModifier);
    settings.Canticle(options.canticle);
}

void InitResources(Saves::SaveDataStarholdStory& story)
{
    // The countdown is kept in two places, StarholdConfig and the story record, and both must
    // start at 0.
    Hub::StarholdConfig::ResourceDataOwned(0);
    Hub::StarholdConfig::OverallVexilCountdown(0);
    story.OverallVexilCountdown(0);
}

void InitCanticles(Saves::SaveDataStarholdCanticles& canticles)
{
    canticles.owneds.clear();
    const CindralLibrary* library = CindralLibrary::Instance();
    // Without a library or its canticle configuration every lookup below gives null, so each
    // default is logged and the campaign starts with no canticle.
    const Hub::CanticleConfig* config = library ? library->canticleConfig.get() : nullptr;
    // The map holds one level for each kind, so a kind cannot be granted at two levels.
    for (const auto& [kind, level] : GameConfig::DEFAULT_CANTICLES) {
        auto canticle = config ? config->GetCanticle(kind, level) : nullptr;
        // An empty entry would reach every reader of the owned canticles.
        if (!canticle) {
            Brasswick::Engine::Log::Warning("New game: no canticle of kind " + std::to_string(static_cast<int>(kind)) +
                                            " at level " + std::to_string(static_cast<int>(level)) +
                                            " in the canticle configuration; not owned");
            continue;
        }
        // Two kinds could lead to the same canticle, which is then owned once.
        if (std::find(canticles.owneds.begin(), canticles.owneds.end(), canticle) == canticles.owneds.end()) {
            canticles.owneds.push_back(std::move(canticle));
        }
    }
}

void InitForgewrightData(Saves::SaveDataStarholdTeam& team)
{
    // Cleared first, so that the team holds just the defaults. If their registry is not loaded the
    // loop does nothing and the team stays empty.
    team.forgewrightsData.clear();
    for (const auto& definition : GameConfig::GetDefaultForgewrights()) {
        // A definition of another kind makes no commander; Create logs why.
        team.AddForgewright(std::dynamic_pointer_cast<Hub::ForgewrightData>(Hub::EntityData::Create(definition)));
    }
}

void InitBlueprints(Saves::SaveDataStarholdTech& tech)
{
    // The old blueprints are cleared on the record itself, but unlocking goes through
    // CindralLibrary, which is handed only the blueprint and not this record.
    tech.ClearBlueprints();
    for (const auto& blueprint : GameConfig::GetDefaultBlueprints()) CindralLibrary::UnlockBlueprint(blueprint);
}

void InitAvailableTroops(Saves::SaveDataStarholdTeam& team)
{
    // Nothing is cleared here, unlike for commanders and blueprints; the troops are added to what
    // the fresh record holds.
    for (const auto& troop : GameConfig::GetDefaultTroops()) team.UnlockedTroop(troop);
    // The slot counts are fixed and do not depend on how many troops or commanders were added
    // above.
    team.nbForgewrightSlots = 4;
    team.nbTroopSlots = 2;
}

void InitShipTechs(Saves::SaveDataStarholdTech& tech)
{
    for (const auto& shipSkill : GameConfig::GetDefaultShipSkills()) tech.AddShipSkill(shipSkill);
}

void InitSectors(Saves::SaveDataStarholdStory& story)
{
    // With the switch off, its default, this step adds no sector and leaves the story record as it
    // was created.
    if (!GameConfig::UNLOCK_ALL_SECTORS) return;
    const CindralLibrary* library = CindralLibrary::Instance();
    if (!library) return;
    for (const auto& sector : library->GetAllSectorConfigs()) story.AddUnlockedSector(sector);
}

} // namespace

// One disabling option is enough, whatever the others are. Twelve options are asked; difficulty,
// ironman and permadeath have no check of their own in this list, and a new disabling option must
// be added to it.
bool GameNewSaveState::Data::AchievementsDisabled() const
{
    return AwakeningAchievementDisabled() || AwakeningRoomAchievementDisabled() || AwakeningTurnAchievementDisabled() ||
           ForgewrightLifeAchievementDisabled() || ExtraVexilAchievementDisabled() || VexilLifeAchievementDisabled() ||
           ExtraFightAchievementDisabled() || NarrativeEventAchievementDisabled() || GlyphEventAchievementDisabled() ||
           NoctrineStartAchievementDisabled() || NoctrineModifierAchievementDisabled() || CanticleAchievementDisabled();
}

void GameNewSaveState::NewGame(const Data& options)
{
    // New must come before Get, so that the references taken below point into the new campaign and
    // not the previous one.
    Saves::SaveManager::New();
    Saves::SaveState* state = Saves::SaveManager::Get();
    // A new state always comes with its hub record and sub-records.
    Saves::SaveDataStarhold& hub = *state->dataStarhold;
    Saves::SaveDataStarholdSettings& settings = hub.Settings();
    CopyOptions(options, settings);
    InitResources(*hub.story);
    InitCanticles(*hub.canticles);
    InitForgewrightData(*hub.team);
    InitBlueprints(*hub.tech);
    InitAvailableTroops(*hub.team);
    InitShipTechs(*hub.tech);
    InitSectors(*hub.story);

    // Saving any earlier would write a slot without the content that the steps above add.
    SaveIronman();
}

// Writes the slot at once for an ironman campaign. A failure is only logged, so the caller is not
// told.
void GameNewSaveState::SaveIronman()
{
    Saves::SaveState* state = Saves::SaveManager::Get();
    // Checked from left to right, so the settings are read only when the state and its hub record
    // exist; without ironman nothing is written.
    if (!state || !state->dataStarhold || !state->dataStarhold->Settings().IronmanMod()) return;
    Saves::SaveResult result;
    Saves::SaveManager::Save(Saves::SaveState::Data::TYPE::NORMAL, result);
    // The campaign starts all the same; its next save point writes the slot again.
    if (!result.Succeeded()) Brasswick::Engine::Log::Error("New game: the ironman save failed: " + result.error);
}

} // namespace Cindral::Boot
