#include "timelines/StepUIDungeonEventTriggerShow.h"

#include "blackbox/StandInCalls.h"
#include "tasks/exploration/DungeonEventNodeName.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventTriggerShow::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUIDungeonEventTriggerShow " + Exploration::DungeonEventNodeName(node));
}

} // namespace Cindral::Dungeon::Timelines
