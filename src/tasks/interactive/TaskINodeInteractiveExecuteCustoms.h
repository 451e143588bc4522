#pragma once

#include "tasks/interactive/INodeInteractiveHandle.h"
#include "tasks/interactive/TaskINodeInteractiveExecuteTriggerAll.h"

#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {

// The trigger-all over a list given by its caller (a content trigger, a zone, an enemy skill): the
// first pass without camera moves of its own, the second with them.
class TaskINodeInteractiveExecuteCustoms : public TaskINodeInteractiveExecuteTriggerAll {
public:
    explicit TaskINodeInteractiveExecuteCustoms(const std::vector<Entities::INodeInteractive*>& nodeInteractives);

protected:
    // The listed objects still alive, in order.
    std::vector<Entities::INodeInteractive*> GetNodeInteractives() override;
    std::shared_ptr<Blackbox::Tasks::Task> GetTaskExecuteFirstPass(Entities::INodeInteractive* object) override;
    std::shared_ptr<Blackbox::Tasks::Task> GetTaskExecuteSecondPass(Entities::INodeInteractive* object) override;
    Brasswick::Engine::Routine BeforeExecute(Entities::INodeInteractive* object) override;

private:
    std::vector<INodeInteractiveHandle> nodeInteractives;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
