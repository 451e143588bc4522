/*
 * Binds the shared gun step to the plain platform, with `true` selecting LoadWeapon in the base
 * Start.
 */
#include "timelines/StepNodeVexilRavagerWeaponLoad.h"

#include "entities/NodeVexilRavager.h"
#include "entities/renderers/NodeRendererMaterialVexilRavager.h"
#include "framework/rendering/NodeRenderer3D.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilRavagerWeaponLoad::StepNodeVexilRavagerWeaponLoad(Entities::NodeVexilRavager* node) : StepNodeVexilGunWeapon(node, true) {}

// The lookup must name this kind's own part; a null result makes the base report it missing.
Entities::NodeRendererMaterialVexilGun* StepNodeVexilRavagerWeaponLoad::FindGun(const Brasswick::Rendering::NodeRenderer3D& renderer) const
{
    return renderer.Get<Entities::NodeRendererMaterialVexilRavager>();
}

} // namespace Cindral::Dungeon::Timelines
