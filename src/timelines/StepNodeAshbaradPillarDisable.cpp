/*
 * Disables the pillar's model with one call in Start, as an instant step.
 */
#include "timelines/StepNodeAshbaradPillarDisable.h"

#include "entities/NodeAshbaradPillar.h"
#include "entities/NodeAshbaradPillarModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeAshbaradPillarDisable::StepNodeAshbaradPillarDisable(Entities::NodeAshbaradPillar* node) : node(node)
{
    SetInstant();
}

void StepNodeAshbaradPillarDisable::Start()
{
    Entities::NodeAshbaradPillar* pillar = node.Get();
    // A pillar that is gone is treated like one without a model: no call and no error.
    if (Entities::NodeAshbaradPillarModel* model = pillar ? pillar->GetModel() : nullptr) model->Disable();
}

} // namespace Cindral::Dungeon::Timelines
