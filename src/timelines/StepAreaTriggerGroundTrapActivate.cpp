#include "timelines/StepAreaTriggerGroundTrapActivate.h"

#include "entities/AreaTriggerGroundTrap.h"
#include "platform/scene/GameObject.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

namespace {

std::string TrapName(const Entities::AreaTriggerGroundTrap* trap)
{
    return trap && trap->GetGameObject() ? trap->GetGameObject()->Name() : std::string("none");
}

} // namespace

StepAreaTriggerGroundTrapActivate::StepAreaTriggerGroundTrapActivate(Entities::AreaTriggerGroundTrap* trap)
    : StepNoted("StepAreaTriggerGroundTrapActivate " + TrapName(trap)), trap(trap)
{
}

void StepAreaTriggerGroundTrapActivate::Start()
{
    StepNoted::Start();
    if (Entities::AreaTriggerGroundTrap* live = trap.Get()) live->Activate();
}

} // namespace Cindral::Dungeon::Timelines
