#include "tasks/buffs/TaskNodeRefreshState.h"

#include "blackbox/StandInCalls.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Buffs::Tasks {

TaskNodeRefreshState::TaskNodeRefreshState(Entities::INode* node, bool refreshLumivell, bool refreshAlienTech)
    : nodeName(Config::NodeName::Of(node)), refreshLumivell(refreshLumivell), refreshAlienTech(refreshAlienTech)
{
}

Brasswick::Engine::Routine TaskNodeRefreshState::Execute()
{
    Blackbox::StandInCalls::Note("TaskNodeRefreshState " + nodeName + (refreshLumivell ? " lumivell" : "") +
                                 (refreshAlienTech ? " alienTech" : ""));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
