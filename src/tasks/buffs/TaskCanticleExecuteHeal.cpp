/*
 * Heals by a fixed amount, using the base's build, run and close steps in that order.
 */
#include "tasks/buffs/TaskCanticleExecuteHeal.h"

#include "platform/serialization/Archive.h"

namespace Cindral::Dungeon::Buffs::Tasks {

TaskCanticleExecute::ERROR TaskCanticleExecuteHeal::CanExecute() const
{
    return GetCindralDestroyableTargets().empty() ? ERROR::HP_ALREADY_FULL : ERROR::NONE;
}

Brasswick::Engine::Routine TaskCanticleExecuteHeal::Execute()
{
    // All heals are figured before the first one runs, so none takes account of another's result.
    co_yield RunRepairs(BuildRepairs(healPoints));
    co_yield EndHeal();
}

void TaskCanticleExecuteHeal::Serialize(Brasswick::Engine::Archive& archive)
{
    archive.Field("healPoints", healPoints);
}

} // namespace Cindral::Dungeon::Buffs::Tasks
