#pragma once

#include <cstdint>
#include <optional>

namespace Cindral::Dungeon::Interactive::Tasks {

// The on and off cycle of laser barriers and barrier walls, counted in full turns: a first
// period of `first` turns (the starting state), then `second` turns of the other state, then
// `first` again, and so on. The first period holds one value more than the later ones.
class BarrierCycle {
public:
    // Full turns since the first execution, or since the battle's first turn before it.
    static int SinceLastEnable(int turnNumber, const std::optional<std::int32_t>& nbTurnWhenLastEnable);
    // Whether count n falls in a period of the first kind; a negative n always does.
    static bool IsFirstCategory(int n, int first, int second);
    // What one execution at `turnNumber` does: none when the cycle stays in its period since the
    // turn before, else true to switch on and false to switch off. The first execution (no turn
    // noted yet) re-applies the starting state, or switches at once when the first period is
    // empty.
    static std::optional<bool> Switch(int turnNumber, const std::optional<std::int32_t>& nbTurnWhenLastEnable,
                                      bool activatedAtFirst, int first, int second);
};

} // namespace Cindral::Dungeon::Interactive::Tasks
