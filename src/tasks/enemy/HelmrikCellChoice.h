#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}
namespace Cindral::Dungeon::Grids {
class Grid;
class GridNode;
} // namespace Cindral::Dungeon::Grids

namespace Cindral::Dungeon::Enemy::Tasks {

// Where the bodyguard takes itself or its charge: the cells of its grid near an allied support
// unit and farthest from danger, else a random cell on the far side of the enemies. The assist
// also asks that a cell keep a free neighbour, so that two units fit there. Distances are
// straight lines between positions. Random draws come from the shared generator, one per choice.
class HelmrikCellChoice {
public:
    // The smallest distance from the cell to the listed cells; the largest float for none.
    static float GetMinDistance(const Grids::GridNode& cell, const std::vector<Grids::GridNode*>& cells);
    static float GetMinDistance(glm::vec3 point, const std::vector<glm::vec3>& points);
    // Whether one of the cells linked to it is walkable.
    static bool HasFreeNodeNearby(const Grids::GridNode& cell);
    // Of the candidates, the one farthest from the nearest live, active enemy unit of the
    // bodyguard's side; ties keep the first, a candidate at 0 is never taken; null for none.
    static Grids::GridNode* GetSafest(Entities::INodeSkillable* bodyguard, const std::vector<Grids::GridNode*>& candidates);
    // The safest walkable cell closer than `UMBRATH_RANGE` to an allied support unit (and with
    // a free neighbour, with `needFreeNearby`); null with no such ally or cell.
    static Grids::GridNode* FindGridNodeNearUmbrath(Entities::INodeSkillable* bodyguard, bool needFreeNearby);
    // A random walkable cell farther from the enemies' centre than half the greatest such
    // distance (with a free neighbour, with `needFreeNearby`); null with no enemy or no cell.
    static Grids::GridNode* FindGridNode(Entities::INodeSkillable* bodyguard, bool needFreeNearby);
    // A random walkable cell among the cell's links; null for none.
    static Grids::GridNode* RandomFreeNodeNearby(const Grids::GridNode* cell);
    // The grid the bodyguard moves on (walking or flying); null outside a battle.
    static const Grids::Grid* GridOf(Entities::INodeSkillable* bodyguard);

    static constexpr float UMBRATH_RANGE = 5.0f;
};

} // namespace Cindral::Dungeon::Enemy::Tasks
