#pragma once

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {
class INodeSkillable;
}
namespace Cindral::Dungeon::Grids {
class TargetDestroyableSearch;
}

namespace Cindral::Dungeon::AI {

// The directions a cone search tries and how it scores one: 20 directions 18 degrees apart,
// the first along +x, turned about the vertical axis as the engine turns a yaw.
class ConeDirections {
public:
    static constexpr int count = 20;
    static constexpr float stepDegrees = 18.0f;

    // The point one unit from `centre` in direction `index`.
    static glm::vec3 LookAt(const glm::vec3& centre, int index);
    // The enemies the search found, or -1 when it found an ally (a target whose side's faction
    // type is the unit's own): a cone never fires into friends.
    static int Score(const Grids::TargetDestroyableSearch& search, const Entities::INodeSkillable& unit);
};

} // namespace Cindral::Dungeon::AI
