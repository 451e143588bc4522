#pragma once

#include <glm/vec3.hpp>

#include <optional>

namespace Cindral::Dungeon::Entities {
class INode;
class INodeDestroyable;
}
namespace Cindral::Dungeon::Grids {
class GridNode;
class TargetAction;
}

namespace Cindral::Dungeon::AI {

// What the filters and select nodes read of a plan; each is empty when the plan lacks it.
class PlanParts {
public:
    // The unit of the plan's first destroyable target result.
    static Entities::INodeDestroyable* Target(const Grids::TargetAction& plan);
    static Entities::INode* TargetNode(const Grids::TargetAction& plan);
    // The cell of the plan's move destination, and that cell's position.
    static Grids::GridNode* Destination(const Grids::TargetAction& plan);
    static std::optional<glm::vec3> DestinationPosition(const Grids::TargetAction& plan);
};

} // namespace Cindral::Dungeon::AI
