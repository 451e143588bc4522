#include "BattleRoadFixture.h"
#include "support/CinematicProbe.h"
#include "data/Equipment.h"
#include "data/EquipmentInstance.h"
#include "data/EquipmentContainer.h"
#include "entities/EntityLife.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayable.h"
#include "entities/NodeOrbdrone.h"
#include "entities/NodeOrbdroneData.h"
#include "entities/NodePlayerData.h"
#include "framework/sound/FmodConfig.h"
#include "framework/sound/FmodEventInstance.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "helpers/SearchINodeTacticalPointCollectableFactory.h"
#include "helpers/SearchNodeOrbdroneFactory.h"
#include "hub/Mission.h"
#include "tasks/battle/BattleCameraBounds.h"
#include "tasks/battle/ITaskBattleCustomSpawn.h"
#include "tasks/battle/TaskBattleLaunch.h"
#include "tasks/exploration/RoomTest.h"
#include "blackbox/ITaskInstant.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "blackbox/StepGameObjectDestroy.h"
#include "blackbox/StepGameObjectShow.h"
#include "blackbox/StepShaderGlobalFloat.h"
#include "timelines/StepFmodEventInstanceStartBattleMusic.h"
#include "timelines/StepHUDTacticalPointBarShow.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepUIObjectiveTitleShow.h"
#include "timelines/StepUIObjectivesShowBattle.h"
#include "helpers/NodeName.h"
#include "timelines/StepINodeTeleport.h"
#include "timelines/StepUILoadingHide.h"
#include "timelines/StepUIPostFXMatrix.h"
#include "platform/scene/ObjectRef.h"
#include "saves/UniqueId.h"
#include "entities/Node.h"
#include "grid/GridNode.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "ui/battle/UITurnEntities.h"
#include "ui/mission/UICinematic.h"
#include "ui/mission/UIHudContainer.h"
#include "ui/mission/UIManager.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace E = Cindral::Dungeon::Entities;
namespace Tasks = Cindral::Dungeon::Battle::Tasks;
using Texts = std::vector<std::string>;
using Cindral::Dungeon::Exploration::AWAKE_LEVEL;

// The shipped battle room launched as the exploration launches it: two commanders carrying a
// drone cradle each, a troop, three enemies of awake levels 0, 1 and 2 and the gauge at alarm 1.
class BattleLaunchTest : public BattleRoadFixture {
protected:
    void SetUp() override
    {
        BattleRoadFixture::SetUp();
        if (HasFatalFailure()) return;
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "spawn");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        auto mission = std::make_shared<Cindral::Hub::Mission>();
        mission->randomSpawnConfig = content.Named<Cindral::Dungeon::Exploration::RandomSpawnConfig>("SpawnConfig_TestBudget");
        ASSERT_NE(mission->randomSpawnConfig, nullptr);
        DungeonManager::mission = mission;
        gauge = std::make_shared<Cindral::Dungeon::Exploration::DungeonAwakeGauge>();
        gauge->SetAwakeValue(5);
        DungeonManager::dungeonAwakeGauge = gauge;
        Brasswick::Sound::FmodConfig::StopBattleMusic(0.0f);

        maelis = dynamic_cast<E::NodeForgewright*>(units.Spawn<E::Forgewright>(
            *app, content.Named<E::ForgewrightDataBase>("Forgewright_Maelis"), "Maelis", At({19, 0}), cindral));
        ASSERT_NE(maelis, nullptr);
        const auto warrior = content.Named<E::VexilWarriorDataBase>("Vexil Warrior");
        warriorC = units.Spawn<E::VexilWarrior>(*app, warrior, "Warrior C", At({16, 14}), vexil);
        ASSERT_NE(warriorC, nullptr);
        for (Brasswick::Engine::Component* unit : std::vector<Brasswick::Engine::Component*>{maelis, warriorC}) {
            auto* id = unit->GetGameObject()->GetComponent<Cindral::Saves::UniqueId>();
            if (!id) id = unit->GetGameObject()->AddComponent<Cindral::Saves::UniqueId>();
            if (id->GetGuid().IsEmpty()) id->OverrideGuid(Brasswick::Engine::Guid::New());
        }
        warriorCObject = warriorC->GetGameObject();
        warriorC->Record().isActive = true;
        warriorC->RefreshSearch();
        warriorA->Record().awakeLevel = AWAKE_LEVEL::LEVEL_0;
        warriorB->Record().awakeLevel = AWAKE_LEVEL::LEVEL_1;
        warriorC->Record().awakeLevel = AWAKE_LEVEL::LEVEL_2;

        const auto cradle = content.Named<Cindral::Dungeon::Data::Equipment>("Orbdrone Cradle");
        ASSERT_NE(cradle, nullptr);
        for (E::NodeForgewright* commander : {aldren, maelis}) {
            auto item = std::make_shared<Cindral::Dungeon::Data::EquipmentInstance>(cradle, false);
            item->Initialize(commander);
            commander->GetEquipments().Add(item);
        }
        DungeonManager::cindralPlayables.clear();
        for (E::INodeControllable* unit : std::vector<E::INodeControllable*>{aldren, maelis, drudge}) {
            unit->SetActive(false);
            unit->RefreshSearch();
            DungeonManager::AddCindralPlayable(dynamic_cast<E::INodePlayable*>(unit));
        }
        audio->Clear();
        lanes.Clear();
        StandInCalls::Clear();
        // The destroy steps read with their object: "StepGameObjectDestroy Warrior C".
        lanes.Describe<Cindral::Dungeon::Blackbox::Steps::StepGameObjectDestroy>(
            [](const Cindral::Dungeon::Blackbox::Steps::StepGameObjectDestroy& step) {
                const Brasswick::Engine::GameObject* object = step.GetItem().Get();
                return object ? object->Name() : std::string("(none)");
            });
    }
    void TearDown() override
    {
        DungeonManager::cindralPlayables.clear();
        DungeonManager::mission = nullptr;
        DungeonManager::dungeonAwakeGauge = nullptr;
        DungeonManager::testMod = DungeonManager::TEST_MOD::NONE;
        Brasswick::Sound::FmodConfig::StopBattleMusic(0.0f);
        BattleRoadFixture::TearDown();
    }

    // Runs the launch as the exploration does, on a clean routine stack, until the deployment
    // takes over; false when it has not in `frames`. The launch refreshes the turn bar, then
    // shows it; the deployment's first step is a refresh of its own.
    bool LaunchToDeployment(int frames = 600)
    {
        BlackboxManager::StartCleanTask(std::make_shared<Tasks::TaskBattleLaunch>());
        return TickUntil([this] {
            bool shown = false;
            for (const auto& entry : lanes.All()) {
                if (entry.kind == "StepUITurnEntitiesShow") shown = true;
                if (shown && entry.kind == "StepUITurnEntitiesRefresh") return true;
            }
            return false;
        }, frames);
    }
    // The units turned at once to face their enemies, in queue order.
    std::vector<std::string> FacedAtOnce() const
    {
        std::vector<std::string> faced;
        for (const auto& entry : lanes.Of<Cindral::Dungeon::Timelines::StepINodeLookAt>()) {
            const auto* look = entry.As<Cindral::Dungeon::Timelines::StepINodeLookAt>();
            if (look->GetDegreesPerSecond() < 0.0f) faced.push_back(look->GetNodeName());
        }
        return faced;
    }

    std::shared_ptr<Cindral::Dungeon::Exploration::DungeonAwakeGauge> gauge;
    E::NodeForgewright* maelis = nullptr;
    E::NodeVexilWarrior* warriorC = nullptr;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> warriorCObject;
};

// A room's own placement of the squad: notes its reset and the units it was handed.
class NoteCustomSpawn : public Cindral::Dungeon::Blackbox::Tasks::Task,
                        public Cindral::Dungeon::Blackbox::Tasks::ITaskInstant,
                        public Tasks::ITaskBattleCustomSpawn {
public:
    void Reset() override { Cindral::Dungeon::Blackbox::StandInCalls::Note("custom spawn reset"); }
    void SetPlayables(std::vector<E::INodePlayable*> handed) override { playables = std::move(handed); }
    using Task::Execute;
    // Brings every unit handed into the battle where it stands.
    Brasswick::Engine::Routine Execute() override
    {
        Cindral::Dungeon::Blackbox::StandInCalls::Note("custom spawn " + std::to_string(playables.size()));
        for (E::INodePlayable* unit : playables) {
            if (auto* controllable = dynamic_cast<E::INodeControllable*>(unit)) controllable->SetActive(true);
        }
        co_return;
    }

private:
    std::vector<E::INodePlayable*> playables;
};

// The position of each note (the first with that text) in the run; -1 when missing.
std::vector<int> Positions(const Texts& wanted)
{
    const auto& notes = Cindral::Dungeon::Blackbox::StandInCalls::Notes();
    std::vector<int> found;
    for (const std::string& text : wanted) {
        const auto at = std::find(notes.begin(), notes.end(), text);
        found.push_back(at == notes.end() ? -1 : static_cast<int>(at - notes.begin()));
    }
    return found;
}

int Count(const std::string& text)
{
    const auto& notes = Cindral::Dungeon::Blackbox::StandInCalls::Notes();
    return static_cast<int>(std::count(notes.begin(), notes.end(), text));
}

// The cell a unit stands on, (-1, -1) off the grid.
std::pair<int, int> CellOf(const E::INode* unit)
{
    const Cindral::Dungeon::Grids::GridNode* cell = unit ? unit->GetGridNode() : nullptr;
    return cell ? std::pair<int, int>{cell->x, cell->z} : std::pair<int, int>{-1, -1};
}

// The place on the lanes of the first teleport step to the cell the unit stands on; -1 when the
// lanes hold none (the unit was not placed).
int TeleportTo(const LaneReader& lanes, const E::INode* unit)
{
    const Cindral::Dungeon::Grids::GridNode* cell = unit ? unit->GetGridNode() : nullptr;
    if (!cell) return -1;
    const auto& all = lanes.All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const auto* step = all[i].As<Cindral::Dungeon::Timelines::StepINodeTeleport>();
        // The unit's own jump: its drone may jump to the same cell.
        if (step && step->GetUnitName() == Cindral::Config::NodeName::Of(const_cast<E::INode*>(unit)) && step->GetDestination() == cell->Position()) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

// The place on the lanes of the first step of that class; -1 when none.
int LaneIndex(const LaneReader& lanes, const std::string& kind)
{
    const auto& all = lanes.All();
    for (std::size_t i = 0; i < all.size(); ++i) {
        if (all[i].kind == kind) return static_cast<int>(i);
    }
    return -1;
}

TEST_F(BattleLaunchTest, TheLaunchRunsItsPhasesInOrderUpToTheDeployment)
{
    const Brasswick::Engine::Guid awake = warriorC->Get()->UniqueId()->GetGuid();
    // The room's cognition pickups start the launch emptied.
    const auto pickups = Cindral::Config::SearchINodeTacticalPointCollectableFactory::GetAllProps();
    ASSERT_GE(pickups.size(), 2u);
    for (auto* pickup : pickups) {
        pickup->Collect(pickup->GetTacticalPoint());
        ASSERT_LT(pickup->GetTacticalPoint(), pickup->GetTacticalPointMax());
    }
    // The room's cinematic shows which checks ran.
    room->cinematic = SupportTests::CinematicProbe::AddTo(*room->GetGameObject()->CreateChild("Cinematic"));
    // The battle's scene root starts off, as the exploration leaves it, and the turn order bar
    // hidden, as the mission's interface starts it.
    BattleManager::go->SetActive(false);
    auto* bar = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UITurnEntities>();
    ASSERT_NE(bar, nullptr);
    ASSERT_FALSE(bar->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(LaunchToDeployment());
    EXPECT_TRUE(BattleManager::go->ActiveSelf()) << "the battle's scene root is switched on";
    EXPECT_TRUE(bar->GetGameObject()->ActiveSelf()) << "the turn order bar shows";
    // The squad changes room.
    const auto& launched = StandInCalls::Notes();
    const auto squadIn = std::find(launched.begin(), launched.end(), std::string("ActionNodeChangeRoom Aldren Room"));
    ASSERT_NE(squadIn, launched.end()) << "the squad never changed room";
    // A unit set up shows its buff list: the room's units before the objectives, an enemy the
    // room spawns after them.
    const int objectivesQueued = LaneIndex(lanes, "StepUIObjectivesShowBattle");
    int warriorAListed = -1;
    bool enemySpawned = false;
    for (std::size_t i = 0; i < lanes.All().size(); ++i) {
        const auto& entry = lanes.All()[i];
        if (entry.kind != "StepINodeBuffableBuffListShow") continue;
        if (entry.Text() == "StepINodeBuffableBuffListShow Warrior A" && warriorAListed < 0) warriorAListed = static_cast<int>(i);
        if (static_cast<int>(i) > objectivesQueued) enemySpawned = true;
    }
    EXPECT_GE(warriorAListed, 0);
    EXPECT_LT(warriorAListed, objectivesQueued);
    EXPECT_TRUE(enemySpawned) << "no enemy spawned";
    // Milestones of the launch, each after the one before it.
    const Texts milestones{
        "ActionNodeChangeRoom Aldren Room",
        "TaskCanticleInitialize",
        SupportTests::CinematicProbe::Played(SupportTests::CinematicProbe::TRIGGERS::BATTLE_LAUNCH),
    };
    const std::vector<int> at = Positions(milestones);
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        EXPECT_GE(at[i], 0) << milestones[i] << " never ran";
        if (i > 0) EXPECT_LT(at[i - 1], at[i]) << milestones[i - 1] << " should come before " << milestones[i];
    }
    // The opening cinematic's letterbox comes in after the transition into the room and goes
    // before the objective's title, the HUD layers hidden around it; the bars are out and the
    // letterbox off by the deployment.
    const int letterboxIn = LaneIndex(lanes, "StepUICinematicShow");
    const int letterboxOut = LaneIndex(lanes, "StepUICinematicHide");
    EXPECT_GE(letterboxIn, 0);
    EXPECT_LT(LaneIndex(lanes, "StepUIPostFXMatrix"), letterboxIn);
    EXPECT_LT(LaneIndex(lanes, "StepUIHUDContainerBattleHide"), letterboxIn);
    EXPECT_LT(letterboxIn, letterboxOut);
    EXPECT_LT(letterboxOut, LaneIndex(lanes, "StepUIHUDContainerBattleShow"));
    EXPECT_LT(letterboxOut, LaneIndex(lanes, "StepUIObjectiveTitleShow"));
    auto* letterbox = Cindral::Dungeon::UI::UIManager::GetUI<Cindral::Dungeon::UI::UICinematic>();
    ASSERT_NE(letterbox, nullptr);
    EXPECT_FALSE(letterbox->IsShown());
    EXPECT_TRUE(Cindral::Dungeon::UI::UIManager::containerHudBattle->GetGameObject()->ActiveSelf()) << "the battle's HUD layer back";
    // The battle's objectives are queued before the squad changes room; the objective's banner
    // after the launch's cinematic, naming the kill count as it plays (the lift's two enemies
    // wait below the floor, out of play until it rises).
    const auto objectivesShown = lanes.Of<Cindral::Dungeon::Timelines::StepUIObjectivesShowBattle>();
    ASSERT_EQ(objectivesShown.size(), 1u);
    EXPECT_EQ(objectivesShown.front().Text(), "StepUIObjectivesShowBattle 1");
    EXPECT_LE(objectivesShown.front().notesBefore, static_cast<std::size_t>(std::max(at.front(), 0)));
    const auto titles = lanes.Of<Cindral::Dungeon::Timelines::StepUIObjectiveTitleShow>();
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles.front().As<Cindral::Dungeon::Timelines::StepUIObjectiveTitleShow>()->GetTitle(), "Defeat every enemy (6 left)");
    EXPECT_GT(titles.front().notesBefore, static_cast<std::size_t>(std::max(at.back(), 0)));
    // The battle is switched on before its objectives show; the turn order shows before the
    // transition.
    const int rootShown = LaneIndex(lanes, "StepBattleShow");
    EXPECT_GE(rootShown, 0);
    EXPECT_LT(rootShown, LaneIndex(lanes, "StepUIObjectivesShowBattle"));
    // The drones start following their commanders once the objectives are up.
    EXPECT_LT(LaneIndex(lanes, "StepUIObjectivesShowBattle"), LaneIndex(lanes, "StepNodeOrbdroneStartFollow"));
    for (auto* drone : Cindral::Config::SearchNodeOrbdroneFactory::GetAll()) {
        const E::Node* owner = drone->GetNodeOrbdroneData()->Owner() ? drone->GetNodeOrbdroneData()->Owner()->Get() : nullptr;
        EXPECT_EQ(drone->GetNodeOrbdroneData()->Follow(), owner) << "each drone follows its commander";
    }
    const int barShown = LaneIndex(lanes, "StepUITurnEntitiesShow");
    EXPECT_GE(barShown, 0);
    EXPECT_LT(barShown, LaneIndex(lanes, "StepUIPostFXMatrix"));
    // The pickups are refilled at once after the prayer powers are set up, before the turn order
    // shows: each refreshed, and no camera framing them.
    for (auto* pickup : pickups) EXPECT_EQ(pickup->GetTacticalPoint(), pickup->GetTacticalPointMax());
    const int powers = Positions({"TaskCanticleInitialize"})[0];
    ASSERT_GE(powers, 0);
    const auto refreshed = lanes.Of<Cindral::Dungeon::Timelines::StepHUDTacticalPointBarShow>();
    EXPECT_EQ(refreshed.size(), pickups.size()) << "each pickup refreshed, lit with its bar";
    for (const auto& bar : refreshed) {
        EXPECT_GT(bar.notesBefore, static_cast<std::size_t>(powers)) << bar.Text() << ": queued after the prayer powers";
    }
    EXPECT_LT(LaneIndex(lanes, "StepHUDTacticalPointBarShow"), barShown);
    // (The objective's title frames its targets later on.)
    const int framing = LaneIndex(lanes, "StepCameraCenterViewPointsStart");
    EXPECT_TRUE(framing == -1 || framing > LaneIndex(lanes, "StepUITurnEntitiesShow")) << "an instant refill frames nothing";
    // The squad and its drones change room in the launch.
    EXPECT_GE(Positions({"ActionNodeChangeRoom Drudge Room"})[0], 0);
    // The awake warrior is despawned: the battle knows its object as gone, which is destroyed.
    EXPECT_THAT(BattleManager::despawnedNodesGuid, ::testing::Contains(awake));
    EXPECT_EQ(lanes.TextsOf(Texts{"StepGameObjectDestroy"}), Texts{"StepGameObjectDestroy Warrior C"});
    EXPECT_EQ(warriorCObject.Get(), nullptr);
    // Without a room test only the commanders are placed, after the objectives show and before
    // the turn order does; the troop waits for the deployment.
    EXPECT_EQ(CellOf(aldren), (std::pair<int, int>{5, 8}));
    const int placed = TeleportTo(lanes, aldren);
    EXPECT_GT(placed, LaneIndex(lanes, "StepUIObjectivesShowBattle"));
    EXPECT_LT(placed, LaneIndex(lanes, "StepUITurnEntitiesShow"));
    EXPECT_GE(TeleportTo(lanes, maelis), 0);
    EXPECT_EQ(TeleportTo(lanes, drudge), -1);
    // The loading screen is lifted over 2 s once the turn order shows, before the transition
    // plays out.
    const auto loadingHides = lanes.Of<Cindral::Dungeon::Timelines::StepUILoadingHide>();
    ASSERT_EQ(loadingHides.size(), 1u);
    EXPECT_FLOAT_EQ(loadingHides.front().As<Cindral::Dungeon::Timelines::StepUILoadingHide>()->GetFadeDuration(), 2.0f);
    EXPECT_GT(LaneIndex(lanes, "StepUILoadingHide"), LaneIndex(lanes, "StepUITurnEntitiesShow"));
    EXPECT_LT(LaneIndex(lanes, "StepUILoadingHide"), LaneIndex(lanes, "StepUIPostFXMatrix"));
    // The transition runs beside the lane, the rest waits for it.
    const auto transitions = lanes.Of<Cindral::Dungeon::Timelines::StepUIPostFXMatrix>();
    ASSERT_EQ(transitions.size(), 1u);
    EXPECT_EQ(transitions.front().Text(), "StepUIPostFXMatrix UI/PostFXBattle 2 reverse") << "out of the loading screen into the battle";
    EXPECT_TRUE(transitions.front().instant) << "done at once while it plays";
    EXPECT_GT(transitions.front().notesBefore, static_cast<std::size_t>(powers)) << "queued after the prayer powers";
    // The turn order holds every unit active by then: the two commanders and the enemies left.
    std::set<std::string> order;
    for (const auto& entry : turnManager->GetTurnEntities()) {
        if (auto* unit = dynamic_cast<Cindral::Dungeon::Battle::TurnEntityControllable*>(entry.get())) {
            if (unit->NodeControllable()) order.insert(unit->NodeControllable()->Get()->GetGameObject()->Name());
        }
    }
    EXPECT_TRUE(order.count("Aldren") && order.count("Maelis") && order.count("Warrior A") && order.count("Warrior B"));
    EXPECT_FALSE(order.count("Warrior C") || order.count("Drudge"));
}

// A room without camera bounds is still played: the launch warns once, naming the room's scene,
// and the camera keeps over the battle's walking grid instead (its floor, flat).
TEST_F(BattleLaunchTest, ARoomWithoutCameraBoundsFramesTheBattleGridWithOneWarning)
{
    room->cameraFloorPositionBounds = nullptr;
    const std::vector<std::string> warning{"Sethnar_Fight_01", "no camera bounds"};
    const int before = log.Count(Brasswick::Engine::LogType::Warning, warning);
    ASSERT_TRUE(LaunchToDeployment()) << log.Text();
    EXPECT_EQ(log.Count(Brasswick::Engine::LogType::Warning, warning) - before, 1);
    Brasswick::Camera::IBoundable* floor = Cindral::Dungeon::Battle::BattleCameraBounds::For(room);
    ASSERT_NE(floor, nullptr);
    const Brasswick::Engine::Bounds bounds = floor->Get();
    // The launch builds the room's grids anew.
    const auto* walking = BattleManager::gridManager->GetGrid(Cindral::Dungeon::Grids::GridManager::GRID::Grid_1x1);
    ASSERT_NE(walking, nullptr);
    const Brasswick::Engine::GraphBounds& cells = walking->GraphBounds();
    EXPECT_FLOAT_EQ(bounds.center.x, cells.center.x);
    EXPECT_FLOAT_EQ(bounds.center.z, cells.center.z);
    EXPECT_FLOAT_EQ(bounds.extents.x, cells.size.x * 0.5f);
    EXPECT_FLOAT_EQ(bounds.extents.z, cells.size.z * 0.5f);
    EXPECT_GT(bounds.extents.x, 0.0f);
    EXPECT_EQ(bounds.extents.y, 0.0f);
}

TEST_F(BattleLaunchTest, OnlyWhatTheAlarmHasNotWokenAndEnemyKillTargetsAreDestroyed)
{
    auto guidOf = [](E::INodeControllable* unit) { return unit->Get()->UniqueId()->GetGuid(); };
    DungeonManager::GetCindral()->GetNodePlayerData()->targetsToKill = {guidOf(warriorA), guidOf(drudge)};
    struct Case {
        const char* unit;
        Brasswick::Engine::Guid guid;
        bool despawned;
    };
    // Alarm 1: awake level 0 and 1 stay, 2 goes; a listed enemy goes whatever its level; a listed
    // unit of the squad is told to go but the despawn keeps it, and its object stays.
    const Case cases[] = {{"Warrior A", guidOf(warriorA), true}, {"Warrior B", guidOf(warriorB), false},
                          {"Warrior C", guidOf(warriorC), true}, {"Drudge", guidOf(drudge), false},
                          {"Aldren", guidOf(aldren), false}};
    ASSERT_TRUE(LaunchToDeployment());
    const auto& despawned = BattleManager::despawnedNodesGuid;
    const Texts destroyed = lanes.TextsOf(Texts{"StepGameObjectDestroy"});
    for (const Case& c : cases) {
        EXPECT_EQ(std::count(despawned.begin(), despawned.end(), c.guid), c.despawned ? 1 : 0) << c.unit;
        EXPECT_EQ(std::count(destroyed.begin(), destroyed.end(), std::string("StepGameObjectDestroy ") + c.unit), c.despawned ? 1 : 0)
            << c.unit;
    }
    EXPECT_EQ(warriorCObject.Get(), nullptr);
    EXPECT_NE(drudge->GetGameObject(), nullptr);
    EXPECT_TRUE(Cindral::Config::Search::Nodes.Contains(drudge->Get())) << "the troop stays in play";
    EXPECT_TRUE(DungeonManager::GetCindral()->GetNodePlayerData()->HasTargetsToKill()) << "cleared only at the leave";
}

TEST_F(BattleLaunchTest, EveryCommanderGetsItsDroneSideBySideInRosterOrderTheDeadToo)
{
    dynamic_cast<E::INodeDestroyable*>(maelis)->GetLife()->Set(E::EntityLife::TYPE::HEALTH, 0);
    ASSERT_TRUE(LaunchToDeployment());
    const auto shown = lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepGameObjectShow>();
    std::vector<int> droneLanes;
    for (const auto& entry : shown) {
        if (static_cast<int>(entry.lane) >= 300000) droneLanes.push_back(static_cast<int>(entry.lane));
    }
    EXPECT_EQ(droneLanes, (std::vector<int>{300000, 300001}));
    // Each drone lane shows its drone, then turns its following on; the first lane's drone is
    // the first commander's.
    std::vector<const E::NodeForgewright*> owners;
    for (const auto& entry : shown) {
        if (static_cast<int>(entry.lane) < 300000) continue;
        const Brasswick::Engine::GameObject* object = entry.As<Cindral::Dungeon::Blackbox::Steps::StepGameObjectShow>()->GetItem().Get();
        const auto* drone = object ? object->GetComponent<E::NodeOrbdrone>() : nullptr;
        ASSERT_NE(drone, nullptr);
        owners.push_back(drone->GetNodeOrbdroneData()->Owner());
        const auto lane = lanes.Lane(entry.lane);
        const auto follow = std::find_if(lane.begin(), lane.end(), [](const auto& step) { return step.kind == "StepNodeOrbdroneStartFollow"; });
        const auto show = std::find_if(lane.begin(), lane.end(), [](const auto& step) { return step.kind == "StepGameObjectShow"; });
        EXPECT_NE(follow, lane.end()) << static_cast<int>(entry.lane);
        EXPECT_LT(show - lane.begin(), follow - lane.begin()) << static_cast<int>(entry.lane);
    }
    EXPECT_EQ(owners, (std::vector<const E::NodeForgewright*>{aldren, maelis}));
    // The living commander is placed, and every drone joins the cell of the unit it serves.
    EXPECT_EQ(CellOf(aldren), (std::pair<int, int>{5, 8}));
    EXPECT_GE(TeleportTo(lanes, aldren), 0);
    const auto& notes = StandInCalls::Notes();
    EXPECT_EQ(std::count_if(notes.begin(), notes.end(), [](const std::string& n) { return n.starts_with("ActionNodeOrbdroneTeleport ") && n.ends_with(" true"); }), 2);
    for (auto* drone : Cindral::Config::SearchNodeOrbdroneFactory::GetAll()) {
        auto* served = drone->GetINodeControllable();
        ASSERT_NE(served, nullptr);
        ASSERT_NE(served->GetGridNode(), nullptr);
        EXPECT_EQ(drone->GetPosition(), served->GetGridNode()->Position()) << served->Get()->GetGameObject()->Name();
    }
    EXPECT_EQ(TeleportTo(lanes, maelis), -1) << "a dead commander is not placed";
}

TEST_F(BattleLaunchTest, WithoutAnOpeningDirectorNoCinematicNorMusicStartsHere)
{
    room->timelineStart = nullptr;
    ASSERT_TRUE(LaunchToDeployment());
    for (const char* absent : {"StepUICinematicShow", "StepUICinematicHide"}) EXPECT_EQ(LaneIndex(lanes, absent), -1) << absent;
    EXPECT_TRUE(lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepShaderGlobalFloat>().empty());
    // The deployment waits for the player; the music comes after it.
    EXPECT_TRUE(lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepFmodEventInstanceStartBattleMusic>().empty());
    EXPECT_FALSE(Brasswick::Sound::FmodConfig::HasBattleMusic());
}

TEST_F(BattleLaunchTest, TheOpeningDirectorSwitchesTheCinematicLookOnThenOffAndStartsTheMusicOnce)
{
    ASSERT_TRUE(LaunchToDeployment());
    std::vector<float> values;
    for (const auto& entry : lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepShaderGlobalFloat>()) {
        auto* step = entry.As<Cindral::Dungeon::Blackbox::Steps::StepShaderGlobalFloat>();
        EXPECT_EQ(step->GetPropertyName(), "CinematicMode");
        values.push_back(step->GetValue());
    }
    EXPECT_EQ(values, (std::vector<float>{1.0f, 0.0f}));
    // The steps in the order they were queued: the music before the cinematic look.
    const auto& queued = lanes.All();
    const auto at = [&](const std::string& kind) {
        const auto found = std::find_if(queued.begin(), queued.end(), [&](const LaneReader::Entry& entry) { return entry.kind == kind; });
        return found == queued.end() ? -1 : static_cast<int>(found - queued.begin());
    };
    ASSERT_GE(at("StepFmodEventInstanceStartBattleMusic"), 0);
    EXPECT_LT(at("StepFmodEventInstanceStartBattleMusic"), at("StepUICinematicShow"));
    const auto music = lanes.Of<Cindral::Dungeon::Blackbox::Steps::StepFmodEventInstanceStartBattleMusic>();
    ASSERT_EQ(music.size(), 1u) << "the deployment finds the music playing";
    EXPECT_TRUE(music.front().As<Cindral::Dungeon::Blackbox::Steps::StepFmodEventInstanceStartBattleMusic>()->GetItem()->IsPlaying());
    EXPECT_TRUE(Brasswick::Sound::FmodConfig::HasBattleMusic());
}

// Who the launch places before the deployment: a room's own placement gets the whole roster and
// the squad then faces its enemies at once; a room test that asks for it places every living
// unit at random; otherwise only the commanders are placed.
class BattleLaunchPlacementTest : public BattleLaunchTest, public ::testing::WithParamInterface<int> {};

TEST_P(BattleLaunchPlacementTest, FollowsTheRoomsOwnTaskTheRoomTestOrPlacesTheCommanders)
{
    struct Case {
        const char* name;
        bool customSpawn;
        bool roomTest;
        bool spawnTroops;
        Texts present;
        Texts absent;
        bool commanderPlaced;
    };
    const std::vector<Case> cases{
        {"own task", true, false, false, {"custom spawn reset", "custom spawn 3"}, {}, false},
        {"room test with troops", false, true, true, {}, {"custom spawn 3"}, true},
        {"room test without troops", false, true, false, {}, {"custom spawn 3"}, true},
        {"plain", false, false, true, {}, {"custom spawn 3"}, true},
    };
    const Case& c = cases[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(c.name);
    if (c.customSpawn) room->taskCustomSpawn = std::make_shared<NoteCustomSpawn>();
    if (c.roomTest) DungeonManager::testMod = DungeonManager::TEST_MOD::ROOM;
    auto* test = room->GetGameObject()->GetComponent<Cindral::Dungeon::Exploration::RoomTest>();
    ASSERT_NE(test, nullptr);
    test->tryToSpawnTroopsAtStart = c.spawnTroops;
    ASSERT_TRUE(LaunchToDeployment());
    for (const std::string& text : c.present) EXPECT_EQ(Count(text), 1) << text;
    for (const std::string& text : c.absent) EXPECT_EQ(Count(text), 0) << text;
    if (c.customSpawn) {
        // Once placed by the room, the squad faces its enemies at once, each unit turned once.
        const auto faced = FacedAtOnce();
        EXPECT_EQ(std::count(faced.begin(), faced.end(), aldren->GetGameObject()->Name()), 1);
        EXPECT_EQ(std::set<std::string>(faced.begin(), faced.end()).size(), faced.size()) << "a single pass";
    }
    EXPECT_EQ(TeleportTo(lanes, aldren) >= 0, c.commanderPlaced);
    EXPECT_EQ(CellOf(aldren) == (std::pair<int, int>{5, 8}), c.commanderPlaced);
    EXPECT_EQ(TeleportTo(lanes, drudge) >= 0, c.roomTest && c.spawnTroops);
}

INSTANTIATE_TEST_SUITE_P(Cases, BattleLaunchPlacementTest, ::testing::Range(0, 4));

} // namespace
