#pragma once

#include "grid/BFSGridNode.h"
#include "grid/GridBorderOutsideOutline.h"

#include <glm/vec3.hpp>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <unordered_set>

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Orders grid coordinates so they can be kept in a set.
struct GridVectorLess {
    bool operator()(const glm::vec3& a, const glm::vec3& b) const
    {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    }
};
using GridVectorSet = std::set<glm::vec3, GridVectorLess>;

// One enemy's threat, computed once when made: the cells it can walk to this turn (as far as
// its move skill's uses left, walkable cells only), their outline with its own cell, and the
// cells its targeting skills can reach from any of them, also as coordinates relative to the
// battle room's origin cell. The walkable area and the area before an attack are the same.
class TaskInteractViewAiEnemiesData {
public:
    explicit TaskInteractViewAiEnemiesData(Entities::INodeSkillable* nodeSkillable);

    Entities::INodeSkillable* nodeSkillable;
    std::unique_ptr<Grids::BFSGridNode> bfsWalkableNodes;
    std::unique_ptr<Grids::BFSGridNode> bfsWalkableNodesBeforeAtk;
    std::unique_ptr<Grids::GridBorderOutsideOutline> outlineWalkableNodes;
    std::unique_ptr<Grids::GridBorderOutsideOutline> outlineWalkableNodesBeforeAtk;
    std::unordered_set<Grids::GridNode*> attackableNodes;
    GridVectorSet attackablePositions;

    // The ids of its drawings start with this: each data object has its own.
    std::string HashCode() const;

private:
    std::unique_ptr<Grids::BFSGridNode> Flood() const;
};

} // namespace Cindral::Dungeon::Battle::Tasks
