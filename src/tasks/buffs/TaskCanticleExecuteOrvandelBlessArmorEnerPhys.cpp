/*
 * Builds two lines, energetic armour first and physical second, and yields one show that displays
 * both over the targets.
 */
#include "tasks/buffs/TaskCanticleExecuteOrvandelBlessArmorEnerPhys.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskCanticleExecuteOrvandelBlessArmorEnerPhys::Execute()
{
    std::vector<Line> lines{EnergeticArmourLine(), PhysicalArmourLine()};
    co_yield ShowOverTargets(std::move(lines));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
