// The star-god's fire wave on an open 30 x 30 floor: the boss in the middle, its four lanes two
// cells wide leaving it along +z, -z, +x and -x, and 12 drudges of the player's side, eight on the
// lanes (two per lane) and four off them.
// - One fire wave's resolution: the cell cache of the player's units, then the four waves' walks
//   with the units each advance burns (no steps played, no hit run). Goal: under 5 % of a 33 ms
//   frame (1.65 ms).

#include "BenchBattle.h"
#include "BenchUnits.h"

#include "entities/Drudge.h"
#include "entities/DrudgeDataBase.h"
#include "entities/EntityLife.h"
#include "entities/NodeDrudge.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilOrrivaxFireWaveDirection.h"
#include "entities/VexilOrrivax.h"
#include "entities/VexilOrrivaxDataBase.h"
#include "grid/GridNode.h"
#include "grid/GridRoom.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/enemy/TaskSkillOrrivaxFireWaveExecute.h"

#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace Cindral::Dungeon;
using Entities::NodeVexilOrrivaxFireWaveDirection;
using DIRECTION = NodeVexilOrrivaxFireWaveDirection::DIRECTION;

struct FireWaveRoom : BenchBattle {
    static constexpr int SIZE = 30;

    Grids::GridManager* manager = nullptr;
    Grids::GridRoom* grid = nullptr;
    Entities::NodeVexilOrrivax* boss = nullptr;
    std::vector<std::pair<NodeVexilOrrivaxFireWaveDirection*, DIRECTION>> lanes;

    FireWaveRoom()
    {
        grid = OpenFloor(SIZE, manager);
        boss = SpawnOnCell<Entities::VexilOrrivax>(
            app, units, content.FindByName<Entities::VexilOrrivaxDataBase>("VexilOrrivax_Default"), grid->GetNode(14, 14), vexil);
        // Lanes out of the boss's 2 x 2 footprint (14..15, 14..15).
        lanes.emplace_back(Lane("North", {14, 16}, {15, 16}), DIRECTION::Z);
        lanes.emplace_back(Lane("South", {14, 13}, {15, 13}), DIRECTION::MINUS_Z);
        lanes.emplace_back(Lane("East", {16, 14}, {16, 15}), DIRECTION::X);
        lanes.emplace_back(Lane("West", {13, 14}, {13, 15}), DIRECTION::MINUS_X);
        const auto drudge = content.FindByName<Entities::DrudgeDataBase>("Troop_Drudge");
        const std::pair<int, int> cells[] = {{14, 20}, {15, 27}, {14, 8}, {15, 2}, {20, 14}, {27, 15},
                                             {8, 14},  {2, 15},  {3, 3},  {26, 4}, {5, 25},  {24, 24}};
        for (const auto& [x, z] : cells) {
            auto* unit = SpawnOnCell<Entities::Drudge>(app, units, drudge, grid->GetNode(x, z), cindral);
            unit->GetLife()->SetMax(Entities::EntityLife::TYPE::HEALTH, 8);
            unit->GetLife()->Set(Entities::EntityLife::TYPE::HEALTH, 8);
        }
        for (int frame = 0; frame < 3; ++frame) app.Tick();
    }

    // A lane marker whose starts sit over the two cells.
    NodeVexilOrrivaxFireWaveDirection* Lane(const std::string& name, std::pair<int, int> first, std::pair<int, int> second)
    {
        Brasswick::Engine::GameObject* object = scene->CreateGameObject(name);
        auto* marker = object->AddComponent<NodeVexilOrrivaxFireWaveDirection>();
        const auto start = [&](const char* child, std::pair<int, int> cell) {
            Brasswick::Engine::GameObject* made = scene->CreateGameObject(child);
            made->GetTransform().SetParent(&object->GetTransform());
            made->GetTransform().SetPosition(grid->GetNode(cell.first, cell.second)->Position());
            return made;
        };
        marker->vfxStart = start("VfxStart", first);
        marker->tile1 = start("Tile1", first);
        marker->tile2 = start("Tile2", second);
        marker->positionLimit = -1.0f;
        return marker;
    }
};

void BM_OrrivaxFireWaveResolution(benchmark::State& state)
{
    FireWaveRoom room;
    Enemy::Tasks::TaskSkillOrrivaxFireWaveExecute wave(room.boss, nullptr);
    std::size_t advances = 0;
    for (auto _ : state) {
        wave.targets.clear();
        wave.CacheTargets();
        advances = 0;
        for (const auto& [marker, direction] : room.lanes) advances += wave.ResolveWave(*marker, direction, *room.grid).size();
        benchmark::DoNotOptimize(advances);
    }
    state.counters["cachedCells"] = static_cast<double>(wave.cachePositionTargets.size());
    state.counters["advances"] = static_cast<double>(advances);
    state.counters["burnt"] = static_cast<double>(wave.targets.size());
}
BENCHMARK(BM_OrrivaxFireWaveResolution)->Unit(benchmark::kMicrosecond);

} // namespace
