/*
 * Puts a sniper back into its saved overwatch: the pose step is appended first, then the refresh
 * task is run.
 */
#include "tasks/buffs/TaskLoadDataNodeVexilSorveth.h"

#include "entities/NodeConfig.h"
#include "entities/NodeVexilSorveth.h"
#include "entities/NodeVexilSorvethData.h"
#include "tasks/interactive/TaskNodeVexilSorvethOverwatchRefresh.h"
#include "timelines/StepINodeAnimateStateFactory.h"

#include <memory>
#include <utility>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeVexilSorveth::Setup()
{
    const auto record = std::dynamic_pointer_cast<Entities::NodeVexilSorvethData>(item->Data());
    // Without a record or with the flag clear, neither the pose nor the refresh happens, so the
    // two stay together.
    if (!record || !record->overwatch) co_return;
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(item, Entities::NodeConfig::TRIGGER::Overwatch, true));
    std::shared_ptr<Blackbox::Tasks::ITask> refresh = std::make_shared<Interactive::Tasks::TaskNodeVexilSorvethOverwatchRefresh>(item);
    co_yield Task::Execute(std::move(refresh));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
