// The swarm trap: what it answers as an interactive object, the swarm it releases and the
// members that crawl out of it; the refill of a swarm from a trap and the deaths of the members a
// hit leaves uncovered.

#include "support/LaneReader.h"
#include "support/LogCapture.h"
#include "tasks/unitturn/SkillTaskBaseFixture.h"

#include "blackbox/StepFmodEventPlayOneShotAttached.h"
#include "blackbox/TimelineConfig.h"
#include "data/AttributeHPMax.h"
#include "data/AttributeModifierContainer.h"
#include "entities/EntityLife.h"
#include "entities/MitesTrap.h"
#include "entities/MitesTrapDataBase.h"
#include "entities/NodeMites.h"
#include "entities/NodeMitesData.h"
#include "entities/NodeMitesTrap.h"
#include "entities/NodeMitesTrapData.h"
#include "entities/VexilMite.h"
#include "entities/VexilMiteDataBase.h"
#include "grid/GridNode.h"
#include "helpers/Search.h"
#include "hub/Mission.h"
#include "entities/NodeData.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/serialization/SerializedData.h"
#include "platform/serialization/Serializer.h"
#include "saves/SaveTypes.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/RandomSpawnConfig.h"
#include "tasks/interactive/TaskINodeInteractiveExecuteCustoms.h"
#include "tasks/interactive/TaskINodeInteractiveMitesTrapExecute.h"
#include "tasks/interactive/TaskNodeMiteAddMiteTrap.h"
#include "tasks/interactive/TaskNodeMiteInit.h"
#include "tasks/interactive/TaskNodeMiteRemoveMite.h"
#include "tasks/interactive/TaskNodeMitesKill.h"
#include "timelines/StepNodeMitesExitTrap.h"
#include "timelines/StepNodeRenderer3DAnimationState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace SkillTaskBaseTests {
namespace {

using Entities::NodeMites;
using Entities::NodeMitesData;
using Entities::NodeMitesTrap;
using Blackbox::Timelines::TimelineConfig;
using Strings = std::vector<std::string>;

constexpr const char* EXIT_SOUND = "event:/ANIMATIONS_PERSONNAGES/MITES/M_Anim_Mites_Sortie_testDebug";

// The battle room of the skill tests with the mission's spawn configuration (its swarm-trap
// deployment the content swarm of four) and a turn order; the drudge on (2, 2), the warrior on (6, 2).
class SwarmTrapTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        // The test swarm, worth 10 a member.
        const auto loaded = content.registry.Load(SceneTests::ContentDir() / "testing" / "units");
        ASSERT_TRUE(loaded.errors.empty()) << loaded.errors.front();
        Battle::BattleManager::gridManager = manager;
        DungeonManager::mission = std::make_shared<Cindral::Hub::Mission>();
        DungeonManager::mission->randomSpawnConfig = content.Named<Exploration::RandomSpawnConfig>("SpawnConfig_Default");
        ASSERT_NE(DungeonManager::mission->randomSpawnConfig, nullptr);
        turns = scene->CreateGameObject("Turns")->AddComponent<Battle::TurnManager>();
        Battle::BattleManager::turnManager = turns;
        lanes.Describe<Timelines::StepNodeRenderer3DAnimationState>(
            [](const Timelines::StepNodeRenderer3DAnimationState& step) { return step.GetTriggerName(); });
        lanes.Describe<Timelines::StepNodeMitesExitTrap>(
            [](const Timelines::StepNodeMitesExitTrap& step) { return LaneReader::Number(step.GetDelay()); });
    }
    void TearDown() override
    {
        Battle::BattleManager::turnManager = nullptr;
        DungeonManager::mission = nullptr;
        SkillTaskBaseFixture::TearDown();
    }

    // A trap of the content set on the cell, of the enemy side, awake, in the registry.
    NodeMitesTrap* Trap(int x, int z)
    {
        auto* trap = units.Spawn<Entities::MitesTrap>(*app, content.Named<Entities::MitesTrapDataBase>("MitesTrap_Default"),
                                                       "Trap", grid->GetNode(x, z), vexil);
        if (trap) trap->SetAwake(true);
        return trap;
    }
    // The test swarm (10 health a member) on the cell with `number` members brought in.
    NodeMites* Swarm(int number, int x, int z)
    {
        auto* swarm = units.Spawn<Entities::VexilMite>(*app, content.Named<Entities::VexilMiteDataBase>("TestUnit_VexilMite"),
                                                        "Swarm", grid->GetNode(x, z), vexil);
        if (!swarm) return nullptr;
        Record(*swarm).currentNumber = number;
        EXPECT_TRUE(lanes.Run(*app, std::make_shared<Interactive::Tasks::TaskNodeMiteInit>(swarm)));
        lanes.Frames(*app, 90);
        lanes.Clear();
        EXPECT_EQ(swarm->GetMitesCount(), number);
        return swarm;
    }
    static NodeMitesData& Record(NodeMites& swarm) { return *std::dynamic_pointer_cast<NodeMitesData>(swarm.Data()); }
    static long long Health(NodeMites& swarm) { return swarm.GetLife()->Get(Entities::EntityLife::TYPE::HEALTH); }
    static long long MaxHealth(NodeMites& swarm) { return swarm.GetLife()->GetMax(Entities::EntityLife::TYPE::HEALTH); }
    // The swarm standing on the cell, if any.
    NodeMites* SwarmOn(const Grids::GridNode* cell) const
    {
        for (NodeMites* swarm : Cindral::Config::Search::NodeMites.GetAll()) {
            if (swarm->GetGridNode() == cell) return swarm;
        }
        return nullptr;
    }
    Strings Kinds(TimelineConfig::LAYER lane) const
    {
        Strings kinds;
        for (const auto& entry : lanes.Lane(lane)) kinds.push_back(entry.kind);
        return kinds;
    }
    Strings SoundDelays() const
    {
        Strings delays;
        for (const auto& entry : lanes.Of<Blackbox::Steps::StepFmodEventPlayOneShotAttached>()) {
            const auto* step = entry.As<Blackbox::Steps::StepFmodEventPlayOneShotAttached>();
            if (step->GetItem() == EXIT_SOUND) delays.push_back(LaneReader::Number(step->GetDelay()));
        }
        return delays;
    }
    int Units() { return static_cast<int>(turns->GetTurnEntities().size()); }

    Battle::TurnManager* turns = nullptr;
    LaneReader lanes;
};

// What is tested: the trap's answers and registration, and who keeps it from executing.
// Actions: a trap on (4, 6); the drudge, then the warrior, stands on it, then leaves; the trap destroyed.
// Expected: the answers of an object that releases units, no loader, registered in the four
// containers; either side's unit on its cell keeps it shut, free again once it left; gone from
// every container once destroyed.
TEST_F(SwarmTrapTest, AUnitOnTheTrapKeepsItShut)
{
    NodeMitesTrap* trap = Trap(4, 6);
    ASSERT_NE(trap, nullptr);
    EXPECT_TRUE(trap->IsActive() == (trap->GetMaxExecution() != 0));
    EXPECT_TRUE(trap->CanBeTriggeredSimultaneously());
    EXPECT_TRUE(trap->CenterOnNodeWhenExecuted());
    EXPECT_FALSE(trap->CanDisable());
    EXPECT_EQ(trap->GetLoadTask(), nullptr);
    EXPECT_NE(trap->GetTaskExecute(), trap->GetTaskExecute()) << "a new task each time";
    EXPECT_TRUE(Cindral::Config::Search::INodeInteractives.Contains(trap));
    EXPECT_TRUE(Cindral::Config::Search::INodeAwakables.Contains(trap));
    EXPECT_TRUE(Cindral::Config::Search::NodeMitesTrap.Contains(trap));
    EXPECT_TRUE(Cindral::Config::Search::INodeSaveables.Contains(trap));

    const auto canExecute = trap->CanExecute();
    EXPECT_TRUE(canExecute(trap));
    for (Entities::NodeControllable* unit : {static_cast<Entities::NodeControllable*>(drudge),
                                             static_cast<Entities::NodeControllable*>(warrior)}) {
        unit->SetActive(true);
        if (unit->GetLife()->Get(Entities::EntityLife::TYPE::HEALTH) < 1) unit->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 1);
    }
    for (Entities::NodeControllable* unit : {static_cast<Entities::NodeControllable*>(drudge),
                                             static_cast<Entities::NodeControllable*>(warrior)}) {
        SCOPED_TRACE(unit->GetGameObject()->Name());
        Grids::GridNode* home = unit->GetGridNode();
        ContentUnits::Place(*unit, trap->GetGridNode());
        EXPECT_FALSE(canExecute(trap));
        ContentUnits::Place(*unit, home);
        EXPECT_TRUE(canExecute(trap)) << "free again once it left";
    }

    Brasswick::Engine::GameObject::DestroyImmediate(trap->GetGameObject());
    EXPECT_TRUE(Cindral::Config::Search::NodeMitesTrap.GetAll().ToList().empty());
    EXPECT_TRUE(Cindral::Config::Search::INodeInteractives.GetAll().ToList().empty());
}

// What is tested: the trap's saved record through the live object.
// Actions: a trap's record with its execution count and woken flag written out, read back and
// injected; then a record of another class injected.
// Expected: the read record replaces the live one with the same fields, its place and its
// entity link taken over; the other class is refused with an error, the trap keeping its own.
TEST_F(SwarmTrapTest, TheTrapsRecordRoundTripsThroughTheLiveObject)
{
    NodeMitesTrap* trap = Trap(4, 6);
    ASSERT_NE(trap, nullptr);
    auto live = trap->GetNodeMitesTrapData();
    live->currentExecution = 1;
    live->hasAutoExecuteWhenEnterRoom = true;
    live->autoExecuteAtFullTurns = {2, 5};
    const auto& serializer = Cindral::Saves::SaveTypes::GetSerializer();
    Brasswick::Engine::SerializedData written;
    ASSERT_TRUE(serializer.Serialize(trap->GetData().at(0), written).ok);
    std::shared_ptr<Cindral::Saves::ISavedInjectable> read;
    ASSERT_TRUE(serializer.Deserialize(written.json, written.references, read).ok);
    trap->Inject(0, read);
    ASSERT_EQ(trap->GetData().at(0), read) << "the saved record replaces the live one";
    auto restored = trap->GetNodeMitesTrapData();
    EXPECT_TRUE(restored->isAwake && restored->hasAutoExecuteWhenEnterRoom);
    EXPECT_EQ(restored->currentExecution, 1);
    EXPECT_EQ(restored->autoExecuteAtFullTurns, (std::vector<int>{2, 5}));
    EXPECT_EQ(restored->entity, live->entity) << "the entity link taken over";
    EXPECT_EQ(trap->GetPosition(), grid->GetNode(4, 6)->Position());

    LogCapture errors;
    trap->Inject(0, std::make_shared<Entities::NodeData>());
    EXPECT_EQ(trap->GetData().at(0), read) << "another class is refused";
    EXPECT_EQ(errors.Count(Brasswick::Engine::LogType::Error), 1);
}

// What is tested: a trap's execution releases a swarm whose members crawl out of it.
// Actions: a trap on (4, 6) executed through a trigger-all; executed again.
// Expected: a swarm of the deployment on the trap's cell with four members in its four slots,
// its record saying 4 released, full health of four members, in the turn order; the trap opened,
// the members out one after another (exits 0, 0.5, 1, 1.5 s, sounds at 0.25, 0.65, 1.05, 1.45 s),
// then closed; the cell blocked; the second trigger skips the trap held by its swarm.
TEST_F(SwarmTrapTest, ATrapReleasesASwarmThatCrawlsOutOfIt)
{
    NodeMitesTrap* trap = Trap(4, 6);
    ASSERT_NE(trap, nullptr);
    trap->GetNodeMitesTrapData()->maxExecution = -1;
    const int before = Units();

    ASSERT_TRUE(lanes.Run(*app, std::make_shared<Interactive::Tasks::TaskINodeInteractiveExecuteCustoms>(
                                    std::vector<Entities::INodeInteractive*>{trap}), 1200));
    lanes.Frames(*app, 120);
    EXPECT_EQ(trap->GetCurrentExecution(), 1);
    NodeMites* swarm = SwarmOn(trap->GetGridNode());
    ASSERT_NE(swarm, nullptr) << "the swarm stands on the trap";
    EXPECT_EQ(Record(*swarm).initialNumber, 4);
    ASSERT_EQ(swarm->GetMitesCount(), 4);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        ASSERT_NE(swarm->GetMiteModel(k), nullptr);
        EXPECT_EQ(swarm->GetMiteModel(k)->GetTransform().Parent(), &swarm->GetPosition(k)->position->GetTransform());
    }
    const int miteHealth = Record(*swarm).miteHealth;
    EXPECT_EQ(MaxHealth(*swarm), 4 * miteHealth);
    EXPECT_EQ(Health(*swarm), 4 * miteHealth);
    EXPECT_EQ(Units(), before + 1);

    const Strings triggers = lanes.TextsOf({"StepNodeRenderer3DAnimationState"});
    EXPECT_EQ(triggers, (Strings{"StepNodeRenderer3DAnimationState Open", "StepNodeRenderer3DAnimationState Close"}));
    EXPECT_EQ(SoundDelays(), (Strings{"0.25", "0.65", "1.05", "1.45"}));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Kinds(TimelineConfig::GetCharacterLayer(i)),
                  (Strings{"StepWaitLastStepLayer", "StepWaitFrame", "StepWaitFrame", "StepNodeMitesExitTrap", "StepCallback",
                           "StepTransformReparent"}));
        const auto exits = lanes.Lane(TimelineConfig::GetCharacterLayer(i));
        EXPECT_EQ(exits[3].Text(), "StepNodeMitesExitTrap " + LaneReader::Number(0.5f * static_cast<float>(i)));
    }
    Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
    EXPECT_FALSE(trap->GetGridNode()->Walkable());

    lanes.Clear();
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<Interactive::Tasks::TaskINodeInteractiveExecuteCustoms>(
                                    std::vector<Entities::INodeInteractive*>{trap}), 600));
    EXPECT_EQ(trap->GetCurrentExecution(), 1) << "its swarm stands on it";
    EXPECT_EQ(Units(), before + 1);
}

// What is tested: a deployment that is not a swarm releases nothing.
// Actions: the mission's trap deployments replaced by the sarcophagus list's warrior; executed.
// Expected: the execution counted, no unit released, nothing in the turn order.
TEST_F(SwarmTrapTest, ADeploymentThatIsNotASwarmReleasesNothing)
{
    NodeMitesTrap* trap = Trap(4, 6);
    ASSERT_NE(trap, nullptr);
    trap->GetNodeMitesTrapData()->maxExecution = -1;
    auto config = std::make_shared<Exploration::RandomSpawnConfig>(*DungeonManager::mission->randomSpawnConfig);
    config->miteTrapDeployments = config->sarcophagusDeployments;
    DungeonManager::mission->randomSpawnConfig = config;
    const int before = Units();
    ASSERT_TRUE(lanes.Run(*app, std::make_shared<Interactive::Tasks::TaskINodeInteractiveExecuteCustoms>(
                                    std::vector<Entities::INodeInteractive*>{trap}), 600));
    EXPECT_EQ(trap->GetCurrentExecution(), 1);
    EXPECT_EQ(Units(), before);
    EXPECT_EQ(SwarmOn(trap->GetGridNode()), nullptr);
}

// What is tested: the refill of a swarm from a trap.
// Actions: for each row, a swarm of the row's members on or beside a trap on (4, 6), asked for four.
// Expected: the row's member count and health after, the trap opened only when members came out;
// a swarm elsewhere that cannot move, or whose way is walled off, stays where it is, unrefilled.
TEST_F(SwarmTrapTest, ASwarmIsRefilledUpToFourFromATrap)
{
    struct Row {
        const char* what;
        int members;
        Grids::GridNode* (*where)(const Grids::Grid&);
        enum { Free, Immobile, WalledOff } setting;
        int after;
        bool opened;
        bool onTrap;
    };
    const std::vector<Row> rows = {
        {"three on the trap", 3, [](const Grids::Grid& g) { return g.GetNode(4, 6); }, Row::Free, 4, true, true},
        {"four on the trap", 4, [](const Grids::Grid& g) { return g.GetNode(4, 6); }, Row::Free, 4, false, true},
        {"two beside it, walking", 2, [](const Grids::Grid& g) { return g.GetNode(6, 6); }, Row::Free, 4, true, true},
        {"two beside it, immobile", 2, [](const Grids::Grid& g) { return g.GetNode(6, 6); }, Row::Immobile, 2, false, false},
        {"two beyond a wall", 2, [](const Grids::Grid& g) { return g.GetNode(6, 6); }, Row::WalledOff, 2, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        NodeMitesTrap* trap = Trap(4, 6);
        Grids::GridNode* start = row.where(*grid);
        NodeMites* swarm = Swarm(row.members, start->x, start->z);
        ASSERT_TRUE(trap && swarm);
        std::vector<Grids::GridNode*> walled;
        if (row.setting != Row::Immobile) {
            ASSERT_NE(Give(*swarm, "Stride"), nullptr);
        }
        if (row.setting == Row::WalledOff) {
            for (int dx = -1; dx <= 1; ++dx) {
                for (int dz = -1; dz <= 1; ++dz) {
                    Grids::GridNode* cell = grid->GetNode(4 + dx, 6 + dz);
                    if (cell && (dx || dz)) walled.push_back(cell);
                }
            }
            for (Grids::GridNode* cell : walled) cell->SetWalkable(false, true);
            Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
        }

        ASSERT_TRUE(lanes.Run(*app, std::make_shared<Interactive::Tasks::TaskNodeMiteAddMiteTrap>(swarm, trap, 4), 600));
        lanes.Frames(*app, 150);
        EXPECT_EQ(swarm->GetMitesCount(), row.after);
        EXPECT_EQ(Record(*swarm).currentNumber, row.after);
        EXPECT_EQ(!lanes.TextsOf({"StepNodeRenderer3DAnimationState"}).empty(), row.opened);
        EXPECT_EQ(swarm->GetGridNode() == trap->GetGridNode(), row.onTrap);
        if (row.opened) {
            EXPECT_EQ(MaxHealth(*swarm), 40);
            EXPECT_EQ(Health(*swarm), 40) << "back at full health";
        }

        for (Grids::GridNode* cell : walled) cell->SetWalkable(true, true);
        Brasswick::Engine::GameObject::DestroyImmediate(swarm->GetGameObject());
        Brasswick::Engine::GameObject::DestroyImmediate(trap->GetGameObject());
        Brasswick::Engine::Pathfinder::Active()->FlushGraphUpdates();
        lanes.Clear();
    }
}

// What is tested: the deaths of the members a hit leaves uncovered.
// Actions: a swarm of four (10 a member) at 11 health killed; one at 20; then a kill task for a
// swarm whose object is gone, and the single-member removal.
// Expected: members 3 and 2 leave at once, each dying on lane 200000 + i (a join, 1 s, the 2 s
// blink-shift, 1 s, then its removal), their objects gone once played; at 20 health the same
// two fall; nothing for a gone swarm; the removal takes its one member.
TEST_F(SwarmTrapTest, AHitKillsTheMembersItsHealthNoLongerCovers)
{
    for (const long long health : {11LL, 20LL}) {
        SCOPED_TRACE(health);
        NodeMites* swarm = Swarm(4, 4, 6);
        ASSERT_NE(swarm, nullptr);
        const std::vector<Brasswick::Engine::GameObject*> members = swarm->GetMiteModels();
        swarm->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, health);
        ASSERT_TRUE(lanes.Run(*app, std::make_shared<Interactive::Tasks::TaskNodeMitesKill>(swarm, nullptr)));
        EXPECT_EQ(swarm->GetMitesCount(), 2) << "they leave the swarm at once";
        for (int i : {2, 3}) {
            SCOPED_TRACE(i);
            const Strings kinds = Kinds(TimelineConfig::GetFlyingPlatformLayer(i));
            ASSERT_GE(kinds.size(), 4u);
            EXPECT_EQ(Strings(kinds.begin(), kinds.begin() + 4),
                      (Strings{"StepWaitLastStepLayer", "StepWait", "StepNodeVexilsBlinkShiftingDeath", "StepWait"}));
            EXPECT_NE(std::find(kinds.begin(), kinds.end(), "StepGameObjectDestroy"), kinds.end());
        }
        EXPECT_TRUE(Kinds(TimelineConfig::GetFlyingPlatformLayer(1)).empty());
        lanes.Frames(*app, 180);
        EXPECT_EQ(swarm->GetMiteModels(), (std::vector<Brasswick::Engine::GameObject*>{members[0], members[1]}));
        EXPECT_EQ(Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject>(members[3]).Get(), nullptr) << "destroyed";

        auto removal = std::make_shared<Interactive::Tasks::TaskNodeMiteRemoveMite>(swarm, members[1]);
        ASSERT_TRUE(lanes.Run(*app, removal));
        EXPECT_EQ(swarm->GetMitesCount(), 1);

        auto late = std::make_shared<Interactive::Tasks::TaskNodeMitesKill>(swarm, nullptr);
        Brasswick::Engine::GameObject::DestroyImmediate(swarm->GetGameObject());
        lanes.Clear();
        ASSERT_TRUE(lanes.Run(*app, late));
        EXPECT_TRUE(lanes.All().empty()) << "a gone swarm is left alone";
    }
}

} // namespace
} // namespace SkillTaskBaseTests
