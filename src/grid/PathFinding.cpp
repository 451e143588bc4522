#include "grid/PathFinding.h"

#include "platform/pathfinding/GridGraph.h"
#include "platform/pathfinding/NavmeshGraph.h"
#include "platform/pathfinding/Pathfinder.h"

#include <vector>

namespace Cindral::Dungeon::Grids {

using Brasswick::Engine::GridGraph;
using Brasswick::Engine::NavmeshGraph;
using Brasswick::Engine::Pathfinder;

template <>
GridGraph* PathFinding::GetGraph<GridGraph>(float radius)
{
    const Pathfinder* pathfinder = Pathfinder::Active();
    if (!pathfinder) return nullptr;
    const std::vector<GridGraph*> graphs = pathfinder->Graphs();
    GridGraph* best = nullptr;
    for (GridGraph* graph : graphs) {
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
    return index < 0 ? 0u : 1u << (static_cast<unsigned>(index) % 32u);
}

template std::uint32_t PathFinding::GetGraphMask<GridGraph>(float);
template std::uint32_t PathFinding::GetGraphMask<NavmeshGraph>(float);

} // namespace Cindral::Dungeon::Grids
