#pragma once

#include "grid/IBFSNode.h"
#include "grid/IFOVNode.h"
#include "platform/pathfinding/GridGraphNode.h"
#include "platform/render/Bounds.h"

#include <glm/vec3.hpp>

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::Grids {

class Grid;
class IGridNodeDirection;

// A cell of a battle grid, compared by identity. It wraps the graph node at its cell, whose
// walkable flag and position are its own, and keeps a table of its neighbours: a neighbour is
// linked when no "NotWalkable" wall lies on the straight line between the two centres, whatever
// either cell's walkability. Walls that come and go need RefreshConnections; walkability goes
// through graph updates (SetWalkable, Scan).
class GridNode final : public IBFSNode<GridNode>, public FOV::IFOVNode {
public:
    // The battle form; the grid gives it its graph node.
    GridNode(Grid* grid, int x, int z);
    // A cell at a fixed position (grids without a graph, loose cells).
    GridNode(Grid* grid, int x, int y, int z, glm::vec3 position, Brasswick::Engine::GridGraphNode* graphNode = nullptr);
    ~GridNode() override = default;
    GridNode(const GridNode&) = delete;
    GridNode& operator=(const GridNode&) = delete;

    int x = 0;
    int y = 0;
    int z = 0;

private:
    // What a flood reads at every step, kept together at the front so a cell's step costs as
    // few cache lines as possible.
    Grid* grid = nullptr;
    Brasswick::Engine::GridGraphNode* graphNode = nullptr;
    std::vector<GridNode*> connectedNodes;
    // Each linked neighbour's x * depth + z in its grid, in table order.
    std::vector<std::uint32_t> connectedIndices;
    // Each linked neighbour's HorizontalDistance from this cell, in table order.
    std::vector<float> connectedSteps;
    // Every array cell one configured direction away, walls ignored, in the configuration's
    // order, with their indices and distances as above; valid once `rawKnown`.
    std::vector<GridNode*> rawNodes;
    std::vector<std::uint32_t> rawIndices;
    std::vector<float> rawSteps;
    bool rawKnown = false;
    // The same links by step, so the flood's corner checks need no search.
    std::array<GridNode*, 9> linkBySlot{};
    std::array<const IGridNodeDirection*, 9> directionBySlot{};
    // Per slot, what the corner rule makes of the step there (a Corner), and for a diagonal
    // the slots of the cells beside it as the target sees them.
    std::array<std::uint8_t, 9> cornerBySlot{};
    std::array<std::array<std::uint8_t, 2>, 9> sidesBySlot{};

public:
    // Euler angles in degrees (about x, y, z, each in [0, 360)) of the turn from world up onto
    // `normal`; zero without ground.
    glm::vec3 slope{0.0f};
    // The ground normal under the cell; the zero vector when the probe found no ground.
    glm::vec3 normal{0.0f};

    // Null for a cell that belongs to no grid.
    Grid* GetGrid() const { return grid; }
    // Null for a cell without one.
    Brasswick::Engine::GridGraphNode* GetGraphNode() const { return graphNode; }
    // The graph nodes the cell covers (its own alone at resolution 1).
    const std::vector<Brasswick::Engine::GridGraphNode*>& GetGraphNodes() const { return graphNodes; }
    // Stores the graph node and centres the bounds on its position.
    void SetGraphNode(Brasswick::Engine::GridGraphNode* value);

    // Graph nodes, neighbour table (refreshing the raw neighbours' too), ground probe.
    void Initialize();
    // Adds the graph nodes the cell covers; the set is not cleared first.
    void RefreshGraphNodes();
    // Rebuilds the neighbour table by wall rays; with `recursion`, also each raw neighbour's.
    void RefreshConnections(bool recursion);

    // The graph node's position, else the cell's own.
    glm::vec3 Position() const override { return graphNode ? graphNode->Position() : position; }
    // The graph node's flag; a cell without one is not walkable.
    bool Walkable() const { return graphNode && graphNode->Walkable(); }
    // The array cell at this cell's indices plus the direction's offset, whatever the walls and
    // walkability; null outside the array or when the grid's resolution is below 1.
    GridNode* GetRawNode(const IGridNodeDirection& direction) const;
    // The neighbour linked in that direction, or null.
    GridNode* GetNode(const IGridNodeDirection& direction) const;
    // The first direction, in table order, whose neighbour is `node`; null when not linked.
    const IGridNodeDirection* GetDirection(const GridNode* node) const;
    // Whether a step to `target` keeps the corner rule: it must be linked here; a diagonal step
    // also needs both cells beside it, taken from the target's own table, present and walkable.
    bool CanCutCorner(const GridNode* target) const
    {
        // The square's own steps are settled by the slot tables; anything else the long way.
        if (target && target->grid == grid && target->y == y) {
            const int dx = target->x - x;
            const int dz = target->z - z;
            if (dx >= -1 && dx <= 1 && dz >= -1 && dz <= 1) {
                const int slot = Slot(dx, dz);
                if (linkBySlot[slot] != target) return false;
                if (cornerBySlot[slot] == kStraight) return true;
                if (cornerBySlot[slot] == kDiagonal) {
                    const int a = sidesBySlot[slot][0];
                    const int b = sidesBySlot[slot][1];
                    // A side slot with no link at all means no such side cell.
                    if (!target->directionBySlot[a] || !target->directionBySlot[b]) return false;
                    if (target->cornerBySlot[a] == kStraight && target->cornerBySlot[b] == kStraight) {
                        const GridNode* first = target->linkBySlot[a];
                        const GridNode* second = target->linkBySlot[b];
                        return first->Walkable() && second->Walkable();
                    }
                }
            }
        }
        return CanCutCornerByDirection(target);
    }
    // The linked neighbours in probing order (the cells a flood steps to).
    const std::vector<GridNode*>& GetBFSConnectedNodes() const override { return connectedNodes; }
    // Each linked neighbour's x * depth + z, in the same order, so a flood can skip cells it
    // already holds without reading them.
    const std::vector<std::uint32_t>& GetConnectedIndices() const { return connectedIndices; }
    // Each linked neighbour's HorizontalDistance from this cell, in the same order. Positions
    // on the ground plane never change once a cell has its graph node (scans move heights
    // only); SetGraphNode on a built grid measures every cell's steps again.
    const std::vector<float>& GetConnectedSteps() const { return connectedSteps; }
    // Whether the raw lists below were taken (by RefreshConnections), with the configuration's
    // directions of that time.
    bool HasRawNodes() const { return rawKnown; }
    // GetRawNode of each configured direction, the missing ones left out, in the
    // configuration's order; beside them each one's x * depth + z and HorizontalDistance.
    const std::vector<GridNode*>& GetRawNodes() const { return rawNodes; }
    const std::vector<std::uint32_t>& GetRawIndices() const { return rawIndices; }
    const std::vector<float>& GetRawSteps() const { return rawSteps; }
    glm::vec3 GetPosition() const override { return Position(); }
    // The table as (direction, neighbour), in probing order.
    const std::vector<std::pair<const IGridNodeDirection*, GridNode*>>& GetConnectedNodesByDirection() const
    {
        return connectedNodesByDirection;
    }
    // Offsets from the centre: (0, 0, 0), then (a, 0, b), (a, 0, -b), (-a, 0, b), (-a, 0, -b)
    // with a, b half the bounds' size less the inner-point factor.
    std::array<glm::vec3, 5> GetRelativeVertices() const;
    // The position, then moved by the inner-point factor f: (+f, +f), (-f, +f), (-f, -f),
    // (+f, -f) on x and z; heights unchanged.
    std::array<glm::vec3, 5> GetInnerPoints() const;
    // Centred on the position, (cell size x, 100, cell size z).
    const Brasswick::Engine::Bounds& GetBounds() const { return bounds; }

    // Queues for each covered graph node an update forcing its walkability (its own graph only),
    // then, when both flags are true, a Scan. Nothing for a cell without a grid.
    void SetWalkable(bool value, bool scan);
    // Queues a physics re-check of each covered graph node, so the scene decides walkability.
    void Scan();

    // "GridNode x:1 y:0 z:2 position:(1.5, 0, 2.5) slope : (0, 0, 0) grid:1x1 walkable:True".
    std::string ToString() const;

private:
    void ProbeGround();
    void SetBounds();
    // Measures the stored steps again from the current positions.
    void RefreshSteps();

    // The table's slot for a step of (dx, dz), both within one cell: (dx + 1) * 3 + (dz + 1).
    static int Slot(int dx, int dz) { return (dx + 1) * 3 + (dz + 1); }
    // What a slot's direction means to the corner rule: not settled by the tables, one of the
    // square's straight steps (always allowed), or one of its diagonals (both side cells, in
    // the target's straight slots, must be walkable).
    enum Corner : std::uint8_t { kAskDirection = 0, kStraight = 1, kDiagonal = 2 };
    bool CanCutCornerByDirection(const GridNode* target) const;
    // The square's straight steps beside a diagonal one, as seen from its target; false for a
    // direction that is not a diagonal.
    static bool DiagonalSides(const IGridNodeDirection* direction, const IGridNodeDirection*& first,
                              const IGridNodeDirection*& second);

    std::vector<std::pair<const IGridNodeDirection*, GridNode*>> connectedNodesByDirection;
    std::vector<Brasswick::Engine::GridGraphNode*> graphNodes;
    Brasswick::Engine::Bounds bounds;
    glm::vec3 position{0.0f};
};

} // namespace Cindral::Dungeon::Grids
