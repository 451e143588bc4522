/*
 * Has the cross turret's model bring its weapons up to date with the turret, both looked up when
 * the step starts; a missing one is logged and nothing changes.
 */
#include "timelines/StepNodeVexilTurretCrossRefreshWeapons.h"

#include "entities/NodeVexilTurretCross.h"
#include "entities/NodeVexilTurretCrossModel.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeVexilTurretCrossRefreshWeapons::StepNodeVexilTurretCrossRefreshWeapons(Entities::NodeVexilTurretCross* node) : node(node)
{
    SetInstant();
}

void StepNodeVexilTurretCrossRefreshWeapons::Start()
{
    Entities::NodeVexilTurretCross* live = node.Get();
    Entities::NodeVexilTurretCrossModel* model = live ? live->GetModel() : nullptr;
    if (!model) {
        Brasswick::Engine::Log::Error(std::string("StepNodeVexilTurretCrossRefreshWeapons: the NodeVexilTurretCross") + (live ? " has no model" : " is gone") + "; nothing is shown");
        return;
    }
    // The model gets the turret as an argument. `live` cannot be null here, since a null turret
    // would have given a null model above.
    model->RefreshWeapons(live);
}

} // namespace Cindral::Dungeon::Timelines
