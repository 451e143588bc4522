#pragma once

#include "tasks/buffs/TaskInjectData.h"

namespace Cindral::Dungeon::Entities {
class INodeDestroyable;
}

namespace Cindral::Dungeon::Buffs::Tasks {

// Shows a restored unit's life as saved: a dead one in its death pose with its downed renderer parts, its bar hidden when it cannot come back; a bar revealed once it was ever in the main data-net range; then its life display updated.
class TaskInjectDataINodeDestroyable : public TaskInjectData<Entities::INodeDestroyable> {
public:
    explicit TaskInjectDataINodeDestroyable(Entities::INodeDestroyable* item) : TaskInjectData(item) {}

protected:
    Brasswick::Engine::Routine Setup() override;
};

} // namespace Cindral::Dungeon::Buffs::Tasks
