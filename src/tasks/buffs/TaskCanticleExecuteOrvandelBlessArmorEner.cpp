/*
 * Builds a single energetic armour line and yields the show that displays it over the canticle's
 * targets.
 */
#include "tasks/buffs/TaskCanticleExecuteOrvandelBlessArmorEner.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskCanticleExecuteOrvandelBlessArmorEner::Execute()
{
    std::vector<Line> lines{EnergeticArmourLine()};
    co_yield ShowOverTargets(std::move(lines));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
