#include "timelines/StepNodeVexilGunWeapon.h"

#include "blackbox/StepWarnings.h"
#include "entities/Node.h"
#include "entities/renderers/NodeRendererMaterialVexilGun.h"
#include "framework/rendering/NodeRenderer3D.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilGunWeapon::StepNodeVexilGunWeapon(Entities::INode* node, bool load)
    : unit(node ? node->Get() : nullptr),
      load(load)
{
    SetInstant();
}

void StepNodeVexilGunWeapon::Start()
{
    Entities::Node* live = unit.Get();
    Brasswick::Rendering::NodeRenderer3D* renderer = live ? live->GetNodeRenderer() : nullptr;
    Entities::NodeRendererMaterialVexilGun* gun = renderer ? FindGun(*renderer) : nullptr;
    if (!gun) {
        Blackbox::Steps::StepWarnings::Missing(*this, "gun material part");
        return;
    }
    if (load) {
        gun->LoadWeapon();
    } else {
        gun->UnloadWeapon();
    }
}

} // namespace Cindral::Dungeon::Timelines
