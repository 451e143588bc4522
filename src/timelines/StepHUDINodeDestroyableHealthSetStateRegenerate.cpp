#include "timelines/StepHUDINodeDestroyableHealthSetStateRegenerate.h"

#include "entities/INodeDestroyable.h"
#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthSetStateRegenerate::StepHUDINodeDestroyableHealthSetStateRegenerate(Entities::INodeDestroyable* unit) : StepUnitNoted("StepHUDINodeDestroyableHealthSetStateRegenerate", unit), unit(unit), bar(unit) {}

void StepHUDINodeDestroyableHealthSetStateRegenerate::Start()
{
    StepNoted::Start();
    if (auto* b = bar.Get()) b->SetStateRegenerate();
}

} // namespace Cindral::Dungeon::Timelines
