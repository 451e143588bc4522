#pragma once

#include <glm/vec3.hpp>

#include <array>
#include <vector>

namespace Cindral::Dungeon::Entities {
class INode;
class INodeSkillable;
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
    // The look-at points of every direction, in index order.
    static std::array<glm::vec3, count> LookAts(const glm::vec3& centre);
    // The enemies among the targets a direction's search found, or -1 when it found an ally (a
    // target whose side's faction type is the unit's own): a cone never fires into friends.
    static int Score(const std::vector<Entities::INode*>& targets, const Entities::INodeSkillable& unit);
};

} // namespace Cindral::Dungeon::AI
