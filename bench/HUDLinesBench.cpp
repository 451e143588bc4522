// The battle HUD's move marks on a 20 x 20 walking grid, headless: the outline of a unit's free
// area drawn as 160 side pieces into its container and merged into one mesh on the next frame;
// the frame check of a container that already holds its merged mesh; and the grid cursor shown
// again for the unit whose preview it holds (a retint and a move, no copy).
// Goals: the outline with its merge frame under 5 % of a 33 ms frame (1650 us); the merged
// container's check under 0.05 % (16.5 us); the cursor show under 0.1 % (33 us).

#include "boot/GameTypes.h"
#include "entities/NodeHUDBattle.h"
#include "framework/rendering/EngineConfig.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "grid/GridBorderLine3.h"
#include "grid/GridConfigDefault.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/physics/PlaneCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/util/Color.h"
#include "tasks/exploration/TaskObjectInitialize.h"
#include "ui/HUDLibrary.h"
#include "ui/hud/HUDCursor.h"
#include "ui/hud/HUDLines.h"
#include "ui/hud/HUDLinesTest.h"
#include "ui/hud/HUDManager.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Brasswick::Engine;
using Cindral::Dungeon::Grids::GridBorderLine3;
using Cindral::Dungeon::Grids::GridManager;
using Cindral::Dungeon::UI::HUDCursor;
using Cindral::Dungeon::UI::HUDLines;

// Cells along each side of the square board. The floor is centred at half of it, (10, 0, 10), and
// so spans 0 to 20 on x and z.
constexpr int kSize = 20;
// 20 columns x 2 rows x 4 sides = 160; a smaller kSize would leave the outline short of this and
// the merge bench would skip.
constexpr std::size_t kPieces = 160;

// The world the three benches share in kind but not in instance: each builds its own. The raw
// pointers refer to components of the scene inside `app`, so they are good only until the
// destructor shuts it down.
struct Board {
    Application app{std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR)};
    HUDLines* lines = nullptr;
    HUDCursor* cursor = nullptr;
    Brasswick::Rendering::NodeRenderer3D* unit = nullptr;
    std::vector<GridBorderLine3> outline;
    std::string failure;

    Board()
    {
        Log::SetStderrEnabled(false);
        Brasswick::Rendering::EngineConfig::Initialize();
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
        // One frame passes with the floor, path finder and manager in place before the graph is
        // created and scanned.
        app.Tick();
        // The centre is (10, -0.5, 10): the same x and z as the floor, so graph and floor cover
        // the same square, with the graph's centre half a unit below the floor's surface.
        auto graph = GridManager::Create1x1Grid(kSize, kSize, {kSize * 0.5f, -0.5f, kSize * 0.5f});
        // The scan comes before the GridRoom, which is built over this graph.
        pathfinder->Scan();
        manager->SetGrid(GridManager::GRID::Grid_1x1,
                         std::make_unique<Cindral::Dungeon::Grids::GridRoom>(
                             kSize, kSize, graph, std::make_shared<Cindral::Dungeon::Grids::GridConfigDefault>(), false));
        auto* library = scene->CreateGameObject("HUDLibrary")->AddComponent<Brasswick::Libraries::HUDLibrary>();
        library->matHUDCursorPreview = "HUD/CursorPreview";
        library->matAreaLine = "HUD/AreaLine";

        GameObject* world = scene->CreateGameObject("HUD");
        auto* worldHud = world->AddComponent<Cindral::Dungeon::Entities::NodeHUDBattle>();
        lines = world->CreateChild("Outlines")->AddComponent<HUDLines>();
        cursor = world->CreateChild("Cursor")->AddComponent<HUDCursor>();
        // Runs once both HUD children hold their components, and before the HUD is published
        // through the static HUDWorld.
        Cindral::Dungeon::Exploration::Tasks::TaskObjectInitialize::Initialize(*world);
        Cindral::Dungeon::UI::HUDManager::HUDWorld(worldHud);

        // The four sides of 40 cells: the pieces of a large free area's outline.
        Cindral::Dungeon::Grids::GridRoom* walking = manager->GetGrid(GridManager::GRID::Grid_1x1);
        // Takes rows z = 8 and 9 of each column, from cell (0, 8) to cell (19, 9). The size is
        // tested between cells only, which cannot overshoot because 160 is a multiple of the 4
        // pieces a cell adds.
        for (int x = 0; x < kSize && outline.size() < kPieces; ++x) {
            for (int z = 0; z < 2 && outline.size() < kPieces; ++z) {
                for (auto side : {GridBorderLine3::POSITION::LEFT, GridBorderLine3::POSITION::TOP, GridBorderLine3::POSITION::RIGHT,
                                  GridBorderLine3::POSITION::BOTTOM}) {
                    outline.emplace_back(walking->GetNode(x, 8 + z), side, 0.02f);
                }
            }
        }

        // A unit of a few parts, as the cursor previews one.
        GameObject* body = scene->CreateGameObject("Unit");
        GameObject* model = body->CreateChild("Model");
        model->AddComponent<Brasswick::Rendering::NodeRenderer3DModel>();
        // The step of 0.3 equals the box height, so the parts stack without gaps, their centres at
        // 0 to 1.5. The cursor bench expects exactly these six renderers in its preview; change
        // both counts together.
        for (int i = 0; i < 6; ++i) {
            GameObject* part = model->CreateChild("Part" + std::to_string(i));
            part->GetTransform().SetLocalPosition({0.0f, 0.3f * static_cast<float>(i), 0.0f});
            part->AddComponent<MeshFilter>()->SetSharedMesh(MeshPrimitives::Box(glm::vec3(0.5f, 0.3f, 0.4f)));
            part->AddComponent<MeshRenderer>();
        }
        // Added and refreshed after the parts, so that the whole model already hangs under the
        // body when its data is gathered.
        unit = body->AddComponent<Brasswick::Rendering::NodeRenderer3D>();
        unit->RefreshData(false);
        app.Tick();
    }
    // The static HUD reference is cleared first, while the component it names still exists, then
    // the application shuts down and only then is the engine configuration reset. The `app` member
    // itself is destroyed after this body.
    ~Board()
    {
        Cindral::Dungeon::UI::HUDManager::HUDWorld(nullptr);
        app.Shutdown();
        Brasswick::Rendering::EngineConfig::Reset();
    }
};

// Only the show and the one frame after it are timed; checking the merge and taking the outline
// down again happen with the clock stopped.
void BM_OutlineOf160PiecesAndItsMergeFrame(benchmark::State& state)
{
    Board board;
    if (!board.failure.empty() || board.outline.size() != kPieces) {
        state.SkipWithError("the outline was not built");
        return;
    }
    const Color color{0.35f, 0.85f, 1.0f, 1.0f};
    // Looked up once, after the Board has set up its HUD; a null result is caught in the first
    // iteration.
    Cindral::Dungeon::UI::HUDLinesTest* merger = HUDLines::GetLineMerger(HUDLines::BASE_MOVE_LINE);
    for (auto _ : state) {
        board.lines->ShowLine(HUDLines::BASE_MOVE_LINE, board.outline, color, 4.0f, "HUD/AreaLine", glm::vec3(0.0f));
        board.app.Tick();
        state.PauseTiming();
        if (!merger || !merger->GetMerged()) {
            state.SkipWithError("the outline was not merged");
            // SkipWithError only marks the run as failed, so the loop has to be left by hand.
            break;
        }
        // Untimed clean-up: one more frame for the merged outline, then the hide and a frame to
        // follow it, so that each timed show starts from a hidden line.
        board.app.Tick();
        board.lines->HideLine(HUDLines::BASE_MOVE_LINE);
        board.app.Tick();
        state.ResumeTiming();
    }
    state.counters["pieces"] = static_cast<double>(kPieces);
}
BENCHMARK(BM_OutlineOf160PiecesAndItsMergeFrame)->Unit(benchmark::kMicrosecond);

void BM_MergedContainerFrameCheck(benchmark::State& state)
{
    Board board;
    board.lines->ShowLine(HUDLines::BASE_MOVE_LINE, board.outline, Color{1, 1, 1, 1}, 4.0f, "HUD/AreaLine", glm::vec3(0.0f));
    // Frames for the merge to finish before timing; the test below also wants the container to
    // have no children left, so that the loop measures the settled state.
    for (int i = 0; i < 3; ++i) board.app.Tick();
    Cindral::Dungeon::UI::HUDLinesTest* merger = HUDLines::GetLineMerger(HUDLines::BASE_MOVE_LINE);
    if (!merger || !merger->GetMerged() || merger->GetGameObject()->ChildCount() != 0) {
        state.SkipWithError("the outline was not merged");
        return;
    }
    for (auto _ : state) {
        // Called directly instead of through a tick, which keeps the rest of the frame out of the
        // figure.
        merger->Update();
        benchmark::DoNotOptimize(merger->GetMerged());
    }
}
BENCHMARK(BM_MergedContainerFrameCheck)->Unit(benchmark::kMicrosecond);

void BM_CursorShowForTheHeldUnit(benchmark::State& state)
{
    Board board;
    const glm::vec3 cell(10.5f, 0.0f, 10.5f);
    // The first show, outside the timing, makes the preview that the loop's shows then reuse by
    // passing the same unit.
    board.cursor->Show(board.unit, true, false, cell, glm::vec3(0.0f), cell + glm::vec3(0.0f, 0.0f, 1.0f), 1.0f, Color{1, 1, 1, 1});
    if (!board.cursor->GetPreview() || board.cursor->GetPreviewRenderers().size() != 6) {
        state.SkipWithError("the cursor built no preview of the unit");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        // Runs through 0 to 7 and starts over, so no show repeats the cell or colour of the one
        // before it. At round 9 the step is 1: x is 11.5 and red 0.3. The largest step gives x =
        // 17.5, still on the board, and red 0.9, still below 1.
        const float step = static_cast<float>(round & 7);
        board.cursor->Show(board.unit, true, false, cell + glm::vec3(step, 0.0f, 0.0f), glm::vec3(0.0f),
                           cell + glm::vec3(step, 0.0f, 1.0f), 1.0f, Color{0.2f + 0.1f * step, 0.8f, 1.0f, 1.0f});
        ++round;
    }
}
BENCHMARK(BM_CursorShowForTheHeldUnit)->Unit(benchmark::kMicrosecond);

} // namespace
