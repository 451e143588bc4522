/*
 * Runs the shared weapon-off sequence: Start finds the renderer and calls the derived
 * DisableWeapon, and Update ends the step.
 */
#include "timelines/StepNodeWeaponDisable.h"

#include "entities/Node.h"
#include "framework/rendering/NodeRenderer3D.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepNodeWeaponDisable::StepNodeWeaponDisable(Entities::Node* unit, std::string unitName)
    : unit(unit), unitName(std::move(unitName))
{
}

void StepNodeWeaponDisable::Start()
{
    Entities::Node* live = unit.Get();
    Brasswick::Rendering::NodeRenderer3D* renderer = live ? live->GetNodeRenderer() : nullptr;
    // The null test comes first, so DisableWeapon always gets a real renderer.
    if (!renderer || !DisableWeapon(*renderer)) missing.Report(*this, "weapon material part of unit " + unitName);
}

bool StepNodeWeaponDisable::Update(float)
{
    // With nothing reported the step ends on its first update.
    return missing.IsReported() ? missing.Done() : true;
}

} // namespace Cindral::Dungeon::Timelines
