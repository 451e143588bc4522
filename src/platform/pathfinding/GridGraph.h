#pragma once

#include "platform/pathfinding/GraphBounds.h"
#include "platform/pathfinding/GridGraphNode.h"
#include "platform/pathfinding/GridGraphSettings.h"
#include "platform/pathfinding/LinecastResult.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Brasswick::Engine {

class IGraphScanSource;
struct GraphUpdateObject;

// A rectangle of width x depth square cells lying flat, centred on settings.center. Cell
// (x, z) sits at center + ((x + 0.5) * size - width * size / 2, h, (z + 0.5) * size - depth * size / 2),
// h being the scanned ground height. Made by Pathfinder::AddGridGraph; unscanned cells are
// unwalkable and unconnected.
//
// Directions, the fixed order in which neighbours are visited (ties of equal cost resolve by it):
//   0 (0,-1)  1 (+1,0)  2 (0,+1)  3 (-1,0)  4 (+1,-1)  5 (+1,+1)  6 (-1,+1)  7 (-1,-1)
class GridGraph {
public:
    static constexpr int kMaxSide = 1024;
    static constexpr int kMaxNodes = 1 << 20;
    static constexpr std::array<int, 8> kDirectionX{0, 1, 0, -1, 1, 1, -1, -1};
    static constexpr std::array<int, 8> kDirectionZ{-1, 0, 1, 0, -1, 1, 1, -1};

    // Empty text when the settings can be used, else what is wrong with them.
    static std::string Validate(const GridGraphSettings& settings);

    explicit GridGraph(GridGraphSettings settings);

    const GridGraphSettings& Settings() const { return settings; }
    const std::string& Name() const { return settings.name; }
    int Width() const { return settings.width; }
    int Depth() const { return settings.depth; }
    float NodeSize() const { return settings.nodeSize; }
    glm::vec3 Center() const { return settings.center; }
    // Centre and extent (width x depth in world units, no height).
    GraphBounds Bounds() const;

    // False only while every cell's penalty is 0 (searches then skip reading them).
    bool HasPenalties() const { return hasPenalties; }

    // Slot in the path finder and its mask (1 << index); -1 and 0 once removed.
    int Index() const { return index; }
    std::uint32_t Mask() const { return index >= 0 ? 1u << index : 0u; }
    bool IsRemoved() const { return index < 0; }

    GridGraphNode* GetNode(int x, int z);
    const GridGraphNode* GetNode(int x, int z) const;
    GridGraphNode* GetNodeByIndex(int nodeIndex);
    std::vector<GridGraphNode>& Nodes() { return nodes; }
    const std::vector<GridGraphNode>& Nodes() const { return nodes; }

    // Whether the point lies over the graph's rectangle (height ignored).
    bool Contains(const glm::vec3& point) const;
    // The cell under the point, clamped to the rectangle.
    GridGraphNode& ClampedNodeAt(const glm::vec3& point);

    // Every cell from the source (null: flat ground at the centre's height, no obstacles),
    // then connections and erosion.
    void Scan(const IGraphScanSource* source);
    // Height, slope and collision of one cell; connections are left as they were.
    void ScanNode(GridGraphNode& node, const IGraphScanSource* source);
    // Connections and erosion of every cell, once all of them are scanned.
    void FinishScan();
    void RecalculateAllConnections();
    void RecalculateConnections(GridGraphNode& node);
    // The node's own connections and those of its eight neighbours.
    void RecalculateConnectionsAround(GridGraphNode& node);
    void ApplyErosion();

    // Applies one update to the cells it covers: those whose centre lies in the box, and the
    // cell under the box's centre (so a zero-size box at a point picks that point's cell).
    void ApplyUpdate(const GraphUpdateObject& update, const IGraphScanSource* source);

    // Walks the cells the segment crosses, moving only along connections. A start point off
    // the graph starts from `hint` (a node of this graph) when there is one, else it is an
    // error result.
    LinecastResult Linecast(const glm::vec3& from, const glm::vec3& to, const GridGraphNode* hint = nullptr) const;

private:
    friend class Pathfinder;
    friend class GridGraphNode;

    bool Connectable(const GridGraphNode& from, int direction) const;
    void ErodeOnce(std::vector<GridGraphNode*>& scope);

    GridGraphSettings settings;
    std::vector<GridGraphNode> nodes;
    glm::vec3 corner{0.0f};
    int index = -1;
    bool hasPenalties = false;
};

} // namespace Brasswick::Engine
