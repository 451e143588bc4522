#include "timelines/StepHUDINodeDestroyableHealthReveal.h"

#include "entities/INodeDestroyable.h"
#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthReveal::StepHUDINodeDestroyableHealthReveal(Entities::INodeDestroyable* unit) : StepUnitNoted("StepHUDINodeDestroyableHealthReveal", unit), unit(unit), bar(unit) {}

void StepHUDINodeDestroyableHealthReveal::Start()
{
    StepNoted::Start();
    if (auto* b = bar.Get()) b->Reveal();
}

} // namespace Cindral::Dungeon::Timelines
