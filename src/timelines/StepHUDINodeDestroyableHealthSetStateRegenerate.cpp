#include "timelines/StepHUDINodeDestroyableHealthSetStateRegenerate.h"

#include "blackbox/StandInCalls.h"
#include "entities/INodeDestroyable.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthSetStateRegenerate::StepHUDINodeDestroyableHealthSetStateRegenerate(Entities::INodeDestroyable* unit) : unit(unit), unitName(Config::NodeName::Of(unit))
{
    SetInstant();
}

void StepHUDINodeDestroyableHealthSetStateRegenerate::Start()
{
    Blackbox::StandInCalls::Note("StepHUDINodeDestroyableHealthSetStateRegenerate " + unitName);
}

} // namespace Cindral::Dungeon::Timelines
