#include "tasks/interactive/MapObjectSkillFixture.h"
#include "support/LaneReader.h"
#include "support/OneActionTask.h"

#include "actions/ActionQuickMetalRaiseTo.h"
#include "blackbox/BlackboxText.h"
#include "blackbox/StepCameraShakeBlock.h"
#include "blackbox/Task.h"
#include "entities/QuickMetal.h"
#include "entities/QuickMetalData.h"
#include "framework/Libraries/RoomLibrary.h"
#include "framework/rendering/EngineConfig.h"
#include "framework/rendering/Engine3DLayer.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "helpers/QuickMetalCells.h"
#include "helpers/Search.h"
#include "platform/core/Random.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "saves/SavedNode.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/buffs/TaskInjectNodeData.h"
#include "tasks/enemy/TaskSkillQuickMetalRandomExecute.h"
#include "tasks/enemy/TaskSkillQuickMetalResetExecute.h"
#include "tasks/enemy/TaskSkillQuickMetalWallExecute.h"
#include "tasks/interactive/TaskQuickMetalReconfigure.h"
#include "tasks/interactive/TaskQuickMetalReset.h"
#include "tasks/interactive/TaskQuickMetalWall.h"
#include "tasks/unitturn/SkillTaskTypes.h"
#include "timelines/StepNodeCleanTriggerEvents.h"
#include "timelines/StepHUDGridRefreshPosition.h"
#include "timelines/StepQuickMetalRaiseTo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <set>

namespace SkillTaskBaseTests {
namespace {

using Entities::QuickMetal;
using Interactive::Tasks::TaskQuickMetalReconfigure;
using Interactive::Tasks::TaskQuickMetalWall;
using ENVIRONMENT = Brasswick::Rendering::EngineConfig::ENVIRONMENT;
using Strings = std::vector<std::string>;

// Moves one block through the raise action, as a floor task does.
class RaiseTask : public Blackbox::Tasks::Task {
public:
    RaiseTask(QuickMetal* block, float height, float duration) : block(block), height(height), duration(duration) {}
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override
    {
        AddAction(std::make_shared<Actions::ActionQuickMetalRaiseTo>(block, height, duration, [this] { ++ended; }));
        co_return;
    }
    QuickMetal* block;
    float height;
    float duration;
    int ended = 0;
};

// The skill battle (its grid of 30 x 10 cells from (15, 25)) with the quick-metal test room laid
// over it: a ring of eight blocks around cell (9, 4) (Metal0..7 in the grid's direction order),
// Metal8 and Metal9 on cells (13, 4) and (14, 4), the 2x2 "Wide" over cells (16..17, 3..4), and
// "Outside" past the grid's edge. The drudge is the player's only unit.
class QuickMetalTest : public MapObjectSkillFixture {
protected:
    void SetUp() override
    {
        MapObjectSkillFixture::SetUp();
        if (HasFatalFailure()) return;
        Battle::BattleManager::gridManager = manager;
        auto* rooms = Brasswick::Libraries::RoomLibrary::Instance();
        if (!rooms) rooms = scene->CreateGameObject("RoomLibrary")->AddComponent<Brasswick::Libraries::RoomLibrary>();
        rooms->prefabQuickMetal = "Rooms/QuickMetalPillar";
        Brasswick::Libraries::VFXLibrary::Instance()->quickMetal = "Effects/VFX/quickMetal";
        std::string error;
        Brasswick::Engine::Scene* metals =
            app->Scenes().LoadScene("TestQuickMetalRoom", Brasswick::Engine::LoadSceneMode::Additive, &error);
        ASSERT_NE(metals, nullptr) << error;
        app->Tick();
        for (Brasswick::Engine::GameObject* root : metals->GetRootGameObjects()) {
            Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*root);
        }
        ASSERT_EQ(All().size(), 12u);
        Stand(*warrior, 2, 8);
        Stand(*drudge, 2, 2);
        StandInCalls::Clear();
    }

    static std::vector<QuickMetal*> All()
    {
        std::vector<QuickMetal*> blocks;
        for (QuickMetal* block : Cindral::Config::Search::QuickMetals.GetAll()) blocks.push_back(block);
        return blocks;
    }
    QuickMetal* Block(const std::string& name) const
    {
        for (QuickMetal* block : Cindral::Config::Search::QuickMetals.GetAll()) {
            if (block->GetGameObject()->Name() == name) return block;
        }
        ADD_FAILURE() << name;
        return nullptr;
    }
    Grids::GridNode* Cell(int x, int z) const { return grid->GetNode(x, z); }
    std::vector<Grids::GridNode*> Under(const QuickMetal& block) const
    {
        return Cindral::Config::QuickMetalCells::CellsUnder(*grid, block);
    }
    // Raises the block through the action and lets the movement end.
    void Raise(QuickMetal* block, float height, float duration = 0.0f)
    {
        auto task = std::make_shared<RaiseTask>(block, height, duration);
        EXPECT_TRUE(RunRead(task, 60));
        EXPECT_EQ(task->ended, 1);
    }
    static Strings Raises() { return Notes({"ActionQuickMetalRaiseTo "}); }
    static float PillarHeight(const QuickMetal& block)
    {
        const Brasswick::Engine::GameObject* pillar = block.pillarInstance.Get();
        // The column is the pillar's first child.
        const Brasswick::Engine::GameObject* column = pillar && pillar->ChildCount() > 0 ? pillar->GetChild(0) : nullptr;
        return column ? column->GetTransform().LocalScale().y : -1.0f;
    }
    // A noise that gives the blocks at the listed places their values (the rest: `others`).
    static TaskQuickMetalReconfigure::Noise ByPlace(std::vector<std::pair<glm::vec2, float>> byPlace, float others)
    {
        return [byPlace, others](float x, float z) {
            for (const auto& [at, value] : byPlace) {
                if (std::fabs(at.x - x) < 0.01f && std::fabs(at.y - z) < 0.01f) return value;
            }
            return others;
        };
    }
};

// What is tested: a block's shape and layer answers. Actions: read the 1x1 blocks and the one
// whose floor material is a 2x2 one. Expected: width 2 for the "2x2" only; the 2x2 centred at
// (32, 0, 29) starts at cell (31.5, 0, 28.5) and covers four cells; heights above 0 are obstacles.
TEST_F(QuickMetalTest, OnlyTheTwoByTwoMaterialMakesAWideBlockWhoseCellsStartAtItsOrigin)
{
    QuickMetal* narrow = Block("Metal0");
    QuickMetal* wide = Block("Wide");
    ASSERT_TRUE(narrow && wide);
    EXPECT_EQ(narrow->Dimensions(), glm::vec3(1.0f, 0.0f, 1.0f));
    EXPECT_EQ(wide->Dimensions(), glm::vec3(2.0f, 0.0f, 2.0f));
    EXPECT_EQ(narrow->OriginPosition(), narrow->GetGameObject()->GetTransform().Position());
    EXPECT_EQ(wide->OriginPosition(), glm::vec3(31.5f, 0.0f, 28.5f));
    EXPECT_EQ(wide->CellPositions(), (std::vector<glm::vec3>{{31.5f, 0, 28.5f}, {31.5f, 0, 29.5f}, {32.5f, 0, 28.5f}, {32.5f, 0, 29.5f}}));
    EXPECT_EQ(Under(*wide), (std::vector<Grids::GridNode*>{Cell(16, 3), Cell(16, 4), Cell(17, 3), Cell(17, 4)}));
    EXPECT_TRUE(Under(*Block("Outside")).empty()) << "off the grid";
    EXPECT_EQ(narrow->data->Position, narrow->GetGameObject()->GetTransform().Position());

    // The 2x2 at (5, 0, 5) starts at (4.5, 0, 4.5).
    wide->GetGameObject()->GetTransform().SetPosition(glm::vec3(5.0f, 0.0f, 5.0f));
    EXPECT_EQ(wide->OriginPosition(), glm::vec3(4.5f, 0.0f, 4.5f));

    for (const auto& [height, layer] : std::vector<std::pair<float, ENVIRONMENT>>{
             {0.0f, ENVIRONMENT::Ground}, {-1.0f, ENVIRONMENT::Ground}, {0.7f, ENVIRONMENT::Obstacle4}, {3.0f, ENVIRONMENT::Obstacle4}}) {
        EXPECT_EQ(QuickMetal::GetObstacleType(height), layer) << height;
    }
    EXPECT_EQ(static_cast<int>(QuickMetal::GetObstacleType(0.7f)), 7);
    EXPECT_EQ(static_cast<int>(QuickMetal::GetObstacleType(0.0f)), 1);
}

// What is tested: a raise's state contract. Actions: a 1x1 block and the 2x2 raised to 0.7, then
// 3, then sunk to 0, each movement left to end. Expected: the height and the pillar follow; every
// cell under the block is blocked exactly while above 0; the collider is (1, h, 1) on the obstacle
// layer and gone at 0; the pillar is hidden, not destroyed, at 0.
TEST_F(QuickMetalTest, ARaiseBlocksEveryCellUnderTheBlockUntilItSinksAndKeepsItsPillar)
{
    for (const char* name : {"Metal8", "Wide"}) {
        SCOPED_TRACE(name);
        QuickMetal* block = Block(name);
        ASSERT_NE(block, nullptr);
        const std::vector<Grids::GridNode*> cells = Under(*block);
        ASSERT_FALSE(cells.empty());
        Brasswick::Engine::GameObject* first = nullptr;
        for (float height : {0.7f, 3.0f, 0.0f}) {
            SCOPED_TRACE(height);
            Raise(block, height, 0.5f);
            EXPECT_FLOAT_EQ(block->GetHeight(), height);
            for (const Grids::GridNode* cell : cells) EXPECT_EQ(cell->Walkable(), height <= 0.0f) << cell->ToString();
            Brasswick::Engine::GameObject* pillar = block->pillarInstance.Get();
            ASSERT_NE(pillar, nullptr);
            if (!first) first = pillar;
            EXPECT_EQ(pillar, first) << "one pillar for the block's life";
            EXPECT_EQ(pillar->ActiveSelf(), height > 0.0f);
            Brasswick::Engine::GameObject* holder = pillar->FindChild("Collider");
            if (height > 0.0f) {
                ASSERT_NE(holder, nullptr);
                EXPECT_EQ(holder->Layer(), Brasswick::Rendering::Engine3DLayer::GetLayerIndex(ENVIRONMENT::Obstacle4));
                EXPECT_TRUE(Brasswick::Rendering::Engine3DLayer::LayerIsObstacle(holder->Layer()));
                auto* box = holder->GetComponent<Brasswick::Engine::BoxCollider>();
                ASSERT_NE(box, nullptr);
                EXPECT_EQ(box->Size(), glm::vec3(1.0f, height, 1.0f));
                EXPECT_NEAR(PillarHeight(*block), height, 1e-4f);
            } else {
                EXPECT_EQ(holder, nullptr);
            }
        }
    }
}

// What is tested: the cells a raise changes, on both grids. Rows: the 2x2 block sunk to 0, raised
// to 0.5, sunk below 0; the block past the grid's edge. Expected: the four cells under the 2x2 on
// the walking and the flying grid are walkable exactly when the height is 0 or less, every update
// is flushed before the end is reported once, and each of the eight cells has its overlay moved;
// the block off the grid changes no cell and still reports its end.
TEST_F(QuickMetalTest, ARaiseRefreshesTheCellsUnderTheBlockOnBothGridsThenReportsOnce)
{
    using GRID = Grids::GridManager::GRID;
    Brasswick::Engine::Pathfinder* pathfinder = Brasswick::Engine::Pathfinder::Active();
    ASSERT_NE(pathfinder, nullptr);
    const struct {
        const char* block;
        float height;
        std::size_t cells;
    } rows[] = {{"Wide", 0.0f, 8}, {"Wide", 0.5f, 8}, {"Wide", -1.0f, 8}, {"Outside", 0.5f, 0}};
    for (const auto& row : rows) {
        SCOPED_TRACE(std::string(row.block) + " to " + std::to_string(row.height));
        QuickMetal* block = Block(row.block);
        ASSERT_NE(block, nullptr);
        std::vector<Grids::GridNode*> cells;
        for (GRID kind : {GRID::Grid_1x1, GRID::Grid_Flying}) {
            const Grids::GridRoom* onGrid = manager->GetGrid(kind);
            ASSERT_NE(onGrid, nullptr);
            for (const glm::vec3& at : block->CellPositions()) {
                if (Grids::GridNode* cell = Cindral::Config::QuickMetalCells::CellAt(*onGrid, at)) cells.push_back(cell);
            }
        }
        ASSERT_EQ(cells.size(), row.cells);
        int reports = 0;
        std::size_t pendingAtReport = 1;
        auto raise = std::make_shared<Actions::ActionQuickMetalRaiseTo>(block, row.height, 0.0f, [&] {
            ++reports;
            pendingAtReport = pathfinder->PendingUpdateCount();
        });
        LaneReader read;
        ASSERT_TRUE(read.Run(*app, std::make_shared<OneActionTask>(raise), 60));
        EXPECT_EQ(reports, 1);
        EXPECT_EQ(pendingAtReport, 0u) << "flushed before the report";
        for (const Grids::GridNode* cell : cells) EXPECT_EQ(cell->Walkable(), row.height <= 0.0f) << cell->ToString();
        EXPECT_EQ(read.Of<Timelines::StepHUDGridRefreshPosition>().size(), row.cells);
    }
}

// What is tested: a raise's movement takes its time and the record changes only at its end.
// Actions: a block raised to 2 over 1 s, read half-way and after. Expected: half-way the block is
// between its base and 2 above it, its column already at full length, while the record and cells
// still read sunk; after it, 2 and blocked.
TEST_F(QuickMetalTest, ARaiseChangesTheRecordAndCellsOnlyWhenItsMovementEnds)
{
    QuickMetal* block = Block("Metal9");
    ASSERT_NE(block, nullptr);
    auto task = std::make_shared<RaiseTask>(block, 2.0f, 1.0f);
    lanes.Run(*app, task, 10);
    for (int frame = 0; frame < 15; ++frame) app->Tick();
    EXPECT_EQ(task->ended, 0);
    EXPECT_FLOAT_EQ(block->GetHeight(), 0.0f);
    EXPECT_TRUE(Cell(14, 4)->Walkable());
    const float midway = block->GetGameObject()->GetTransform().LocalPosition().y - block->baseLocalPosition.y;
    EXPECT_GT(midway, 0.1f);
    EXPECT_LT(midway, 2.0f);
    EXPECT_NEAR(PillarHeight(*block), 2.0f, 1e-4f) << "a rising column is at its new length from the start";
    for (int frame = 0; frame < 40; ++frame) app->Tick();
    EXPECT_EQ(task->ended, 1);
    EXPECT_FLOAT_EQ(block->GetHeight(), 2.0f);
    EXPECT_FALSE(Cell(14, 4)->Walkable());
}

// What is tested: a restored block and bad saved heights. Actions: records of height 3, -2 and
// not-a-number injected into blocks. Expected: at 3 the pillar stands at 3 within the frames of
// the restore (no movement) with its cell blocked; the bad heights restore at 0 with an error
// naming the block.
TEST_F(QuickMetalTest, ARestoredBlockStandsAtItsSavedHeightAtOnceAndBadHeightsSinkIt)
{
    auto inject = [&](QuickMetal* block, float height) {
        auto saved = std::make_shared<Cindral::Saves::SavedNode>();
        auto record = std::make_shared<Entities::QuickMetalData>();
        record->height = height;
        saved->data = {record};
        EXPECT_TRUE(Run(std::make_shared<Buffs::Tasks::TaskInjectNodeData>(block, saved)));
    };
    QuickMetal* block = Block("Metal8");
    inject(block, 3.0f);
    EXPECT_FLOAT_EQ(block->GetHeight(), 3.0f);
    EXPECT_NEAR(PillarHeight(*block), 3.0f, 1e-4f);
    EXPECT_FALSE(Cell(13, 4)->Walkable());

    LogCapture logs;
    for (float bad : {-2.0f, std::numeric_limits<float>::quiet_NaN()}) {
        SCOPED_TRACE(bad);
        QuickMetal* other = Block("Metal9");
        const int before = logs.Count(Brasswick::Engine::LogType::Error, {"Metal9", "height"});
        inject(other, bad);
        EXPECT_FLOAT_EQ(other->GetHeight(), 0.0f);
        EXPECT_EQ(logs.Count(Brasswick::Engine::LogType::Error, {"Metal9", "height"}), before + 1);
        EXPECT_TRUE(Cell(14, 4)->Walkable());
    }
}

// What is tested: the heights the noise gives. Actions: values 0.75, 0.9 (many draws) and 0.7.
// Expected: 0.7 for 0.75; 2 or 3 for 0.9, both drawn and nothing else; 0 for 0.7.
TEST_F(QuickMetalTest, NoiseValuesGiveALowWallAPillarOrNothing)
{
    EXPECT_FLOAT_EQ(TaskQuickMetalReconfigure::HeightFor(0.75f), 0.7f);
    EXPECT_FLOAT_EQ(TaskQuickMetalReconfigure::HeightFor(0.7f), 0.0f);
    EXPECT_FLOAT_EQ(TaskQuickMetalReconfigure::HeightFor(0.2f), 0.0f);
    std::set<float> drawn;
    const auto kept = Brasswick::Engine::Random::GetState();
    Brasswick::Engine::Random::InitState(7);
    for (int draw = 0; draw < 60; ++draw) drawn.insert(TaskQuickMetalReconfigure::HeightFor(0.9f));
    Brasswick::Engine::Random::SetState(kept);
    EXPECT_EQ(drawn, (std::set<float>{2.0f, 3.0f}));
}

// What is tested: the inversion of a mostly-low draw, one table. Actions: a reconfiguration
// decided over the twelve blocks with all values 0.1, then with six of twelve at 0.9.
// Expected: all low → every value inverted (every block that may rise goes to 2 or 3); half high
// → not inverted (6 is not below 6: the 0.9 ones rise, the 0.1 ones stay at 0).
TEST_F(QuickMetalTest, AMostlyLowDrawIsTurnedOverButAnEvenOneIsNot)
{
    const std::vector<std::pair<glm::vec2, float>> half{{{24.5f, 30.5f}, 0.9f}, {{25.5f, 29.5f}, 0.9f}, {{28.5f, 29.5f}, 0.9f},
                                                        {{29.5f, 29.5f}, 0.9f}, {{32.0f, 29.0f}, 0.9f}, {{50.5f, 29.5f}, 0.9f}};
    struct Row {
        const char* what;
        TaskQuickMetalReconfigure::Noise noise;
        std::set<std::string> high;
    };
    const std::vector<Row> rows{
        {"all low", ByPlace({}, 0.1f), {"Metal0", "Metal1", "Metal2", "Metal3", "Metal4", "Metal5", "Metal6", "Metal7", "Metal8", "Metal9", "Wide"}},
        {"half high", ByPlace(half, 0.1f), {"Metal0", "Metal1", "Metal8", "Metal9", "Wide"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        TaskQuickMetalReconfigure task;
        task.SetNoise(row.noise);
        std::set<std::string> high;
        for (const auto& move : task.Decide(0)) {
            const std::string name = move.block->GetGameObject()->Name();
            if (move.height >= 2.0f) high.insert(name);
            else EXPECT_FLOAT_EQ(move.height, 0.0f) << name;
        }
        EXPECT_EQ(high, row.high) << "Outside never rises from 0";
    }
}

// What is tested: which blocks a reconfiguration moves. Actions: every value high; a unit on a
// block's cell, a generator on another, a unit on each cell of the 2x2 in turn, one block raised
// and the outside one raised. Expected: the blocks under something stay down (the 2x2 for every
// one of its four cells), the raised ones move, the outside one too once it is up.
TEST_F(QuickMetalTest, ASunkBlockUnderSomethingStaysDownAndARaisedOneAlwaysMoves)
{
    auto moved = [&]() {
        TaskQuickMetalReconfigure task;
        task.SetNoise(ByPlace({}, 0.95f));
        std::set<std::string> names;
        for (const auto& move : task.Decide(0)) names.insert(move.block->GetGameObject()->Name());
        return names;
    };
    Stand(*warrior, 13, 4);
    Generator(14, 4);
    std::set<std::string> names = moved();
    EXPECT_EQ(names.count("Metal8"), 0u) << "under a unit";
    EXPECT_EQ(names.count("Metal9"), 0u) << "under a generator";
    EXPECT_EQ(names.count("Outside"), 0u) << "off the grid and sunk";
    EXPECT_EQ(names.count("Metal0"), 1u);

    for (const auto& [x, z] : std::vector<std::pair<int, int>>{{16, 3}, {16, 4}, {17, 3}, {17, 4}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(z));
        Stand(*warrior, x, z);
        EXPECT_EQ(moved().count("Wide"), 0u) << "a unit on any of its cells holds the 2x2 down";
    }
    Stand(*warrior, 2, 8);
    EXPECT_EQ(moved().count("Wide"), 1u);

    Raise(Block("Metal0"), 2.0f);
    Block("Outside")->data->height = 2.0f;
    Stand(*warrior, 8, 6);
    names = moved();
    EXPECT_EQ(names.count("Metal0"), 1u);
    EXPECT_EQ(names.count("Outside"), 1u) << "a raised block moves wherever it stands";
}

// What is tested: the reconfiguration run as a task. Actions: run it over the room with a high
// noise, then with no block at all. Expected: the lasting shake starts (0.3), the blocks move in
// 6 s, and the shake ends (-0.3) only once every movement has ended; with no block the task still
// shakes and ends at once.
TEST_F(QuickMetalTest, AReconfigurationShakesTheRoomWhileItsBlocksMove)
{
    lanes.Describe<Blackbox::Steps::StepCameraShakeBlock>(
        [](const Blackbox::Steps::StepCameraShakeBlock& step) { return LaneReader::Number(step.GetTrauma()); });
    lanes.Describe<Timelines::StepQuickMetalRaiseTo>([](const Timelines::StepQuickMetalRaiseTo& step) {
        return LaneReader::Number(step.GetDuration());
    });
    auto task = std::make_shared<TaskQuickMetalReconfigure>();
    task->SetNoise(ByPlace({}, 0.95f));
    ASSERT_TRUE(RunRead(task, 400));
    const Strings shown = Read({"StepCameraShakeBlock", "StepQuickMetalRaiseTo"});
    ASSERT_EQ(shown.size(), 13u) << "the shake, eleven raises, the shake's end";
    EXPECT_EQ(shown.front(), "StepCameraShakeBlock 0.3");
    EXPECT_EQ(shown.back(), "StepCameraShakeBlock -0.3");
    for (std::size_t i = 1; i + 1 < shown.size(); ++i) EXPECT_EQ(shown[i], "StepQuickMetalRaiseTo 6");
    EXPECT_EQ(task->nbMetalToRaise, 11);
    EXPECT_EQ(task->NbMetalRaiseEnded(), 11);
    EXPECT_GE(Block("Wide")->GetHeight(), 2.0f);

    for (QuickMetal* block : All()) {
        Brasswick::Engine::GameObject::DestroyImmediate(block->GetGameObject());
    }
    lanes.Clear();
    auto empty = std::make_shared<TaskQuickMetalReconfigure>();
    ASSERT_TRUE(RunRead(empty, 5));
    EXPECT_EQ(Read({"StepCameraShakeBlock", "StepQuickMetalRaiseTo"}), (Strings{"StepCameraShakeBlock 0.3", "StepCameraShakeBlock -0.3"}));
}

// What is tested: the wall around the player's units. Actions: the drudge in the ring's centre
// with Metal8 raised; then the warrior on a ring cell and one ring cell closed; then a second
// player unit so that a block lies next to both. Expected: the eight neighbours rise to 0.7 in
// 2 s in the grid's direction order and Metal8 sinks; a taken or closed neighbour is skipped; the
// block next to two units is moved twice.
TEST_F(QuickMetalTest, TheWallRaisesTheFreeNeighboursOfThePlayersUnitsAndSinksTheRest)
{
    Raise(Block("Metal8"), 2.0f);
    Stand(*drudge, 9, 4);
    StandInCalls::Clear();
    ASSERT_TRUE(RunRead(std::make_shared<TaskQuickMetalWall>(), 200));
    EXPECT_EQ(Raises(), (Strings{"ActionQuickMetalRaiseTo Metal0 0.7 2", "ActionQuickMetalRaiseTo Metal1 0.7 2",
                                 "ActionQuickMetalRaiseTo Metal2 0.7 2", "ActionQuickMetalRaiseTo Metal3 0.7 2",
                                 "ActionQuickMetalRaiseTo Metal4 0.7 2", "ActionQuickMetalRaiseTo Metal5 0.7 2",
                                 "ActionQuickMetalRaiseTo Metal6 0.7 2", "ActionQuickMetalRaiseTo Metal7 0.7 2",
                                 "ActionQuickMetalRaiseTo Metal8 0 2"}));
    for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(Block("Metal" + std::to_string(i))->GetHeight(), 0.7f) << i;
    EXPECT_FLOAT_EQ(Block("Metal8")->GetHeight(), 0.0f);

    // Back down, then a taken and a closed neighbour.
    ASSERT_TRUE(RunRead(std::make_shared<Interactive::Tasks::TaskQuickMetalReset>(), 300));
    Stand(*warrior, 9, 5);
    Cell(10, 4)->SetWalkable(false, false);
    pathfinder->FlushGraphUpdates();
    StandInCalls::Clear();
    ASSERT_TRUE(RunRead(std::make_shared<TaskQuickMetalWall>(), 200));
    EXPECT_EQ(Raises(), (Strings{"ActionQuickMetalRaiseTo Metal2 0.7 2", "ActionQuickMetalRaiseTo Metal3 0.7 2",
                                 "ActionQuickMetalRaiseTo Metal4 0.7 2", "ActionQuickMetalRaiseTo Metal5 0.7 2",
                                 "ActionQuickMetalRaiseTo Metal6 0.7 2", "ActionQuickMetalRaiseTo Metal7 0.7 2"}));
}

TEST_F(QuickMetalTest, ABlockNextToTwoUnitsIsMovedOncePerNeighbour)
{
    auto* second = Activate(units.Spawn<Entities::Drudge>(*app, content.Named<Entities::DrudgeDataBase>("Troop_Drudge"), "Drudge2",
                                                          grid->GetNode(14, 5), cindral));
    ASSERT_NE(second, nullptr);
    Stand(*drudge, 12, 4);
    StandInCalls::Clear();
    // Metal8 (13, 4) is right of the drudge and bottom-left of the second one.
    const std::vector<QuickMetal*> listed = TaskQuickMetalWall::Decide();
    int metal8 = 0;
    for (QuickMetal* block : listed) metal8 += block == Block("Metal8") ? 1 : 0;
    EXPECT_EQ(metal8, 2);
    ASSERT_TRUE(RunRead(std::make_shared<TaskQuickMetalWall>(), 200));
    int moves = 0;
    for (const std::string& note : Raises()) moves += note == "ActionQuickMetalRaiseTo Metal8 0.7 2" ? 1 : 0;
    EXPECT_EQ(moves, 2) << "a block listed twice moves twice";
    EXPECT_FLOAT_EQ(Block("Metal8")->GetHeight(), 0.7f);
}

// What is tested: the wall beside the 2x2 block. Actions: the drudge left of the 2x2's cell
// (16, 4), the warrior on each of the 2x2's other cells in turn, then away. Expected: the 2x2 is
// left down while anything stands on any of its four cells, and listed once they are all free.
TEST_F(QuickMetalTest, TheWallLeavesTheWideBlockDownWhileAnyOfItsCellsIsTaken)
{
    Stand(*drudge, 15, 4);
    auto listsWide = [&]() {
        const std::vector<QuickMetal*> listed = TaskQuickMetalWall::Decide();
        return std::count(listed.begin(), listed.end(), Block("Wide"));
    };
    for (const auto& [x, z] : std::vector<std::pair<int, int>>{{16, 3}, {17, 3}, {17, 4}}) {
        SCOPED_TRACE(std::to_string(x) + "," + std::to_string(z));
        Stand(*warrior, x, z);
        EXPECT_EQ(listsWide(), 0);
    }
    Stand(*warrior, 2, 8);
    EXPECT_EQ(listsWide(), 2) << "two of its cells are the drudge's neighbours (right, bottom-right): listed once for each";
}

// What is tested: the reset. Actions: two blocks raised, then the reset run. Expected: only those
// two move, to 0 in 6 s, and the task ends after both.
TEST_F(QuickMetalTest, TheResetSinksOnlyTheRaisedBlocks)
{
    Raise(Block("Metal1"), 0.7f);
    Raise(Block("Wide"), 3.0f);
    StandInCalls::Clear();
    auto reset = std::make_shared<Interactive::Tasks::TaskQuickMetalReset>();
    ASSERT_TRUE(RunRead(reset, 400));
    EXPECT_EQ(Raises(), (Strings{"ActionQuickMetalRaiseTo Metal1 0 6", "ActionQuickMetalRaiseTo Wide 0 6"}));
    EXPECT_EQ(reset->NbMetalRaiseEnded(), 2);
    for (const Grids::GridNode* cell : Under(*Block("Wide"))) EXPECT_TRUE(cell->Walkable());
}

// What is tested: a raise report that comes after its task is gone. Actions: a raise whose task
// is dropped before the movement ends. Expected: the movement still ends and nothing breaks.
TEST_F(QuickMetalTest, ALateRaiseReportAfterItsTaskIsGoneDoesNothing)
{
    {
        auto reset = std::make_shared<Interactive::Tasks::TaskQuickMetalReset>();
        Block("Metal1")->data->height = 2.0f;
        lanes.Run(*app, reset, 3);
    }
    BlackboxManager::GetTimeline();
    for (int frame = 0; frame < 300; ++frame) app->Tick();
    EXPECT_FLOAT_EQ(Block("Metal1")->GetHeight(), 0.0f);
}

// What is tested: the three skills' presentation, one table. Actions: the warrior uses each with
// Metal8 raised and the drudge in the ring. Expected: the effect, animation and orb steps in the
// skill's order (the effect beside the caster for reset and wall), the clean-events step read
// only after the last end report, then the wait of 2, 6 or 2 s.
TEST_F(QuickMetalTest, TheThreeSkillsPlayTheirStepsAndCleanOnlyAfterTheLastBlockStops)
{
    using namespace Cindral::Dungeon::Enemy::Tasks;
    Stand(*warrior, 4, 8);
    int reported = 0;
    int asked = 0;
    lanes.Describe<Timelines::StepQuickMetalRaiseTo>([&](const Timelines::StepQuickMetalRaiseTo&) {
        ++asked;
        return std::string();
    });
    lanes.Describe<Timelines::StepNodeCleanTriggerEvents>([&](const Timelines::StepNodeCleanTriggerEvents&) {
        // Every block asked to move has reached its height by the time the clean step is queued.
        int done = 0;
        for (QuickMetal* block : Cindral::Config::Search::QuickMetals.GetAll()) done += block->GetHeight() > 0.0f ? 1 : 0;
        reported = done;
        return std::string("after ") + std::to_string(asked);
    });
    const glm::vec3 centre = warrior->GetCenterPosition();
    const glm::vec3 beside = centre + glm::vec3(-0.75f, 0.0f, 0.4f);
    const std::string effectAtCentre = "at " + LaneReader::Vector(centre);
    const std::string effectBeside = "at " + LaneReader::Vector(beside);
    struct Row {
        const char* skill;
        std::function<std::shared_ptr<Blackbox::Tasks::ITask>(Data::ISkill*)> make;
        Strings kinds;
        std::string effectAt;
        std::string wait;
        int raisedAfter;
    };
    const std::vector<Row> rows{
        {"Quick Metal Upheaval", [&](Data::ISkill* s) { return std::make_shared<TaskSkillQuickMetalRandomExecute>(warrior, s); },
         {"StepVFXPlay", "StepINodeAnimateState", "StepWaitForNodeEvent", "StepWait", "StepCameraShakeBlock", "StepQuickMetalRaiseTo"},
         effectAtCentre, "StepWait 2", -1},
        {"Quick Metal Stillness", [&](Data::ISkill* s) { return std::make_shared<TaskSkillQuickMetalResetExecute>(warrior, s); },
         {"StepVFXPlay", "StepINodeAnimateState", "StepWaitForNodeEvent", "StepQuickMetalRaiseTo"}, effectBeside, "StepWait 6", 0},
        {"Quick Metal Wall", [&](Data::ISkill* s) { return std::make_shared<TaskSkillQuickMetalWallExecute>(warrior, s); },
         {"StepINodeAnimateState", "StepWaitForNodeEvent", "StepVFXPlay", "StepQuickMetalRaiseTo"}, effectBeside, "StepWait 2", 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.skill);
        Raise(Block("Metal8"), 2.0f);
        Stand(*drudge, 9, 4);
        lanes.Clear();
        asked = 0;
        Data::ISkill* skill = Give(*warrior, row.skill);
        ASSERT_NE(skill, nullptr);
        ASSERT_TRUE(RunRead(row.make(skill), 1500));
        const auto layer = lanes.All().empty() ? LAYER::CHARACTER_1 : lanes.Of<Timelines::StepNodeCleanTriggerEvents>().front().lane;
        Strings kinds;
        for (const auto& entry : lanes.Lane(layer)) {
            if (entry.Text().find("cognitionUse") != std::string::npos) continue;
            if (entry.kind == "StepVFXPlay" || entry.kind == "StepINodeAnimateState" || entry.kind == "StepWaitForNodeEvent" ||
                entry.kind == "StepWait" || entry.kind == "StepCameraShakeBlock" || entry.kind == "StepQuickMetalRaiseTo" ||
                entry.kind == "StepNodeCleanTriggerEvents") {
                if (kinds.empty() || kinds.back() != entry.kind || entry.kind != "StepQuickMetalRaiseTo") kinds.push_back(entry.kind);
            }
        }
        Strings expected = row.kinds;
        if (std::string(row.skill) == "Quick Metal Upheaval") expected.push_back("StepCameraShakeBlock");
        expected.push_back("StepNodeCleanTriggerEvents");
        expected.push_back("StepWait");
        EXPECT_EQ(kinds, expected);
        const Strings vfx = Read({"StepVFXPlay"});
        ASSERT_EQ(vfx.size(), 1u) << "the skill's effect (the skills cost nothing, so no use effect)";
        EXPECT_EQ(vfx.back(), "StepVFXPlay quickMetal " + row.effectAt);
        const Strings waits = Read({"StepWait"});
        ASSERT_FALSE(waits.empty());
        EXPECT_EQ(waits.back(), row.wait);
        const Strings cleans = Read({"StepNodeCleanTriggerEvents"});
        ASSERT_EQ(cleans.size(), 1u);
        EXPECT_EQ(cleans.front(), "StepNodeCleanTriggerEvents after " + std::to_string(asked));
        if (row.raisedAfter >= 0) EXPECT_EQ(reported, row.raisedAfter) << "heights read when the clean step came";
        // Sink everything for the next row.
        ASSERT_TRUE(RunRead(std::make_shared<Interactive::Tasks::TaskQuickMetalReset>(), 400));
    }
}

// What is tested: the skills load by name and ship in the save database's skill list.
TEST_F(QuickMetalTest, TheSkillTasksLoadByName)
{
    const auto& table = UnitTurn::Tasks::SkillTaskTypes::Get();
    for (const char* name : {"TaskSkillQuickMetalRandomPrepare", "TaskSkillQuickMetalResetPrepare", "TaskSkillQuickMetalWallPrepare",
                             "TaskSkillQuickMetalRandomExecute", "TaskSkillQuickMetalResetExecute", "TaskSkillQuickMetalWallExecute"}) {
        SCOPED_TRACE(name);
        const auto task = table.Create(name);
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(Blackbox::BlackboxText::TypeName(typeid(*task)), name);
    }
}

} // namespace
} // namespace SkillTaskBaseTests
