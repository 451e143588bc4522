/*
 * Works out battle distances, the enemy reanimation delay and enemy deployment points from the
 * shared dungeon state. Nothing is cached, so each call reflects the mission, event, room, gauge
 * and buffs at that moment. Both point totals end in the same percentage step, which keeps its
 * rounding alike.
 */
#include "tasks/exploration/BattleGameplayConfig.h"

#include "config/IntExtensions.h"
#include "data/BuffContainer.h"
#include "data/BuffPlayerVexilReviveAccelerated.h"
#include "entities/INode.h"
#include "entities/INodeDungeonEvent.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "hub/Mission.h"
#include "hub/MissionObjective.h"
#include "saves/GameplayConfig.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/exploration/DungeonAwakeGauge.h"
#include "tasks/events/DungeonEvent.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/exploration/RoomTemplate.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::Exploration {

namespace {

template <class List, class Item>
bool Contains(const List& list, const Item& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

// n plus n x m / 100, the division in single precision and truncated toward zero; options from
// an edited campaign file are held to the int range rather than overflowing.
std::int32_t WithExtraVexils(std::int32_t n)
{
    // Widened before multiplying, so the product cannot overflow 32 bits.
    const std::int64_t product = std::int64_t{n} * Boot::GameplayConfig::GetExtraVexilModifier();
    // Both factors are 32-bit, so the share stays far inside the 64-bit range.
    const auto t = static_cast<std::int64_t>(static_cast<float>(product) / 100.0f);
    // With n = 8 and a modifier of 20 the share is 1.6, cut to 1, giving 9.
    return Boot::IntExtensions::Saturate(std::int64_t{n} + t);
}

} // namespace

float BattleGameplayConfig::GetDistance(const glm::vec3& a, const glm::vec3& b)
{
    const float distance = glm::distance(a, b);
    // For example 3.47 becomes 34 whole steps, so about 3.4; the result is rounded down, never to
    // the nearest step.
    return std::floor(distance / DISTANCE_PRECISION) * DISTANCE_PRECISION;
}

float BattleGameplayConfig::GetDistance(const Entities::INode& a, const Entities::INode& b)
{
    return GetDistance(a.GetCenterPosition(), b.GetCenterPosition());
}

std::int32_t BattleGameplayConfig::GetNbTurnToReanimateVexils()
{
    using TYPE = Data::BuffPlayerVexilReviveAccelerated::TYPE;
    const Entities::NodePlayer* vexil = DungeonManager::GetVexil();
    const auto data = vexil ? vexil->GetNodePlayerData() : nullptr;
    // A missing enemy player, record or buff all end as null here and give the default delay.
    const auto accelerated = data ? data->buffs.template Get<Data::BuffPlayerVexilReviveAccelerated>() : nullptr;
    if (!accelerated) return NB_TURN_TO_REANIMATE_VEXILS;
    switch (accelerated->type) {
    case TYPE::ONE_TURN: return 2;
    case TYPE::INSTANT:
    // Instant shares the one-turn result, so this method never returns 0.
    case TYPE::TWO_TURN: return 1;
    }
    return NB_TURN_TO_REANIMATE_VEXILS;
}

std::int32_t BattleGameplayConfig::GetBattleDeploymentCapacity()
{
    std::int32_t n = BATTLE_VEXIL_DEPLOYMENT_BASE_POINT;

    const auto& mission = DungeonManager::Mission();
    const auto event = DungeonManager::dungeonEvent ? DungeonManager::dungeonEvent->GetDungeonEvent() : nullptr;
    // The mission's custom events skip this block and keep the base 12 points.
    if (mission && event && !Contains(mission->customEvents, event)) {
        const bool objectiveEvent = mission->primaryObjective && Contains(mission->primaryObjective->GetEvents(), event);
        // Events of the primary objective also keep 12; any other event counts as a random fight
        // and gets 8.
        n = objectiveEvent ? BATTLE_VEXIL_DEPLOYMENT_BASE_POINT : BATTLE_VEXIL_DEPLOYMENT_RANDOMFIGHT_POINT;
    }

    const Room* room = Battle::BattleManager::room;
    if (room && room->roomTemplate && room->roomTemplate->data.armyCapacityConstraint) {
        // Added to the points so far rather than replacing them, and held to the int range.
        n = Boot::IntExtensions::SaturatedAdd(n, room->roomTemplate->data.armyCapacityConstraintValue);
    }

    const auto level = DungeonManager::dungeonAwakeGauge ? static_cast<std::int32_t>(DungeonManager::dungeonAwakeGauge->GetCurrentAlarmLevel()) : 0;
    if (level > 1) n = Boot::IntExtensions::SaturatedAdd(n, BATTLE_VEXIL_DEPLOYMENT_AWAKE_1_ADDITIONAL_POINT);
    // The two bands add up: levels 2 and 3 give 1 point, level 4 and above give 2.
    if (level > 3) n = Boot::IntExtensions::SaturatedAdd(n, BATTLE_VEXIL_DEPLOYMENT_AWAKE_2_ADDITIONAL_POINT);

    // The percentage comes last, so it also covers the bonuses: a random fight at level 4 has 8 +
    // 2 = 10, and a modifier of 50 makes it 15.
    return WithExtraVexils(n);
}

std::int32_t BattleGameplayConfig::GetBattleDeploymentCapacityInContainer()
{
    // Starts from a fixed 6, with no room or alarm bonus; a modifier of 25 adds 1.5, cut to 1, for
    // 7.
    return WithExtraVexils(BATTLE_VEXIL_DEPLOYMENT_PLATFORM_POINT);
}

} // namespace Cindral::Dungeon::Exploration
