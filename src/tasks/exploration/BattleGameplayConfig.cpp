#include "tasks/exploration/BattleGameplayConfig.h"

#include "data/BuffContainer.h"
#include "data/BuffPlayerVexilReviveAccelerated.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "tasks/exploration/DungeonManager.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace Cindral::Dungeon::Exploration {

float BattleGameplayConfig::GetDistance(const glm::vec3& a, const glm::vec3& b)
{
    const float distance = glm::distance(a, b);
    return std::floor(distance / 0.1f) * 0.1f;
}

int BattleGameplayConfig::GetNbTurnToReanimateVexils()
{
    const Entities::NodePlayer* vexil = DungeonManager::GetVexil();
    const auto data = vexil ? vexil->GetNodePlayerData() : nullptr;
    const auto accelerated = data ? data->buffs.template Get<Data::BuffPlayerVexilReviveAccelerated>() : nullptr;
    if (!accelerated) return 3;
    return accelerated->type == Data::BuffPlayerVexilReviveAccelerated::TYPE::ONE_TURN ? 2 : 1;
}

} // namespace Cindral::Dungeon::Exploration
