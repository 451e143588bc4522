#pragma once

#include <glm/vec3.hpp>

#include <string>

namespace Cindral::Dungeon::Data {
class ISkill;
}
namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Attacks::Tasks {

// The words the stand-in attack forms note their calls with: a skill by its asset's name, a
// unit by its scene object's name, "none" for either when missing.
class AttackStandInText {
public:
    static std::string Skill(const Data::ISkill* skill);
    static std::string Node(Entities::INode* node);
    // "(x, y, z)", each to one decimal.
    static std::string Point(const glm::vec3& point);
};

} // namespace Cindral::Dungeon::Attacks::Tasks
