#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/TaskItem.h"

#include <memory>
#include <string_view>

namespace Cindral::Dungeon::Data {
class Buff;
class BuffContainer;
} // namespace Cindral::Dungeon::Data
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Base of the tasks that put buffs on, take them off and spend their charges: the unit, object
// or side the buff is for. They run at once beside their starter, so a skill that changes buffs
// mid-turn keeps the main task and the control layer.
class TaskINodeBuffable : public Blackbox::Tasks::TaskItem<Entities::INodeBuffable*>,
                          public Blackbox::Tasks::ITaskInstant {
public:
    TaskINodeBuffable() = default;
    explicit TaskINodeBuffable(Entities::INodeBuffable* nodeBuffable) : TaskItem(nodeBuffable) {}

    Entities::INodeBuffable* GetNodeBuffable() const { return item; }

protected:
    // The entity's buff container when there is a buff to work with; otherwise null after one
    // warning naming the task and what was missing.
    Data::BuffContainer* Usable(const std::shared_ptr<Data::Buff>& buff, std::string_view task) const;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
