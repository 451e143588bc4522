#include "timelines/StepNodeVexilTurretCrossDestroy.h"

#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilTurretCrossModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretCrossDestroy::StepNodeVexilTurretCrossDestroy(Entities::NodeVexilTurretCross* node)
    : StepUnitNoted("StepNodeVexilTurretCrossDestroy", node),
      node(node)
{}

void StepNodeVexilTurretCrossDestroy::Start()
{
    StepUnitNoted::Start();
    if (Entities::NodeVexilTurretCrossModel* model = node ? node->GetModel() : nullptr) model->Destroy();
}

} // namespace Cindral::Dungeon::Timelines
