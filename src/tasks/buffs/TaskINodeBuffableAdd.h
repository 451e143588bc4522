#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class Buff;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives a unit a buff. Here: the buff is added through the add action and the call is noted
// ("TaskINodeBuffableAdd <buff>"); the buff's own rules (availability, target rule, chance,
// condition) and its add trigger come with the buff tasks. No unit or no buff: nothing. Runs
// at once, so a skill that changes buffs mid-turn keeps the main task and the control layer.
class TaskINodeBuffableAdd : public Blackbox::Tasks::TaskItem<Entities::INodeBuffable*>,
                             public Blackbox::Tasks::ITaskInstant {
public:
    TaskINodeBuffableAdd(Entities::INodeBuffable* unit, std::shared_ptr<Data::Buff> buff);

    const std::shared_ptr<Data::Buff>& GetBuff() const { return buff; }

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Data::Buff> buff;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
