#include "tasks/buffs/BarrierSwitchTask.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeInteractive.h"
#include "helpers/NodeName.h"
#include "tasks/interactive/TaskINodeInteractiveDisable.h"
#include "tasks/interactive/TaskINodeInteractiveEnable.h"

#include <string>

namespace Cindral::Dungeon::Buffs::Tasks {

std::shared_ptr<Blackbox::Tasks::Task> BarrierSwitchTask(Entities::INode* barrier, bool enable)
{
    if (auto* object = dynamic_cast<Entities::INodeInteractive*>(barrier)) {
        if (enable) return std::make_shared<Interactive::Tasks::TaskINodeInteractiveEnable>(object);
        return std::make_shared<Interactive::Tasks::TaskINodeInteractiveDisable>(object);
    }
    // A barrier without an interactive side: the switch is noted and nothing is enabled.
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(std::string(enable ? "TaskINodeInteractiveEnable " : "TaskINodeInteractiveDisable ") +
                                 Config::NodeName::Of(barrier));
    return nullptr;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
