#include "../unitturn/SkillTaskBaseFixture.h"
#include "support/LogCapture.h"

#include "entities/Barrier.h"
#include "entities/BarrierDataBase.h"
#include "entities/BarrierWall.h"
#include "entities/BarrierWallDataBase.h"
#include "entities/Node.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "entities/NodeBarrierFence.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "entities/NodeBarrierWallFence.h"
#include "framework/sound/FmodEventInstance.h"
#include "grid/GridNode.h"
#include "helpers/SearchINodeInteractiveFactory.h"
#include "platform/audio/AudioCall.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "tasks/interactive/BarrierCycle.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierDisable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierEnable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierWallDisable.h"
#include "tasks/interactive/TaskINodeInteractiveBarrierWallEnable.h"
#include "tasks/interactive/TaskINodeInteractiveExecute.h"
#include "tasks/interactive/TaskINodeInteractiveInitialize.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace BarrierTests {
namespace {

using namespace SkillTaskBaseTests;
using Brasswick::Engine::AudioCall;
using Brasswick::Engine::GameObject;
using Brasswick::Engine::LogType;
using Cells = std::vector<std::pair<int, int>>;
namespace E = Cindral::Dungeon::Entities;
namespace I = Cindral::Dungeon::Interactive::Tasks;

// The grid tests' battle room with a turn order, the sound table loaded and the laser barrier and
// barrier wall templates of the content set placed on its cells by the test, set up from the
// content's own definitions and initialised as the room's objects are.
class BarrierTest : public SkillTaskBaseFixture {
protected:
    void SetUp() override
    {
        SkillTaskBaseFixture::SetUp();
        if (HasFatalFailure()) return;
        app->Audio().LoadTable();
        audio = dynamic_cast<Brasswick::Engine::RecordingAudioBackend*>(&app->Audio().Backend());
        ASSERT_NE(audio, nullptr);
        turns = scene->CreateGameObject("Turns")->AddComponent<Cindral::Dungeon::Battle::TurnManager>();
        Cindral::Dungeon::Battle::BattleManager::turnManager = turns;
        // The warrior stands in the battle, alive: its cell is one a barrier must not open.
        warrior->SetActive(true);
        warrior->RefreshSearch();
        E::NodeBarrier::sfxLoopIndex = 0;
        // The configuration scenes turn the log off; these tests read the warnings.
        Brasswick::Engine::Log::SetEnabled(true);
        audio->Clear();
        log.entries.clear();
    }
    void TearDown() override
    {
        Cindral::Dungeon::Battle::BattleManager::turnManager = nullptr;
        E::NodeBarrier::sfxLoopIndex = 0;
        SkillTaskBaseFixture::TearDown();
    }

    // The template instantiated over the cell, turned by `yaw`, set up from a copy of the
    // content's definition with the cycle given, prepared and initialised; awake.
    template <class Node, class Entity, class Definition>
    Node* Place(const char* templatePath, const char* definition, std::pair<int, int> at, int space, bool activatedAtFirst,
                int on = 2, int off = 3, float yaw = 0.0f)
    {
        GameObject* object = app->Scenes().Instantiate(templatePath);
        EXPECT_NE(object, nullptr) << templatePath;
        if (!object) return nullptr;
        Cindral::Dungeon::Grids::GridNode* cell = grid->GetNode(at.first, at.second);
        object->GetTransform().SetPosition(cell->Position());
        object->GetTransform().SetEulerAngles({0.0f, yaw, 0.0f});
        auto* node = object->GetComponent<E::Node>();
        node->Initialize();
        node->SetGridNode(cell);
        auto entity = std::make_shared<Entity>();
        entity->RefData(content.Named<Definition>(definition));
        entity->activatedAtFirst = activatedAtFirst;
        entity->nbTurnActive = on;
        entity->nbTurnDeactive = off;
        entity->space = space;
        entities.push_back(entity);
        auto* placed = object->GetComponent<Node>();
        placed->Setup(entity.get());
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
        placed->SetAwake(true);
        return placed;
    }
    E::NodeBarrier* Barrier(std::pair<int, int> at, int space, bool activatedAtFirst, int on = 2, int off = 3, float yaw = 0.0f)
    {
        return Place<E::NodeBarrier, E::Barrier, E::BarrierDataBase>("Entities/Barrier", "Barrier_Default", at, space,
                                                                      activatedAtFirst, on, off, yaw);
    }
    E::NodeBarrierWall* Wall(std::pair<int, int> at, int space, bool activatedAtFirst, int on = 2, int off = 3)
    {
        return Place<E::NodeBarrierWall, E::BarrierWall, E::BarrierWallDataBase>("Entities/BarrierWall", "BarrierWall_Default",
                                                                                 at, space, activatedAtFirst, on, off);
    }

    bool Walkable(int x, int z) const { return grid->GetNode(x, z)->Walkable(); }
    Cells Closed(const Cells& cells) const
    {
        Cells closed;
        for (const auto& cell : cells) {
            if (!Walkable(cell.first, cell.second)) closed.push_back(cell);
        }
        return closed;
    }
    // Plays the tweens out.
    void Settle(int frames = 60)
    {
        for (int frame = 0; frame < frames; ++frame) app->Tick();
    }
    std::vector<std::string> Calls(AudioCall::Kind kind) const
    {
        std::vector<std::string> paths;
        for (const auto& call : audio->Calls()) {
            if (call.kind == kind) paths.push_back(call.path);
        }
        return paths;
    }
    // The loops that were stopped, once each, by name.
    std::vector<std::string> Stopped() const
    {
        std::vector<std::string> paths;
        for (const auto& call : audio->Calls()) {
            const bool stop = call.kind == AudioCall::Kind::Stop || call.kind == AudioCall::Kind::StopFadeOut;
            if (stop && std::find(paths.begin(), paths.end(), call.path) == paths.end()) paths.push_back(call.path);
        }
        std::sort(paths.begin(), paths.end());
        return paths;
    }
    static float Emission(const E::NodeBarrierFence* fence)
    {
        return fence && fence->matFence ? fence->matFence->GetFloat(E::NodeBarrierFence::EMISSION_INTENSITY) : -1.0f;
    }
    static bool Sparks(const E::NodeBarrierFence* fence)
    {
        const auto* particles = fence ? fence->particle.Get() : nullptr;
        return particles && particles->GetGameObject()->ActiveSelf() && particles->IsEmitting();
    }
    // The laser container's x scale, and where its lines start and end along the object's x.
    static float LaserScale(GameObject* laser) { return laser ? laser->GetTransform().LocalScale().x : -1.0f; }
    static std::pair<float, float> LaserSpan(GameObject* laser)
    {
        auto lines = laser->GetComponentsInChildren<Brasswick::Engine::LineRenderer>(true);
        if (lines.empty() || lines.front()->PositionCount() < 2) return {0.0f, 0.0f};
        const float x = laser->GetTransform().LocalPosition().x;
        return {x + lines.front()->GetPosition(0).x, x + lines.front()->GetPosition(1).x};
    }

    LogCapture log;
    Brasswick::Engine::RecordingAudioBackend* audio = nullptr;
    Cindral::Dungeon::Battle::TurnManager* turns = nullptr;
    std::vector<std::shared_ptr<E::IEntity>> entities;
};

// What is tested: a barrier and a wall as the room prepares them, then as the battle's launch
// initialises them: the laser starts folded, the wall hidden, the fences dark; the initialise lays
// the parts over the line and switches the object on, which closes the line and lights it.
// Actions: place a barrier of span 3 and a wall of span 2, both starting on; run their initialise
// through the interactive wrapper; play the tweens out.
// Expected: fences and laser where the line needs them, the wall and its collider sized to it
// (the barrier's collider untouched), the cells closed, laser and fences lit, the start sound and
// the first loop playing for the barrier.
TEST_F(BarrierTest, PreparedFoldedThenLaidOutOverItsLineAndSwitchedOn)
{
    E::NodeBarrier* barrier = Barrier({10, 5}, 3, true);
    E::NodeBarrierWall* wall = Wall({20, 8}, 2, true);
    ASSERT_TRUE(barrier && wall);
    EXPECT_EQ(log.Count(LogType::Warning, {"Barrier"}), 0) << "the templates carry every part";

    EXPECT_FLOAT_EQ(LaserScale(barrier->GetContainerLaser()), 0.0f);
    EXPECT_FLOAT_EQ(LaserScale(wall->GetContainerLaser()), 0.0f);
    ASSERT_NE(wall->GetWallObstacle(), nullptr);
    EXPECT_FALSE(wall->GetWallObstacle()->ActiveSelf());
    for (const E::NodeBarrierFence* fence : std::vector<const E::NodeBarrierFence*>{
             barrier->GetLeftFence(), barrier->GetRightFence(), wall->GetLeftFence(), wall->GetRightFence()}) {
        ASSERT_NE(fence, nullptr);
        EXPECT_FLOAT_EQ(Emission(fence), 0.0f);
        EXPECT_GT(fence->baseMatIntensity, 0.0f) << "the authored glow is kept";
        EXPECT_FALSE(fence->particle->GetGameObject()->ActiveSelf());
    }
    const float colliderScale = barrier->GetGameObject()->FindChild("Body")->GetTransform().LocalScale().x;

    for (E::INodeInteractive* object : {static_cast<E::INodeInteractive*>(barrier), static_cast<E::INodeInteractive*>(wall)}) {
        ASSERT_TRUE(Run(std::make_shared<I::TaskINodeInteractiveInitialize>(object)));
    }
    Settle();

    EXPECT_FLOAT_EQ(barrier->GetLeftFence()->GetTransform()->LocalPosition().x, -2.5f);
    EXPECT_FLOAT_EQ(barrier->GetRightFence()->GetTransform()->LocalPosition().x, 2.5f);
    EXPECT_EQ(LaserSpan(barrier->GetContainerLaser()), std::make_pair(-1.5f, 1.5f));
    EXPECT_FLOAT_EQ(barrier->GetGameObject()->FindChild("Body")->GetTransform().LocalScale().x, colliderScale);
    EXPECT_FLOAT_EQ(wall->GetLeftFence()->GetTransform()->LocalPosition().x, -1.0f);
    EXPECT_FLOAT_EQ(wall->GetRightFence()->GetTransform()->LocalPosition().x, 2.0f);
    EXPECT_EQ(LaserSpan(wall->GetContainerLaser()), std::make_pair(-0.5f, 1.5f));
    EXPECT_FLOAT_EQ(wall->GetWallObstacle()->GetTransform().LocalPosition().x, 0.5f);
    EXPECT_FLOAT_EQ(wall->GetWallObstacle()->GetTransform().LocalScale().x, 2.0f);
    EXPECT_FLOAT_EQ(wall->GetObjectCollider()->GetTransform().LocalScale().x, 4.0f);
    EXPECT_FLOAT_EQ(wall->GetObjectCollider()->GetTransform().LocalPosition().y, 0.6f) << "y kept";

    EXPECT_TRUE(barrier->GetNodeBarrierData()->isEnable);
    EXPECT_TRUE(wall->GetNodeBarrierWallData()->isEnable);
    EXPECT_EQ(Closed({{9, 5}, {10, 5}, {11, 5}}), (Cells{{9, 5}, {10, 5}, {11, 5}}));
    EXPECT_EQ(Closed({{20, 8}, {21, 8}, {19, 8}}), (Cells{{20, 8}, {21, 8}}));
    EXPECT_FLOAT_EQ(LaserScale(barrier->GetContainerLaser()), 1.0f);
    EXPECT_FLOAT_EQ(LaserScale(wall->GetContainerLaser()), 1.0f);
    EXPECT_TRUE(wall->GetWallObstacle()->ActiveSelf());
    for (const E::NodeBarrierFence* fence :
         std::vector<const E::NodeBarrierFence*>{barrier->GetLeftFence(), barrier->GetRightFence(), wall->GetLeftFence()}) {
        EXPECT_FLOAT_EQ(Emission(fence), fence->baseMatIntensity);
        EXPECT_TRUE(Sparks(fence));
    }
    EXPECT_EQ(Calls(AudioCall::Kind::OneShotAttached),
              (std::vector<std::string>{E::NodeBarrier::START_EVENT, E::NodeBarrierWall::START_EVENT}));
    EXPECT_TRUE(barrier->GetSfxLoop1().IsPlaying());
    EXPECT_FALSE(barrier->GetSfxLoop2().IsPlaying());
}

// What is tested: switching off folds the laser, hides the wall, puts the fences out in their
// slower fade, plays the stop sound and stops the barrier's loop; the line opens except under a
// living unit. A wall starting off never closes its line.
// Actions: a barrier of span 3 over the warrior's cell, on; its disable task; a wall starting off.
// Expected: as said; the fences half-way dark after 0.75 s, dark after 1.5 s.
TEST_F(BarrierTest, SwitchedOffItFoldsGoesDarkAndOpensItsLineExceptUnderALivingUnit)
{
    E::NodeBarrier* barrier = Barrier({5, 2}, 3, true);
    ASSERT_NE(barrier, nullptr);
    ASSERT_TRUE(Run(std::make_shared<I::TaskINodeInteractiveInitialize>(barrier)));
    Settle();
    ASSERT_EQ(Closed({{4, 2}, {5, 2}, {6, 2}}), (Cells{{4, 2}, {5, 2}, {6, 2}}));
    audio->Clear();

    ASSERT_TRUE(Run(std::make_shared<I::TaskINodeInteractiveBarrierDisable>(barrier)));
    EXPECT_FALSE(barrier->GetNodeBarrierData()->isEnable);
    EXPECT_EQ(Closed({{4, 2}, {5, 2}, {6, 2}}), (Cells{{6, 2}})) << "the warrior's cell stays closed";
    Settle(20);
    const float half = Emission(barrier->GetLeftFence());
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, barrier->GetLeftFence()->baseMatIntensity);
    Settle();
    EXPECT_FLOAT_EQ(LaserScale(barrier->GetContainerLaser()), 0.0f);
    EXPECT_FLOAT_EQ(Emission(barrier->GetLeftFence()), 0.0f);
    EXPECT_FALSE(barrier->GetRightFence()->particle->IsEmitting());
    EXPECT_EQ(Calls(AudioCall::Kind::OneShotAttached), (std::vector<std::string>{E::NodeBarrier::STOP_EVENT}));
    EXPECT_FALSE(barrier->GetSfxLoop1().IsPlaying());

    E::NodeBarrierWall* wall = Wall({20, 8}, 3, false);
    ASSERT_NE(wall, nullptr);
    ASSERT_TRUE(Run(std::make_shared<I::TaskINodeInteractiveInitialize>(wall)));
    Settle();
    EXPECT_FALSE(wall->GetNodeBarrierWallData()->isEnable);
    EXPECT_TRUE(Closed({{19, 8}, {20, 8}, {21, 8}}).empty());
    EXPECT_FALSE(wall->GetWallObstacle()->ActiveSelf());
}

// What is tested: the line's walkability as each kind changes it. Closing while the laser is off
// changes nothing; the barrier applies the path finder's pending updates at once, opening and
// closing, and the wall leaves them to the path finder's own frame.
// Actions: for each kind, close its line while off, then while on, then open it.
// Expected: no change while off; the barrier's cells change at once with nothing pending; the
// wall's updates wait in the path finder's queue.
TEST_F(BarrierTest, OnlyTheBarrierForcesItsGraphUpdatesAndNeitherClosesWhileOff)
{
    E::NodeBarrier* barrier = Barrier({10, 5}, 2, true);
    E::NodeBarrierWall* wall = Wall({20, 8}, 2, true);
    ASSERT_TRUE(barrier && wall);
    Brasswick::Engine::Pathfinder* pathfinder = Brasswick::Engine::Pathfinder::Active();
    ASSERT_NE(pathfinder, nullptr);
    pathfinder->FlushGraphUpdates();

    const auto& barrierData = *barrier->GetNodeBarrierData();
    barrierData.SetWalkable(false);
    EXPECT_EQ(pathfinder->PendingUpdateCount(), 0u);
    EXPECT_TRUE(Closed({{10, 5}, {11, 5}}).empty()) << "off: nothing closes";
    barrier->GetNodeBarrierData()->isEnable = true;
    barrierData.SetWalkable(false);
    EXPECT_EQ(pathfinder->PendingUpdateCount(), 0u);
    EXPECT_EQ(Closed({{10, 5}, {11, 5}}), (Cells{{10, 5}, {11, 5}}));
    barrierData.SetWalkable(true);
    EXPECT_EQ(pathfinder->PendingUpdateCount(), 0u);
    EXPECT_TRUE(Closed({{10, 5}, {11, 5}}).empty());

    const auto& wallData = *wall->GetNodeBarrierWallData();
    wallData.SetWalkable(false);
    EXPECT_EQ(pathfinder->PendingUpdateCount(), 0u) << "off: nothing queued";
    wall->GetNodeBarrierWallData()->isEnable = true;
    wallData.SetWalkable(false);
    EXPECT_EQ(pathfinder->PendingUpdateCount(), 2u) << "the wall does not force its updates";
    pathfinder->FlushGraphUpdates();
    EXPECT_EQ(Closed({{20, 8}, {21, 8}}), (Cells{{20, 8}, {21, 8}}));
}

// What is tested: the cycle's periods, counted from the first execution: with 2 turns first and 3
// second, the starting state holds turns 1 to 3, the other 4 to 6, the starting one 7 and 8, the
// other from 9; an empty first period switches at the first execution. The first execution
// notes its turn and makes the object switch by itself; the barrier is then run by the per-turn
// rule (every 1 turn), the wall never by it.
// Actions: a barrier and a wall (2 on, 3 off, starting on) and a barrier with an empty first period
// starting off, each executed once per full turn from turn 1 to 10.
// Expected: the states turn by turn as said, for both kinds alike.
TEST_F(BarrierTest, ExecutedEveryFullTurnItSwitchesOnItsCycleFromTheFirstExecution)
{
    E::NodeBarrier* barrier = Barrier({10, 5}, 1, true);
    E::NodeBarrierWall* wall = Wall({20, 8}, 1, true);
    E::NodeBarrier* eager = Barrier({14, 7}, 1, false, 2, 0);
    ASSERT_TRUE(barrier && wall && eager);
    EXPECT_EQ(barrier->GetAutoExecuteEveryXTurn(), -1);
    for (E::INodeInteractive* object : std::vector<E::INodeInteractive*>{barrier, wall, eager}) {
        ASSERT_TRUE(Run(std::make_shared<I::TaskINodeInteractiveInitialize>(object)));
    }
    const bool expected[] = {true, true, true, false, false, false, true, true, false, false};
    for (int turn = 1; turn <= 10; ++turn) {
        SCOPED_TRACE(testing::Message() << "turn " << turn);
        turns->CreateTurn();
        for (E::INodeInteractive* object : std::vector<E::INodeInteractive*>{barrier, wall, eager}) {
            ASSERT_TRUE(Run(std::make_shared<I::TaskINodeInteractiveExecute>(object, true)));
        }
        EXPECT_EQ(barrier->GetNodeBarrierData()->isEnable, expected[turn - 1]);
        EXPECT_EQ(wall->GetNodeBarrierWallData()->isEnable, expected[turn - 1]);
        if (turn == 1) EXPECT_TRUE(eager->GetNodeBarrierData()->isEnable) << "an empty first period: switched at once";
        EXPECT_EQ(Walkable(10, 5), !expected[turn - 1]);
    }
    EXPECT_EQ(barrier->GetNodeBarrierData()->nbTurnWhenLastEnable, 1);
    EXPECT_TRUE(barrier->GetNodeBarrierData()->autoExecute);
    EXPECT_EQ(barrier->GetAutoExecuteEveryXTurn(), 1);
    EXPECT_EQ(wall->GetAutoExecuteEveryXTurn(), -1);
    EXPECT_EQ(barrier->GetCurrentExecution(), 10);
}

// The count rule itself, for periods the road tests do not reach: a negative count is always in
// the first period; the first period holds one value more than later ones; empty periods follow
// the same counter.
TEST(BarrierCycleTest, TheFirstPeriodHoldsOneCountMoreThanTheLaterOnes)
{
    const struct {
        int first, second;
        std::vector<bool> fromMinusOne;
    } cases[] = {
        {2, 3, {true, true, true, true, false, false, false, true, true, false, false}},
        {1, 1, {true, true, true, false, true, false}},
        {0, 3, {true, true, false, false, false, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " then " << c.second);
        for (std::size_t i = 0; i < c.fromMinusOne.size(); ++i) {
            EXPECT_EQ(I::BarrierCycle::IsFirstCategory(static_cast<int>(i) - 1, c.first, c.second), c.fromMinusOne[i])
                << "count " << static_cast<int>(i) - 1;
        }
    }
    EXPECT_EQ(I::BarrierCycle::SinceLastEnable(5, std::nullopt), 4);
    EXPECT_EQ(I::BarrierCycle::SinceLastEnable(5, 2), 3);
}

// What is tested: the two loops are shared out over every barrier: successive switch-ons start
// loop 1, loop 2, loop 1; a barrier switched off, or destroyed, stops both of its loops over 1 s,
// and the shared count is left as it was.
// Actions: three barriers switched on one after the other; the second switched off; the third
// destroyed.
// Expected: the loops played as said; the shared index 1 after the third switch-on, still 1 after.
TEST_F(BarrierTest, SuccessiveSwitchOnsAlternateTheTwoLoopsOverEveryBarrier)
{
    std::vector<E::NodeBarrier*> barriers{Barrier({8, 1}, 1, false), Barrier({10, 5}, 1, false), Barrier({14, 7}, 1, false)};
    for (E::NodeBarrier* barrier : barriers) ASSERT_NE(barrier, nullptr);
    for (E::NodeBarrier* barrier : barriers) ASSERT_TRUE(Run(std::make_shared<I::TaskINodeInteractiveBarrierEnable>(barrier)));
    EXPECT_TRUE(barriers[0]->GetSfxLoop1().IsPlaying() && !barriers[0]->GetSfxLoop2().IsPlaying());
    EXPECT_TRUE(!barriers[1]->GetSfxLoop1().IsPlaying() && barriers[1]->GetSfxLoop2().IsPlaying());
    EXPECT_TRUE(barriers[2]->GetSfxLoop1().IsPlaying() && !barriers[2]->GetSfxLoop2().IsPlaying());
    EXPECT_EQ(E::NodeBarrier::sfxLoopIndex, 1);

    audio->Clear();
    ASSERT_TRUE(Run(std::make_shared<I::TaskINodeInteractiveBarrierDisable>(barriers[1])));
    Settle(45);
    const std::vector<std::string> both{E::NodeBarrier::LOOP_1_EVENT, E::NodeBarrier::LOOP_2_EVENT};
    EXPECT_EQ(Stopped(), both);
    audio->Clear();
    GameObject::Destroy(barriers[2]->GetGameObject());
    Settle(45);
    EXPECT_EQ(Stopped(), both);
    EXPECT_EQ(E::NodeBarrier::sfxLoopIndex, 1);
}

// What is tested: the capability answers of both kinds, row by row.
// Actions: read them on a barrier and a wall that switch by themselves, and again on ones that do
// not, one of them switched off as an interactive object.
// Expected: the table's answers.
TEST_F(BarrierTest, BothKindsAnswerAsInteractiveObjectsOfTheirKind)
{
    E::NodeBarrier* barrier = Barrier({10, 5}, 1, true);
    E::NodeBarrierWall* wall = Wall({20, 8}, 1, true);
    ASSERT_TRUE(barrier && wall);
    barrier->GetNodeBarrierData()->autoExecute = true;
    wall->GetNodeBarrierWallData()->autoExecute = true;
    const std::vector<E::INodeInteractive*> both{barrier, wall};
    for (E::INodeInteractive* object : both) {
        SCOPED_TRACE(object == barrier ? "barrier" : "wall");
        EXPECT_TRUE(object->IsActive());
        EXPECT_TRUE(object->CanDisable());
        EXPECT_FALSE(object->AutoExecuteWhenAwakeGaugeIncreased());
        EXPECT_TRUE(object->AutoExecuteWhenEnterRoom());
        EXPECT_TRUE(object->GetAutoExecuteAtTurns().empty());
        EXPECT_EQ(object->GetMaxExecution(), std::numeric_limits<int>::max());
        EXPECT_FALSE(object->GetCameraRotation().has_value());
        EXPECT_FALSE(object->CenterOnNodeWhenExecuted());
        EXPECT_TRUE(object->CanBeTriggeredSimultaneously());
        EXPECT_FALSE(object->NeedEnableOnFirstExecution());
        EXPECT_TRUE(object->CanExecute()(object));
        for (auto task : {object->GetTaskInitialize(), object->GetTaskLaunchPostAScan(), object->GetTaskExecute(),
                          object->GetTaskEnable(), object->GetTaskDisable()}) {
            EXPECT_NE(task, nullptr);
        }
        EXPECT_NE(object->GetTaskInitialize(), object->GetTaskInitialize()) << "a new task each time";
        auto* awakable = dynamic_cast<E::INodeAwakable*>(object);
        ASSERT_NE(awakable, nullptr);
        EXPECT_EQ(awakable->GetTaskActivate(), nullptr);
        auto* saveable = dynamic_cast<E::INodeSaveable*>(object);
        ASSERT_NE(saveable, nullptr);
        EXPECT_NE(saveable->GetLoadTaskPostAScan(), nullptr);
        EXPECT_EQ(saveable->GetLoadTask(), nullptr);
    }
    EXPECT_EQ(barrier->GetAutoExecuteEveryXTurn(), 1);
    EXPECT_EQ(wall->GetAutoExecuteEveryXTurn(), -1);
    const auto registered = Cindral::Config::SearchINodeInteractiveFactory::GetAll();
    for (E::INodeInteractive* object : both) {
        EXPECT_NE(std::find(registered.begin(), registered.end(), object), registered.end());
    }

    barrier->GetNodeBarrierData()->autoExecute = false;
    barrier->SetDisable(true);
    EXPECT_FALSE(barrier->IsActive());
    EXPECT_FALSE(barrier->AutoExecuteWhenEnterRoom());
    EXPECT_EQ(barrier->GetAutoExecuteEveryXTurn(), -1);
    wall->SetAwake(false);
    EXPECT_FALSE(wall->IsActive());
}

// What is tested: a barrier whose content left out its fences and laser still closes its cells,
// with one warning naming it and what is missing.
// Actions: a barrier template stripped of its fences and its laser lines; initialise it.
// Expected: one warning; the line closed; nothing fails.
TEST_F(BarrierTest, ABarrierWithoutFencesOrLaserLinesStillClosesItsCells)
{
    GameObject* object = app->Scenes().Instantiate("Entities/Barrier");
    ASSERT_NE(object, nullptr);
    GameObject::DestroyImmediate(object->FindChild("LeftFence"));
    GameObject::DestroyImmediate(object->FindChild("RightFence"));
    for (auto* line : object->FindChild("Laser")->GetComponentsInChildren<Brasswick::Engine::LineRenderer>(true)) {
        GameObject::DestroyImmediate(line->GetGameObject());
    }
    Cindral::Dungeon::Grids::GridNode* cell = grid->GetNode(10, 5);
    object->GetTransform().SetPosition(cell->Position());
    auto* node = object->GetComponent<E::Node>();
    node->Initialize();
    node->SetGridNode(cell);
    auto entity = std::make_shared<E::Barrier>();
    entity->RefData(content.Named<E::BarrierDataBase>("Barrier_Default"));
    entity->activatedAtFirst = true;
    entity->space = 2;
    auto* barrier = object->GetComponent<E::NodeBarrier>();
    barrier->Setup(entity.get());
    log.entries.clear();
    Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*object);
    EXPECT_EQ(log.Count(LogType::Warning, {"Barrier", "no left fence, no right fence, no laser lines"}), 1);
    barrier->SetAwake(true);
    ASSERT_TRUE(Run(std::make_shared<I::TaskINodeInteractiveInitialize>(barrier)));
    Settle();
    EXPECT_EQ(Closed({{10, 5}, {11, 5}}), (Cells{{10, 5}, {11, 5}}));
    EXPECT_EQ(log.Count(LogType::Warning, {"Barrier"}), 1);
}

} // namespace
} // namespace BarrierTests
