#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <map>

namespace Cindral::Dungeon::Blackbox {

// Keys of the parameter maps that tasks and actions hand down to their children.
class BlackboxConfig {
public:
    enum class PARAMS : std::int32_t {
        STEP_LAYER = 0,
        STEP_SUB_LAYER = 1,
    };

    // Every key, in the order the walks over parameters use.
    static constexpr std::array<PARAMS, 2> ALL_PARAMS{PARAMS::STEP_LAYER, PARAMS::STEP_SUB_LAYER};

    // Values are boxed: a lane is stored as a TimelineConfig::LAYER, a sub-lane as a SUB_LAYER.
    using ParamMap = std::map<PARAMS, std::any>;
};

} // namespace Cindral::Dungeon::Blackbox
