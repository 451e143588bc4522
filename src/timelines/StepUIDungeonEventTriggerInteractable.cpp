#include "timelines/StepUIDungeonEventTriggerInteractable.h"

#include "blackbox/StandInCalls.h"
#include "tasks/exploration/DungeonEventNodeName.h"

namespace Cindral::Dungeon::Timelines {

void StepUIDungeonEventTriggerInteractable::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepUIDungeonEventTriggerInteractable " + Exploration::DungeonEventNodeName(node) + (interactable ? " on" : " off"));
}

} // namespace Cindral::Dungeon::Timelines
