#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class INodeBuffable;
class NodePlayer;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives a unit that joins a side the working copies of the buffs the side holds. Here: it notes
// "TaskNodePlayerBuffApply <side> <unit>" and gives nothing.
class TaskNodePlayerBuffApply : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TaskNodePlayerBuffApply(Entities::NodePlayer* side, Entities::INodeBuffable* unit) : side(side), unit(unit) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::NodePlayer* side;
    Entities::INodeBuffable* unit;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
