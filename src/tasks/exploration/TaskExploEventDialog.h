#pragma once

#include "blackbox/TaskItem.h"

namespace Cindral::Dungeon::Entities {
class INodeDungeonEvent;
}

namespace Cindral::Dungeon::Exploration::Tasks {

// Shows the event's dialog and runs the chosen answer. Here: it notes the call
// ("TaskExploEventDialog <node>" then " clean", " show", " first" for each flag set); the
// dialog comes with the event dialog work.
class TaskExploEventDialog : public Blackbox::Tasks::TaskItem<Entities::INodeDungeonEvent*> {
public:
    TaskExploEventDialog(Entities::INodeDungeonEvent* node, bool cleanReward, bool showDialog, bool isFirstTime);

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;

private:
    bool cleanReward;
    bool showDialog;
    bool isFirstTime;
};

} // namespace Cindral::Dungeon::Exploration::Tasks
