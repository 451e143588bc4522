#include "timelines/StepHUDINodeDestroyableHealthSetStateRegenerate.h"

#include "ui/hud/HUDEntityLife.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableHealthSetStateRegenerate::StepHUDINodeDestroyableHealthSetStateRegenerate(Entities::INodeDestroyable* unit) : unit(unit), bar(unit)
{
    SetInstant();
}

void StepHUDINodeDestroyableHealthSetStateRegenerate::Start()
{
    if (auto* b = bar.Get()) b->SetStateRegenerate();
}

} // namespace Cindral::Dungeon::Timelines
