/*
 * Restores the saved mission in a chain of routines: Execute checks the save and sets up the
 * sides, then Execute1 to Execute4 each run after the one before, as its last yield. The order
 * carries data: the later stages read the sides, squad, mission and map back from DungeonManager,
 * where the earlier ones put them, and take the rest from `save`, set once at the start. Part of
 * the work is done at once on DungeonManager, part is queued as timeline steps. The chain ends in
 * exploration or in a battle launch, which comes back through BattleSceneLoaded.
 */
#include "saves/TaskExploLoad.h"

#include "blackbox/StepGameObjectHide.h"
#include "entities/IEntityCindral.h"
#include "entities/INodeControllable.h"
#include "entities/INodePlayable.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "hub/Mission.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "saves/SaveDataBattle.h"
#include "saves/SaveDataBattleState.h"
#include "saves/SaveDataDungeon.h"
#include "saves/SaveDataDungeonState.h"
#include "saves/SaveDataDungeonTeam.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdResources.h"
#include "saves/SaveManager.h"
#include "saves/SavedEntity.h"
#include "saves/SavedNode.h"
#include "saves/TaskBattleLoad.h"
#include "saves/TaskExploLoadDungeon.h"
#include "tasks/battle/ActionDungeonCindralEntityAdd.h"
#include "tasks/battle/ActionMissionSet.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/DungeonLibrary.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/TaskDlcSchismarLaunchMission.h"
#include "tasks/exploration/Map.h"
#include "tasks/exploration/RoomTile.h"
#include "tasks/exploration/TaskDungeonModifierRefresh.h"
#include "tasks/exploration/TaskDungeonObjectivesRefresh.h"
#include "tasks/exploration/TaskExploLaunchBattle.h"
#include "tasks/exploration/TaskExploStart.h"
#include "tasks/exploration/TaskExploStartAmbiance.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/exploration/TaskPlayerInit.h"
#include "tasks/interactive/Cinematic.h"
#include "tasks/interactive/CinematicData.h"
#include "timelines/StepExplorationFmodMusicStart.h"
#include "timelines/StepUICharactersSet.h"
#include "timelines/StepUIDungeonAwakeSlotsRefresh.h"
#include "timelines/StepUILoadingHide.h"
#include "timelines/StepUIObjectivesShowMission.h"
#include "timelines/StepUIResourceDataInitialize.h"

#include <glm/vec3.hpp>

namespace Cindral::Saves {

namespace {

using Dungeon::Exploration::DungeonManager;

// False while no mission is set, so Execute2 asks it only after adding the mission action; a true
// answer also means the mission pointer can be followed.
bool IsExpansion()
{
    return DungeonManager::mission && DungeonManager::mission->IsMissionDlcSchismar();
}

// Null when there is no such side or it has no data. Each caller tests the result and keeps its
// own fallback: no added resources, no room, the first start position.
std::shared_ptr<Dungeon::Entities::NodePlayerData> CindralData()
{
    auto* side = DungeonManager::GetCindral();
    return side ? side->GetNodePlayerData() : nullptr;
}

} // namespace

Brasswick::Engine::Routine TaskExploLoad::Execute()
{
    save = SaveManager::Get();
    // The later stages follow `state` and `team` without testing them again, so both must be
    // present here. The battle and starhold records are optional and are tested where they are
    // used.
    if (!save || !save->dataDungeon || !save->dataDungeon->state || !save->dataDungeon->team) {
        Brasswick::Engine::Log::Error("The mission cannot be restored: the current save has no mission record");
        co_return;
    }
    // Sides: each side of the registry takes the first saved side node that names it.
    if (auto* library = Brasswick::Libraries::DungeonLibrary::Instance()) {
        for (const auto& player : library->players) {
            std::shared_ptr<SavedNode> found;
            for (const auto& node : save->dataDungeon->state->players) {
                const auto data = node ? node->GetData<Dungeon::Entities::NodePlayerData>() : nullptr;
                if (data && data->player == player) {
                    found = node;
                    break;
                }
            }
            // A side with no saved node is initialised too, with a null record injected.
            auto init = std::make_shared<Dungeon::Exploration::Tasks::TaskPlayerInit>(player);
            init->InjectData(found);
            co_yield Execute(init);
        }
    }
    co_yield Execute1();
}

// Spawns the saved squad one unit at a time. A node without a saved entity of the squad's kind is
// skipped and the others still come back.
Brasswick::Engine::Routine TaskExploLoad::Execute1()
{
    for (const auto& node : save->dataDungeon->team->cindralNodes) {
        if (!node || !node->savedEntity) continue;
        auto entity = node->savedEntity->GetEntity<Dungeon::Entities::IEntityCindral>();
        if (!entity) continue;
        auto spawn = std::make_shared<Dungeon::Buffs::Tasks::TaskEntitySpawnFactory>(entity, PARKING_POSITION, nullptr,
                                                                                      true, nullptr);
        spawn->InjectData(node, true);
        co_yield Execute(spawn);
        // The entity is asked for its node only after the spawn has been yielded. A unit without a
        // node or component still joins the squad; it just has no object to hide.
        AddAction(std::make_shared<Dungeon::Battle::Actions::ActionDungeonCindralEntityAdd>(entity->GetNodeControllable()));
        if (entity->GetNode() && entity->GetComponent()) {
            AppendStep(std::make_shared<Dungeon::Blackbox::Steps::StepGameObjectHide>(entity->GetComponent()->GetGameObject()));
        }
    }
    co_yield Execute2();
}

Brasswick::Engine::Routine TaskExploLoad::Execute2()
{
    const auto& state = *save->dataDungeon->state;
    AddAction(std::make_shared<Dungeon::Battle::Actions::ActionMissionSet>(state.mission));
    // TaskExploLoadDungeon later draws the floor's holes from this seed, so it must be set before
    // the map is restored.
    DungeonManager::missionSeed = state.missionSeed;
    if (!IsExpansion()) {
        DungeonManager::dungeonAwakeGauge = state.dungeonAwakeGauge;
        DungeonManager::SetDungeonModifiers(state.modifiers);
    }
    // Catches both a save that holds no gauge and an expansion mission, which skips the copy above
    // and keeps a gauge already present.
    if (!DungeonManager::dungeonAwakeGauge) {
        DungeonManager::dungeonAwakeGauge = std::make_shared<Dungeon::Exploration::DungeonAwakeGauge>();
    }
    // The list is taken here, after Execute1 has added the squad, so the interface gets the
    // restored units.
    AppendStep(std::make_shared<Dungeon::Timelines::StepUICharactersSet>(DungeonManager::GetAllCindralPlayable()));
    if (!IsExpansion()) {
        co_yield Execute(std::make_shared<Dungeon::Exploration::Tasks::TaskDungeonModifierRefresh>());
        AppendStep(std::make_shared<Dungeon::Timelines::StepUIDungeonAwakeSlotsRefresh>());
    }
    // The amount shown is the starhold's stock plus what the side holds: 120 and 30 give 150. A
    // missing record counts as 0.
    int resources = 0;
    if (save->dataStarhold && save->dataStarhold->resources) resources = save->dataStarhold->resources->data;
    if (const auto data = CindralData()) resources += data->resourceData;
    AppendStep(std::make_shared<Dungeon::Timelines::StepUIResourceDataInitialize>(resources));
    co_yield Execute3();
}

Brasswick::Engine::Routine TaskExploLoad::Execute3()
{
    const auto& state = *save->dataDungeon->state;
    const auto& team = *save->dataDungeon->team;
    DungeonManager::canticles = team.canticles;
    DungeonManager::canticlesUsed = team.canticlesUsed;
    // The single-room test mode skips objectives, deployment, cinematic, ambiance and map. The
    // return matters: the routine resumes after the yield and would otherwise go on to restore
    // them.
    if (DungeonManager::testMod == DungeonManager::TEST_MOD::ROOM) {
        co_yield Execute4();
        co_return;
    }
    const auto mission = DungeonManager::mission;
    if (mission) AppendStep(std::make_shared<Dungeon::Timelines::StepUIObjectivesShowMission>(mission->GetObjectives()));
    // Writes into the current save's own starhold record, not into a copy.
    if (save->dataStarhold) save->dataStarhold->currentDeployment = state.deployment;
    if (mission && !mission->cinematicPrefab.empty()) {
        auto* app = Brasswick::Engine::Application::Current();
        std::string error;
        auto* object = app ? app->Scenes().Instantiate(mission->cinematicPrefab, nullptr, &error) : nullptr;
        auto* cinematic = object ? object->GetComponent<Dungeon::Interactive::Cinematic>() : nullptr;
        // A template that cannot be made is logged and the mission is restored without its
        // cinematic.
        if (!cinematic) {
            Brasswick::Engine::Log::Error("Mission " + mission->name + ": its cinematic template cannot be made " + error);
        } else {
            DungeonManager::cinematic = cinematic;
            co_yield Execute(std::make_shared<Dungeon::Exploration::Tasks::TaskObjectInitialize>(object));
            // The saved state replaces what the initialisation set up; a save without one keeps it.
            if (state.cinematicData) cinematic->Inject(0, state.cinematicData);
        }
    }
    co_yield Execute(std::make_shared<Dungeon::Exploration::Tasks::TaskExploStartAmbiance>());
    // An expansion mission has no map, so it refreshes its objectives and goes straight to the
    // last stage.
    if (IsExpansion()) {
        co_yield Execute(std::make_shared<Dungeon::Exploration::Tasks::TaskDungeonObjectivesRefresh>(mission));
        co_yield Execute4();
        co_return;
    }
    co_yield Execute(std::make_shared<TaskExploLoadDungeon>());
    AppendStep(std::make_shared<Dungeon::Timelines::StepUILoadingHide>(2.0f));
    // Looked up only now because TaskExploLoadDungeon creates the map. The room stays null when
    // the side has no data or the map could not be restored, and the exploration start is then
    // given null.
    Dungeon::Exploration::RoomTile* room = nullptr;
    if (const auto data = CindralData(); data && DungeonManager::map) {
        room = DungeonManager::map->GetRoom(data->room.x, data->room.y);
    }
    co_yield Execute(std::make_shared<Dungeon::Exploration::Tasks::TaskExploStart>(
        room, save->IsState(SaveState::Data::STATE::BATTLE)));
    co_yield Execute4();
}

// Chooses by the saved state: any state but BATTLE starts the exploration music, and BATTLE needs
// a battle record to launch from.
Brasswick::Engine::Routine TaskExploLoad::Execute4()
{
    if (!save->IsState(SaveState::Data::STATE::BATTLE)) {
        AppendStep(std::make_shared<Dungeon::Timelines::StepExplorationFmodMusicStart>());
        // The second pack's mission has no map to come back to: its room opens again and its
        // chain resumes at the first event the save holds as not ended.
        if (IsExpansion() && DungeonManager::testMod != DungeonManager::TEST_MOD::ROOM) {
            auto launch = std::make_shared<Dungeon::Exploration::Tasks::TaskDlcSchismarLaunchMission>(
                DungeonManager::mission->dlcSchismarRoomData);
            launch->SetRestored(true);
            co_yield Execute(launch);
        }
        co_return;
    }
    // Null if any link down to the battle data is missing; the restore then stops here, with the
    // mission's earlier stages already done.
    const auto battle = save->dataBattle && save->dataBattle->state ? save->dataBattle->state->battleData : nullptr;
    if (!battle) {
        Brasswick::Engine::Log::Error("The battle cannot be restored: the current save has no battle record");
        co_return;
    }
    auto startPosition = Dungeon::Interactive::AreaSpawnDataMb::START_POSITION::START_POSITION_1;
    if (const auto data = CindralData()) startPosition = data->dlcSchismarStartPosition;
    // The room and its template come from the saved battle, not from the mission. The callback
    // holds a plain `this`, so this task must still exist when the launch calls it.
    co_yield Execute(std::make_shared<Dungeon::Exploration::Tasks::TaskExploLaunchBattle>(
        DungeonManager::mission, battle->roomData, battle->roomTemplate, startPosition,
        [this] { return BattleSceneLoaded(); }));
}

// Reached only through the callback given to the battle launch, not through the chain. It passes
// nothing on to TaskBattleLoad.
Brasswick::Engine::Routine TaskExploLoad::BattleSceneLoaded()
{
    co_yield Execute(std::make_shared<TaskBattleLoad>());
}

} // namespace Cindral::Saves
