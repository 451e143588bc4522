/*
 * Sets up the state TaskBuffReanimationProtocol works from: it counts up from this 0 and returns
 * the pose parameter from 1 to 0 after a revival.
 */
#include "tasks/buffs/TaskBuffReanimationProtocolAdd.h"

#include "entities/INodeBuffable.h"
#include "timelines/StepINodeAnimateParameter.h"

#include <memory>

namespace Cindral::Dungeon::Buffs::Tasks {

Brasswick::Engine::Routine TaskBuffReanimationProtocolAdd::Execute()
{
    if (!Usable()) co_return;
    GetTypedBuff()->reanimationCount = 0;
    AppendStep(std::make_shared<Timelines::StepINodeAnimateParameter>(GetNodeBuffable(), "Reanimate_State", 1.0f));
    co_return;
}

} // namespace Cindral::Dungeon::Buffs::Tasks
