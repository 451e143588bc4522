/*
 * Answers pathfinding queries against the active pathfinder: straight-line checks between graph
 * points, access to the tile handler helper, and the choice of a graph by radius. Graph selection
 * is layered, the mask being built from the index and the index from the chosen graph. The helper
 * look-up is cached for the whole process; graph look-ups ask the pathfinder afresh each time.
 */
#include "grid/PathFinding.h"

#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/NavmeshGraph.h"
#include "platform/pathfinding/LinecastResult.h"
#include "platform/pathfinding/Pathfinder.h"
#include "platform/pathfinding/TileHandlerHelper.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"

#include <memory>

#include <vector>

namespace Cindral::Dungeon::Grids {

using Brasswick::Engine::GridGraph;
using Brasswick::Engine::NavmeshGraph;
using Brasswick::Engine::Pathfinder;

namespace {

// The helper is not owned; the weak lifetime token tells whether the raw pointer may still be
// used.
struct TileHandlerCache {
    Brasswick::Engine::TileHandlerHelper* helper = nullptr;
    std::weak_ptr<const Brasswick::Engine::Lifetime> lifetime;
};

TileHandlerCache& TileHandler()
{
    static TileHandlerCache cache;
    return cache;
}

} // namespace

// Yields nodes only when both points lie on the same live graph and the line is free in both
// directions. The forward trace is preferred, the reverse one fills in when it is empty, and two
// empty traces count as no result.
std::optional<std::vector<Brasswick::Engine::GridGraphNode*>> PathFinding::RaycastLine(const GraphPoint& start,
                                                                                       const GraphPoint& end)
{
    if (!start.node || !end.node) return std::nullopt;
    const GridGraph* graph = start.node->Graph();
    if (!graph || !end.node->Graph() || graph != end.node->Graph() || graph->IsRemoved()) return std::nullopt;
    Brasswick::Engine::LinecastResult hit;
    std::vector<Brasswick::Engine::GridGraphNode*> there;
    if (Linecast(*graph, start.position, end.position, start.node, hit, there)) return std::nullopt;
    std::vector<Brasswick::Engine::GridGraphNode*> back;
    if (Linecast(*graph, end.position, start.position, end.node, hit, back)) return std::nullopt;
    if (!there.empty()) return there;
    if (!back.empty()) return back;
    return std::nullopt;
}

bool PathFinding::Linecast(const GridGraph& rayGraph, const glm::vec3& start, const glm::vec3& end,
                           const Brasswick::Engine::GridGraphNode* node, Brasswick::Engine::LinecastResult& hit,
                           std::vector<Brasswick::Engine::GridGraphNode*>& trace)
{
    Brasswick::Engine::LinecastResult result = rayGraph.Linecast(start, end, node);
    // A cast that reports an error counts as blocked, with hit and trace reset so that no partial
    // result reaches the caller.
    if (!result.error.empty()) {
        hit = Brasswick::Engine::LinecastResult{};
        trace.clear();
        return true;
    }
    // The trace is copied before `result` is moved from; after the move its contents could no
    // longer be relied on.
    trace = result.trace;
    hit = std::move(result);
    return hit.blocked;
}

Brasswick::Engine::GameObject* PathFinding::GetContainer()
{
    Pathfinder* pathfinder = Pathfinder::Active();
    return pathfinder ? pathfinder->GetGameObject() : nullptr;
}

Brasswick::Engine::TileHandlerHelper* PathFinding::GetTileHandlerHelper()
{
    TileHandlerCache& cache = TileHandler();
    const auto alive = cache.lifetime.lock();
    if (cache.helper && alive && alive->IsAlive()) return cache.helper;
    // Cleared before searching, so a failed search leaves nothing cached and the next call looks
    // again.
    cache = {};
    Brasswick::Engine::GameObject* container = GetContainer();
    if (!container) return nullptr;
    if (auto* helper = container->GetComponentInChildren<Brasswick::Engine::TileHandlerHelper>()) {
        cache.helper = helper;
        cache.lifetime = helper->LifetimeToken();
    }
    return cache.helper;
}

template <>
GridGraph* PathFinding::GetGraph<GridGraph>(float radius)
{
    const Pathfinder* pathfinder = Pathfinder::Active();
    if (!pathfinder) return nullptr;
    const std::vector<GridGraph*> graphs = pathfinder->Graphs();
    GridGraph* best = nullptr;
    for (GridGraph* graph : graphs) {
        // Picks the smallest node size that still covers the radius: with sizes 0.5, 1 and 2, a
        // radius of 0.6 gives 1. A radius of 3 fits none and falls back to the first graph. Equal
        // sizes keep the earlier graph.
        if (graph->NodeSize() < radius) continue;
        if (!best || graph->NodeSize() < best->NodeSize()) best = graph;
    }
    if (best) return best;
    // Every live graph is a grid graph, so the first one is of the kind.
    return graphs.empty() ? nullptr : graphs.front();
}

// The platform lays no navigation meshes.
template <>
NavmeshGraph* PathFinding::GetGraph<NavmeshGraph>(float /*radius*/)
{
    return nullptr;
}

template <>
int PathFinding::GetGraphIndex<GridGraph>(float radius)
{
    const GridGraph* graph = GetGraph<GridGraph>(radius);
    return graph ? graph->Index() : -1;
}

template <>
int PathFinding::GetGraphIndex<NavmeshGraph>(float /*radius*/)
{
    return -1;
}

template <class TGraph>
std::uint32_t PathFinding::GetGraphMask(float radius)
{
    const int index = GetGraphIndex<TGraph>(radius);
    // No graph gives an empty mask. The modulo keeps the shift below the 32-bit width, so index 3
    // gives 8, and index 33 wraps to bit 1.
    return index < 0 ? 0u : 1u << (static_cast<unsigned>(index) % 32u);
}

// The template body lives in this source file, so other files can link only against the kinds
// instantiated here.
template std::uint32_t PathFinding::GetGraphMask<GridGraph>(float);
template std::uint32_t PathFinding::GetGraphMask<NavmeshGraph>(float);

} // namespace Cindral::Dungeon::Grids
