#include "timelines/StepAreaTriggerGroundTrapDeactivate.h"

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

StepAreaTriggerGroundTrapDeactivate::StepAreaTriggerGroundTrapDeactivate(Entities::AreaTriggerGroundTrap* trap)
    : StepNoted("StepAreaTriggerGroundTrapDeactivate " + TrapName(trap)), trap(trap)
{
}

void StepAreaTriggerGroundTrapDeactivate::Start()
{
    StepNoted::Start();
    if (Entities::AreaTriggerGroundTrap* live = trap.Get()) live->Deactivate();
}

} // namespace Cindral::Dungeon::Timelines
