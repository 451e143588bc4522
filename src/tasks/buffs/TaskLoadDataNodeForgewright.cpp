/*
 * Queues the animation steps that put a unit that can be revived into its saved pose.
 */
#include "tasks/buffs/TaskLoadDataNodeForgewright.h"

#include "entities/INodeDestroyable.h"
#include "entities/NodeConfig.h"
#include "entities/NodeForgewright.h"
#include "helpers/SearchAllConstraints.h"
#include "timelines/StepINodeAnimateParameter.h"
#include "timelines/StepINodeAnimateStateFactory.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

// Steps go to the task passed in, so the caller decides which task plays them. A null unit, or one
// that cannot be revived, adds none.
void TaskLoadDataNodeForgewright::AppendDowned(Blackbox::Tasks::Task& task, Entities::INodeDestroyable* unit)
{
    if (!unit || !unit->IsReviveable()) return;
    // Set for living units too; only the death state below depends on the unit being dead.
    task.AppendStep(std::make_shared<Timelines::StepINodeAnimateParameter>(unit, "Reanimate_State", 1.0f));
    if (Config::SearchAllConstraints::Dead(unit)) {
        task.AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(
            unit, Entities::NodeConfig::TRIGGER::Hurt_Melee_Death, true));
    }
}

Brasswick::Engine::Routine TaskLoadDataNodeForgewright::Setup()
{
    AppendDowned(*this, item);
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
