#include "timelines/StepNodeVexilTurretEnable.h"

#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretEnable::StepNodeVexilTurretEnable(Entities::NodeVexilTurret* node)
    : StepUnitNoted("StepNodeVexilTurretEnable", node),
      node(node)
{}

void StepNodeVexilTurretEnable::Start()
{
    StepUnitNoted::Start();
    if (Entities::NodeVexilTurretModel* model = node ? node->GetModel() : nullptr) model->Enable();
}

} // namespace Cindral::Dungeon::Timelines
