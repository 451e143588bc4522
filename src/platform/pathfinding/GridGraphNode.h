#pragma once

#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace Brasswick::Engine {

class GridGraph;

// One cell of a grid graph. Connections are a bit per direction, in GridGraph's direction
// order; they are derived from walkability, climb and the corner rule by the graph.
class GridGraphNode {
public:
    int X() const { return x; }
    int Z() const { return z; }
    int Index() const { return index; }
    GridGraph* Graph() const { return graph; }
    // The graph's slot in the path finder (-1 once it is removed).
    int GraphIndex() const;

    bool Walkable() const { return walkable; }
    glm::vec3 Position() const { return position; }
    std::uint32_t Penalty() const { return penalty; }
    void SetPenalty(std::uint32_t value);

    bool HasConnection(int direction) const { return (connections >> direction) & 1u; }
    std::uint8_t ConnectionBits() const { return connections; }
    // The connected neighbours, in direction order.
    std::vector<GridGraphNode*> GetConnections() const;

private:
    friend class GridGraph;

    GridGraph* graph = nullptr;
    glm::vec3 position{0.0f};
    int x = 0;
    int z = 0;
    int index = 0;
    std::uint32_t penalty = 0;
    std::uint8_t connections = 0;
    bool walkable = false;
};

} // namespace Brasswick::Engine
