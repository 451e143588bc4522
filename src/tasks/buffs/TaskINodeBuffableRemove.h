#pragma once

#include "tasks/buffs/TaskINodeBuffable.h"

#include <memory>
#include <optional>

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes a buff off a unit, an object or a side: with an instance number only the held copy
// carrying it, without one the first copy equal to it. The buff's remove effect then runs with
// the buff given here (for a side too). A buff not held changes nothing; no entity, no buff or
// no buff container: nothing, with a warning.
class TaskINodeBuffableRemove : public TaskINodeBuffable {
public:
    TaskINodeBuffableRemove(Entities::INodeBuffable* nodeBuffable, std::shared_ptr<Data::Buff> buff,
                            std::optional<int> instanceNumber = std::nullopt);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Data::Buff> buff;
    std::optional<int> instanceNumber;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
