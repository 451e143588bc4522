#pragma once

#include <glm/vec3.hpp>

#include <memory>

namespace Cindral::Dungeon::Blackbox::Steps {
class IStep;
}

namespace Cindral::Dungeon::Abilities::Tasks {

// The threat line a taunt draws from an enemy to the unit it now strikes at: the effect
// library's attack line placed at the enemy, turned and stretched to the unit, gone after 2 s.
class ThreatLine {
public:
    static std::shared_ptr<Blackbox::Steps::IStep> Between(glm::vec3 enemy, glm::vec3 taunter);
};

} // namespace Cindral::Dungeon::Abilities::Tasks
