/*
 * Heals each valid unit by exactly what it lacks.
 */
#include "tasks/buffs/TaskCanticleExecuteHealFull.h"

namespace Cindral::Dungeon::Buffs::Tasks {

TaskCanticleExecute::ERROR TaskCanticleExecuteHealFull::CanExecute() const
{
    return GetCindralDestroyableTargets().empty() ? ERROR::HP_ALREADY_FULL : ERROR::NONE;
}

Brasswick::Engine::Routine TaskCanticleExecuteHealFull::Execute()
{
    // No amount means a full repair: BuildRepairs then works out the missing health unit by unit.
    co_yield RunRepairs(BuildRepairs(std::nullopt));
    co_yield EndHeal();
}

} // namespace Cindral::Dungeon::Buffs::Tasks
