/*
 * Turns the weapon off through the warrior's own material part, looked up on the renderer at the
 * moment of the call.
 */
#include "timelines/StepNodeVexilWarriorWeaponDisable.h"

#include "entities/Node.h"
#include "entities/NodeVexilWarrior.h"
#include "entities/renderers/NodeRendererMaterialVexilWarrior.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/NodeName.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilWarriorWeaponDisable::StepNodeVexilWarriorWeaponDisable(Entities::NodeVexilWarrior* node)
    : StepNodeWeaponDisable(node ? node->Get() : nullptr, Config::NodeName::Of(node))
{
}

bool StepNodeVexilWarriorWeaponDisable::DisableWeapon(Brasswick::Rendering::NodeRenderer3D& renderer)
{
    auto* material = renderer.Get<Entities::NodeRendererMaterialVexilWarrior>();
    // False tells the caller that this renderer has no such part and that nothing was turned off.
    if (!material) return false;
    material->DisableWeapon();
    return true;
}

} // namespace Cindral::Dungeon::Timelines
