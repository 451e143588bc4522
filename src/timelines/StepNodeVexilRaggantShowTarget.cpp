/*
 * Shows the target effect of one kind of unit. A unit of another kind becomes null in the
 * constructor's cast, and Start then does nothing.
 */
#include "timelines/StepNodeVexilRaggantShowTarget.h"

#include "entities/NodeVexilRaggant.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilRaggantShowTarget::StepNodeVexilRaggantShowTarget(Entities::INode* unit)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::NodeVexilRaggant>(dynamic_cast<Entities::NodeVexilRaggant*>(unit)))
{
}

void StepNodeVexilRaggantShowTarget::Start()
{
    if (Entities::NodeVexilRaggant* raggant = item.Get()) raggant->ShowVfxTarget();
}

} // namespace Cindral::Dungeon::Timelines
