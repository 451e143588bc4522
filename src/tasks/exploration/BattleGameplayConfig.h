#pragma once

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Exploration {

// Battle gameplay rules shared by every subsystem. Here: the game's distance; the reanimation
// count comes with the battle flow work.
class BattleGameplayConfig {
public:
    // The straight 3D distance floored to a multiple of 0.1, in single precision, so a range
    // bound of 2 still holds a point 2.05 away and every rule agrees on the same rounding.
    static float GetDistance(const glm::vec3& a, const glm::vec3& b);
};

} // namespace Cindral::Dungeon::Exploration
