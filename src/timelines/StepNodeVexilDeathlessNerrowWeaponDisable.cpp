/*
 * Supplies what is particular to this kind in the weapon-disable step: the node and its name for
 * the base class, and the lookup of the material part that puts the weapon out.
 */
#include "timelines/StepNodeVexilDeathlessNerrowWeaponDisable.h"

#include "entities/Node.h"
#include "entities/NodeVexilDeathlessNerrow.h"
#include "entities/renderers/NodeRendererMaterialVexilDeathlessNerrow.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilDeathlessNerrowWeaponDisable::StepNodeVexilDeathlessNerrowWeaponDisable(Entities::NodeVexilDeathlessNerrow* node)
    : StepNodeWeaponDisable(node ? node->Get() : nullptr, Config::NodeName::Of(node))
{
}

bool StepNodeVexilDeathlessNerrowWeaponDisable::DisableWeapon(Brasswick::Rendering::NodeRenderer3D& renderer)
{
    // The part may be absent from the renderer; false then tells the caller that nothing was
    // disabled.
    auto* material = renderer.Get<Entities::NodeRendererMaterialVexilDeathlessNerrow>();
    if (!material) return false;
    material->DisableWeapon();
    return true;
}

} // namespace Cindral::Dungeon::Timelines
