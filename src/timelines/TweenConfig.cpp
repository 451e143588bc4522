/*
 * Builds tween ids as text from an object's number and the name of the tween kind, so equal inputs
 * give equal ids and two kinds on one object stay apart.
 */
#include "timelines/TweenConfig.h"

#include <cstdint>

namespace Cindral::Dungeon::Timelines {

std::string_view TweenConfig::Name(ID id)
{
    switch (id) {
    case ID::TWEEN_BLUR_FOCUS: return "TWEEN_BLUR_FOCUS";
    case ID::TWEEN_ADJUST_COLOR: return "TWEEN_ADJUST_COLOR";
    case ID::TWEEN_DEFAULT_POST_PROCESS_WEIGHT: return "TWEEN_DEFAULT_POST_PROCESS_WEIGHT";
    case ID::TWEEN_LUMIVELL_POST_PROCESS_WEIGHT: return "TWEEN_LUMIVELL_POST_PROCESS_WEIGHT";
    case ID::TWEEN_LOOK_AT: return "TWEEN_LOOK_AT";
    }
    // Reached only by a value outside the enum; IdFor would then give "7-" for hash code 7.
    return "";
}

std::string TweenConfig::IdFor(std::int64_t hashCode, ID id)
{
    return std::to_string(hashCode) + "-" + std::string(Name(id));
}

std::int64_t TweenConfig::HashCode(const Brasswick::Engine::GameObject& object)
{
    // The address is unique among live objects only and changes between runs, so ids must not be
    // stored.
    return static_cast<std::int64_t>(reinterpret_cast<std::uintptr_t>(&object));
}

std::string TweenConfig::IdFor(const Brasswick::Engine::GameObject& object, ID id)
{
    return IdFor(HashCode(object), id);
}

} // namespace Cindral::Dungeon::Timelines
