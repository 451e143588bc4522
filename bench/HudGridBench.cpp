// The range highlight replaced as the aiming tasks replace it: on a 20 x 20 walking grid with
// its 400 pooled cell highlights built, Show without a set hides the previous cells, then Show
// with 100 cells shows them and colours each through the callback. Two sets of 100 cells
// alternate, so every round hides 100 highlights and shows 100 others.
// Goal: under 0.5 % of a 33 ms frame (165 us).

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
#include "platform/util/Color.h"
#include "tasks/battle/BattleManager.h"
#include "ui/HUDLibrary.h"
#include "ui/UIContent.h"
#include "ui/hud/HUDGridRadiusNode.h"
#include "ui/hud/HUDRadiusNode.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using namespace Brasswick::Engine;
using Cindral::Dungeon::Grids::GridManager;
using Cindral::Dungeon::UI::HUDGridRadiusNode;

constexpr int kSize = 20;

struct Battle {
    Application app{std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR)};
    HUDGridRadiusNode* grid = nullptr;
    // The two sets share no cell: the first holds x and z from 0 to 9, the second x and z from 10
    // to 19. Because they are disjoint, no highlight of one round is reused by the next.
    HUDGridRadiusNode::Cells sets[2];

    Battle()
    {
        Log::SetStderrEnabled(false);
        Brasswick::Rendering::EngineConfig::Initialize();
        Cindral::Dungeon::UI::UIContent::RegisterComponents(app.Components());
        Scene* scene = app.Scenes().CreateScene("Bench");
        GameObject* floor = scene->CreateGameObject("Floor");
        floor->SetLayer(Physics::NameToLayer("Ground"));
        // Half of 20 is 10, so the floor is placed at (10, 0, 10), the same x and z that the graph
        // is given below. Changing kSize moves both together.
        floor->GetTransform().SetPosition({kSize * 0.5f, 0.0f, kSize * 0.5f});
        floor->AddComponent<PlaneCollider>()->SetSize({static_cast<float>(kSize), static_cast<float>(kSize)});
        GameObject* battle = scene->CreateGameObject("Battle");
        Pathfinder* pathfinder = battle->AddComponent<Pathfinder>();
        auto* manager = battle->AddComponent<GridManager>();
        manager->Initialize();
        app.Tick();
        auto graph = GridManager::Create1x1Grid(kSize, kSize, {kSize * 0.5f, -0.5f, kSize * 0.5f});
        // The scan comes after the graph is made and before the room takes it, so the room is
        // built on a graph that has been through a scan.
        pathfinder->Scan();
        manager->SetGrid(GridManager::GRID::Grid_1x1, std::make_unique<Cindral::Dungeon::Grids::GridRoom>(
                                                          kSize, kSize, graph, std::make_shared<Cindral::Dungeon::Grids::GridConfigDefault>(), false));
        // The highlight prefab's path is set before the grid component is made and activated.
        scene->CreateGameObject("HUDLibrary")->AddComponent<Brasswick::Libraries::HUDLibrary>()->prefabHUDRadiusNode = "HUD/RadiusNode";
        grid = scene->CreateGameObject("GridRadius")->AddComponent<HUDGridRadiusNode>();
        grid->Activate();
        // Two 10 x 10 blocks in opposite corners.
        Cindral::Dungeon::Grids::GridRoom* walking = manager->GetGrid(GridManager::GRID::Grid_1x1);
        for (int x = 0; x < 10; ++x) {
            for (int z = 0; z < 10; ++z) {
                sets[0].insert(walking->GetNode(x, z));
                // The offset of 10 ends at GetNode(19, 19), the last cell of a 20-wide board; a
                // smaller kSize would ask for nodes past the edge.
                sets[1].insert(walking->GetNode(x + 10, z + 10));
            }
        }
    }
    ~Battle()
    {
        // The application is shut down while the engine configuration still stands, and only then
        // is the configuration reset. The app member itself is destroyed after this body.
        app.Shutdown();
        Brasswick::Rendering::EngineConfig::Reset();
    }
};

void BM_HudGridRadiusNodeShow(benchmark::State& state)
{
    Battle battle;
    // 20 times 20 gives the 400 highlights expected. With fewer, Show would have less to do and
    // the time would look better than it is.
    if (battle.grid->grid.size() != static_cast<std::size_t>(kSize * kSize)) {
        state.SkipWithError("the cell highlights were not built");
        return;
    }
    const Color color{1.0f, 0.3f, 0.2f, 0.6f};
    // The callback is made once, outside the timed loop, and refers to the colour above, which
    // lives until the function returns.
    const HUDGridRadiusNode::OnNodeShown paint = [&color](Cindral::Dungeon::UI::HUDRadiusNode& cell) { cell.SetColor(color); };
    int round = 0;
    for (auto _ : state) {
        battle.grid->Show(nullptr);
        // The lowest bit of the counter picks the set: rounds 0, 1, 2, 3 take sets 0, 1, 0, 1.
        battle.grid->Show(&battle.sets[round++ & 1], paint);
    }
    // A fixed label for the 10 by 10 block, not a measured count.
    state.counters["cells"] = 100;
}
BENCHMARK(BM_HudGridRadiusNodeShow)->Unit(benchmark::kMicrosecond);

} // namespace
