/*
 * Shows the damage figure of the canticle's side buffs over every valid unit; no buff is applied
 * here.
 */
#include "tasks/buffs/TaskCanticleExecuteBastimerCommandDamage.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskCanticleExecuteBastimerCommandDamage::Execute()
{
    std::vector<Line> lines{DamageLine()};
    co_yield ShowOverTargets(std::move(lines));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
