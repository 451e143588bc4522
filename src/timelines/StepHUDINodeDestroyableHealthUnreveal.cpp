/*
 * Hides the numbers on a unit's life bar with a single call at start, the counterpart of
 * StepHUDINodeDestroyableHealthReveal.
 */
#include "timelines/StepHUDINodeDestroyableHealthUnreveal.h"

#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthUnreveal::StepHUDINodeDestroyableHealthUnreveal(Entities::INodeDestroyable* node)
    : node(node), bar(node)
{
}

void StepHUDINodeDestroyableHealthUnreveal::Start()
{
    if (auto* b = LifeBar(bar)) b->Unreveal();
}

} // namespace Cindral::Dungeon::Timelines
