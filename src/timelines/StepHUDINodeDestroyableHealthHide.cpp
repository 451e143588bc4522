/*
 * Finds the unit's life bar through the holder built at queuing and hides it; a null bar is
 * skipped.
 */
#include "timelines/StepHUDINodeDestroyableHealthHide.h"

#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthHide::StepHUDINodeDestroyableHealthHide(Entities::INodeDestroyable* unit)
    : unit(unit), bar(unit)
{
}

void StepHUDINodeDestroyableHealthHide::Start()
{
    if (auto* b = LifeBar(bar)) b->Hide();
}

} // namespace Cindral::Dungeon::Timelines
