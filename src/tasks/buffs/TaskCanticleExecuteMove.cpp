/*
 * Builds the canticle's movement line and yields the show that displays it over the targets.
 */
#include "tasks/buffs/TaskCanticleExecuteMove.h"

#include <utility>
#include <vector>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskCanticleExecuteMove::Execute()
{
    std::vector<Line> lines{MovementLine()};
    co_yield ShowOverTargets(std::move(lines));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
