// One frame of the tile glitch over a whole room: 400 glitches, one on each cell of a 20 x 20
// room, made from the shipped glitch template under the battle HUD's glitch element, each
// flickering its two numbers through its world text. A pass is one frame's updates of all 400 at
// 1/30 s, so about a third of them rewrite their label in every pass.
// Goal: under 1 % of a 33 ms frame (330 us), with no heap allocation once running.

#include "CountedAllocations.h"

#include "boot/GameTypes.h"
#include "framework/rendering/EngineConfig.h"
#include "grid/GridNode.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "ui/HUDLibrary.h"
#include "ui/hud/HUDTileGlitch.h"
#include "ui/hud/HUDTileGlitches.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Brasswick::Engine;
using Cindral::Dungeon::Grids::GridNode;
using Cindral::Dungeon::UI::HUDTileGlitch;
using Cindral::Dungeon::UI::HUDTileGlitches;

constexpr int kSize = 20;
constexpr float kFrame = 1.0f / 30.0f;

struct Room {
    Application app{std::filesystem::path(CINDRAL_BENCH_CONTENT_DIR)};
    std::vector<std::unique_ptr<GridNode>> cells;
    std::vector<HUDTileGlitch*> glitches;
    std::string failure;

    Room()
    {
        Log::SetStderrEnabled(false);
        Brasswick::Rendering::EngineConfig::Initialize();
        Cindral::Boot::GameTypes::RegisterComponents(app.Components());
        Scene* scene = app.Scenes().CreateScene("Bench");
        app.Scenes().SetActiveScene(scene);
        scene->CreateGameObject("HUDLibrary")->AddComponent<Brasswick::Libraries::HUDLibrary>()->prefabHUDTileGlitch = "HUD/TileGlitch";
        auto* element = scene->CreateGameObject("TileGlitches")->AddComponent<HUDTileGlitches>();
        app.Tick();
        for (int x = 0; x < kSize; ++x) {
            for (int z = 0; z < kSize; ++z) {
                const glm::vec3 at(static_cast<float>(x) + 0.5f, 0.0f, static_cast<float>(z) + 0.5f);
                cells.push_back(std::make_unique<GridNode>(nullptr, x, 0, z, at));
                HUDTileGlitch* glitch = element->ShowGlitch(cells.back().get());
                if (!glitch || !glitch->Label()) {
                    failure = "the glitch template made no glitch with a label";
                    return;
                }
                glitches.push_back(glitch);
            }
        }
        app.Tick();
    }
    ~Room()
    {
        HUDTileGlitches::TileGlitches().clear();
        app.Shutdown();
        Brasswick::Rendering::EngineConfig::Reset();
    }
};

void BM_TileGlitchesOverARoomOneFrame(benchmark::State& state)
{
    Room room;
    if (!room.failure.empty()) {
        state.SkipWithError(room.failure.c_str());
        return;
    }
    // Warm up past every label's longest text ("20,20") so no write grows a string later.
    for (int frame = 0; frame < 90; ++frame) {
        for (HUDTileGlitch* glitch : room.glitches) glitch->Flicker(kFrame);
    }
    const long long before = countedAllocations.load();
    long long passes = 0;
    for (auto _ : state) {
        for (HUDTileGlitch* glitch : room.glitches) glitch->Flicker(kFrame);
        ++passes;
    }
    const long long allocations = countedAllocations.load() - before;
    state.counters["glitches"] = static_cast<double>(room.glitches.size());
    state.counters["allocs/frame"] = passes ? static_cast<double>(allocations) / static_cast<double>(passes) : 0.0;
    if (allocations != 0) state.SkipWithError("the flicker allocated on the heap once running");
}
BENCHMARK(BM_TileGlitchesOverARoomOneFrame)->Unit(benchmark::kMicrosecond);

} // namespace
