/*
 * Runs the load or unload of a gun material part, while each derived step chooses the part through
 * FindGun and fixes the direction with `load`.
 */
#include "timelines/StepNodeVexilGunWeapon.h"

#include "entities/Node.h"
#include "entities/renderers/NodeRendererMaterialVexilGun.h"
#include "framework/rendering/NodeRenderer3D.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilGunWeapon::StepNodeVexilGunWeapon(Entities::INode* node, bool load)
    : unit(node ? node->Get() : nullptr),
      load(load)
{
}

void StepNodeVexilGunWeapon::Start()
{
    Entities::Node* live = unit.Get();
    // Each lookup depends on the one before, so a unit gone, no renderer and no part all end as a
    // null `gun` and share one report.
    Brasswick::Rendering::NodeRenderer3D* renderer = live ? live->GetNodeRenderer() : nullptr;
    Entities::NodeRendererMaterialVexilGun* gun = renderer ? FindGun(*renderer) : nullptr;
    if (!gun) {
        missing.Report(*this, "gun material part");
        return;
    }
    if (load) {
        gun->LoadWeapon();
    } else {
        gun->UnloadWeapon();
    }
}

bool StepNodeVexilGunWeapon::Update(float)
{
    // Without a report the first Update ends the step, with no wait for the glow.
    return missing.IsReported() ? missing.Done() : true;
}

} // namespace Cindral::Dungeon::Timelines
