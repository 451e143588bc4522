#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Exploration {

// Battle gameplay constants shared by every subsystem, and the rules built on them: the game's
// distance, the reanimation delay and the enemy deployment points of a battle.
class BattleGameplayConfig {
public:
    static constexpr std::int32_t DENFISE_MATRIX_DODGE = 100;
    static constexpr std::int32_t MINIMUM_CANTICLE_NEEDED = 1;
    static constexpr std::int32_t NB_TURN_TO_REANIMATE_VEXILS = 3;
    static constexpr std::int32_t NB_MAX_MITES = 4;
    static constexpr std::int32_t VESSANT_PERCENT_CANCEL = 20;
    static constexpr std::int32_t VESSANT_PERCENT_LESS_DAMAGE = 40;
    static constexpr std::int32_t VESSANT_PERCENT_CRITICAL = 40;
    static constexpr std::int32_t ORBDRONE_DEFAULT_EXTRACT_COGNITION = 1;
    static constexpr std::int32_t REINFORCEMENT_COOLDOWN = 1;
    static constexpr float RADIUS_REINFORCEMENT_AROUND_FORGEWRIGHT = 4.0f;
    static constexpr std::int32_t MIN_INITIATIVE = -5;
    static constexpr std::int32_t MAX_INITIATIVE = 5;
    static constexpr std::int32_t INITIATIVE_MULTIPLIER = 100;
    static constexpr std::int32_t BATTLE_VEXIL_DEPLOYMENT_BASE_POINT = 12;
    static constexpr std::int32_t BATTLE_VEXIL_DEPLOYMENT_RANDOMFIGHT_POINT = 8;
    static constexpr std::int32_t BATTLE_VEXIL_DEPLOYMENT_PLATFORM_POINT = 6;
    static constexpr std::int32_t BATTLE_VEXIL_DEPLOYMENT_AWAKE_1_ADDITIONAL_POINT = 1;
    static constexpr std::int32_t BATTLE_VEXIL_DEPLOYMENT_AWAKE_2_ADDITIONAL_POINT = 1;
    static constexpr float DISTANCE_PRECISION = 0.1f;

    // The straight 3D distance floored to a multiple of 0.1, in single precision, so a range
    // bound of 2 still holds a point 2.05 away and every rule agrees on the same rounding.
    static float GetDistance(const glm::vec3& a, const glm::vec3& b);
    // The same between the two nodes' centre positions (a 2 x 2 unit measures from its middle).
    static float GetDistance(const Entities::INode& a, const Entities::INode& b);
    // Turns before a knocked-out enemy unit stands up again: 3, or fewer while the enemy side
    // holds the reanimation acceleration (2 for one turn less, 1 for two turns less or instant).
    static std::int32_t GetNbTurnToReanimateVexils();
    // The enemy points of the battle in progress: 12 (8 for a random fight), the battle room
    // template's bonus, 1 per alarm level band above 1 and 3, then the campaign's extra enemy
    // percentage, truncated toward zero. A part whose state is missing (no mission, battle room
    // or gauge) adds nothing.
    static std::int32_t GetBattleDeploymentCapacity();
    // The enemy points inside a container: 6 and the campaign's extra enemy percentage of it.
    static std::int32_t GetBattleDeploymentCapacityInContainer();
};

} // namespace Cindral::Dungeon::Exploration
