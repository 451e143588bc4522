#include "tasks/buffs/BarrierSwitchTask.h"

#include "blackbox/StandInCalls.h"
#include "blackbox/Task.h"
#include "entities/INodeInteractive.h"
#include "helpers/NodeName.h"
#include "tasks/interactive/ITaskINodeInteractive.h"

#include <string>

namespace Cindral::Dungeon::Buffs::Tasks {

std::shared_ptr<Blackbox::Tasks::Task> BarrierSwitchTask(Entities::INode* barrier, bool enable)
{
    if (auto* object = dynamic_cast<Entities::INodeInteractive*>(barrier)) {
        // The kind's own switch, not the interactive wrapper: the wrapper would also change the
        // object's saved "switched off" flag, and a barrier restored with its laser off would
        // then never switch again.
        std::shared_ptr<Blackbox::Tasks::ITaskINodeInteractive> task = enable ? object->GetTaskEnable() : object->GetTaskDisable();
        if (task) task->SetINodeInteractive(object);
        return std::dynamic_pointer_cast<Blackbox::Tasks::Task>(task);
    }
    // A barrier without an interactive side: the switch is noted and nothing is enabled.
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note(std::string(enable ? "TaskINodeInteractiveEnable " : "TaskINodeInteractiveDisable ") +
                                 Config::NodeName::Of(barrier));
    return nullptr;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
