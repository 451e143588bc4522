#include "tasks/buffs/TaskLoadDataNodeBarrier.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeInteractive.h"
#include "entities/NodeBarrier.h"
#include "entities/NodeBarrierData.h"
#include "helpers/NodeName.h"
#include "tasks/interactive/TaskINodeInteractiveDisable.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeBarrier::Setup()
{
    const auto record = item->GetNodeBarrierData();
    const bool enable = record && record->isEnable;
    auto* object = dynamic_cast<Entities::INodeInteractive*>(item);
    if (!enable && object) {
        co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskINodeInteractiveDisable>(object));
        co_return;
    }
    // The switch-on task, and the barrier's interactive side, come with the interactive objects
    // work; until then the call is noted.
    Blackbox::StandInCalls::Note(std::string(enable ? "TaskINodeInteractiveEnable " : "TaskINodeInteractiveDisable ") +
                                 Config::NodeName::Of(item));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
