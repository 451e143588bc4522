/*
 * Builds a single damage line and yields the show that displays it over the canticle's targets.
 */
#include "tasks/buffs/TaskCanticleExecuteOrvandelBlessDamage.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskCanticleExecuteOrvandelBlessDamage::Execute()
{
    std::vector<Line> lines{DamageLine()};
    co_yield ShowOverTargets(std::move(lines));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
