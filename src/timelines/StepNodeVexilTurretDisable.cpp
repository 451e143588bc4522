#include "timelines/StepNodeVexilTurretDisable.h"

#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretDisable::StepNodeVexilTurretDisable(Entities::NodeVexilTurret* node)
    : StepUnitNoted("StepNodeVexilTurretDisable", node),
      node(node)
{}

void StepNodeVexilTurretDisable::Start()
{
    StepUnitNoted::Start();
    if (Entities::NodeVexilTurretModel* model = node ? node->GetModel() : nullptr) model->Disable();
}

} // namespace Cindral::Dungeon::Timelines
