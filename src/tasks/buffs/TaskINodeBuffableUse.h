#pragma once

#include "tasks/buffs/TaskINodeBuffable.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

// Spends one charge of a held buff: nothing when it has no charge left; otherwise one use goes,
// and the copy that spent its last charge is taken off (that instance only). No entity, no buff
// or no buff container: nothing, with a warning.
class TaskINodeBuffableUse : public TaskINodeBuffable {
public:
    TaskINodeBuffableUse(Entities::INodeBuffable* nodeBuffable, std::shared_ptr<Data::Buff> buff);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Data::Buff> buff;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
