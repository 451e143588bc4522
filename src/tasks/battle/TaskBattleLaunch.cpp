/*
 * Runs a battle's launch as one long coroutine: Execute prepares the room, its objects and the
 * grids, then awaits OnEnded, which places the squad, shows the battle and ends by awaiting
 * TaskBattleLaunchDeploy. The phases share their state through the statics of BattleManager and
 * DungeonManager rather than through members. Tasks run at each co_yield may change that state, so
 * BattleManager::room is read again after them instead of being kept. Visual steps are queued on
 * the timeline, and the waits for an empty timeline are the barriers between phases, so moving
 * work across one changes what the player sees first.
 */
#include "tasks/battle/TaskBattleLaunch.h"

#include "actions/ActionGridManagerScan.h"
#include "actions/ActionINodeWalkable.h"
#include "actions/ActionNodeDespawn.h"
#include "actions/ActionNodeOrbdroneSetOwner.h"
#include "actions/ActionNodeOrbdroneTeleport.h"
#include "blackbox/BlackboxConfig.h"
#include "blackbox/StepCameraAddMainObject.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepGameObjectDestroy.h"
#include "blackbox/StepGameObjectShow.h"
#include "blackbox/TimelineConfig.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/EquipmentBehaviourOrbdrone.h"
#include "data/EquipmentBehaviourOrbdroneData.h"
#include "data/EquipmentContainer.h"
#include "data/IEquipment.h"
#include "entities/INodeControllable.h"
#include "entities/INodeInteractive.h"
#include "entities/INodePlayable.h"
#include "entities/INodePlayerExtensions.h"
#include "entities/Node.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/Orbdrone.h"
#include "entities/StoryLibrary.h"
#include "framework/Libraries/UIDungeonLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "helpers/SearchIAreaTriggerFactory.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeInteractiveFactory.h"
#include "helpers/SearchINodeSkillableFactory.h"
#include "helpers/SearchIPlatformFactory.h"
#include "helpers/SearchNodeFactory.h"
#include "helpers/SearchNodeOrbdroneFactory.h"
#include "hub/ObjectiveBattle.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "saves/SaveDataStarholdStory.h"
#include "saves/UniqueId.h"
#include "tasks/battle/ActionBattleLaunch.h"
#include "tasks/battle/ActionBattleShow.h"
#include "tasks/battle/ActionNodeChangeRoom.h"
#include "tasks/battle/ActionTurnEntitySetup.h"
#include "tasks/battle/BattleCameraBounds.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITaskBattleCustomDespawn.h"
#include "tasks/battle/ITaskBattleCustomSpawn.h"
#include "tasks/battle/ITaskTriggerable.h"
#include "tasks/battle/TaskBattleDialogUnitStart.h"
#include "tasks/battle/TaskBattleInitialize.h"
#include "tasks/battle/TaskBattleLaunchDeploy.h"
#include "tasks/battle/TaskBattleObjectivesCheck.h"
#include "tasks/battle/TaskBattleRandomlyDeployCindralEntities.h"
#include "tasks/battle/TaskBattleRefillTacticalPoint.h"
#include "tasks/battle/TaskBattleSetRoom.h"
#include "tasks/battle/TaskBattleSpawnEnemies.h"
#include "tasks/battle/TaskBattleTimelineInitialize.h"
#include "tasks/battle/TaskBattleTimelineStart.h"
#include "tasks/battle/TaskCanticleInitialize.h"
#include "tasks/battle/TaskTutorialPopup.h"
#include "tasks/battle/TaskUnitsLookAtClosestEnemies.h"
#include "tasks/buffs/TaskEntitySpawnFactory.h"
#include "tasks/buffs/TaskNodeRoomEnter.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomCameraBounds.h"
#include "tasks/exploration/RoomTest.h"
#include "tasks/exploration/TaskCinematicCheck.h"
#include "tasks/interactive/Cinematic.h"
#include "tasks/interactive/TaskIAreaTriggerInit.h"
#include "tasks/interactive/TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll.h"
#include "tasks/interactive/TaskINodeInteractiveInitialize.h"
#include "tasks/interactive/TaskINodeInteractiveLaunchPostAScan.h"
#include "tasks/interactive/TaskNodeOrbdroneFollowSet.h"
#include "tasks/unitturn/TaskIPlatformInit.h"
#include "tasks/unitturn/TaskIPlatformOnBattleInitialized.h"
#include "timelines/StepUILoadingHide.h"
#include "timelines/StepUIPostFXMatrix.h"
#include "timelines/StepUITurnEntitiesRefresh.h"
#include "timelines/StepUITurnEntitiesShow.h"

#include <string>
#include <typeinfo>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

using Exploration::DungeonManager;

constexpr float kLoadingHide = 2.0f;
constexpr float kPostFXDuration = 2.0f;
// Fills the parameter for which TaskBattleLaunchDeploy passes 180 degrees per second; the negative
// value asks for a turn without a speed.
constexpr float kLookAtInstant = -1.0f;

std::shared_ptr<Brasswick::Utils::CustomWaitForNextFrame> NextFrame()
{
    return std::make_shared<Brasswick::Utils::CustomWaitForNextFrame>();
}

Brasswick::Engine::GameObject* ObjectOf(Entities::INode* node)
{
    Entities::Node* component = node ? node->Get() : nullptr;
    return component ? component->GetGameObject() : nullptr;
}

// Despawns the node and destroys its object. The despawn leaves the player's own units alone, so
// their objects stay too: the squad still holds them.
void DespawnAndDestroy(Blackbox::Tasks::Task& task, Entities::Node* node)
{
    // Read before the despawn action is added, so the playable check and the destroy step below
    // work on the object the node had on entry.
    Brasswick::Engine::GameObject* object = node ? node->GetGameObject() : nullptr;
    task.AddAction(std::make_shared<Dungeon::Actions::ActionNodeDespawn>(node));
    // Only a playable that belongs to the squad returns early; a node without an INodePlayable
    // component, such as a prop, goes on to the destroy step.
    const auto* playable = object ? object->GetComponent<Entities::INodePlayable>() : nullptr;
    if (playable && Entities::INodePlayerExtensions::IsCindral(playable)) return;
    task.AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectDestroy>(object));
}

// The room test of the battle room's scene; none outside one.
Exploration::RoomTest* RoomTestOf(const Exploration::Room* room)
{
    Brasswick::Engine::GameObject* object = room ? room->GetGameObject() : nullptr;
    Brasswick::Engine::Scene* scene = object ? object->GetScene() : nullptr;
    if (!scene) return nullptr;
    // Walks the scene's roots in order and returns the first match, so a second room test in the
    // same scene would be ignored.
    for (Brasswick::Engine::GameObject* root : scene->GetRootGameObjects()) {
        if (auto* test = root->GetComponentInChildren<Exploration::RoomTest>(true)) return test;
    }
    return nullptr;
}

// The room holds these task objects itself, unlike the tasks created on the spot elsewhere here,
// so each is reset before it is run. A null task is returned as null; the callers test for it
// first.
std::shared_ptr<Blackbox::Tasks::ITask> ResetTask(const std::shared_ptr<ITaskTriggerable>& task)
{
    if (task) task->Reset();
    return task;
}

} // namespace

// Removals come first, then the drones, the room set-up, the enemies and the interactive objects,
// and last the grid scan, because the scan has to see what now stands in the room. Pointers taken
// before a co_yield may be out of date after it.
Brasswick::Engine::Routine TaskBattleLaunch::Execute()
{
    AddAction(std::make_shared<Actions::ActionBattleLaunch>());
    co_yield Task::Execute(std::make_shared<TaskBattleInitialize>());
    Exploration::Room* room = BattleManager::room;
    // Without a room the task still runs and receives a null timeline; TaskBattleTimelineStart is
    // treated the same way in OnEnded.
    co_yield Task::Execute(std::make_shared<TaskBattleTimelineInitialize>(room ? room->timelineStart.Get() : nullptr));
    // Drains the steps queued by the initialisation before the objectives are checked and units
    // begin to disappear.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    // This check passes false; TaskBattleLaunchDeploy runs the same task with true just before the
    // battle starts.
    co_yield Task::Execute(std::make_shared<TaskBattleObjectivesCheck>(false));

    // The enemies the alarm has not woken yet leave before the fight.
    if (Entities::NodePlayer* vexil = DungeonManager::GetVexil()) {
        const auto alarm = static_cast<std::int32_t>(DungeonManager::GetAlarmLevel());
        for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllActiveAlive(vexil->GetPlayer())) {
            // The comparison is strict: at alarm level 1, a unit with awake level 2 is removed (1
            // < 2), while one with awake level 1 stays.
            if (alarm < static_cast<std::int32_t>(unit->GetAwakeLevel())) DespawnAndDestroy(*this, unit->Get());
        }
    }
    // Read again because several tasks have run since the first copy was taken.
    room = BattleManager::room;
    if (room && room->taskCustomDespawn) {
        room->taskCustomDespawn->Reset();
        co_yield Task::Execute(room->taskCustomDespawn);
    }

    // The event's kill targets, gathered first, then removed in that order.
    Entities::NodePlayer* cindral = DungeonManager::GetCindral();
    const auto sideData = cindral ? cindral->GetNodePlayerData() : nullptr;
    if (sideData && sideData->HasTargetsToKill()) {
        const auto& targets = sideData->GetTargetsToKill();
        // Weak references, since removing one target can take another with it; the test in the
        // second loop then skips the entry that has gone.
        std::vector<Brasswick::Engine::ObjectRef<Entities::Node>> gathered;
        for (Entities::Node* node : Config::SearchNodeFactory::GetAll()) {
            Saves::UniqueId* id = node ? node->UniqueId() : nullptr;
            if (!id) continue;
            // Targets are matched by GUID, so a node without a UniqueId can't be a target and was
            // skipped above.
            if (std::find(targets.begin(), targets.end(), id->GetGuid()) != targets.end()) gathered.emplace_back(node);
        }
        for (const auto& node : gathered) {
            if (node) DespawnAndDestroy(*this, node.Get());
        }
    }

    // Every commander's drones, dead commanders' too, side by side on the interactive lanes.
    int drone = 0;
    for (Entities::INodePlayable* unit : DungeonManager::GetAllCindralPlayable().ToVector()) {
        auto* commander = dynamic_cast<Entities::NodeForgewright*>(unit);
        // The cast alone would also accept classes derived from NodeForgewright; the typeid
        // comparison keeps exactly that class.
        if (!commander || typeid(*commander) != typeid(Entities::NodeForgewright)) continue;
        // Spawning suspends this coroutine, so the loop below walks its own list of shared
        // pointers, which keeps the equipment alive meanwhile.
        std::vector<std::shared_ptr<Data::IEquipment>> launchers;
        for (const auto& equipment : commander->GetEquipments().Gets<Data::EquipmentBehaviourOrbdrone>()) {
            launchers.push_back(equipment);
        }
        for (const auto& equipment : launchers) {
            co_yield SpawnOrbdrone(equipment, commander, Blackbox::Timelines::TimelineConfig::GetInteractiveLayer(drone));
            // Advances even when SpawnOrbdrone returned early without a drone, which merely leaves
            // that lane index unused.
            ++drone;
        }
    }

    // The second callback captures this, so it may only be called while this task exists. It adds
    // its actions and steps to this task, not to the set-up task that calls it.
    co_yield Task::Execute(std::make_shared<TaskBattleSetRoom>(
        BattleManager::room, [] { OnBeforeActivate(); }, [this] { OnActivate(); }));
    co_yield Task::Execute(std::make_shared<TaskBattleSpawnEnemies>());
    // Platforms are told about the battle only once the enemies have been spawned; their own
    // initialisation follows in OnEnded.
    for (Entities::IPlatform* platform : Config::SearchIPlatformFactory::GetAll().ToList()) {
        co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskIPlatformOnBattleInitialized>(platform));
    }
    for (Entities::INodeInteractive* object : Config::SearchINodeInteractiveFactory::GetAll()) {
        co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskINodeInteractiveInitialize>(object));
    }
    co_yield Task::Execute(std::make_shared<TaskCanticleInitialize>());

    // Every cell of both grids is scanned before anything reads the paths.
    if (Grids::GridManager* grids = BattleManager::gridManager) AddAction(std::make_shared<Dungeon::Actions::ActionGridManagerScan>(grids));
    // Applies the graph updates still waiting in the pathfinder, so the tasks below, which run
    // after the scan, don't read paths from an outdated graph. Without an active pathfinder there
    // is nothing to flush.
    if (auto* pathfinder = Brasswick::Engine::Pathfinder::Active()) pathfinder->FlushGraphUpdates();
    for (Entities::INodeInteractive* object : Config::SearchINodeInteractiveFactory::GetAll()) {
        co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskINodeInteractiveLaunchPostAScan>(object));
    }
    co_yield OnEnded();
}

// Called back from the middle of TaskBattleSetRoom. It returns void rather than a Routine, so it
// can add actions and steps but can't wait for them. Dead units are included, since the list used
// is the unfiltered one.
void TaskBattleLaunch::OnActivate()
{
    Exploration::Room* room = BattleManager::room;
    for (Entities::INodePlayable* unit : DungeonManager::GetAllCindralPlayable().ToVector()) {
        AddAction(std::make_shared<Actions::ActionNodeChangeRoom>(unit->Get(), room));
        // The refresh follows the room change so that it sees the unit in the battle room, and the
        // unit's drones are looked up only after it. The drones get the same two calls in the same
        // order.
        unit->RefreshSearch();
        for (Entities::NodeOrbdrone* drone : Config::SearchINodeSkillableFactory::GetOrbdrones(unit)) {
            AddAction(std::make_shared<Actions::ActionNodeChangeRoom>(drone->Get(), room));
            drone->RefreshSearch();
        }
    }
    Brasswick::Camera::CameraContainer* rig = BattleManager::ContainerCamera();
    for (Entities::INodeInteractive* object : Config::SearchINodeInteractiveFactory::GetAll()) {
        Entities::Node* node = object ? object->Get() : nullptr;
        // Registers every interactive object with the battle camera; one without a node still
        // yields a step, with a null transform.
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraAddMainObject>(rig, node ? node->GetTransform() : nullptr));
    }
}

// Does nothing without the drone behaviour or a commander. The equipment is taken by value on
// purpose: the coroutine frame then owns a share of it across every suspension, which a reference
// parameter would not ensure. The caller must keep the commander alive itself, as that is a raw
// pointer.
Brasswick::Engine::Routine TaskBattleLaunch::SpawnOrbdrone(std::shared_ptr<Data::IEquipment> equipment,
                                                           Entities::NodeForgewright* commander,
                                                           Blackbox::Timelines::TimelineConfig::LAYER lane)
{
    const auto behaviour = equipment ? equipment->Get<Data::EquipmentBehaviourOrbdrone>() : nullptr;
    const auto data = equipment ? equipment->GetData<Data::EquipmentBehaviourOrbdroneData>() : nullptr;
    if (!behaviour || !commander) co_return;
    auto entity = std::make_shared<Entities::Orbdrone>(behaviour->GetOrbdroneData());
    auto spawn = std::make_shared<Buffs::Tasks::TaskEntitySpawnFactory>(entity, commander->GetPosition(), nullptr, true, nullptr);
    // Has to be set before the task is run, or its steps would not be queued on this drone's lane.
    spawn->SetStepLayer(lane);
    co_yield Task::Execute(spawn);
    // The entity has its node only after the spawn task has finished. If none was made, the
    // routine stops here and no owner, follow target or equipment link is set.
    Entities::NodeOrbdrone* drone = entity->GetNodeOrbdrone();
    if (!drone) co_return;
    // Lets the equipment's data keep track of the drone it launched; equipment without such data
    // still gets its drone.
    if (data) data->Orbdrone(drone);
    AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectShow>(drone->GetGameObject()), lane);
    auto owner = std::make_shared<Dungeon::Actions::ActionNodeOrbdroneSetOwner>(drone, commander);
    // An action receives its lane as a parameter, whereas the tasks above and below have
    // SetStepLayer for it.
    owner->AddParam(Blackbox::BlackboxConfig::PARAMS::STEP_LAYER, lane);
    AddAction(owner);
    auto follow = std::make_shared<Interactive::Tasks::TaskNodeOrbdroneFollowSet>(drone, commander->Get());
    follow->SetStepLayer(lane);
    co_yield Task::Execute(follow);
}

// Second half of the launch, run when the grids are scanned. It falls into stages separated by
// waits for an empty timeline: placing the squad, showing the battle and entering the room, then
// the tutorial and dialogue, and finally the deployment.
Brasswick::Engine::Routine TaskBattleLaunch::OnEnded()
{
    using namespace Blackbox::Steps;
    Exploration::Room* room = BattleManager::room;
    Brasswick::Camera::CameraContainer* rig = BattleManager::ContainerCamera();
    // A room without camera bounds gives null here, and the camera is then left where it is.
    if (Brasswick::Camera::IBoundable* floor = BattleCameraBounds::For(room, true)) {
        AppendStep(std::make_shared<StepCameraCenter>(rig, floor->Get().center, 0.0f, 0.0f));
    }
    if (Entities::NodePlayer* cindral = DungeonManager::GetCindral()) {
        for (Entities::INodeControllable* enemy : Config::SearchINodeControllableFactory::GetAllEnemyActiveAlive(cindral->GetPlayer())) {
            // Blocks the cells under living enemies before the squad is placed further down. The
            // squad's own cells are blocked later, in TaskBattleLaunchDeploy, when the player has
            // finished placing units.
            AddAction(std::make_shared<Dungeon::Actions::ActionINodeWalkable>(enemy, false));
        }
    }
    co_yield NextFrame();
    for (Entities::IPlatform* platform : Config::SearchIPlatformFactory::GetAll().ToList()) {
        co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskIPlatformInit>(platform));
    }
    for (Entities::IAreaTrigger* trigger : Config::SearchIAreaTriggerFactory::GetAll()) {
        co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskIAreaTriggerInit>(trigger));
    }

    // The squad's placement.
    room = BattleManager::room;
    Exploration::RoomTest* test = RoomTestOf(room);
    // The first matching case wins. Say the squad has two living commanders, one dead commander
    // and three living troops: a custom spawn task receives all six, a room test that spawns
    // troops at the start places the five living units, and a normal launch places the two living
    // commanders, leaving the troops to the deployment.
    if (room && room->taskCustomSpawn) {
        room->taskCustomSpawn->Reset();
        // Handed over after the reset, so that the reset can't discard the units just given.
        room->taskCustomSpawn->SetPlayables(DungeonManager::GetAllCindralPlayable().ToVector());
        co_yield Task::Execute(room->taskCustomSpawn);
        co_yield Task::Execute(std::make_shared<TaskUnitsLookAtClosestEnemies>(kLookAtInstant));
    } else if (DungeonManager::TestMod() == DungeonManager::TEST_MOD::ROOM && test && test->tryToSpawnTroopsAtStart) {
        co_yield Task::Execute(
            std::make_shared<TaskBattleRandomlyDeployCindralEntities>(DungeonManager::GetAllCindralPlayableNotDead().ToVector()));
    } else {
        co_yield Task::Execute(
            std::make_shared<TaskBattleRandomlyDeployCindralEntities>(DungeonManager::GetForgewrightsNotDead().ToVector()));
    }
    // Drones are moved only now, because the units they serve have just received their cells. A
    // drone that serves no unit, or whose unit stands on no cell, stays where it is.
    for (Entities::NodeOrbdrone* drone : Config::SearchNodeOrbdroneFactory::GetAll()) {
        Entities::INodeControllable* served = drone ? drone->GetINodeControllable() : nullptr;
        Grids::GridNode* cell = served ? served->GetGridNode() : nullptr;
        if (cell) AddAction(std::make_shared<Dungeon::Actions::ActionNodeOrbdroneTeleport>(drone, cell->Position(), true));
    }
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesRefresh>());
    co_yield Task::Execute(std::make_shared<TaskBattleRefillTacticalPoint>(true));
    // The placement has to be finished on the timeline before the battle is shown and the loading
    // screen goes.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    // The turn order from the units placed so far, and the battle shown.
    AddAction(std::make_shared<Actions::ActionBattleShow>());
    std::vector<Entities::INodeControllable*> active;
    for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllActive()) active.push_back(unit);
    // The list is moved into the action, so it is empty or unspecified here afterwards and must
    // not be read again.
    AddAction(std::make_shared<Actions::ActionTurnEntitySetup>(BattleManager::turnManager, std::move(active)));
    AppendStep(std::make_shared<Timelines::StepUITurnEntitiesShow>());
    AppendStep(std::make_shared<Timelines::StepUILoadingHide>(kLoadingHide));
    const std::string material = Brasswick::Libraries::UIDungeonLibrary::BattleStartMaterial();
    auto transition = std::make_shared<Timelines::StepUIPostFXMatrix>(material, kPostFXDuration, true, false, false);
    // Set before the step is queued; it makes the effect jump to its end state instead of taking
    // the two seconds passed above.
    transition->SetInstant();
    AppendStep(transition);

    room = BattleManager::room;
    // The first of three optional room tasks: two run before the timeline starts and one after it.
    // The room is fetched again before each, since the one before may have replaced it.
    if (room && room->taskAfterInitialization) co_yield Task::Execute(ResetTask(room->taskAfterInitialization));
    room = BattleManager::room;
    if (room && room->taskAfterInitializationOnlyOnStart) {
        co_yield Task::Execute(ResetTask(room->taskAfterInitializationOnlyOnStart));
    }
    room = BattleManager::room;
    co_yield Task::Execute(std::make_shared<TaskBattleTimelineStart>(room ? room->timelineStart.Get() : nullptr));
    room = BattleManager::room;
    if (room && room->afterTimelineStart) co_yield Task::Execute(ResetTask(room->afterTimelineStart));

    // A snapshot of weak references, because entering the room can destroy nodes. Each is tested
    // right before its turn, and nodes that appear during the loop are not visited.
    std::vector<Brasswick::Engine::ObjectRef<Entities::Node>> nodes;
    for (Entities::Node* node : Config::SearchNodeFactory::GetAllActive()) nodes.emplace_back(node);
    for (const auto& node : nodes) {
        if (node) co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeRoomEnter>(node.Get()));
    }
    room = BattleManager::room;
    // Comes after every node has entered the room, so the cinematic plays over a room whose entry
    // effects have been applied. Without a room the check gets a null cinematic.
    co_yield Task::Execute(std::make_shared<Exploration::Tasks::TaskCinematicCheck>(
        room ? room->cinematic.Get() : nullptr, Interactive::Cinematic::TRIGGERS::BATTLE_LAUNCH));
    co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll>());
    if (auto objective = BattleManager::GetObjective()) {
        if (auto title = objective->GetTaskShowTitle()) co_yield Task::Execute(title);
    }
    // Lets the cinematic, the automatic interactions and the objective's title play out before a
    // tutorial or dialogue can cover them.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    room = BattleManager::room;
    const auto* story = Entities::StoryLibrary::Instance();
    // Both sides are tested for null first; otherwise a room without data would equal a story
    // without a last tutorial fight, and the popup would appear in the wrong room.
    if (room && room->roomData && story && story->tutorialLastFight && room->roomData == story->tutorialLastFight) {
        // The member pointers select the popup's content in the story library and its entry in the
        // save, and the string repeats that name, so a rename has to touch all three.
        co_yield Task::Execute(TaskTutorialPopup::FromStory(&Entities::StoryLibrary::tutoBattleBossExplo,
                                                            &Saves::SaveDataStarholdStory::tutoBattleBossExplo,
                                                            "tutoBattleBossExplo", TaskTutorialPopup::POSITION::MIDDLE, 0.0f));
    }
    co_yield Task::Execute(std::make_shared<TaskBattleDialogUnitStart>());
    // The opening dialogue must be over before the player is asked to place units.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    co_yield Task::Execute(std::make_shared<TaskBattleLaunchDeploy>());
}

} // namespace Cindral::Dungeon::Battle::Tasks
