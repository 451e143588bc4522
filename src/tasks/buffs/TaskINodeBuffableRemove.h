#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

#include <memory>
#include <optional>

namespace Cindral::Dungeon::Data {
class Buff;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes a buff off a unit: with an instance number that instance, without one every instance
// the unit holds. Nothing when the unit does not hold it. Here: the entries leave the unit's
// container and the call is noted ("TaskINodeBuffableRemove <buff>"); the buff's remove trigger
// comes with the buff tasks. Runs at once, so a skill that changes buffs mid-turn keeps the
// main task and the control layer.
class TaskINodeBuffableRemove : public Blackbox::Tasks::TaskItem<Entities::INodeBuffable*>,
                             public Blackbox::Tasks::ITaskInstant {
public:
    TaskINodeBuffableRemove(Entities::INodeBuffable* unit, std::shared_ptr<Data::Buff> buff,
                            std::optional<int> instanceNumber = std::nullopt);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    std::shared_ptr<Data::Buff> buff;
    std::optional<int> instanceNumber;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
