#pragma once

#include <cstdint>

namespace Brasswick::Engine {
class GridGraph;
class NavmeshGraph;
}

namespace Cindral::Dungeon::Grids {

// Picks the path-finding platform's graph for a unit's radius, by graph kind (GridGraph,
// NavmeshGraph).
class PathFinding {
public:
    // Among the active platform's graphs of that kind, the one with the smallest node size not
    // below the radius; when none qualifies, the platform's first graph if it is of that kind;
    // otherwise (and without an active platform) null.
    template <class TGraph>
    static TGraph* GetGraph(float radius);
    // The picked graph's slot; -1 for none.
    template <class TGraph>
    static int GetGraphIndex(float radius);
    // 1 shifted by the picked graph's slot (modulo 32); 0 for none, which searches no graph.
    template <class TGraph>
    static std::uint32_t GetGraphMask(float radius);
};

template <>
Brasswick::Engine::GridGraph* PathFinding::GetGraph<Brasswick::Engine::GridGraph>(float radius);
template <>
Brasswick::Engine::NavmeshGraph* PathFinding::GetGraph<Brasswick::Engine::NavmeshGraph>(float radius);
template <>
int PathFinding::GetGraphIndex<Brasswick::Engine::GridGraph>(float radius);
template <>
int PathFinding::GetGraphIndex<Brasswick::Engine::NavmeshGraph>(float radius);
extern template std::uint32_t PathFinding::GetGraphMask<Brasswick::Engine::GridGraph>(float radius);
extern template std::uint32_t PathFinding::GetGraphMask<Brasswick::Engine::NavmeshGraph>(float radius);

} // namespace Cindral::Dungeon::Grids
