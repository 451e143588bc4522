#pragma once

#include <cstdint>

namespace Cindral::Dungeon::Timelines {

// Ids of tweens that several places start on the same value, so that each new fade kills
// the previous one of its kind.
class TweenConfig {
public:
    enum class ID : std::int32_t {
        TWEEN_BLUR_FOCUS = 0,
        TWEEN_ADJUST_COLOR = 1,
        TWEEN_DEFAULT_POST_PROCESS_WEIGHT = 2,
        TWEEN_LUMIVELL_POST_PROCESS_WEIGHT = 3,
        TWEEN_LOOK_AT = 4,
    };
};

} // namespace Cindral::Dungeon::Timelines
