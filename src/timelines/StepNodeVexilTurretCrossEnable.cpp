#include "timelines/StepNodeVexilTurretCrossEnable.h"

#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilTurretCrossModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretCrossEnable::StepNodeVexilTurretCrossEnable(Entities::NodeVexilTurretCross* node)
    : StepUnitNoted("StepNodeVexilTurretCrossEnable", node),
      node(node)
{}

void StepNodeVexilTurretCrossEnable::Start()
{
    StepUnitNoted::Start();
    if (Entities::NodeVexilTurretCrossModel* model = node ? node->GetModel() : nullptr) model->Enable();
}

} // namespace Cindral::Dungeon::Timelines
