#include "tasks/buffs/TaskLoadDataNodeBarrierWall.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeInteractive.h"
#include "entities/NodeBarrierWall.h"
#include "entities/NodeBarrierWallData.h"
#include "helpers/NodeName.h"
#include "tasks/interactive/TaskINodeInteractiveDisable.h"
#include "tasks/interactive/TaskINodeInteractiveEnable.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskLoadDataNodeBarrierWall::Setup()
{
    const auto record = item->GetNodeBarrierWallData();
    const bool enable = record && record->isEnable;
    auto* object = dynamic_cast<Entities::INodeInteractive*>(item);
    if (object) {
        if (enable) {
            co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskINodeInteractiveEnable>(object));
        } else {
            co_yield Task::Execute(std::make_shared<Interactive::Tasks::TaskINodeInteractiveDisable>(object));
        }
        co_return;
    }
    // The barrier's interactive side comes with the barriers' own work; until then the call is
    // noted.
    Blackbox::StandInCalls::Note(std::string(enable ? "TaskINodeInteractiveEnable " : "TaskINodeInteractiveDisable ") +
                                 Config::NodeName::Of(item));
}

} // namespace Cindral::Dungeon::Buffs::Tasks
