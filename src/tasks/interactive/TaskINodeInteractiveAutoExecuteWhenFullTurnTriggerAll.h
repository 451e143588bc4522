#pragma once

#include "tasks/interactive/TaskINodeInteractiveExecuteCustoms.h"

namespace Cindral::Dungeon::Interactive::Tasks {

// At the beginning of a full battle turn: every active object that can execute counts the turn,
// then executes when the battle's turn number is one of its listed turns, or else when its count
// is a multiple of its period (a period below 1 switches that off). An object executes at most once
// per turn. Without a turn manager no listed turn matches. The two passes are those of a caller's
// list.
class TaskINodeInteractiveAutoExecuteWhenFullTurnTriggerAll : public TaskINodeInteractiveExecuteCustoms {
public:
    TaskINodeInteractiveAutoExecuteWhenFullTurnTriggerAll() : TaskINodeInteractiveExecuteCustoms({}) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

protected:
    std::vector<Entities::INodeInteractive*> GetNodeInteractives() override;
};

} // namespace Cindral::Dungeon::Interactive::Tasks
