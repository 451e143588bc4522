#include "timelines/StepHUDINodeDestroyableHealthHide.h"

#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthHide::StepHUDINodeDestroyableHealthHide(Entities::INodeDestroyable* unit)
    : unit(unit), bar(unit)
{
    SetInstant();
}

void StepHUDINodeDestroyableHealthHide::Start()
{
    if (auto* b = bar.Get()) b->Hide();
}

} // namespace Cindral::Dungeon::Timelines
