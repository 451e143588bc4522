#include "tasks/exploration/BattleGameplayConfig.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Cindral::Dungeon::Exploration {

float BattleGameplayConfig::GetDistance(const glm::vec3& a, const glm::vec3& b)
{
    const float distance = glm::distance(a, b);
    return std::floor(distance / 0.1f) * 0.1f;
}

} // namespace Cindral::Dungeon::Exploration
