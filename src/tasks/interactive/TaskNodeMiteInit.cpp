#include "tasks/interactive/TaskNodeMiteInit.h"

#include "blackbox/StandInCalls.h"
#include "entities/NodeMites.h"
#include "helpers/NodeName.h"

#include <string>

namespace Cindral::Dungeon::Interactive::Tasks {

Brasswick::Engine::Routine TaskNodeMiteInit::Execute()
{
    if (!item) co_return;
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("TaskNodeMiteInit " + Config::NodeName::Of(item));
    co_return;
}

} // namespace Cindral::Dungeon::Interactive::Tasks
