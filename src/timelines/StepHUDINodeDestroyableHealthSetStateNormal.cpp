#include "timelines/StepHUDINodeDestroyableHealthSetStateNormal.h"

#include "entities/INodeDestroyable.h"
#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthSetStateNormal::StepHUDINodeDestroyableHealthSetStateNormal(Entities::INodeDestroyable* unit) : StepUnitNoted("StepHUDINodeDestroyableHealthSetStateNormal", unit), unit(unit), bar(unit) {}

void StepHUDINodeDestroyableHealthSetStateNormal::Start()
{
    StepNoted::Start();
    if (auto* b = bar.Get()) b->SetStateNormal();
}

} // namespace Cindral::Dungeon::Timelines
