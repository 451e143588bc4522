#include "timelines/StepNodeVexilTurretDestroy.h"

#include "entities/NodeVexilTurret.h"
#include "entities/NodeVexilTurretModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretDestroy::StepNodeVexilTurretDestroy(Entities::NodeVexilTurret* node)
    : StepUnitNoted("StepNodeVexilTurretDestroy", node),
      node(node)
{}

void StepNodeVexilTurretDestroy::Start()
{
    StepUnitNoted::Start();
    if (Entities::NodeVexilTurretModel* model = node ? node->GetModel() : nullptr) model->Destroy();
}

} // namespace Cindral::Dungeon::Timelines
