#pragma once

#include "blackbox/ITaskSubMultiple.h"
#include "blackbox/TaskItem.h"

#include <string>

namespace Cindral::Dungeon::Entities {
class INodeControllable;
}

namespace Cindral::Dungeon::UnitTurn::Tasks {

// What the turn's interface sub-tasks share until their rules come with the turn interface
// work: a UI sub-task of the unit that notes its calls under its name ("<name>", "<name>
// Activate", "<name> Deactivate").
class TaskUIStandIn : public Blackbox::Tasks::TaskItem<Entities::INodeControllable*>,
                      public Blackbox::Tasks::ITaskSubMultiple {
public:
    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Blackbox::Tasks::TaskConfig::SUBTASK_TYPE GetSubTaskType() const override
    {
        return Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::UI;
    }
    void Activate() override;
    void Deactivate() override;

protected:
    TaskUIStandIn(Entities::INodeControllable* unit, std::string name) : TaskItem(unit), name(std::move(name)) {}

private:
    std::string name;
};

} // namespace Cindral::Dungeon::UnitTurn::Tasks
