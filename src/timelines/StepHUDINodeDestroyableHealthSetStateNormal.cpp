/*
 * Switches a unit's life bar to its normal state once, at start; when no bar is found, Start makes
 * no call on it.
 */
#include "timelines/StepHUDINodeDestroyableHealthSetStateNormal.h"

#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthSetStateNormal::StepHUDINodeDestroyableHealthSetStateNormal(Entities::INodeDestroyable* unit) : unit(unit), bar(unit)
{
}

void StepHUDINodeDestroyableHealthSetStateNormal::Start()
{
    if (auto* b = LifeBar(bar)) b->SetStateNormal();
}

} // namespace Cindral::Dungeon::Timelines
