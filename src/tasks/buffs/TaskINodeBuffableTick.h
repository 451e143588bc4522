#pragma once

#include "blackbox/TaskItem.h"
#include "data/Buff.h"

#include <memory>

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

class ITaskBuff;

// Base of the tasks that count buffs down at one moment of a battle (turn begin and end, full
// turn end, after a base attack) and run that moment's buff effects. Unlike the buff tasks they
// are run as the main task, their starter's routine going on once they end.
class TaskINodeBuffableTick : public Blackbox::Tasks::TaskItem<Entities::INodeBuffable*> {
public:
    explicit TaskINodeBuffableTick(Entities::INodeBuffable* nodeBuffable) : TaskItem(nodeBuffable) {}

    Entities::INodeBuffable* GetNodeBuffable() const { return item; }

protected:
    // Counts the held buff down by one; when that brings it to exactly 0 it is taken off (that
    // copy only, with its remove effect). Above 0 or below it, it stays.
    Brasswick::Engine::Routine DecreaseTurn(Entities::INodeBuffable* entity, std::shared_ptr<Data::Buff> held);
    // Counts down, newest first, every held buff whose rule is `rule` and whose count is not -1.
    // An entity without a container has nothing to count.
    Brasswick::Engine::Routine DecreaseBuffsTurn(Entities::INodeBuffable* entity, Data::Buff::DECREASE_BEHAVIOUR rule);
    // Gives the effect task the entity and the buff, then runs it to its end.
    Brasswick::Engine::Routine RunEffect(std::shared_ptr<ITaskBuff> effect, std::shared_ptr<Data::Buff> buff);
};

} // namespace Cindral::Dungeon::Buffs::Tasks
