/*
 * Queues the disable step for a prop that is dead once its records are back, and nothing for a
 * living one.
 */
#include "tasks/buffs/TaskLoadDataNodeVexilProps.h"

#include "entities/NodeVexilProps.h"
#include "helpers/SearchAllConstraints.h"
#include "timelines/StepNodeVexilPropsDisable.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeVexilProps::Setup()
{
    if (Config::SearchAllConstraints::Dead(item)) AppendStep(std::make_shared<Timelines::StepNodeVexilPropsDisable>(item));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
