/*
 * Switches a unit's life bar to its regenerating state at start; it passes no turn counts, which
 * StepHUDINodeDestroyableHealthSetRegeneratePercent sends.
 */
#include "timelines/StepHUDINodeDestroyableHealthSetStateRegenerate.h"

#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthSetStateRegenerate::StepHUDINodeDestroyableHealthSetStateRegenerate(Entities::INodeDestroyable* unit) : unit(unit), bar(unit)
{
}

void StepHUDINodeDestroyableHealthSetStateRegenerate::Start()
{
    if (auto* b = LifeBar(bar)) b->SetStateRegenerate();
}

} // namespace Cindral::Dungeon::Timelines
