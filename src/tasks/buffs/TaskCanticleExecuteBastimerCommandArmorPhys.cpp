/*
 * Shows the physical armour figure of the canticle's side buffs over every valid unit; no buff is
 * applied here.
 */
#include "tasks/buffs/TaskCanticleExecuteBastimerCommandArmorPhys.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskCanticleExecuteBastimerCommandArmorPhys::Execute()
{
    std::vector<Line> lines{PhysicalArmourLine()};
    co_yield ShowOverTargets(std::move(lines));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
