#pragma once

#include "tasks/interactive/TaskINodeInteractiveExecuteCustoms.h"

#include <vector>

namespace Cindral::Dungeon::Interactive::Tasks {

// Executes the objects set to act when a battle starts in their room: the given list (a platform
// that has just risen hands over what it carries), or else every object the room-entry rule still
// selects. Each is marked as selected before it executes, so the rule selects it only once. The
// two passes are those of a caller's list.
class TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll : public TaskINodeInteractiveExecuteCustoms {
public:
    TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll() : TaskINodeInteractiveExecuteCustoms({}), listGiven(false) {}
    explicit TaskINodeInteractiveAutoExecuteWhenEnterRoomTriggerAll(const std::vector<Entities::INodeInteractive*>& nodeInteractives)
        : TaskINodeInteractiveExecuteCustoms(nodeInteractives), listGiven(true)
    {
    }

protected:
    std::vector<Entities::INodeInteractive*> GetNodeInteractives() override;
    Brasswick::Engine::Routine BeforeExecute(Entities::INodeInteractive* object) override;

private:
    bool listGiven;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
