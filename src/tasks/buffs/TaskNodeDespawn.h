#pragma once

#include "blackbox/ITaskInstant.h"
#include "blackbox/Task.h"

namespace Cindral::Dungeon::Entities {
class INode;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Takes a node out of the battle through the despawn action. Noted as "TaskNodeDespawn
// <node>"; the despawn handling of each capability comes with the buff and node tasks work.
class TaskNodeDespawn : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskInstant {
public:
    explicit TaskNodeDespawn(Entities::INode* node) : node(node) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    Entities::INode* node;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
