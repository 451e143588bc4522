#include "timelines/StepNodeVexilTurretCrossRefreshWeapons.h"

#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilTurretCrossModel.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretCrossRefreshWeapons::StepNodeVexilTurretCrossRefreshWeapons(Entities::NodeVexilTurretCross* node)
    : StepUnitNoted("StepNodeVexilTurretCrossRefreshWeapons", node),
      node(node)
{}

void StepNodeVexilTurretCrossRefreshWeapons::Start()
{
    StepUnitNoted::Start();
    if (Entities::NodeVexilTurretCrossModel* model = node ? node->GetModel() : nullptr) model->RefreshWeapons(node);
}

} // namespace Cindral::Dungeon::Timelines
