/*
 * Closes a mission run: Execute plays the return sound, has Save write the outcome, stops the
 * music and queues the loading step that fits the mission. Save works from the live state in
 * DungeonManager towards the campaign's current deployment: first the player's side, then one
 * result per commander or troop record. Commanders are matched to the team by guid and troops by
 * their definition, and units without a match are left out.
 */
#include "tasks/exploration/TaskExploGoToStarhold.h"

#include "entities/EntityLife.h"
#include "entities/IEntity.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeForgewrightData.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodExtensions.h"
#include "helpers/SearchAllConstraints.h"
#include "hub/Deployment.h"
#include "hub/ForgewrightData.h"
#include "hub/Mission.h"
#include "hub/StatsContainer.h"
#include "platform/core/Log.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdTeam.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepUILoadingGoToEndingVictoryDlcSchismar.h"
#include "timelines/StepUILoadingGoToStarhold.h"

#include <string>
#include <algorithm>
#include <memory>

namespace Cindral::Dungeon::Exploration::Tasks {

namespace {

// The result entry of `record` in a deployment's list, made when missing.
template <class Record, class Result>
Result& ResultOf(std::vector<std::pair<std::shared_ptr<Record>, Result>>& results, const std::shared_ptr<Record>& record)
{
    // Looks the record up by pointer, so a record has one entry however many units report to it.
    // The returned reference points into the vector and holds only until the next entry is added,
    // so callers finish with it before asking for another.
    auto found = std::find_if(results.begin(), results.end(), [&](const auto& entry) { return entry.first == record; });
    if (found != results.end()) return found->second;
    results.emplace_back(record, Result{});
    return results.back().second;
}

// Gives 0 for a unit that is not destroyable or has no life, so callers need no null checks of
// their own.
int CurrentHealth(Entities::INodePlayable* unit)
{
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(unit);
    Entities::EntityLife* life = destroyable ? destroyable->GetLife() : nullptr;
    return life ? life->Get(Entities::EntityLife::TYPE::HEALTH) : 0;
}

} // namespace

Brasswick::Engine::Routine TaskExploGoToStarhold::Execute()
{
    Scene::FmodExtensions::SafePlayOneShotAttached(Brasswick::Sound::SoundLibrary::attached.Get(), SOUND_RETURN);
    const auto& mission = DungeonManager::mission;
    // Without a mission this is false and the ordinary return to the hub is taken.
    const bool lastOfPack = mission && mission->isLastDlcSchismarMission;
    // Runs whatever needSave says, since Save checks that itself, and comes before the loading
    // step is queued, so the deployment is already written when the hub is on its way.
    Save();
    Brasswick::Sound::FmodConfig::StopMusic(3.0f);
    if (lastOfPack) {
        AppendStep(std::make_shared<Timelines::StepUILoadingGoToEndingVictoryDlcSchismar>());
    } else {
        AppendStep(std::make_shared<Timelines::StepUILoadingGoToStarhold>());
    }
    co_return;
}

void TaskExploGoToStarhold::Save()
{
    // The checks from here to the missing deployment come before the first write, so a run that is
    // not recorded leaves the deployment and the save's mission and battle records as they were.
    if (!needSave) return;
    // A developer test start plays no campaign: its run is nobody's record.
    if (DungeonManager::testMod != DungeonManager::TEST_MOD::NONE) return;
    Saves::SaveState* save = Saves::SaveManager::Get();
    Saves::SaveDataStarhold* campaign = save ? save->dataStarhold.get() : nullptr;
    Hub::Deployment* deployment = campaign ? campaign->currentDeployment.get() : nullptr;
    if (!deployment) {
        Brasswick::Engine::Log::Warning("TaskExploGoToStarhold: no current deployment in the campaign; the run is not recorded");
        return;
    }

    Entities::NodePlayer* side = DungeonManager::GetCindral();
    const std::shared_ptr<Entities::NodePlayerData> sideData = side ? side->GetNodePlayerData() : nullptr;
    // Without the player's side (a start that never made it) the earnings and statistics the
    // record holds stay.
    if (sideData) deployment->dataEarned = sideData->resourceData;
    if (!deployment->awakeGauge) deployment->awakeGauge = std::make_shared<DungeonAwakeGauge>();
    deployment->missionState = state;
    if (sideData && sideData->statistics) {
        deployment->stats = sideData->statistics;
        // Must follow the assignment above, which replaces stats as a whole. The number is the
        // count of visited rooms, so 7 entries in visitedRooms give 7.
        deployment->stats->discoveredRooms = static_cast<int>(sideData->visitedRooms.size());
    }

    Saves::SaveDataStarholdTeam* team = campaign->team.get();
    // Without a team the list is empty, so no troop finds a record below, and commanders are
    // skipped by their own check.
    const std::vector<std::shared_ptr<Hub::EntityData>> bestTroops =
        team ? team->GetBestAvailableTroops() : std::vector<std::shared_ptr<Hub::EntityData>>{};
    for (Entities::INodePlayable* unit : DungeonManager::GetAllCindralPlayable()) {
        if (!unit) continue;
        // Commanders are handled first and end in continue, so they never reach the troop matching
        // below.
        if (auto* commander = dynamic_cast<Entities::NodeForgewright*>(unit)) {
            if (!team) continue;
            const Brasswick::Engine::Guid guid = commander->GetEntityDataGuid();
            auto found = std::find_if(team->forgewrightsData.begin(), team->forgewrightsData.end(),
                                      [&](const std::shared_ptr<Hub::ForgewrightData>& record) { return record && record->GetGuid() == guid; });
            if (found == team->forgewrightsData.end()) continue;
            const std::shared_ptr<Hub::ForgewrightData>& record = *found;
            if (auto data = commander->GetNodeForgewrightData(); data && data->statistics) record->statistics = data->statistics;
            // Modifiers are removed and skills and equipment refreshed before GetMaxLife is read
            // below, so the life that is kept is capped by the record's maximum without those
            // modifiers.
            record->RemoveAllModifiers();
            record->RefreshSkillsEquipments();
            const bool dead = Config::SearchAllConstraints::Dead(unit);
            auto& result = ResultOf(deployment->forgewrightResult, record);
            result.dead = dead;
            // A dead commander is stored with 0 whatever its health reads. Otherwise health is
            // held between 0 and the maximum: 140 against a maximum of 120 gives 120, and -5 gives
            // 0. The inner max keeps the upper bound from dropping below 0, because std::clamp is
            // undefined when its bounds are reversed.
            result.currentLife = dead ? 0 : std::clamp(CurrentHealth(unit), 0, std::max(0, record->GetMaxLife()));
            continue;
        }
        Entities::IEntity* entity = unit->GetEntity();
        const auto definition = entity ? entity->RefData() : nullptr;
        if (!definition) continue;
        // Troops have no guid lookup here: the first available record with the same definition is
        // taken. The cast brings both pointers to the same type so that they can be compared.
        auto found = std::find_if(bestTroops.begin(), bestTroops.end(), [&](const std::shared_ptr<Hub::EntityData>& record) {
            return record && record->baseData && std::static_pointer_cast<Entities::EntityDataBase>(record->baseData) == definition;
        });
        if (found == bestTroops.end()) continue;
        auto& result = ResultOf(deployment->troopResult, *found);
        // Units of one definition share an entry and each destroyable one adds its health, so
        // three of them at 30, 0 and 12 leave 30, 0, 12 in the order they were visited. Unlike the
        // commanders' value, it is not clamped.
        if (dynamic_cast<Entities::INodeDestroyable*>(unit)) result.lifeCurrents.push_back(CurrentHealth(unit));
    }

    deployment->awakeGauge = DungeonManager::dungeonAwakeGauge;
    // The mission and battle records go last, once the results are in the deployment.
    save->dataDungeon.reset();
    save->dataBattle.reset();
}

} // namespace Cindral::Dungeon::Exploration::Tasks
