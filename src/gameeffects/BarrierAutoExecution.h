#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Cindral::Dungeon::Blackbox::GameEffects {

// The automatic execution rule that laser barriers and barrier walls share, on the fields of
// either record: the flag goes on, and the first time only, the battle's current turn is noted.
class BarrierAutoExecution {
public:
    // Without a turn manager the turn stays unset and a warning naming `effect` is logged.
    static void Apply(bool& autoExecute, std::optional<std::int32_t>& nbTurnWhenLastEnable, std::string_view effect);
};

} // namespace Cindral::Dungeon::Blackbox::GameEffects
