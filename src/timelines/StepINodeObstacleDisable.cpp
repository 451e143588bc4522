#include "timelines/StepINodeObstacleDisable.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepINodeObstacleDisable::StepINodeObstacleDisable(Entities::INodeDestroyable* unit) : unit(unit), unitName(Config::NodeName::Of(unit))
{
    SetInstant();
}

void StepINodeObstacleDisable::Start()
{
    Blackbox::StandInCalls::Note("StepINodeObstacleDisable " + unitName);
}

} // namespace Cindral::Dungeon::Timelines
