#include "timelines/StepHUDINodeDestroyableHealthRefresh.h"

#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthRefresh::StepHUDINodeDestroyableHealthRefresh(Entities::INodeDestroyable* node)
    : node(node), bar(node)
{
    SetInstant();
}

void StepHUDINodeDestroyableHealthRefresh::Start()
{
    auto* live = bar.Unit();
    if (auto* b = live ? bar.Get() : nullptr) b->Refresh(live, false);
}

} // namespace Cindral::Dungeon::Timelines
