/*
 * Reads and writes a mission definition, refuses values it cannot work with, and answers questions
 * about its objectives, rewards, fights, difficulty and enemy kinds. Serialize uses one field list
 * for both directions and tests values only when reading, while OnLoaded logs gaps in the mission
 * and changes nothing. The queries build on each other: GetMissionObjectives decides whether the
 * primary objective counts, GetObjectives and GetRewards go through it, and GetObjective and
 * FindObjective search what GetObjectives returns. Each query works from the fields at the time of
 * the call, so no cached result has to be refreshed.
 */
#include "hub/Mission.h"

#include "hub/MissionObjective.h"
#include "hub/MissionRequirement.h"
#include "hub/MissionReward.h"
#include "hub/MissionRewardBlueprint.h"
#include "hub/MissionRewardShipSkill.h"
#include "hub/MissionRewardTroop.h"
#include "hub/ObjectiveCompleteSpecificsEvents.h"
#include "platform/content/ContentRegistry.h"
#include "platform/core/Log.h"
#include "platform/serialization/Archive.h"
#include "saves/SaveChecks.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonLibrary.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/exploration/RoomData.h"
#include "ui/Character.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace Cindral::Hub {

Mission::Mission() = default;
Mission::~Mission() = default;

void Mission::Serialize(Brasswick::Engine::Archive& archive)
{
    ContentAsset::Serialize(archive);
    archive.Field("missionGiver", missionGiver);
    archive.Field("missionName", missionName);
    archive.Field("missionDescription", missionDescription);
    archive.Field("missionSuccessHide", missionSuccessHide);
    archive.Field("missionSuccess", missionSuccess);
    archive.Field("missionFailHide", missionFailHide);
    archive.Field("missionFail", missionFail);
    archive.Field("tileset", tileset);
    archive.Field("coordinates", coordinates);
    archive.Field("angleY", angleY);
    archive.Field("introMessage", introMessage);
    archive.Field("isTutorial", isTutorial);
    archive.Field("isSectorBoss", isSectorBoss);
    archive.Field("cantEvacuate", cantEvacuate);
    archive.Field("isDlcSchismar", isDlcSchismar);
    archive.Field("dlcSchismarRoomData", dlcSchismarRoomData);
    archive.Field("isLastDlcSchismarMission", isLastDlcSchismarMission);
    archive.Field("introDialog", introDialog);
    archive.Field("mapDialog", mapDialog);
    archive.Field("randomSpawnConfig", randomSpawnConfig);
    archive.Field("vexilAvailableTypeToAdd", vexilAvailableTypeToAdd);
    archive.Field("vexilAvailableTypeHide", vexilAvailableTypeHide);
    archive.Field("vexilAwakeningRequirement", vexilAwakeningRequirement);
    // IsValid is handed over as the test for the stored number, so a difficulty added to the enum
    // must also be listed there.
    Saves::SaveChecks::Enum(archive, "overrideDifficulty", overrideDifficulty, &Mission::IsValid);
    archive.Field("requiredMissions", requiredMissions);
    archive.Field("additionalRequirements", additionalRequirements);
    archive.Field("primaryObjective", primaryObjective);
    archive.Field("disableAwakeningGauge", disableAwakeningGauge);
    archive.Field("straightLine", straightLine);
    archive.Field("limitExtraFight", limitExtraFight);
    // The map generator's counts: a negative one cannot be laid out, one past kMaxRooms would
    // keep the generator busy for minutes.
    for (auto [field, count] : {std::pair{"extraFightMax", &extraFightMax}, std::pair{"minNbRooms", &minNbRooms},
                                std::pair{"nbHiddenEvents", &nbHiddenEvents}, std::pair{"minAutoFights", &minAutoFights},
                                std::pair{"minGlyphEvents", &minGlyphEvents}}) {
        archive.Field(field, *count);
        // Both limits are inclusive: 0 and 64 pass, while -1 and 65 are reported with the field's
        // name. Writing skips the tests.
        if (archive.IsReading() && *count < 0) {
            archive.Fail("mission '" + name + "': " + field + " " + std::to_string(*count) + " is negative");
        }
        if (archive.IsReading() && *count > kMaxRooms) {
            archive.Fail("mission '" + name + "': " + field + " " + std::to_string(*count) + " is more than the " +
                         std::to_string(kMaxRooms) + " rooms a map may have");
        }
    }
    archive.Field("customEvents", customEvents);
    archive.Field("overrideSeed", overrideSeed);
    archive.Field("seed", seed);
    archive.Field("cinematicPrefab", cinematicPrefab);
    archive.Field("successDialog", successDialog);
    archive.Field("failDialog", failDialog);
    // Everything below judges or changes values that were just read, so a write ends here and
    // leaves the mission as it was.
    if (!archive.IsReading()) return;
    if (!Dungeon::Exploration::Room::IsValid(tileset)) {
        archive.Fail("mission '" + name + "': unknown tileset " + std::to_string(static_cast<int>(tileset)));
    }
    // A NaN or infinite requirement would make the mission always or never available.
    if (!std::isfinite(vexilAwakeningRequirement)) {
        archive.Fail("mission '" + name + "': vexilAwakeningRequirement must be a finite number");
    }
    // The mission's start makes its cinematic object from the template: one that is not in the
    // content is reported with the load (only a load has a folder to look in), and left out so
    // the start does not stumble on it again.
    if (!cinematicPrefab.empty()) {
        // The field holds the path without folder or extension: "intro/landing" is looked up as
        // "templates/intro/landing.json".
        const std::string file = "templates/" + cinematicPrefab + ".json";
        // Two tests in one: the lookup must have given an answer, and that answer must be no.
        // Without an answer the name is kept as read.
        if (const auto has = Brasswick::Engine::ContentRegistry::LoadingFolderHas(file); has && !*has) {
            archive.Error("mission '" + name + "' (GUID " + guid.ToString() + "): cinematicPrefab: no template " + file);
            cinematicPrefab.clear();
        }
    }
}

// There is no default case: a number read from a file that matches no named value drops out of the
// switch and is refused.
bool Mission::IsValid(DIFFICULTY value)
{
    switch (value) {
    case DIFFICULTY::VERY_EASY:
    case DIFFICULTY::EASY:
    case DIFFICULTY::MEDIUM:
    case DIFFICULTY::HARD:
    case DIFFICULTY::VERY_HARD:
    case DIFFICULTY::IMPOSSIBLE: return true;
    }
    return false;
}

namespace {
// True when the mission itself names the reward's item, so its icon can already be judged at load.
// A null reward fails all three casts and gives false, which OnLoaded relies on.
bool IsFixedItem(const MissionReward* reward)
{
    // An item drawn when the mission is offered is not known yet; currency icons belong to the
    // mission library.
    if (const auto* blueprint = dynamic_cast<const MissionRewardBlueprint*>(reward)) return blueprint->overrideBlueprint;
    if (const auto* ship = dynamic_cast<const MissionRewardShipSkill*>(reward)) return ship->overrideShipSkill;
    if (const auto* troop = dynamic_cast<const MissionRewardTroop*>(reward)) return troop->overrideTroopBlueprint;
    return false;
}

} // namespace

void Mission::OnLoaded()
{
    using Brasswick::Engine::Log;
    const std::string owner = "[Mission] '" + name + "' (" + guid.ToString() + ")";
    if (GetMissionObjectives().empty()) {
        Log::Warning(owner + ": no primary objective with a dungeon objective, so no fight to count: its "
                     "difficulty is very easy unless overridden");
    }
    // Counts the null entries of one list and logs them in a single line, such as "1 empty entry
    // in 'customEvents'" or "2 empty entries in 'customEvents'". The entries stay in the list, so
    // code that walks these lists must still test each one.
    const auto warnEmpty = [&owner](const auto& entries, const char* field) {
        const auto empty = std::count(entries.begin(), entries.end(), nullptr);
        if (empty == 0) return;
        Log::Warning(owner + ": " + std::to_string(empty) + " empty entr" + (empty == 1 ? "y" : "ies") + " in '" +
                     field + "', skipped");
    };
    warnEmpty(additionalRequirements, "additionalRequirements");
    warnEmpty(customEvents, "customEvents");
    // The objective is tested directly and not through GetMissionObjectives, so its lists are
    // looked over even when it holds no dungeon objective.
    if (primaryObjective) {
        warnEmpty(primaryObjective->rewards, "primaryObjective.rewards");
        warnEmpty(primaryObjective->GetEvents(), "primaryObjective.completeSpecificsEvents.dungeonEvents");
        const auto& rewards = primaryObjective->rewards;
        for (std::size_t index = 0; index < rewards.size(); ++index) {
            // The order matters: IsFixedItem turns away null entries before GetIcon is called on
            // the reward. The index is the position in the full list, nulls included, so it
            // matches the content file.
            if (!IsFixedItem(rewards[index].get()) || !rewards[index]->GetIcon().empty()) continue;
            Log::Warning(owner + ": 'primaryObjective.rewards[" + std::to_string(index) +
                         "]' gives no icon; its reward item shows none");
        }
    }
}

// The result can still be null, when the mission has no configuration and there is no library or
// default, so callers must test it as GetAvailableVexilTypes does.
std::shared_ptr<Dungeon::Exploration::RandomSpawnConfig> Mission::GetRandomSpawnConfig() const
{
    if (randomSpawnConfig) return randomSpawnConfig;
    const auto* library = Brasswick::Libraries::DungeonLibrary::Instance();
    return library ? library->GetDefaultSpawnConfig() : nullptr;
}

// The gate for the queries built on it: the list has one element or none, and an element in it is
// never null and has a dungeon objective.
std::vector<std::shared_ptr<MissionObjective>> Mission::GetMissionObjectives() const
{
    if (!primaryObjective || !primaryObjective->GetObjective()) return {};
    return {primaryObjective};
}

std::vector<std::shared_ptr<Dungeon::Exploration::Objective>> Mission::GetObjectives() const
{
    std::vector<std::shared_ptr<Dungeon::Exploration::Objective>> objectives;
    // Neither pointer needs a test here, because GetMissionObjectives has already left out a
    // missing objective and one without a dungeon objective.
    for (const auto& objective : GetMissionObjectives()) objectives.push_back(objective->GetObjective());
    return objectives;
}

// A primary objective without a dungeon objective pays nothing, even if its reward list is filled,
// because the list is reached through GetMissionObjectives. Null rewards are copied along, so the
// caller has to skip them.
std::vector<std::shared_ptr<MissionReward>> Mission::GetRewards() const
{
    std::vector<std::shared_ptr<MissionReward>> rewards;
    for (const auto& objective : GetMissionObjectives()) {
        rewards.insert(rewards.end(), objective->rewards.begin(), objective->rewards.end());
    }
    return rewards;
}

// Reads the primary objective's events directly, without the dungeon objective test of
// GetMissionObjectives. Events in customEvents are not looked at.
int Mission::GetNbFights() const
{
    // A mission without an objective counts none (warned at load).
    if (!primaryObjective) return 0;
    int count = 0;
    for (const auto& event : primaryObjective->GetEvents()) {
        // Null events are stepped over: a list of fight, null, fight and one event of another type
        // counts 2.
        if (event && event->type == Dungeon::Exploration::DungeonEvent::TYPE::FIGHT) ++count;
    }
    return count;
}

int Mission::GetDifficulty() const
{
    // A set override returns its own enum number and the fights are not counted at all. Without
    // one, two fight events give 0 and a third raises the result to 250.
    if (overrideDifficulty) return static_cast<int>(*overrideDifficulty);
    switch (GetNbFights()) {
    case 0: return -500;
    case 1: return -250;
    case 2: return 0;
    case 3: return 250;
    default: return 0;
    }
}

std::set<Dungeon::Entities::EntityDataBase::TYPE> Mission::GetAvailableVexilTypes() const
{
    // Being a set, the result holds a kind once even if it is listed twice or also comes from the
    // spawn configuration: A and B listed, with B and C from the configuration, give A, B and C.
    std::set<Dungeon::Entities::EntityDataBase::TYPE> types(vexilAvailableTypeToAdd.begin(), vexilAvailableTypeToAdd.end());
    // Leaving before the configuration is fetched means the library's default is hidden too, not
    // just the mission's own configuration.
    if (vexilAvailableTypeHide) return types;
    if (const auto config = GetRandomSpawnConfig()) types.merge(config->GetAvailableTypes());
    return types;
}

std::shared_ptr<Dungeon::Exploration::Objective> Mission::GetObjective(const Brasswick::Engine::Guid& guid) const
{
    // Without this test an objective whose own GUID is empty would match an empty request.
    if (guid.IsEmpty()) return nullptr;
    for (const auto& objective : GetObjectives()) {
        if (objective->guid == guid) return objective;
    }
    return nullptr;
}

// A linear search that builds each mission's objective list anew, so its cost grows with the
// number of missions. If two missions carry the same objective GUID, the earlier one wins.
std::shared_ptr<Dungeon::Exploration::Objective> Mission::FindObjective(const Brasswick::Engine::Guid& guid)
{
    const auto* content = Brasswick::Engine::ContentRegistry::Current();
    if (!content || guid.IsEmpty()) return nullptr;
    // The text must equal what Mission::TypeName returns, or no mission is found.
    for (const auto& asset : content->AllOfType("Mission")) {
        const auto* mission = dynamic_cast<const Mission*>(asset.get());
        // An asset that fails the cast is passed over and the search goes on with the next one.
        if (auto objective = mission ? mission->GetObjective(guid) : nullptr) return objective;
    }
    return nullptr;
}

} // namespace Cindral::Hub
