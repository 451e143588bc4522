/*
 * Builds, holds and hands out the battle room's walking and flying grids, and turns world boxes
 * into cell centres. CreateGrids is a routine spread over frames: it clears the old grids, adds
 * two graphs to the path finder, scans them, and only then wraps them in grids. Until that last
 * step the graphs belong to a local guard that removes them on any early exit. Since the manager
 * can be destroyed between frames, the routine checks a lifetime token after each wait. The
 * manager also registers itself in a static pointer of BattleManager.
 */
#include "grid/GridManager.h"

#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/rendering/Engine3DLayer.h"
#include "grid/GridConfigDefault.h"
#include "platform/core/Log.h"
#include "platform/pathfinding/GraphScan.h"
#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/render/Bounds.h"
#include "platform/render/MeshRenderer.h"
#include "platform/routines/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/util/Guid.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/Room.h"

#include <cmath>
#include <string>

namespace Cindral::Dungeon::Grids {

namespace {

using Brasswick::Engine::GridGraph;
using Brasswick::Engine::GridGraphSettings;
using Brasswick::Engine::Log;
using Brasswick::Engine::Pathfinder;
using Brasswick::Rendering::Engine3DLayer;
using ENVIRONMENT = Brasswick::Rendering::EngineConfig::ENVIRONMENT;

std::uint32_t MaskOf(std::initializer_list<ENVIRONMENT> layers)
{
    return static_cast<std::uint32_t>(Engine3DLayer::GetLayersMask(std::span<const ENVIRONMENT>(layers.begin(), layers.size())));
}

// What the two grids share: 1 x 1 cells on the room's rectangle, eight neighbours, no corner
// cutting, any slope, ray probes, ground rays from 100 up.
GridGraphSettings RoomGraphSettings(const char* name, int width, int depth, glm::vec3 center)
{
    // Only the settings common to both graphs are set here; climb limit, collision height, masks
    // and the no-ground rule are left to the two create methods.
    GridGraphSettings settings;
    settings.name = name;
    settings.guid = Brasswick::Engine::Guid::New();
    settings.width = width;
    settings.depth = depth;
    settings.nodeSize = 1.0f;
    settings.aspectRatio = 1.0f;
    settings.isometricAngle = 0.0f;
    settings.center = center;
    settings.neighbours = GridGraphSettings::Neighbours::Eight;
    settings.maxSlope = 90.0f;
    settings.cutCorners = false;
    settings.erosionIterations = 0;
    settings.collision.enabled = true;
    settings.collision.shape = Brasswick::Engine::IGraphScanSource::Shape::Ray;
    settings.collision.diameter = 0.0f;
    settings.collision.offset = 0.0f;
    settings.height.enabled = true;
    settings.height.rayHeight = 100.0f;
    return settings;
}

std::shared_ptr<GridGraph> AddGraph(GridGraphSettings settings)
{
    Pathfinder* pathfinder = Pathfinder::Active();
    if (!pathfinder) {
        Log::Error("[GridManager] no path-finding platform to add the grid graph '" + settings.name + "' to");
        return nullptr;
    }
    // The platform names the graph and the reason when it refuses it.
    return pathfinder->AddGridGraph(std::move(settings));
}

// The graphs of a create routine until its grids hold them: a routine that fails or is
// dropped takes them back off the platform, so no half-built pair lingers there (and is
// scanned by every later scan).
class PendingGraphs {
public:
    PendingGraphs() = default;
    // A copy would take the same graphs off the platform a second time.
    PendingGraphs(const PendingGraphs&) = delete;
    PendingGraphs& operator=(const PendingGraphs&) = delete;
    ~PendingGraphs()
    {
        // Runs on every exit of the routine after the guard is made, including when a suspended
        // routine is destroyed. Slots still null are skipped, so a failure after the first graph
        // removes just that one.
        Pathfinder* pathfinder = Pathfinder::Active();
        if (!pathfinder) return;
        for (const auto& graph : {walking, flying}) {
            if (graph) pathfinder->RemoveGraph(graph.get());
        }
    }
    // Emptying the slots leaves the destructor nothing to remove.
    void Release()
    {
        walking.reset();
        flying.reset();
    }

    std::shared_ptr<GridGraph> walking;
    std::shared_ptr<GridGraph> flying;
};

bool Gone(const std::weak_ptr<const Brasswick::Engine::Lifetime>& lifetime)
{
    // An expired token and one whose object reports itself no longer alive both count as gone.
    const auto alive = lifetime.lock();
    return !alive || !alive->IsAlive();
}

int CellCount(float extent)
{
    // A part cell counts as a whole one: 2.3 gives 3. Zero, negative, infinite and NaN extents
    // give 0, which also keeps the latter two out of the integer cast.
    return extent > 0.0f && std::isfinite(extent) ? static_cast<int>(std::ceil(extent)) : 0;
}

} // namespace

GridManager::GridManager() = default;

GridManager::~GridManager()
{
    // The comparison leaves the pointer alone when another manager has registered since.
    if (Battle::BattleManager::gridManager == this) Battle::BattleManager::gridManager = nullptr;
}

void GridManager::OnDestroy()
{
    if (Battle::BattleManager::gridManager == this) Battle::BattleManager::gridManager = nullptr;
}

void GridManager::Initialize()
{
    Battle::BattleManager::gridManager = this;
    ClearGraphs();
}

void GridManager::ClearGraphs()
{
    // Graphs are found through their grids, so they must be removed before the list is cleared.
    // Without a path finder the grids are still dropped.
    if (Pathfinder* pathfinder = Pathfinder::Active()) {
        for (const auto& [kind, grid] : grids) {
            if (grid && grid->Graph()) pathfinder->RemoveGraph(grid->Graph());
        }
    }
    grids.clear();
}

// Until the last step GetGrid returns null for both kinds, and after a failure it stays so.
Brasswick::Engine::Routine GridManager::CreateGrids()
{
    using Wait = Brasswick::Utils::CustomWaitForNextFrame;
    // Taken before the first wait and kept in the routine itself, so it can be asked later without
    // touching the manager.
    const std::weak_ptr<const Brasswick::Engine::Lifetime> lifetime = LifetimeToken();

    ClearGraphs();
    co_yield Wait();
    // After a wait `this` may no longer exist, so this test has to come before any use of a
    // member, here and after each later wait.
    if (Gone(lifetime)) co_return;

    const Exploration::Room* room = Battle::BattleManager::room;
    if (!room) {
        Log::Error("[GridManager] CreateGrids: no battle room (BattleManager::room); no grids built");
        co_return;
    }
    const glm::vec2 size = room->GetSize();
    // Each room unit is ten cells wide. The cast comes before the multiplication, so a size of 2.9
    // gives 20 cells, not 29.
    const int width = static_cast<int>(size.x) * 10;
    const int depth = static_cast<int>(size.y) * 10;
    const glm::vec2 centerCoord = (room->GetMinCoord() + room->GetMaxCoord()) / 2.0f;
    // Room coordinates use the same scale of ten: a minimum of 1 and a maximum of 2 average 1.5,
    // which puts the centre at 15.
    const glm::vec3 center(centerCoord.x * 10.0f, -0.5f, centerCoord.y * 10.0f);

    if (!Pathfinder::Active()) {
        Log::Error("[GridManager] CreateGrids: no path-finding platform (Pathfinder) in the scene; no grids built");
        co_return;
    }
    // One graph a frame: walking, then flying.
    PendingGraphs pending;
    const struct {
        std::shared_ptr<GridGraph> (*create)(int, int, glm::vec3);
        std::shared_ptr<GridGraph>* graph;
        const char* what;
    } steps[] = {{&GridManager::Create1x1Grid, &pending.walking, "walking grid '1x1'"},
                 {&GridManager::CreateFlyingGrid, &pending.flying, "flying grid 'Flying'"}};
    // The result goes straight into the guard's slot, so a graph is covered before the next wait.
    for (const auto& step : steps) {
        *step.graph = step.create(width, depth, center);
        if (!*step.graph) {
            Log::Error(std::string("[GridManager] CreateGrids: the ") + step.what + " (" + std::to_string(width) +
                       " x " + std::to_string(depth) + ") was not added to the path-finding platform; no grids built");
            co_return;
        }
        co_yield Wait();
        if (Gone(lifetime)) co_return;
    }

    // Fetched again because frames have passed since the first check; the path finder or either
    // graph may have gone in between.
    Pathfinder* pathfinder = Pathfinder::Active();
    if (!pathfinder || pending.walking->IsRemoved() || pending.flying->IsRemoved()) {
        Log::Error("[GridManager] CreateGrids: the grid graphs left the path-finding platform before the scan; "
                   "no grids built");
        co_return;
    }
    {
        // The block ends the scan object's life before the next wait and before the grids are
        // built.
        std::unique_ptr<Brasswick::Engine::GraphScan> scan = pathfinder->ScanAsync();
        scanProgress = 0.0f;
        // Each step of the scan is followed by one frame's wait, and the progress is stored first
        // so that others can read it meanwhile.
        while (scan->MoveNext()) {
            scanProgress = scan->Progress();
            co_yield Wait();
            if (Gone(lifetime)) co_return;
        }
        scanProgress = scan->Progress();
    }
    co_yield Wait();
    if (Gone(lifetime)) co_return;

    // The scan also spans frames, so the earlier check no longer vouches for the graphs.
    for (const auto& graph : {pending.walking, pending.flying}) {
        if (graph->IsRemoved()) {
            Log::Error("[GridManager] CreateGrids: the grid graph '" + graph->Name() +
                       "' left the path-finding platform during its scan; no grids built");
            co_return;
        }
    }
    // One configuration is shared by both grids.
    auto config = std::make_shared<GridConfigDefault>();
    SetGrid(GRID::Grid_1x1, std::make_unique<GridRoom>(width, depth, pending.walking, config, false));
    SetGrid(GRID::Grid_Flying, std::make_unique<GridRoom>(width, depth, pending.flying, config, true));
    // Must follow both SetGrid calls. Without it the guard would take the graphs of the finished
    // grids off the platform as the routine ends.
    pending.Release();
}

std::shared_ptr<GridGraph> GridManager::Create1x1Grid(int width, int depth, glm::vec3 center)
{
    GridGraphSettings settings = RoomGraphSettings("1x1", width, depth, center);
    settings.maxClimb = 0.6f;
    settings.collision.height = 100.0f;
    // Hole is in both masks, so the collision probe and the ground ray can each meet it.
    settings.collision.mask = MaskOf({ENVIRONMENT::NotWalkable, ENVIRONMENT::Hole});
    settings.height.mask = MaskOf({ENVIRONMENT::Ground, ENVIRONMENT::Hole});
    settings.height.unwalkableWhenNoGround = true;
    return AddGraph(std::move(settings));
}

std::shared_ptr<GridGraph> GridManager::CreateFlyingGrid(int width, int depth, glm::vec3 center)
{
    GridGraphSettings settings = RoomGraphSettings("Flying", width, depth, center);
    settings.maxClimb = 100.0f;
    settings.collision.height = 10.0f;
    // An empty mask selects no layer, so the collision probe has nothing to hit. Together with the
    // high climb limit and the relaxed ground rule below, this leaves far fewer limits than the
    // walking graph has.
    settings.collision.mask = 0;
    settings.height.mask = MaskOf({ENVIRONMENT::Ground, ENVIRONMENT::Hole, ENVIRONMENT::Obstacle4});
    settings.height.unwalkableWhenNoGround = false;
    return AddGraph(std::move(settings));
}

// Null for a kind not set yet. The pointer stays owned by the manager and ends when that grid is
// replaced or cleared.
GridRoom* GridManager::GetGrid(GRID grid) const
{
    for (const auto& [kind, held] : grids) {
        if (kind == grid) return held.get();
    }
    return nullptr;
}

std::vector<GridRoom*> GridManager::GetGrids() const
{
    std::vector<GridRoom*> all;
    all.reserve(grids.size());
    for (const auto& [kind, held] : grids) all.push_back(held.get());
    return all;
}

// Replacing a kind destroys the grid held before but keeps its place in the list, so GetGrids
// keeps its order.
void GridManager::SetGrid(GRID grid, std::unique_ptr<GridRoom> value)
{
    for (auto& [kind, held] : grids) {
        if (kind == grid) {
            held = std::move(value);
            return;
        }
    }
    grids.emplace_back(grid, std::move(value));
}

std::uint32_t GridManager::GetGraphMask(GRID grid)
{
    // The modulo keeps the shift below the 32 bits of the mask; kinds 32 apart would share a bit.
    return 1u << (static_cast<std::uint32_t>(grid) % 32u);
}

std::vector<glm::vec3> GridManager::GetGridNodeCoordinates(const Brasswick::Engine::GameObject& object)
{
    std::vector<glm::vec3> coordinates;
    for (const Brasswick::Engine::MeshRenderer* renderer :
         object.GetComponentsInChildren<Brasswick::Engine::MeshRenderer>()) {
        // Disabled renderers add no cells. Renderers whose boxes overlap can add the same
        // coordinates more than once, as nothing is merged here.
        if (!renderer->Enabled()) continue;
        for (const glm::vec3& cell : GetGridNodeCoordinates(renderer->WorldBounds())) coordinates.push_back(cell);
    }
    return coordinates;
}

GridManager::BoxCoordinates GridManager::GetGridNodeCoordinates(const Brasswick::Engine::Bounds& bounds)
{
    const glm::vec3 size = bounds.Size();
    // Counting starts at the box's minimum corner, not on whole world units, so a box starting at
    // 0.3 has its first centre at 0.8.
    return BoxCoordinates(bounds.Min(), CellCount(size.x), CellCount(size.z));
}

glm::vec3 GridManager::BoxCoordinates::iterator::operator*() const
{
    // The index runs along z first. With 3 rows, index 7 is x = 2, z = 1, which from a corner at 0
    // gives (2.5, 0, 1.5); the height is 0 whatever the box's own.
    const long long x = index / box->rows;
    const long long z = index % box->rows;
    return {box->min.x + 0.5f + static_cast<float>(x), 0.0f, box->min.z + 0.5f + static_cast<float>(z)};
}

} // namespace Cindral::Dungeon::Grids
