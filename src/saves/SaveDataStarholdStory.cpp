/*
 * Tracks a campaign's story progress: tutorial popups, the awakening countdown, missions, sectors
 * and glyph counts. UpdateMissionsState fills pendingMissions with what IsMissionAvailable allows;
 * AddMissionDone moves a record from there to missionsDone, passes the alarm level on to the
 * countdown and refreshes the offers. Reward and sector queries look at the pending records. The
 * popups are driven by one table of member pointers, used to reset, repair and save them. Options
 * come from the current save state's hub record, so that state must be in place before missions
 * are offered. DataLoaded repairs the lists after a read.
 */
#include "saves/SaveDataStarholdStory.h"

#include "saves/GameConfig.h"
#include "saves/GameplayConfig.h"
#include "config/IntExtensions.h"
#include "entities/CindralLibrary.h"
#include "entities/SectorConfig.h"
#include "entities/StoryLibrary.h"
#include "hub/Blueprint.h"
#include "hub/Deployment.h"
#include "hub/Mission.h"
#include "hub/MissionConfig.h"
#include "hub/MissionRequirement.h"
#include "hub/ShipSkill.h"
#include "hub/StarholdConfig.h"
#include "hub/TroopBlueprint.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdSettings.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/events/Glyph.h"
#include "ui/Character.h"

#include <algorithm>
#include <string>

namespace Cindral::Saves {

namespace {

using Story = SaveDataStarholdStory;

// The current campaign's hub record, or null outside a campaign.
SaveDataStarhold* CurrentHub()
{
    SaveState* state = SaveManager::Get();
    // The pointer doesn't own the record and is looked up anew on each call; keeping it would risk
    // outliving a change of save state.
    return state ? state->dataStarhold.get() : nullptr;
}

// Outside a campaign the option counts as off.
bool AwakeningOn()
{
    SaveDataStarhold* hub = CurrentHub();
    // Settings() is reached only after the null test, so this can be asked without a campaign.
    return hub && hub->Settings().Awakening();
}

// A tileset needs this many missions done before its sector's boss is offered.
constexpr int SECTOR_BOSS_MISSIONS_NEEDED = 3;

// A state the tutorial mission ended, made when a file lacked it.
void MarkEnded(Story::TutorialStatePtr& state)
{
    // An existing state is changed in place, so whoever shares the object sees the popup as ended.
    // A new one is made only when the pointer is empty.
    if (!state) state = std::make_shared<Story::TutorialState>(true);
    state->isEnded = true;
}

// Drops the null entries a list read from a file may hold (a record written as null, a
// reference that no longer resolves), with one warning naming the list.
template <class T>
void DropNull(std::vector<std::shared_ptr<T>>& list, const char* field)
{
    // The erase keeps the order of the remaining entries and returns how many went, which the
    // warning reports; a list without nulls logs nothing.
    const auto removed = std::erase(list, nullptr);
    if (removed == 0) return;
    std::string message = "SaveDataStarholdStory: dropped ";
    message += std::to_string(removed);
    message += " empty entries of ";
    message += field;
    Brasswick::Engine::Log::Warning(message);
}

} // namespace

void SaveDataStarholdStory::TutorialState::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("isEnded", isEnded);
}

// The table pairs each popup's name with a pointer to its member, so that reset, load repair and
// saving can loop over them. A popup left out of it would be neither saved nor given a state by
// those loops. It is built at the first call and shared by later ones.
const std::vector<SaveDataStarholdStory::TutorialField>& SaveDataStarholdStory::TutorialFields()
{
// The # operator turns the member's name into the string used as its save key, so renaming a
// member also renames its key in the file.
#define CINDRAL_TUTORIAL_FIELD(field) TutorialField{#field, &Story::field}
    static const std::vector<TutorialField> fields = {
        CINDRAL_TUTORIAL_FIELD(tutoHubActionsAwakening),
        CINDRAL_TUTORIAL_FIELD(tutoHubMissions),
        CINDRAL_TUTORIAL_FIELD(tutoHubDeployment),
        CINDRAL_TUTORIAL_FIELD(tutoHubTechWeapons),
        CINDRAL_TUTORIAL_FIELD(tutoHubTechBackpack),
        CINDRAL_TUTORIAL_FIELD(tutoHubTechTroops),
        CINDRAL_TUTORIAL_FIELD(tutoHubTechShip),
        CINDRAL_TUTORIAL_FIELD(tutoHubTechCanticle),
        CINDRAL_TUTORIAL_FIELD(tutoHubTeam),
        CINDRAL_TUTORIAL_FIELD(tutoHubCustomization),
        CINDRAL_TUTORIAL_FIELD(tutoHubSkills),
        CINDRAL_TUTORIAL_FIELD(tutoHubLevelUp),
        CINDRAL_TUTORIAL_FIELD(tutoHubSkillsMulti),
        CINDRAL_TUTORIAL_FIELD(tutoHubEquipItem),
        CINDRAL_TUTORIAL_FIELD(tutoExploBegin),
        CINDRAL_TUTORIAL_FIELD(tutoExploFirstRoom),
        CINDRAL_TUTORIAL_FIELD(tutoExploEndFirstEvent),
        CINDRAL_TUTORIAL_FIELD(tutoExploRoomFight),
        CINDRAL_TUTORIAL_FIELD(tutoExploRoomObjective),
        CINDRAL_TUTORIAL_FIELD(tutoExploAwakeIncrease),
        CINDRAL_TUTORIAL_FIELD(tutoExploEndEventFight),
        CINDRAL_TUTORIAL_FIELD(tutoExploExplained),
        CINDRAL_TUTORIAL_FIELD(tutoBattleBegin),
        CINDRAL_TUTORIAL_FIELD(tutoBattleCollectArchive),
        CINDRAL_TUTORIAL_FIELD(tutoBattleEndTurnDelay),
        CINDRAL_TUTORIAL_FIELD(tutoBattleDrudgeHit),
        CINDRAL_TUTORIAL_FIELD(tutoBattleSelectWeaponAllOutOfRange),
        CINDRAL_TUTORIAL_FIELD(tutoBattleSelectOrbdrone),
        CINDRAL_TUTORIAL_FIELD(tutoBattleVexilRevealLife),
        CINDRAL_TUTORIAL_FIELD(tutoBattleSelectMoveCognition),
        CINDRAL_TUTORIAL_FIELD(tutoBattleDamageUnknown),
        CINDRAL_TUTORIAL_FIELD(tutoBattleKillCritical),
        CINDRAL_TUTORIAL_FIELD(tutoBattleKillReanimate),
        CINDRAL_TUTORIAL_FIELD(tutoBattleDesintegrate),
        CINDRAL_TUTORIAL_FIELD(tutoBattleBeginTurnFORGEWRIGHT),
        CINDRAL_TUTORIAL_FIELD(tutoBattleBeginTurnCanUseSkillCognition),
        CINDRAL_TUTORIAL_FIELD(tutoBattleDataAcquisition),
        CINDRAL_TUTORIAL_FIELD(tutoBattleDeployment),
        CINDRAL_TUTORIAL_FIELD(tutoBattleCanticle),
        CINDRAL_TUTORIAL_FIELD(tutoBattleBeginTurnTroop),
        CINDRAL_TUTORIAL_FIELD(tutoBattleAggroInMelee),
        CINDRAL_TUTORIAL_FIELD(tutoBattleOpportunityVexilMove),
        CINDRAL_TUTORIAL_FIELD(tutoBattleVessant),
        CINDRAL_TUTORIAL_FIELD(tutoBattleReinforcement),
        CINDRAL_TUTORIAL_FIELD(tutoBattleCognitionGauge),
        CINDRAL_TUTORIAL_FIELD(tutoBattleNoMoreActions),
        CINDRAL_TUTORIAL_FIELD(tutoBattleBossExplo),
        CINDRAL_TUTORIAL_FIELD(tutoBattleDrudgeDie),
        CINDRAL_TUTORIAL_FIELD(tutoBattleLumivellView),
    };
#undef CINDRAL_TUTORIAL_FIELD
    return fields;
}

std::shared_ptr<SaveDataStarholdStory> SaveDataStarholdStory::GetDefault()
{
    return MakeDefault<SaveDataStarholdStory>();
}

// Tutorial flags.

void SaveDataStarholdStory::EndBackFromTutorial()
{
    // Ends the return from the tutorial together with the popups tied to it; the other popups keep
    // their state, unlike in SkipTutorial.
    tutorialBackEnded = true;
    MarkEnded(tutoExploRoomObjective);
    MarkEnded(tutoExploBegin);
    MarkEnded(tutoExploFirstRoom);
    MarkEnded(tutoExploEndFirstEvent);
    MarkEnded(tutoBattleBossExplo);
    MarkEnded(tutoExploExplained);
}

void SaveDataStarholdStory::SetTutorialPopupValue(bool isEnded)
{
    // Every popup gets a state object of its own, so ending one can't end another. The old objects
    // are replaced, not changed: code still holding one no longer sees this record's state.
    for (const TutorialField& field : TutorialFields()) this->*field.state = std::make_shared<TutorialState>(isEnded);
}

// Sets up a campaign as if the tutorial had been played: both tutorial flags and all popups are
// ended, the hub currency gets its starting amount and two sectors are opened.
void SaveDataStarholdStory::SkipTutorial()
{
    tutorialIntroEnded = true;
    EndBackFromTutorial();
    // This covers the popups ended just above as well, replacing their states with fresh ended
    // ones.
    SetTutorialPopupValue(true);
    Hub::StarholdConfig::ResourceDataOwned(Boot::GameplayConfig::GetNoctrineStart());
    // Without the content registry (or with a sector missing from it) nothing is added: an
    // empty entry would only be dropped at the next load.
    if (const auto* library = Dungeon::Entities::CindralLibrary::Instance()) {
        if (library->morkhalSector) AddUnlockedSector(library->morkhalSector);
        if (library->sethnarSector) AddUnlockedSector(library->sethnarSector);
    }
}

// Countdown.

void SaveDataStarholdStory::OverallVexilCountdown(std::int32_t value)
{
    // The value is stored first and then brought into range. With the option on and limits of 0
    // and 100, 130 becomes 100; with it off 130 stays and only negatives are raised to 0.
    overallVexilCountdown = value;
    if (AwakeningOn()) {
        overallVexilCountdown = std::clamp(overallVexilCountdown, Boot::GameplayConfig::MIN_OVERALL_AWAKENING_VEXIL,
                                           Boot::GameplayConfig::MAX_OVERALL_AWAKENING_VEXIL);
    } else {
        overallVexilCountdown = std::max(overallVexilCountdown, 0);
    }
}

int SaveDataStarholdStory::GetClampedOverallVexilCountdown() const
{
    // Applies both limits even when the awakening option is off, where the stored countdown may
    // lie above the maximum. The stored value is not changed.
    return std::clamp(overallVexilCountdown, Boot::GameplayConfig::MIN_OVERALL_AWAKENING_VEXIL,
                      Boot::GameplayConfig::MAX_OVERALL_AWAKENING_VEXIL);
}

std::int32_t SaveDataStarholdStory::VirtualOverallVexilCountdown()
{
    // An unset value is seeded from the real countdown at the first read and from then on stands
    // apart from it. A stored 0 counts as set, so it is not seeded again.
    if (!virtualOverallVexilCountdown) virtualOverallVexilCountdown = overallVexilCountdown;
    return *virtualOverallVexilCountdown;
}

// Missions.

std::vector<SaveDataStarholdStory::MissionDataPtr>::iterator SaveDataStarholdStory::FindPending(const Hub::Mission* mission)
{
    // Matches by the identity of the mission. A null argument would match a record whose own
    // mission is null, so callers that may hold null must test it first.
    return std::find_if(pendingMissions.begin(), pendingMissions.end(),
                        [mission](const MissionDataPtr& record) { return record && record->mission.get() == mission; });
}

std::vector<SaveDataStarholdStory::MissionDataPtr>::const_iterator
SaveDataStarholdStory::FindPending(const Hub::Mission* mission) const
{
    return std::find_if(pendingMissions.begin(), pendingMissions.end(),
                        [mission](const MissionDataPtr& record) { return record && record->mission.get() == mission; });
}

// Any outcome counts here, while IsMissionDone asks for SUCCESS. A mission that failed therefore
// has a record but is not done.
bool SaveDataStarholdStory::HasRecordDone(const Hub::Mission* mission) const
{
    return std::any_of(missionsDone.begin(), missionsDone.end(),
                       [mission](const MissionDataPtr& record) { return record && record->mission.get() == mission; });
}

bool SaveDataStarholdStory::IsMissionDone(const Hub::Mission* mission) const
{
    if (!mission) return false;
    return std::any_of(missionsDone.begin(), missionsDone.end(), [mission](const MissionDataPtr& record) {
        return record && record->mission.get() == mission && record->state == MISSION_STATE::SUCCESS;
    });
}

// Decides whether a mission may be offered now, in this order: a full countdown overrides all
// else, then come earlier results, the awakening threshold, required missions, extra requirements
// and the sector boss rule. It isn't const because reading the virtual countdown may store it.
bool SaveDataStarholdStory::IsMissionAvailable(const std::shared_ptr<Hub::Mission>& mission)
{
    if (!mission || !CurrentHub()) return false;
    // Once the tomb is fully awake only the final mission is left, and it is forced: the lords
    // it asks for that are still standing wait for the squad in the final battle, so holding it
    // back would leave the campaign with nothing to play.
    const auto* storyLibrary = Dungeon::Entities::StoryLibrary::Instance();
    // This branch looks at the real countdown, while the threshold below uses the virtual one.
    // Without the story library the final mission can't be identified, so the ordinary rules
    // apply.
    if (AwakeningOn() && overallVexilCountdown >= Boot::GameplayConfig::MAX_OVERALL_AWAKENING_VEXIL && storyLibrary) {
        return mission == storyLibrary->lordVelkhorMission && !HasRecordDone(mission.get());
    }
    // A recorded mission isn't offered again, whatever its outcome was.
    if (HasRecordDone(mission.get())) return false;
    if (static_cast<float>(VirtualOverallVexilCountdown()) < mission->vexilAwakeningRequirement) return false;
    for (const auto& required : mission->requiredMissions) {
        // A reference that no longer resolves asks for nothing.
        if (required && !HasRecordDone(required.get())) return false;
    }
    // In the loop the call stands to the left of &&, so short-circuiting can't skip it; swapping
    // the operands would stop asking after the first failure.
    bool met = true;
    for (const auto& requirement : mission->additionalRequirements) {
        // Every requirement is asked, even after one has failed.
        if (requirement) met = requirement->IsRequirementMet(mission.get(), *this) && met;
    }
    // A boss waits for three records on its tileset: with two it is held back, with three it
    // passes. VELKHOR is exempt from the count.
    if (mission->isSectorBoss && mission->tileset != TILESET::VELKHOR &&
        GetNbMissions(mission->tileset) < SECTOR_BOSS_MISSIONS_NEEDED) {
        return false;
    }
    return met;
}

int SaveDataStarholdStory::GetNbMissions(TILESET tileset) const
{
    return static_cast<int>(std::count_if(missionsDone.begin(), missionsDone.end(), [tileset](const MissionDataPtr& record) {
        // Failed missions count too, so they also bring a sector's boss closer. Records whose
        // mission is null are skipped.
        return record && record->mission && record->mission->tileset == tileset;
    }));
}

int SaveDataStarholdStory::GetBossAwakeningPercentComplete(TILESET tileset) const
{
    int sum = 0;
    for (const MissionDataPtr& record : missionsDone) {
        if (record && record->mission && record->mission->tileset == tileset && record->awakeGauge) {
            // Each level is cut to a whole number before it is added, and the total has no upper
            // limit: records at 60 and 70 give 130.
            sum += static_cast<int>(record->awakeGauge->GetCurrentAlarmLevel());
        }
    }
    return sum;
}

// Files the result of a mission. The order matters: the record must be in missionsDone and the
// countdown raised before the offers are refreshed, because IsMissionAvailable reads both.
void SaveDataStarholdStory::AddMissionDone(const Hub::Deployment* deployment, const std::shared_ptr<Hub::Mission>& mission,
                                           MISSION_STATE state)
{
    // A record without a mission could never be matched, counted or offered again.
    if (!mission) {
        Brasswick::Engine::Log::Warning("SaveDataStarholdStory: a mission result without a mission is not recorded");
        return;
    }
    MissionDataPtr record;
    if (auto pending = FindPending(mission.get()); pending != pendingMissions.end()) {
        // Reusing the pending record keeps the rewards promised in it. The shared pointer is
        // copied before the erase, which destroys the list's entry and invalidates the iterator.
        record = *pending;
        pendingMissions.erase(pending);
    } else {
        record = std::make_shared<Hub::MissionData>(mission, state);
    }
    // A reused record still carries the state it had while pending, so the result is written in
    // either case.
    record->state = state;
    missionsDone.push_back(record);
    // The level comes from the deployment's gauge, not the record's; without a deployment or a
    // gauge the mission adds 0.
    const int alarmLevel =
        deployment && deployment->awakeGauge ? static_cast<int>(deployment->awakeGauge->GetCurrentAlarmLevel()) : 0;
    Hub::StarholdConfig::AddOverallVexilCountdown(alarmLevel);
    UpdateMissionsState(false);
}

// Brings the offers in line with the present rules: a mission no longer available loses its
// record, a newly available one gets a fresh record, and one already offered keeps its record and
// rewards. With increaseGauge set, only offers that were already there have their gauge raised.
void SaveDataStarholdStory::UpdateMissionsState(bool increaseGauge)
{
    const auto config = Boot::GameConfig::GetMissionConfig();
    if (!config) return;
    for (const auto& mission : config->GetAllAvailableMissions()) {
        // The search is repeated for each mission because the erase and push_back below invalidate
        // iterators.
        auto pending = FindPending(mission.get());
        if (!IsMissionAvailable(mission)) {
            if (pending != pendingMissions.end()) pendingMissions.erase(pending);
        } else if (pending == pendingMissions.end()) {
            pendingMissions.push_back(std::make_shared<Hub::MissionData>(mission, MISSION_STATE::PENDING));
        } else if (increaseGauge && (*pending)->awakeGauge) {
            (*pending)->awakeGauge->IncreaseAwakeValue(Brasswick::Engine::Random::Range(1, 4));
        }
    }
}

std::vector<SaveDataStarholdStory::MissionDataPtr>
SaveDataStarholdStory::GetAvailableMissionsForCharacter(const UI::Character* character) const
{
    std::vector<MissionDataPtr> available;
    // Without this test a null character would match missions that have no giver.
    if (!character) return available;
    for (const MissionDataPtr& record : pendingMissions) {
        if (record && record->mission && record->mission->missionGiver.get() == character) available.push_back(record);
    }
    return available;
}

// Sectors.

std::vector<std::shared_ptr<Dungeon::Entities::SectorConfig>> SaveDataStarholdStory::GetSectorsToUnlock() const
{
    std::vector<std::shared_ptr<Dungeon::Entities::SectorConfig>> sectors;
    const auto* library = Dungeon::Entities::CindralLibrary::Instance();
    if (!library) return sectors;
    for (const MissionDataPtr& record : pendingMissions) {
        if (!record || !record->mission) continue;
        // A tileset without a sector configuration has nothing to unlock.
        auto sector = library->GetSectorConfig(record->mission->tileset);
        // Two pending missions in the same sector yield it once, in the order the missions stand
        // in the list.
        if (!sector || std::find(sectors.begin(), sectors.end(), sector) != sectors.end()) continue;
        if (std::find(unlockedSectors.begin(), unlockedSectors.end(), sector) != unlockedSectors.end()) continue;
        sectors.push_back(std::move(sector));
    }
    return sectors;
}

// Promised rewards.

template <class T>
bool SaveDataStarholdStory::AlreadyPicked(const T* item, std::vector<std::shared_ptr<T>> Hub::MissionData::*list) const
{
    if (!item) return false;
    // Only rewards of pending missions are looked at; those of finished missions no longer count
    // as promised.
    return std::any_of(pendingMissions.begin(), pendingMissions.end(), [item, list](const MissionDataPtr& record) {
        if (!record) return false;
        const auto& rewards = (*record).*list;
        return std::any_of(rewards.begin(), rewards.end(), [item](const auto& reward) { return reward.get() == item; });
    });
}

bool SaveDataStarholdStory::BlueprintAlreadyPicked(const Hub::Blueprint* blueprint) const
{
    return AlreadyPicked(blueprint, &Hub::MissionData::blueprintRewards);
}

bool SaveDataStarholdStory::ShipSkillAlreadyPicked(const Hub::ShipSkill* shipSkill) const
{
    return AlreadyPicked(shipSkill, &Hub::MissionData::shipSkillRewards);
}

bool SaveDataStarholdStory::TroopBlueprintAlreadyPicked(const Hub::TroopBlueprint* troopBlueprint) const
{
    return AlreadyPicked(troopBlueprint, &Hub::MissionData::troopBlueprintRewards);
}

template <class T>
Dungeon::Entities::LiveSequence<std::shared_ptr<T>>
SaveDataStarholdStory::PendingRewards(std::shared_ptr<Hub::Mission> mission,
                                      std::vector<std::shared_ptr<T>> Hub::MissionData::*list) const
{
    // Read when walked; the sequence must not outlive this record.
    return Dungeon::Entities::LiveSequence<std::shared_ptr<T>>([this, mission = std::move(mission), list] {
        // The null test keeps an empty mission from matching a record without one. The lambda
        // returns a copy of the list, empty when the mission is not pending, and its captured
        // pointer keeps the mission alive.
        auto pending = mission ? FindPending(mission.get()) : pendingMissions.end();
        return pending == pendingMissions.end() ? std::vector<std::shared_ptr<T>>{} : (**pending).*list;
    });
}

Dungeon::Entities::LiveSequence<std::shared_ptr<Hub::Blueprint>>
SaveDataStarholdStory::GetPendingMissionRewardBlueprints(std::shared_ptr<Hub::Mission> mission) const
{
    // The three public forms differ only in the list they select; the search is run by
    // PendingRewards when the sequence is read.
    return PendingRewards(std::move(mission), &Hub::MissionData::blueprintRewards);
}

Dungeon::Entities::LiveSequence<std::shared_ptr<Hub::ShipSkill>>
SaveDataStarholdStory::GetPendingMissionRewardShipSkills(std::shared_ptr<Hub::Mission> mission) const
{
    return PendingRewards(std::move(mission), &Hub::MissionData::shipSkillRewards);
}

Dungeon::Entities::LiveSequence<std::shared_ptr<Hub::TroopBlueprint>>
SaveDataStarholdStory::GetPendingMissionRewardTroopBlueprints(std::shared_ptr<Hub::Mission> mission) const
{
    return PendingRewards(std::move(mission), &Hub::MissionData::troopBlueprintRewards);
}

// Glyphs.

void SaveDataStarholdStory::IncreaseGlyph(const std::shared_ptr<Dungeon::Exploration::Glyph>& glyph)
{
    if (!glyph) return;
    // A glyph has one entry, found by identity: its second find turns a count of 1 into 2 instead
    // of adding another pair.
    for (auto& [found, count] : glyphs) {
        if (found == glyph) {
            // A count read from a file may be anything: it stops at the top.
            count = Boot::IntExtensions::SaturatedAdd(count, 1);
            return;
        }
    }
    glyphs.emplace_back(glyph, 1);
}

int SaveDataStarholdStory::GetGlyphCount(const Dungeon::Exploration::Glyph* glyph) const
{
    // -1 means no glyph was asked about and 0 means the glyph was never found, so callers can tell
    // the two apart.
    if (!glyph) return -1;
    for (const auto& [found, count] : glyphs) {
        if (found.get() == glyph) return count;
    }
    return 0;
}

// Record hooks.

void SaveDataStarholdStory::SetDefaultValues()
{
    tutorialIntroEnded = false;
    tutorialBackEnded = false;
    SetTutorialPopupValue(false);
    // Assigned directly, since the setter would ask the current campaign's options for its limits.
    overallVexilCountdown = 0;
    // Giving it a value, rather than leaving it unset, keeps a new campaign from seeding it from
    // the real countdown later.
    virtualOverallVexilCountdown = 0;
    missionsDone.clear();
    unlockedSectors.clear();
    pendingMissions.clear();
    glyphs.clear();
}

void SaveDataStarholdStory::DataLoaded()
{
    // Files older than these two popups never show them.
    if (!tutoExploExplained) tutoExploExplained = std::make_shared<TutorialState>(true);
    // Both special cases must come before the loop, which would otherwise give these missing
    // popups a state that is not ended.
    if (!tutoBattleLumivellView) tutoBattleLumivellView = std::make_shared<TutorialState>(true);
    for (const TutorialField& field : TutorialFields()) {
        if (!(this->*field.state)) this->*field.state = std::make_shared<TutorialState>(false);
    }
    // Nulls go first because the loop below uses each record without testing it.
    DropNull(pendingMissions, "pendingMissions");
    DropNull(missionsDone, "missionsDone");
    DropNull(unlockedSectors, "unlockedSectors");
    for (const auto& list : {&pendingMissions, &missionsDone}) {
        for (const MissionDataPtr& record : *list) {
            // The reward screens and the draw of new offers walk these lists as they are.
            DropNull(record->blueprintRewards, "blueprintRewards");
            DropNull(record->shipSkillRewards, "shipSkillRewards");
            DropNull(record->troopBlueprintRewards, "troopBlueprintRewards");
            // IncreaseGlyph and the mission rules don't need a gauge, but a record that has one
            // already is left as it is and draws no warning.
            if (record->awakeGauge) continue;
            record->awakeGauge = std::make_shared<Dungeon::Exploration::DungeonAwakeGauge>();
            Brasswick::Engine::Log::Warning("SaveDataStarholdStory: a mission record without a gauge gets an empty one");
        }
    }
    // Comparing the sizes gives a single warning however many entries were dropped.
    const auto glyphsBefore = glyphs.size();
    std::erase_if(glyphs, [](const auto& entry) { return !entry.first; });
    if (glyphs.size() != glyphsBefore) {
        Brasswick::Engine::Log::Warning("SaveDataStarholdStory: dropped the count of a glyph that is no longer known");
    }
    // A negative count from a file reads as never found, so it cannot pass for the answer to no
    // glyph.
    bool negative = false;
    for (auto& entry : glyphs) {
        if (entry.second >= 0) continue;
        // The glyph keeps its entry, so its next find counts as 1.
        entry.second = 0;
        negative = true;
    }
    if (negative) Brasswick::Engine::Log::Warning("SaveDataStarholdStory: a negative glyph count reads as 0");
}

void SaveDataStarholdStory::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("tutorialIntroEnded", tutorialIntroEnded);
    archive.Field("tutorialBackEnded", tutorialBackEnded);
    // Popups are saved under the names in the table, and one missing from an older file is given a
    // state in DataLoaded.
    for (const TutorialField& field : TutorialFields()) archive.Field(field.name, this->*field.state);
    archive.Field("overallVexilCountdown", overallVexilCountdown);
    archive.Field("virtualOverallVexilCountdown", virtualOverallVexilCountdown);
    archive.Field("pendingMissions", pendingMissions);
    archive.Field("missionsDone", missionsDone);
    archive.Field("unlockedSectors", unlockedSectors);
    archive.Field("glyphs", glyphs);
}

} // namespace Cindral::Saves
