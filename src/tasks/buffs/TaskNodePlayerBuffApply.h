#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

#include <memory>

namespace Cindral::Dungeon::Data {
class Buff;
}
namespace Cindral::Dungeon::Entities {
class INodeBuffable;
class Node;
class NodePlayer;
} // namespace Cindral::Dungeon::Entities

namespace Cindral::Dungeon::Buffs::Tasks {

// Gives the unit on a node the working copy of one side buff, or, without a buff, of every buff
// the side holds (newest first, the ones the side keeps for itself too, none of the constraints
// a buff was spread with). Each copy goes through the unit path of TaskINodeBuffableAdd, so the
// buff's own target rule, chance and condition still apply. A node without a buffable
// component, or a unit of another side, gets nothing.
class TaskNodePlayerBuffApply : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    TaskNodePlayerBuffApply(Entities::NodePlayer* side, Entities::Node* node);
    TaskNodePlayerBuffApply(Entities::NodePlayer* side, std::shared_ptr<Data::Buff> buff, Entities::Node* node);
    ~TaskNodePlayerBuffApply() override;

    // The copies get no turn entries of their own (the side's timed buff has its one entry).
    TaskNodePlayerBuffApply& DisableTimelineBuff();

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Brasswick::Engine::Routine ApplyBuff(std::shared_ptr<Data::Buff> given);

    Entities::NodePlayer* side;
    std::shared_ptr<Data::Buff> buff;
    Entities::INodeBuffable* nodeBuffable;
    bool disableTimelineBuff = false;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
