/*
 * Rebuilds a battle from the save's battle record in a chain of coroutine stages, each yielding
 * the next, from Execute to Execute9. The static managers get the saved state first; then placed
 * objects are initialised and injected, spawned entities are made again, load tasks run around a
 * grid scan, and buffs, interface and music follow. The record member is what the stages share,
 * while the lane counter k starts anew in each stage that uses it. Many effects are queued as
 * timeline steps, so waits for an empty timeline separate work that depends on them.
 */
#include "saves/TaskBattleLoad.h"

#include "actions/ActionNodeDespawn.h"
#include "blackbox/BlackboxConfig.h"
#include "blackbox/ITaskLoadData.h"
#include "timelines/StepFmodEventInstanceStartBattleMusic.h"
#include "blackbox/StepGameObjectDestroy.h"
#include "blackbox/StepGameObjectHide.h"
#include "blackbox/StepGameObjectShow.h"
#include "blackbox/TimelineConfig.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/ISkill.h"
#include "data/SkillContainer.h"
#include "entities/INodeBuffable.h"
#include "entities/INodePlayable.h"
#include "entities/INodeSaveable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeOrbdrone.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/sound/FmodConfig.h"
#include "helpers/SearchIAreaTriggerFactory.h"
#include "helpers/SearchINodeBuffableFactory.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "helpers/SearchINodeSaveableFactory.h"
#include "helpers/SearchINodeSkillableFactory.h"
#include "hub/ObjectiveBattle.h"
#include "hub/ObjectiveBattleData.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "saves/ISaveable.h"
#include "saves/SaveDataBattle.h"
#include "saves/SaveDataBattleNode.h"
#include "saves/SaveDataBattleState.h"
#include "saves/SaveManager.h"
#include "saves/SavedEntity.h"
#include "saves/SavedNode.h"
#include "saves/TaskExploLoad.h"
#include "saves/UniqueObjectManager.h"
#include "tasks/battle/ActionBattleShow.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITaskTriggerable.h"
#include "tasks/battle/TaskBattleInitialize.h"
#include "tasks/battle/TaskBattleLaunchDeploy.h"
#include "tasks/battle/TaskBattleObjectivesRefresh.h"
#include "tasks/battle/TaskBattleSetRoom.h"
#include "tasks/battle/TaskBattleTurnEntityExecuteCurrent.h"
#include "tasks/battle/TaskCanticleInitialize.h"
#include "tasks/battle/TaskGridManagerScan.h"
#include "tasks/battle/TaskUnitsLookAtClosestEnemies.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"
#include "tasks/buffs/TaskInjectNodeData.h"
#include "tasks/buffs/TaskNodeRefreshState.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/interactive/TaskIAreaTriggerInit.h"
#include "tasks/mission/SoundLibrary.h"
#include "timelines/StepINodeBuffableAdd.h"
#include "timelines/StepINodeBuffableRemoveAll.h"
#include "timelines/StepUICharactersSet.h"
#include "timelines/StepUILoadingHide.h"
#include "timelines/StepUIPostFXMatrix.h"
#include "timelines/StepUITurnEntitiesRefresh.h"
#include "timelines/StepUITurnEntitiesShow.h"

#include <glm/vec3.hpp>

namespace Cindral::Saves {

namespace {

using Dungeon::Battle::BattleManager;
using Dungeon::Exploration::DungeonManager;
using Dungeon::Blackbox::Timelines::TimelineConfig;

std::shared_ptr<Brasswick::Utils::CustomWaitForNextFrame> NextFrame()
{
    return std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
}

// Gives null for a null node as well as for a node without a component.
Brasswick::Engine::GameObject* ObjectOf(Dungeon::Entities::INode* node)
{
    auto* component = node ? node->Get() : nullptr;
    return component ? component->GetGameObject() : nullptr;
}

// Folds two cases into one null: no current room, and a room without an object manager. Callers
// test just the returned pointer.
UniqueObjectManager* RoomObjects()
{
    return BattleManager::room ? BattleManager::room->uniqueObjectManager : nullptr;
}

// The k-th restored object's lane; a task that already carries a lane keeps it.
void GiveLane(Dungeon::Blackbox::Tasks::ITask& task, int k)
{
    using PARAMS = Dungeon::Blackbox::BlackboxConfig::PARAMS;
    if (task.GetCustoParams().count(PARAMS::STEP_LAYER) != 0) return;
    task.AddParam(PARAMS::STEP_LAYER, TimelineConfig::GetCharacterLayer(k));
}

} // namespace

Brasswick::Engine::Routine TaskBattleLoad::Execute()
{
    auto* save = SaveManager::Get();
    record = save ? save->dataBattle : nullptr;
    // The later stages dereference record and its nodes without a test, so this check has to come
    // first. On failure no stage is started and the managers keep what they held.
    if (!record || !record->state || !record->nodes) {
        Brasswick::Engine::Log::Error("The battle cannot be restored: the current save has no battle record");
        co_return;
    }
    const auto& state = *record->state;
    BattleManager::battleData = state.battleData;
    // The saved turn number, order and current entity are in place before Execute1 runs the first
    // task. Execute9 later reads the current entity to choose how play goes on.
    if (auto* turns = BattleManager::turnManager) {
        turns->SetNbTurn(state.nbTurn);
        turns->SetTurnEntities(state.turnEntities);
        turns->SetTurnEntity(state.currentTurnEntity);
    }
    auto* room = BattleManager::room;
    for (const auto& data : state.dataObjectives) {
        // Objectives are found through the room's template, so without a room or template every
        // entry is passed over. An entry whose GUID the template does not know is skipped too.
        if (!data || !room || !room->roomTemplate) continue;
        if (auto objective = room->roomTemplate->data.GetObjective(data->battleObjectiveGuid)) objective->Data(data);
    }
    // Placed objects that were gone at the save go again, before any saved data is injected.
    if (auto* objects = RoomObjects()) {
        for (const auto& guid : record->nodes->despawnedNodesGuid) {
            auto* object = objects->GetData(guid);
            if (!object) continue;
            if (auto* node = object->GetComponent<Dungeon::Entities::Node>()) {
                AddAction(std::make_shared<Dungeon::Actions::ActionNodeDespawn>(node));
            }
            // Outside the Node test on purpose of effect: the despawn action needs a Node
            // component, but an object without one still gets its destroy step.
            AppendStep(std::make_shared<Dungeon::Blackbox::Steps::StepGameObjectDestroy>(object));
        }
    }
    co_yield Execute1();
}

Brasswick::Engine::Routine TaskBattleLoad::Execute1()
{
    // The room's placed objects join the registry before their saved data goes in.
    if (auto* room = BattleManager::room) {
        co_yield Execute(std::make_shared<Dungeon::Exploration::Tasks::TaskObjectInitialize>(room->GetGameObject()));
    }
    co_yield Execute(std::make_shared<Dungeon::Battle::Tasks::TaskBattleInitialize>());
    for (auto* unit : DungeonManager::GetCindralPlayableInBattleNotDead()) {
        AppendStep(std::make_shared<Dungeon::Blackbox::Steps::StepGameObjectShow>(ObjectOf(unit)));
    }
    // The show steps above are only queued. Let the timeline run dry, then give the scene one more
    // frame, before Execute2 starts to inject data.
    co_yield Dungeon::Blackbox::WaitUntilTimelineEmpty::Default;
    co_yield NextFrame();
    co_yield Execute2();
}

Brasswick::Engine::Routine TaskBattleLoad::Execute2()
{
    int k = 0;
    auto* objects = RoomObjects();
    for (const auto& saved : record->nodes->battleNodes) {
        // Placed objects already exist and are matched by GUID. A null record, an unknown GUID or
        // an object without an ISaveable is passed over and uses up no lane number: if the second
        // of three records is unknown, the first gets k = 0 and the third k = 1.
        auto* object = saved && objects ? objects->GetData(saved->guid) : nullptr;
        auto* saveable = object ? object->GetComponent<ISaveable>() : nullptr;
        if (!saveable) continue;
        auto inject = std::make_shared<Dungeon::Buffs::Tasks::TaskInjectNodeData>(saveable, saved);
        inject->SetStepLayer(TimelineConfig::GetCharacterLayer(k));
        co_yield Execute(inject);
        ++k;
    }
    // These entities have no placed object to match, so each is spawned anew from its saved
    // entity, at the parking position. The counter runs on from the loop above: after four
    // injected objects the first spawn gets k = 4, not 0.
    for (const auto& saved : record->nodes->dynamicEntityNodes) {
        auto entity = saved && saved->savedEntity ? saved->savedEntity->entity : nullptr;
        if (!entity) continue;
        auto spawn = std::make_shared<Dungeon::Buffs::Tasks::TaskEntitySpawnFactory>(entity, PARKING_POSITION, nullptr,
                                                                                      true, nullptr);
        // The record travels with the spawn task, so it must be attached before the task is
        // yielded.
        spawn->InjectData(saved, true);
        spawn->SetStepLayer(TimelineConfig::GetCharacterLayer(k));
        co_yield Execute(spawn);
        ++k;
    }
    co_yield Execute3();
}

Brasswick::Engine::Routine TaskBattleLoad::Execute3()
{
    // Comes after both loops of Execute2, so the turn manager loads once the tasks for placed and
    // spawned entities have been yielded.
    if (auto* turns = BattleManager::turnManager) turns->Load();
    co_yield Dungeon::Blackbox::WaitUntilTimelineEmpty::Default;
    // Two passes: hide the drones of all playable units, then show those of units that are in
    // battle and not dead. With a living unit A and a dead unit B, both units' drones are hidden
    // and only A's come back. The order matters, since hiding last would hide A's drones again.
    for (auto* unit : DungeonManager::GetAllCindralPlayable()) {
        for (auto* drone : Config::SearchINodeSkillableFactory::GetOrbdrones(unit)) {
            if (auto* object = ObjectOf(drone)) {
                AppendStep(std::make_shared<Dungeon::Blackbox::Steps::StepGameObjectHide>(object));
            }
        }
    }
    for (auto* unit : DungeonManager::GetCindralPlayableInBattleNotDead()) {
        for (auto* drone : Config::SearchINodeSkillableFactory::GetOrbdrones(unit)) {
            if (auto* object = ObjectOf(drone)) {
                AppendStep(std::make_shared<Dungeon::Blackbox::Steps::StepGameObjectShow>(object));
            }
        }
    }
    // Both the hide and the show steps have to play out before the load tasks of Execute4 start.
    co_yield Dungeon::Blackbox::WaitUntilTimelineEmpty::Default;
    co_yield NextFrame();
    co_yield Execute4();
}

Brasswick::Engine::Routine TaskBattleLoad::Execute4()
{
    co_yield Execute(std::make_shared<Dungeon::Battle::Tasks::TaskBattleSetRoom>(BattleManager::room, nullptr, nullptr));
    int k = 0;
    // First of two rounds of load tasks. This one runs before the grid scan, the round in Execute5
    // after it, so work that needs the scanned grid belongs in GetLoadTaskPostAScan.
    for (auto* saveable : Config::SearchINodeSaveableFactory::GetAll()) {
        auto task = saveable->GetLoadTask();
        // A saveable without a task for this round is skipped and takes no lane number.
        if (!task) continue;
        GiveLane(*task, k);
        co_yield Execute(task);
        ++k;
    }
    // Steps queued by the load tasks must finish first, so that the scan works on the grid as they
    // leave it.
    co_yield Dungeon::Blackbox::WaitUntilTimelineEmpty::Default;
    co_yield Execute(std::make_shared<Dungeon::Battle::Tasks::TaskGridManagerScan>(BattleManager::gridManager, std::nullopt));
    co_yield NextFrame();
    co_yield Execute5();
}

Brasswick::Engine::Routine TaskBattleLoad::Execute5()
{
    int k = 0;
    // One list serves both loops, so DidLoad goes to the same nodes that were asked for a task. It
    // holds plain pointers across the yields below, so a post-scan task must not destroy a listed
    // node.
    const auto saveables = Config::SearchINodeSaveableFactory::GetAll();
    for (auto* saveable : saveables) {
        auto task = saveable->GetLoadTaskPostAScan();
        if (!task) continue;
        GiveLane(*task, k);
        co_yield Execute(task);
        ++k;
    }
    // Kept apart from the loop above so that every post-scan task has been yielded before the
    // first skill hears DidLoad. The cast goes sideways from one interface to another and gives
    // null for nodes that have no skills.
    for (auto* saveable : saveables) {
        auto* skillable = dynamic_cast<Dungeon::Entities::INodeSkillable*>(saveable);
        if (!skillable) continue;
        for (const auto& skill : skillable->GetSkills().GetAllSkills()) {
            if (skill) skill->DidLoad();
        }
    }
    co_yield Execute6();
}

Brasswick::Engine::Routine TaskBattleLoad::Execute6()
{
    for (auto* buffable : Config::SearchINodeBuffableFactory::GetAllActive()) {
        // The buffs are read from the container now, while the steps run later. For a node holding
        // buffs A and B the timeline receives remove all, add A, add B, so clearing must be queued
        // ahead of the additions.
        AppendStep(std::make_shared<Dungeon::Timelines::StepINodeBuffableRemoveAll>(buffable));
        for (const auto& buff : buffable->GetBuffs().Gets()) {
            AppendStep(std::make_shared<Dungeon::Timelines::StepINodeBuffableAdd>(buffable, buff));
        }
    }
    for (auto* trigger : Config::SearchIAreaTriggerFactory::GetAll()) {
        co_yield Execute(std::make_shared<Dungeon::Interactive::Tasks::TaskIAreaTriggerInit>(trigger));
    }
    co_yield Execute(std::make_shared<Dungeon::Battle::Tasks::TaskUnitsLookAtClosestEnemies>(-1.0f));
    co_yield Execute(std::make_shared<Dungeon::Battle::Tasks::TaskCanticleInitialize>());
    co_yield Execute7();
}

Brasswick::Engine::Routine TaskBattleLoad::Execute7()
{
    if (auto* room = BattleManager::room) {
        // The room owns these task objects and they may have run before, hence the Reset ahead of
        // each run. The initialization task goes first, so the loading task can build on its
        // result.
        if (auto task = room->taskAfterInitialization) {
            task->Reset();
            co_yield Execute(task);
        }
        if (auto task = room->taskAfterLoading) {
            task->Reset();
            co_yield Execute(task);
        }
    }
    // The objective's load task follows the room's two tasks and is optional, as is the objective
    // itself.
    if (auto objective = BattleManager::GetObjective()) {
        if (auto task = objective->GetTaskLoad()) co_yield Execute(task);
    }
    co_yield Execute8();
}

Brasswick::Engine::Routine TaskBattleLoad::Execute8()
{
    AddAction(std::make_shared<Dungeon::Battle::Actions::ActionBattleShow>());
    AppendStep(std::make_shared<Dungeon::Timelines::StepUICharactersSet>(DungeonManager::GetCindralPlayableInBattleNotDead()));
    co_yield Execute(std::make_shared<Dungeon::Battle::Tasks::TaskBattleObjectivesRefresh>());
    // The loading screen goes away only now, with nodes, buffs and objectives already restored.
    // The wait at the end of this stage lets the queued interface steps finish before Execute9
    // resumes play.
    AppendStep(std::make_shared<Dungeon::Timelines::StepUILoadingHide>(2.0f));
    const std::string material = Brasswick::Libraries::UIDungeonLibrary::BattleStartMaterial();
    AppendStep(std::make_shared<Dungeon::Timelines::StepUIPostFXMatrix>(material, 2.0f, true, false, false));
    co_yield Dungeon::Blackbox::WaitUntilTimelineEmpty::Default;
    co_yield Execute9();
}

Brasswick::Engine::Routine TaskBattleLoad::Execute9()
{
    // Music that is already present is left alone, so the restore does not start a second track.
    // Without a sound library the step is left out and the restore goes on silently.
    if (!Brasswick::Sound::FmodConfig::HasBattleMusic()) {
        if (auto* sounds = Brasswick::Sound::SoundLibrary::Instance()) {
            const auto* roomData = BattleManager::room ? BattleManager::room->roomData.get() : nullptr;
            auto& music = sounds->GetBattleMusic(roomData, Config::SearchINodeDestroyableFactory::HasVexilLord(),
                                                 DungeonManager::GetDifficulty());
            AppendStep(std::make_shared<Dungeon::Blackbox::Steps::StepFmodEventInstanceStartBattleMusic>(music, 2.0f));
        }
    }
    // Unit states are refreshed, and a frame passes, before the turn display is rebuilt below.
    for (auto* unit : DungeonManager::GetCindralPlayableInBattleNotDead()) {
        co_yield Execute(std::make_shared<Dungeon::Buffs::Tasks::TaskNodeRefreshState>(unit, true, false));
    }
    co_yield NextFrame();
    AppendStep(std::make_shared<Dungeon::Timelines::StepUITurnEntitiesRefresh>());
    auto* turns = BattleManager::turnManager;
    // A current turn entity means the save was made during someone's turn, which is taken up
    // again. With none, or without a turn manager, the battle goes to deployment instead. Either
    // task is the last one this restore yields.
    if (turns && turns->GetCurrentTurnEntity()) {
        AppendStep(std::make_shared<Dungeon::Timelines::StepUITurnEntitiesShow>());
        co_yield Execute(std::make_shared<Dungeon::Battle::Tasks::TaskBattleTurnEntityExecuteCurrent>());
    } else {
        co_yield Execute(std::make_shared<Dungeon::Battle::Tasks::TaskBattleLaunchDeploy>());
    }
}

} // namespace Cindral::Saves
