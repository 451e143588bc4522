#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <vector>

namespace Brasswick::Engine {
class GameObject;
class GridGraph;
class GridGraphNode;
class NavmeshGraph;
class TileHandlerHelper;
struct LinecastResult;
}

namespace Cindral::Dungeon::Grids {

// Picks the path-finding platform's graph for a unit's radius, by graph kind (GridGraph,
// NavmeshGraph).
class PathFinding {
public:
    // A graph node and the world point a line starts or ends at.
    struct GraphPoint {
        Brasswick::Engine::GridGraphNode* node = nullptr;
        glm::vec3 position{0.0f};
    };

    // Line of sight through the path graph, tested both ways: the nodes the line crossed, or
    // none when it is blocked either way, the two nodes lie on different (or missing) graphs,
    // or neither way crossed a node.
    static std::optional<std::vector<Brasswick::Engine::GridGraphNode*>> RaycastLine(const GraphPoint& start,
                                                                                     const GraphPoint& end);
    // The graph's own line cast, `node` standing in for a start off the graph: true when
    // blocked. A cast the graph answers with an error (a start inside no node) counts as
    // blocked with an empty hit and trace.
    static bool Linecast(const Brasswick::Engine::GridGraph& rayGraph, const glm::vec3& start, const glm::vec3& end,
                         const Brasswick::Engine::GridGraphNode* node, Brasswick::Engine::LinecastResult& hit,
                         std::vector<Brasswick::Engine::GridGraphNode*>& trace);
    // The object of the active path finder; null without one.
    static Brasswick::Engine::GameObject* GetContainer();
    // The tile handler among the container's children, looked up again once the cached one is
    // gone; null (no graph here uses tiles) without one.
    static Brasswick::Engine::TileHandlerHelper* GetTileHandlerHelper();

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
