#include "timelines/StepNodeVexilTurretStartRotate.h"

#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretStartRotate::StepNodeVexilTurretStartRotate(Entities::NodeVexilTurret* node)
    : StepUnitNoted("StepNodeVexilTurretStartRotate", node),
      node(node)
{}

void StepNodeVexilTurretStartRotate::Start()
{
    StepUnitNoted::Start();
    if (Entities::NodeVexilTurretModel* model = node ? node->GetModel() : nullptr) model->StartRotation();
}

} // namespace Cindral::Dungeon::Timelines
