#include "timelines/StepHUDTacticalPointBarShow.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepHUDTacticalPointBarShow::StepHUDTacticalPointBarShow(Entities::INodeTacticalPointCollectable* collectable)
    : nodeName(Config::NodeName::Of(collectable)), tacticalPoint(collectable ? collectable->GetTacticalPoint() : 0)
{
    SetInstant();
}

void StepHUDTacticalPointBarShow::Start()
{
    if (Blackbox::StandInCalls::Recording()) Blackbox::StandInCalls::Note("StepHUDTacticalPointBarShow " + nodeName + " " + std::to_string(tacticalPoint));
}

} // namespace Cindral::Dungeon::Timelines
