#include "timelines/StepNodeVexilTurretCrossDisable.h"

#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilTurretCrossModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretCrossDisable::StepNodeVexilTurretCrossDisable(Entities::NodeVexilTurretCross* node)
    : StepUnitNoted("StepNodeVexilTurretCrossDisable", node),
      node(node)
{}

void StepNodeVexilTurretCrossDisable::Start()
{
    StepUnitNoted::Start();
    if (Entities::NodeVexilTurretCrossModel* model = node ? node->GetModel() : nullptr) model->Disable();
}

} // namespace Cindral::Dungeon::Timelines
