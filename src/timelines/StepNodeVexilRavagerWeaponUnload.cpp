/*
 * Binds the shared gun step to the plain platform, with `false` selecting UnloadWeapon in the base
 * Start.
 */
#include "timelines/StepNodeVexilRavagerWeaponUnload.h"

#include "entities/NodeVexilRavager.h"
#include "entities/renderers/NodeRendererMaterialVexilRavager.h"
#include "framework/rendering/NodeRenderer3D.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilRavagerWeaponUnload::StepNodeVexilRavagerWeaponUnload(Entities::NodeVexilRavager* node) : StepNodeVexilGunWeapon(node, false) {}

// Called by the base Start only with a live renderer, so the reference needs no check here.
Entities::NodeRendererMaterialVexilGun* StepNodeVexilRavagerWeaponUnload::FindGun(const Brasswick::Rendering::NodeRenderer3D& renderer) const
{
    return renderer.Get<Entities::NodeRendererMaterialVexilRavager>();
}

} // namespace Cindral::Dungeon::Timelines
