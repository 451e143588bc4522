#include "timelines/StepHUDINodeDestroyableHealthRefresh.h"

#include "entities/INodeDestroyable.h"
#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthRefresh::StepHUDINodeDestroyableHealthRefresh(Entities::INodeDestroyable* node)
    : StepUnitNoted("StepHUDINodeDestroyableHealthRefresh", node),
      node(node), bar(node)
{}

void StepHUDINodeDestroyableHealthRefresh::Start()
{
    StepNoted::Start();
    auto* live = bar.Unit();
    if (auto* b = live ? bar.Get() : nullptr) b->Refresh(live, false);
}

} // namespace Cindral::Dungeon::Timelines
