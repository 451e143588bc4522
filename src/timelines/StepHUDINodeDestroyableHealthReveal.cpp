#include "timelines/StepHUDINodeDestroyableHealthReveal.h"

#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthReveal::StepHUDINodeDestroyableHealthReveal(Entities::INodeDestroyable* unit) : unit(unit), bar(unit)
{
    SetInstant();
}

void StepHUDINodeDestroyableHealthReveal::Start()
{
    if (auto* b = bar.Get()) b->Reveal();
}

} // namespace Cindral::Dungeon::Timelines
