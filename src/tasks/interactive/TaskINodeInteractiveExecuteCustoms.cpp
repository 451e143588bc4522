/*
 * Supplies the trigger-all with a list of interactive objects handed in by its caller. The list is
 * kept as handles, so the base class asks for live objects when it runs and may receive fewer than
 * were given.
 */
#include "tasks/interactive/TaskINodeInteractiveExecuteCustoms.h"

#include "entities/INodeInteractive.h"
#include "tasks/interactive/TaskINodeInteractiveExecute.h"

#include <memory>

namespace Cindral::Dungeon::Interactive::Tasks {

TaskINodeInteractiveExecuteCustoms::TaskINodeInteractiveExecuteCustoms(
    const std::vector<Entities::INodeInteractive*>& nodeInteractives)
{
    // Null entries are dropped here; the parameter hides the member of the same name, hence the
    // explicit this.
    for (Entities::INodeInteractive* object : nodeInteractives) {
        if (object) this->nodeInteractives.emplace_back(object);
    }
}

std::vector<Entities::INodeInteractive*> TaskINodeInteractiveExecuteCustoms::GetNodeInteractives()
{
    std::vector<Entities::INodeInteractive*> live;
    for (const INodeInteractiveHandle& handle : nodeInteractives) {
        if (Entities::INodeInteractive* object = handle.Get()) live.push_back(object);
    }
    return live;
}

std::shared_ptr<Blackbox::Tasks::Task> TaskINodeInteractiveExecuteCustoms::GetTaskExecuteFirstPass(
    Entities::INodeInteractive* object)
{
    // Camera moves are disabled because the base class already frames the whole first pass.
    return std::make_shared<TaskINodeInteractiveExecute>(object, true);
}

std::shared_ptr<Blackbox::Tasks::Task> TaskINodeInteractiveExecuteCustoms::GetTaskExecuteSecondPass(
    Entities::INodeInteractive* object)
{
    return std::make_shared<TaskINodeInteractiveExecute>(object, false);
}

Brasswick::Engine::Routine TaskINodeInteractiveExecuteCustoms::BeforeExecute(Entities::INodeInteractive* /*object*/)
{
    // The base class yields this routine before each object, so it must exist even with nothing to
    // do.
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
