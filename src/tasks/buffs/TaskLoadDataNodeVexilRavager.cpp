/*
 * Turns the saved weapon flag back into a visible loaded weapon.
 */
#include "tasks/buffs/TaskLoadDataNodeVexilRavager.h"

#include "entities/NodeVexilRavager.h"
#include "entities/NodeVexilRavagerData.h"
#include "timelines/StepNodeVexilRavagerWeaponLoad.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeVexilRavager::Setup()
{
    // The cast is null for a missing record or one of another type; either way no step is queued.
    const auto record = std::dynamic_pointer_cast<Entities::NodeVexilRavagerData>(item->Data());
    if (record && record->isWeaponLoaded) AppendStep(std::make_shared<Timelines::StepNodeVexilRavagerWeaponLoad>(item));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
