/*
 * Redraws a unit's life bar from the unit itself, so it shows the state at play time.
 */
#include "timelines/StepHUDINodeDestroyableHealthRefresh.h"

#include "entities/INodeDestroyable.h"
#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthRefresh::StepHUDINodeDestroyableHealthRefresh(Entities::INodeDestroyable* node)
    : node(node), bar(node)
{
}

void StepHUDINodeDestroyableHealthRefresh::Start()
{
    UI::HUDEntityLife* life = LifeBar(bar);
    // The unit is asked for only once a bar is found, and either being null skips the refresh.
    if (Entities::INodeDestroyable* live = life ? bar.Unit() : nullptr) life->Refresh(live, false);
}

} // namespace Cindral::Dungeon::Timelines
