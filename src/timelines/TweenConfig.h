#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Brasswick::Engine {
class GameObject;
}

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

    // The member's name ("TWEEN_LOOK_AT").
    static std::string_view Name(ID id);
    // The id of a tween of that kind on one scene object: its hash code, "-" and the member's
    // name, as in "7-TWEEN_LOOK_AT". Every look-at tween of an object runs under it, so a turn
    // can kill the ones in flight.
    static std::string IdFor(std::int64_t hashCode, ID id);
    // The same with the object's hash code (its identity in this run).
    static std::string IdFor(const Brasswick::Engine::GameObject& object, ID id);
    static std::int64_t HashCode(const Brasswick::Engine::GameObject& object);
};

} // namespace Cindral::Dungeon::Timelines
