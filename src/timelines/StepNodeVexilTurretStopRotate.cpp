#include "timelines/StepNodeVexilTurretStopRotate.h"

#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretStopRotate::StepNodeVexilTurretStopRotate(Entities::NodeVexilTurret* node)
    : StepUnitNoted("StepNodeVexilTurretStopRotate", node),
      node(node)
{}

void StepNodeVexilTurretStopRotate::Start()
{
    StepUnitNoted::Start();
    if (Entities::NodeVexilTurretModel* model = node ? node->GetModel() : nullptr) model->StopRotation();
}

} // namespace Cindral::Dungeon::Timelines
