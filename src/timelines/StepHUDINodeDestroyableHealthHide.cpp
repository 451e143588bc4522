#include "timelines/StepHUDINodeDestroyableHealthHide.h"

#include "entities/INodeDestroyable.h"
#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthHide::StepHUDINodeDestroyableHealthHide(Entities::INodeDestroyable* unit)
    : StepUnitNoted("StepHUDINodeDestroyableHealthHide", unit), unit(unit), bar(unit)
{
}

void StepHUDINodeDestroyableHealthHide::Start()
{
    StepNoted::Start();
    if (auto* b = bar.Get()) b->Hide();
}

} // namespace Cindral::Dungeon::Timelines
