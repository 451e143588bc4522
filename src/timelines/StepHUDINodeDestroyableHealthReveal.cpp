/*
 * Reveals the numbers on a unit's life bar with a single call at start, provided the bar can be
 * found.
 */
#include "timelines/StepHUDINodeDestroyableHealthReveal.h"

#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthReveal::StepHUDINodeDestroyableHealthReveal(Entities::INodeDestroyable* unit) : unit(unit), bar(unit)
{
}

void StepHUDINodeDestroyableHealthReveal::Start()
{
    if (auto* b = LifeBar(bar)) b->Reveal();
}

} // namespace Cindral::Dungeon::Timelines
