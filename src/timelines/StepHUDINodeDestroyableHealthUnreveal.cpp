#include "timelines/StepHUDINodeDestroyableHealthUnreveal.h"

#include "entities/INodeDestroyable.h"
#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthUnreveal::StepHUDINodeDestroyableHealthUnreveal(Entities::INodeDestroyable* node)
    : StepUnitNoted("StepHUDINodeDestroyableHealthUnreveal", node),
      node(node), bar(node)
{}

void StepHUDINodeDestroyableHealthUnreveal::Start()
{
    StepNoted::Start();
    if (auto* b = bar.Get()) b->Unreveal();
}

} // namespace Cindral::Dungeon::Timelines
