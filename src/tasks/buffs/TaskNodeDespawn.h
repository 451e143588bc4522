#pragma once

#include "tasks/buffs/TaskNode.h"
#include "tasks/buffs/IExecuteNode.h"
#include "tasks/buffs/IExecuteINodeControllable.h"
#include "tasks/buffs/IExecuteINodeDestroyable.h"
#include "tasks/buffs/IExecuteINodeBuffable.h"
#include "tasks/buffs/IExecuteINodeInteractive.h"

namespace Cindral::Dungeon::Entities {
class INodeControllable;
class INodeDestroyable;
class INodeBuffable;
class INodeInteractive;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// The node leaves play: its HUD goes, its turns leave the order, an enemy disintegrates (and goes
// when it may), every buff comes off, an interactive object turns off.
class TaskNodeDespawn : public TaskNode,
                        public IExecuteNode,
                        public IExecuteINodeControllable,
                        public IExecuteINodeDestroyable,
                        public IExecuteINodeBuffable,
                        public IExecuteINodeInteractive {
public:
    using TaskNode::TaskNode;

    using TaskNode::Execute;
    Brasswick::Engine::Routine Execute() override;
    Brasswick::Engine::Routine Execute(Entities::Node* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeControllable* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeDestroyable* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeBuffable* component) override;
    Brasswick::Engine::Routine Execute(Entities::INodeInteractive* component) override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
