/*
 * Hides the target effect of one kind of unit. The cast at construction gives null for any other
 * kind, which leaves Start with nothing to do.
 */
#include "timelines/StepNodeVexilRaggantHideTarget.h"

#include "entities/NodeVexilRaggant.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilRaggantHideTarget::StepNodeVexilRaggantHideTarget(Entities::INode* unit)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::NodeVexilRaggant>(dynamic_cast<Entities::NodeVexilRaggant*>(unit)))
{
}

void StepNodeVexilRaggantHideTarget::Start()
{
    if (Entities::NodeVexilRaggant* raggant = item.Get()) raggant->HideVfxTarget();
}

} // namespace Cindral::Dungeon::Timelines
