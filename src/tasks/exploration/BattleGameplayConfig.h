#pragma once

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Exploration {

// Battle gameplay rules shared by every subsystem: the game's distance and the reanimation delay.
class BattleGameplayConfig {
public:
    // The straight 3D distance floored to a multiple of 0.1, in single precision, so a range
    // bound of 2 still holds a point 2.05 away and every rule agrees on the same rounding.
    static float GetDistance(const glm::vec3& a, const glm::vec3& b);
    // Turns before a knocked-out enemy unit stands up again: 3, or fewer while the enemy side
    // holds the reanimation acceleration (2 for one turn less, 1 for two turns less or instant).
    static int GetNbTurnToReanimateVexils();
};

} // namespace Cindral::Dungeon::Exploration
