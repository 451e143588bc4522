#include "timelines/StepHUDINodeDestroyableHealthSetStateNormal.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthSetStateNormal::StepHUDINodeDestroyableHealthSetStateNormal(Entities::INodeDestroyable* unit) : unit(unit), unitName(Config::NodeName::Of(unit))
{
    SetInstant();
}

void StepHUDINodeDestroyableHealthSetStateNormal::Start()
{
    Blackbox::StandInCalls::Note("StepHUDINodeDestroyableHealthSetStateNormal " + unitName);
}

} // namespace Cindral::Dungeon::Timelines
