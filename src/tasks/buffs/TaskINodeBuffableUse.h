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

// Spends one charge of a held buff: nothing when it has no charge left (or there is no unit or
// buff); otherwise one use goes, and the instance that spent its last charge is taken off the
// unit. Runs at once, beside the attack that spends it.
class TaskINodeBuffableUse : public Blackbox::Tasks::TaskItem<Entities::INodeBuffable*>,
                             public Blackbox::Tasks::ITaskInstant {
public:
    TaskINodeBuffableUse(Entities::INodeBuffable* unit, std::shared_ptr<Data::Buff> buff);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Data::Buff> buff;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
