#include "timelines/StepAreaTriggerGroundTrap.h"

#include "entities/AreaTriggerGroundTrap.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

namespace {

std::string TrapName(const Entities::AreaTriggerGroundTrap* trap)
{
    return trap && trap->GetGameObject() ? trap->GetGameObject()->Name() : std::string("none");
}

} // namespace

StepAreaTriggerGroundTrap::StepAreaTriggerGroundTrap(const std::string& kind, Entities::AreaTriggerGroundTrap* trap)
    : StepNoted(kind + " " + TrapName(trap)), trap(trap)
{
}

} // namespace Cindral::Dungeon::Timelines
