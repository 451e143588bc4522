/*
 * Places a turn in the alternating on and off periods by replaying the count from zero, and
 * compares it with the turn before to report a change.
 */
#include "tasks/interactive/BarrierCycle.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// With no turn noted, turn 1 gives count 0.
int BarrierCycle::SinceLastEnable(int turnNumber, const std::optional<std::int32_t>& nbTurnWhenLastEnable)
{
    return nbTurnWhenLastEnable ? turnNumber - *nbTurnWhenLastEnable : turnNumber - 1;
}

bool BarrierCycle::IsFirstCategory(int n, int first, int second)
{
    // On the turn of the first execution the count is 0, so Switch asks about -1 here.
    if (n < 0) return true;
    bool inFirst = true;
    int counter = 0;
    for (int i = 0; i <= n; ++i) {
        const int length = inFirst ? first : second;
        // With first 2 and second 1, counts 0 to 2 are first, 3 is second, 4 and 5 are first, 6 is
        // second.
        if (counter > length) {
            inFirst = !inFirst;
            counter = counter - length + 1;
        } else {
            ++counter;
        }
    }
    return inFirst;
}

std::optional<bool> BarrierCycle::Switch(int turnNumber, const std::optional<std::int32_t>& nbTurnWhenLastEnable,
                                         bool activatedAtFirst, int first, int second)
{
    const int since = SinceLastEnable(turnNumber, nbTurnWhenLastEnable);
    bool old = IsFirstCategory(since - 1, first, second);
    bool current = IsFirstCategory(since, first, second);
    // Forcing old to differ makes the first execution always answer. With first 0, count 1 is
    // already in the second period, so the answer is the opposite of activatedAtFirst.
    if (!nbTurnWhenLastEnable) {
        current = IsFirstCategory(1, first, second);
        old = !current;
    }
    // With periods 2 and 1, starting on and noted at turn 4, turn 7 compares counts 2 and 3 and
    // returns false.
    if (old == current) return std::nullopt;
    return current == activatedAtFirst;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
