#include "timelines/StepHUDINodeDestroyableHealthReveal.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthReveal::StepHUDINodeDestroyableHealthReveal(Entities::INodeDestroyable* unit) : unit(unit), unitName(Config::NodeName::Of(unit))
{
    SetInstant();
}

void StepHUDINodeDestroyableHealthReveal::Start()
{
    Blackbox::StandInCalls::Note("StepHUDINodeDestroyableHealthReveal " + unitName);
}

} // namespace Cindral::Dungeon::Timelines
