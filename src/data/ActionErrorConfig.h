/*
 * Numbers the reasons for refusing an action, from 0 for allowed up to 47 without gaps, in a
 * scoped 32-bit enum that does not convert to bool, so callers compare with NONE.
 */
#pragma once

#include <cstdint>

namespace Cindral::Dungeon::Data {

// The answers of the use checks of skills, items and prayer powers: NONE allows, any other code
// names the first refusal. The numbers are stable: content and callers keep them.
class ActionErrorConfig {
public:
    // Every number is written out, so moving a line changes nothing. A new code takes the next
    // free number, 48; reusing or shifting one would change the meaning of values already kept.
    enum class ERROR : std::int32_t {
        // Zero, so a value-initialised ERROR{} reads as allowed.
        NONE = 0,
        NODE_DEAD = 1,
        CANT_ACTION = 2,
        CANT_MOVE = 3,
        CANT_REPAIR = 4,
        ALREADY_REPAIR = 5,
        // The spelling ENOUGHT recurs in several names but not in NOT_ENOUGH_DEPLOYMENT_POINTS, so
        // a text search needs both.
        NOT_ENOUGHT_TACTICAL_POINT = 6,
        LIMIT_USE_REACH = 7,
        NOT_A_BUFFABLE = 8,
        NOT_A_MITE = 9,
        NOT_A_ORBDRONE = 10,
        NOT_A_CONTROLLABLE = 11,
        ORBDRONE_ALREADY_RECALL = 12,
        ENERGIZABLE_ALREADY_OVERLOAD = 13,
        NOT_ENOUGHT_BULLET = 14,
        NOT_ENOUGHT_ITEM = 15,
        NO_EQUIPMENT_RELOADABLE = 16,
        ALREADY_HAS_MAX_BULLET_IN_MAGAZINE = 17,
        NOT_AN_INODEHACKER = 18,
        NO_HACKABLE_EQUIPMENT = 19,
        EQUIPMENT_HACKABLE_AMOUNT_REACH = 20,
        NOT_ENOUGHT_MITE_TO_ATTACK = 21,
        NO_PLATFORM_CAN_BE_ACTIVATED = 22,
        NO_NODE_INTERACTIVE_CAN_BE_EXECUTED = 23,
        NO_NODE_INTERACTIVE_OR_PLATFORM_CAN_BE_EXECUTED = 24,
        EQUIPMENT_BROKEN = 25,
        NOT_ENOUGHT_CANTICLES = 26,
        ALREADY_HAS_SHIELD = 27,
        ALREADY_HAS_AGGRO = 28,
        ALREADY_HAS_BUFF = 29,
        ALREADY_BUFF_DEFENSIVE_MATRIX = 30,
        VESSANT_ANGRY = 31,
        SKILL_COOLDOWN_ACTIVE = 32,
        WRONG_ENTITY_TYPE = 33,
        WRONG_DISTANCE = 34,
        LIFE_TOO_HIGH = 35,
        NO_TROOPS_LEFT = 36,
        // A separate code from NOT_ENOUGHT_CANTICLES (26); code that handles one does not cover
        // the other.
        NO_CANTICLE = 37,
        NOT_ENOUGH_DEPLOYMENT_POINTS = 38,
        NO_QUICK_METAL = 39,
        TOO_MUCH_MITES = 40,
        NO_GRIDNODE_AVAILABLE = 41,
        IS_AGGRO_IN_MELEE = 42,
        COGNITION_FULL = 43,
        NO_TARGET_AVAILABLE = 44,
        HP_ALREADY_FULL = 45,
        NO_BUFF_TO_CLEANSE = 46,
        ALREADY_USED_IN_BATTLE = 47,
    };
};

} // namespace Cindral::Dungeon::Data
