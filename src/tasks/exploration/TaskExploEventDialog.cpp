#include "tasks/exploration/TaskExploEventDialog.h"

#include "blackbox/StandInCalls.h"
#include "tasks/exploration/DungeonEventNodeName.h"

namespace Cindral::Dungeon::Exploration::Tasks {

TaskExploEventDialog::TaskExploEventDialog(Entities::INodeDungeonEvent* node, bool cleanReward, bool showDialog, bool isFirstTime)
    : TaskItem(node), cleanReward(cleanReward), showDialog(showDialog), isFirstTime(isFirstTime)
{
}

Brasswick::Engine::Routine TaskExploEventDialog::Execute()
{
    Blackbox::StandInCalls::Note("TaskExploEventDialog " + DungeonEventNodeName(item) + (cleanReward ? " clean" : "") +
                                 (showDialog ? " show" : "") + (isFirstTime ? " first" : ""));
    co_return;
}

} // namespace Cindral::Dungeon::Exploration::Tasks
