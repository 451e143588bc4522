/*
 * Turns the heavy ravager's saved weapon flag back into a visible loaded weapon.
 */
#include "tasks/buffs/TaskLoadDataNodeVexilRavagerHeavy.h"

#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/NodeVexilRavagerHeavyData.h"
#include "timelines/StepNodeVexilRavagerHeavyWeaponLoad.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeVexilRavagerHeavy::Setup()
{
    // Only the heavy kind's own record type passes this cast; with no such record, no step is
    // queued.
    const auto record = std::dynamic_pointer_cast<Entities::NodeVexilRavagerHeavyData>(item->Data());
    if (record && record->isWeaponLoaded) AppendStep(std::make_shared<Timelines::StepNodeVexilRavagerHeavyWeaponLoad>(item));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
