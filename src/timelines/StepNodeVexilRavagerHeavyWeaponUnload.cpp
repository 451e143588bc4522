/*
 * Binds the shared gun step to the heavy platform, with `false` selecting UnloadWeapon in the base
 * Start.
 */
#include "timelines/StepNodeVexilRavagerHeavyWeaponUnload.h"

#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/renderers/NodeRendererMaterialVexilRavagerHeavy.h"
#include "framework/rendering/NodeRenderer3D.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilRavagerHeavyWeaponUnload::StepNodeVexilRavagerHeavyWeaponUnload(Entities::NodeVexilRavagerHeavy* node) : StepNodeVexilGunWeapon(node, false) {}

// Looks up the same part type as the load step, so both act on the same kind of gun.
Entities::NodeRendererMaterialVexilGun* StepNodeVexilRavagerHeavyWeaponUnload::FindGun(const Brasswick::Rendering::NodeRenderer3D& renderer) const
{
    return renderer.Get<Entities::NodeRendererMaterialVexilRavagerHeavy>();
}

} // namespace Cindral::Dungeon::Timelines
