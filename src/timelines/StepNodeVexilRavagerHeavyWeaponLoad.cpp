/*
 * Binds the shared gun step to the heavy platform, with `true` selecting LoadWeapon in the base
 * Start.
 */
#include "timelines/StepNodeVexilRavagerHeavyWeaponLoad.h"

#include "entities/NodeVexilRavagerHeavy.h"
#include "entities/renderers/NodeRendererMaterialVexilRavagerHeavy.h"
#include "framework/rendering/NodeRenderer3D.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilRavagerHeavyWeaponLoad::StepNodeVexilRavagerHeavyWeaponLoad(Entities::NodeVexilRavagerHeavy* node) : StepNodeVexilGunWeapon(node, true) {}

// Returns the heavy kind's part as its gun base type; null when the renderer lacks it, which the
// base reports.
Entities::NodeRendererMaterialVexilGun* StepNodeVexilRavagerHeavyWeaponLoad::FindGun(const Brasswick::Rendering::NodeRenderer3D& renderer) const
{
    return renderer.Get<Entities::NodeRendererMaterialVexilRavagerHeavy>();
}

} // namespace Cindral::Dungeon::Timelines
