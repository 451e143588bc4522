#include "timelines/StepUIDungeonEventTriggerHide.h"

#include "blackbox/StandInCalls.h"
#include "tasks/exploration/DungeonEventNodeName.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventTriggerHide::Start()
{
    Blackbox::StandInCalls::Note("StepUIDungeonEventTriggerHide " + Exploration::DungeonEventNodeName(node));
}

} // namespace Cindral::Dungeon::Timelines
