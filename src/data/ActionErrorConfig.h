#pragma once

#include <cstdint>

namespace Cindral::Dungeon::Data {

// The answers of the use checks of skills and items. Here: the codes the equipment checks and
// the default skill checks return; the other skill and action checks add theirs with the skill
// work.
class ActionErrorConfig {
public:
    enum class ERROR : std::int32_t {
        NONE = 0,
        NODE_DEAD = 1,
        CANT_ACTION = 2,
        LIMIT_USE_REACH = 7,
        NOT_ENOUGHT_ITEM = 15,
        EQUIPMENT_BROKEN = 25,
        IS_AGGRO_IN_MELEE = 42,
    };
};

} // namespace Cindral::Dungeon::Data
