// One frame of the presentation's board and unit marks as a skill's aim redraws them: on a
// 20 x 20 walking grid with its 400 pooled range highlights, the range step hides them all and
// shows 60 cells coloured through its callback, then 40 mark steps play on ten units of the test
// unit template (each: its revive countdown, its point gain, its aim line over about 4 units and
// its distance mark). Every step is made and played as the timeline plays it, in its first frame.
// Goal: under 1 % of a 33 ms frame (330 us).

#include "boot/GameTypes.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeHUDBattle.h"
#include "framework/rendering/EngineConfig.h"
#include "grid/GridConfigDefault.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/util/Color.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "timelines/StepHUDGainTacticalPoint.h"
#include "timelines/StepHUDGridRadiusNodeShow.h"
#include "timelines/StepHUDINodeAimTarget.h"
#include "timelines/StepHUDINodeDestroyableFOVDistanceShow.h"
#include "timelines/StepHUDINodeDestroyableReanimateShow.h"
#include "ui/HUDLibrary.h"
#include "ui/hud/HUDGridRadiusNode.h"
#include "ui/hud/HUDManager.h"
#include "ui/hud/HUDRadiusNode.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Brasswick::Engine;
using Cindral::Dungeon::Grids::GridManager;
using Cindral::Dungeon::UI::HUDGridRadiusNode;
namespace Steps = Cindral::Dungeon::Timelines;

constexpr int kSize = 20;
constexpr int kUnits = 10;
// The step time handed to each Execute, about 0.033 seconds. The steps are executed once each, so
// what is timed is their first frame and not their later course.
constexpr float kFrame = 1.0f / 30.0f;

struct Board {
    Application app{std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR)};
    HUDGridRadiusNode* grid = nullptr;
    HUDGridRadiusNode::Cells range;
    // Three views of one unit object. The pointers are borrowed from components in the scene, so
    // they hold only while the board's application is running.
    struct Unit {
        Cindral::Dungeon::Entities::Node* node;
        Cindral::Dungeon::Entities::INodeDestroyable* destroyable;
        Cindral::Dungeon::Entities::INodeSkillable* skillable;
    };
    std::vector<Unit> units;
    // The constructor has no benchmark state to report to, so it leaves its reason here. Empty
    // means the units were all made; the benchmark must check it before it touches them.
    std::string failure;

    Board()
    {
        Log::SetStderrEnabled(false);
        Brasswick::Rendering::EngineConfig::Initialize();
        // The component types are registered before the scene is filled and before the unit
        // template is instantiated, which needs them by then.
        Cindral::Boot::GameTypes::RegisterComponents(app.Components());
        Scene* scene = app.Scenes().CreateScene("Bench");
        app.Scenes().SetActiveScene(scene);
        GameObject* floor = scene->CreateGameObject("Floor");
        floor->SetLayer(Physics::NameToLayer("Ground"));
        floor->GetTransform().SetPosition({kSize * 0.5f, 0.0f, kSize * 0.5f});
        floor->AddComponent<PlaneCollider>()->SetSize({static_cast<float>(kSize), static_cast<float>(kSize)});
        GameObject* battle = scene->CreateGameObject("Battle");
        Pathfinder* pathfinder = battle->AddComponent<Pathfinder>();
        auto* manager = battle->AddComponent<GridManager>();
        manager->Initialize();
        app.Tick();
        auto graph = GridManager::Create1x1Grid(kSize, kSize, {kSize * 0.5f, -0.5f, kSize * 0.5f});
        pathfinder->Scan();
        manager->SetGrid(GridManager::GRID::Grid_1x1,
                         std::make_unique<Cindral::Dungeon::Grids::GridRoom>(
                             kSize, kSize, graph, std::make_shared<Cindral::Dungeon::Grids::GridConfigDefault>(), false));
        scene->CreateGameObject("HUDLibrary")->AddComponent<Brasswick::Libraries::HUDLibrary>()->prefabHUDRadiusNode = "HUD/RadiusNode";

        GameObject* world = scene->CreateGameObject("HUD");
        auto* worldHud = world->AddComponent<Cindral::Dungeon::Entities::NodeHUDBattle>();
        // The highlight grid is added as a child of the HUD object before that object is
        // initialized, so the hierarchy is complete when TaskObjectInitialize runs on it.
        // Activation waits until the world HUD has been handed to HUDManager.
        grid = world->CreateChild("GridRadius")->AddComponent<HUDGridRadiusNode>();
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*world);
        // This static setting outlives the board unless it is cleared, which the destructor does.
        Cindral::Dungeon::UI::HUDManager::HUDWorld(worldHud);
        grid->Activate();

        // A diamond of 60 cells around the board's middle, as a skill's reach shows.
        Cindral::Dungeon::Grids::GridRoom* walking = manager->GetGrid(GridManager::GRID::Grid_1x1);
        // Both loops test the size, because the diamond itself has 61 cells: its rows hold 1, 3,
        // 5, 7, 9, 11, 9, 7, 5, 3 and 1. Filling runs from x = 5 upwards, reaches 60 after the
        // three cells at x = 14, and so leaves out the tip at (15, 10).
        for (int x = 0; x < kSize && range.size() < 60; ++x) {
            for (int z = 0; z < kSize && range.size() < 60; ++z) {
                // The distance is counted in steps along the axes. Cell (7, 12) is 3 + 2 = 5 steps
                // from the middle and belongs; (7, 13) is 6 steps away and does not.
                if (std::abs(x - 10) + std::abs(z - 10) <= 5) range.insert(walking->GetNode(x, z));
            }
        }
        for (int i = 0; i < kUnits; ++i) {
            std::string error;
            GameObject* unit = app.Scenes().Instantiate("Tests/UnitHud/Unit", nullptr, &error);
            if (!unit) {
                failure = "the test unit was not made: " + error;
                // A plain return still leaves a fully constructed board, so its destructor runs
                // and undoes the static settings made above. An exception thrown here would skip
                // that destructor.
                return;
            }
            unit->SetName("Unit" + std::to_string(i));
            // The ten units stand in a row at x = 0, 2, 4 up to 18, which keeps them inside the
            // 20-wide board.
            unit->GetTransform().SetPosition({2.0f * static_cast<float>(i), 0.0f, 3.0f});
            Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*unit);
            Unit made{unit->GetComponent<Cindral::Dungeon::Entities::Node>(),
                      unit->GetComponent<Cindral::Dungeon::Entities::INodeDestroyable>(), nullptr};
            // The skill interface is reached by a cast across the same object, not by a second
            // component lookup. A null destroyable casts to null, so the test below for skillable
            // also catches a unit without a destroyable.
            made.skillable = dynamic_cast<Cindral::Dungeon::Entities::INodeSkillable*>(made.destroyable);
            if (!made.node || !made.skillable) {
                failure = "the test unit has no unit kind";
                return;
            }
            units.push_back(made);
        }
        // One frame runs with all units in place before anything is measured.
        app.Tick();
    }
    ~Board()
    {
        // The world HUD belongs to a scene that goes down with the application, so the static
        // pointer is cleared first and cannot be left dangling.
        Cindral::Dungeon::UI::HUDManager::HUDWorld(nullptr);
        app.Shutdown();
        Brasswick::Rendering::EngineConfig::Reset();
    }
};

void BM_HudRangeAndFortyMarkSteps(benchmark::State& state)
{
    Board board;
    // This test comes first because a failed constructor may have stopped with fewer than ten
    // units, while the check further down calls front() on the list, which must not be empty.
    if (!board.failure.empty()) {
        state.SkipWithError(board.failure.c_str());
        return;
    }
    // Both sizes are needed: 400 pooled highlights to hide and 60 distinct cells to show.
    if (board.grid->grid.size() != static_cast<std::size_t>(kSize * kSize) || board.range.size() != 60) {
        state.SkipWithError("the cell highlights or the range were not built");
        return;
    }
    const Color color{1.0f, 0.3f, 0.2f, 0.6f};
    const Steps::StepHUDGridRadiusNodeShow::OnNodeShown paint = [&color](Cindral::Dungeon::UI::HUDRadiusNode& cell) {
        cell.SetColor(color);
    };
    // One empty list, made outside the loop, serves all the distance steps, so building it is not
    // part of the time.
    const std::vector<Cindral::Dungeon::Data::ISkill*> noSkills;
    {
        // Every step finds its mark: a missing one would be done only on its next frame.
        Steps::StepHUDGridRadiusNodeShow range(board.range, paint);
        // This trial run uses the first unit only, and its steps are destroyed at the end of the
        // block, before the timed loop starts.
        range.Execute(kFrame);
        Steps::StepHUDGainTacticalPoint gain(board.units.front().skillable, 2);
        gain.Execute(kFrame);
        Steps::StepHUDINodeAimTarget aim(board.units.front().node, glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 4.0f), 0.5f, std::string());
        aim.Execute(kFrame);
        // The conditions are read in order, so the first failure names the message; a null result
        // means the range, the point gain and the aim line all passed.
        const char* missing = range.GetShown().size() != 60 ? "the range is not shown"
                              : !gain.IsCompleted()           ? "a unit's point gain is missing"
                              : !aim.IsCompleted()            ? "a unit's aim line is missing"
                                                              : nullptr;
        if (missing) {
            state.SkipWithError(missing);
            return;
        }
    }
    int round = 0;
    for (auto _ : state) {
        // The step is constructed inside the loop, so its making and its destruction are timed
        // along with its first frame.
        Steps::StepHUDGridRadiusNodeShow range(board.range, paint);
        range.Execute(kFrame);
        for (const Board::Unit& held : board.units) {
            Cindral::Dungeon::Entities::INodeDestroyable* destroyable = held.destroyable;
            Cindral::Dungeon::Entities::INodeSkillable* skillable = held.skillable;
            Cindral::Dungeon::Entities::Node* unit = held.node;
            // The position is read anew each round, and the aim ends 4 units further along z: the
            // unit at (6, 0, 3) aims at (6, 0, 7).
            const glm::vec3 from = unit->GetGameObject()->GetTransform().Position();
            // The count alternates between 1 and 2, so the countdown is given a different number
            // from the round before instead of the same one again.
            Steps::StepHUDINodeDestroyableReanimateShow countdown(destroyable, 1 + (round & 1));
            countdown.Execute(kFrame);
            Steps::StepHUDGainTacticalPoint gain(skillable, 2);
            gain.Execute(kFrame);
            Steps::StepHUDINodeAimTarget aim(unit, from, from + glm::vec3(0.0f, 0.0f, 4.0f), 0.5f, std::string());
            aim.Execute(kFrame);
            // The flag flips with the round as well: false in even rounds, true in odd ones, at an
            // unchanged distance of 4.
            Steps::StepHUDINodeDestroyableFOVDistanceShow distance(destroyable, 4.0f, (round & 1) != 0, noSkills);
            distance.Execute(kFrame);
        }
        ++round;
    }
    state.counters["cells"] = 60;
    // Four steps for each of ten units make 40. The range step is not part of this number.
    state.counters["markSteps"] = 4 * kUnits;
}
BENCHMARK(BM_HudRangeAndFortyMarkSteps)->Unit(benchmark::kMicrosecond);

} // namespace
