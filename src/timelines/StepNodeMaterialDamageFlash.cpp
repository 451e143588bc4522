/*
 * Triggers the damage flash on the material part of a unit's 3D renderer. Each link from unit to
 * renderer to part may be null, and the first null one ends the chain without a message.
 */
#include "timelines/StepNodeMaterialDamageFlash.h"

#include "entities/Node.h"
#include "entities/renderers/NodeRendererMaterialModel.h"
#include "framework/rendering/INodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3D.h"

namespace Cindral::Dungeon::Timelines {

namespace {
Entities::NodeRendererMaterialModel* MaterialOf(const Brasswick::Rendering::NodeRenderer3D& renderer)
{
    // Asked for first because the scan below returns whichever matching part comes first, which
    // need not be the plain one when a renderer holds several.
    if (auto* plain = renderer.Get<Entities::NodeRendererMaterialModel>()) return plain;
    for (Brasswick::Rendering::INodeRenderer3D* part : renderer.Gets<Brasswick::Rendering::INodeRenderer3D>()) {
        if (auto* material = dynamic_cast<Entities::NodeRendererMaterialModel*>(part)) return material;
    }
    return nullptr;
}
} // namespace

StepNodeMaterialDamageFlash::StepNodeMaterialDamageFlash(Entities::Node* node) : StepItem(node)
{
    SetInstant();
}

void StepNodeMaterialDamageFlash::Start()
{
    Entities::Node* unit = item.Get();
    Brasswick::Rendering::NodeRenderer3D* renderer = unit ? unit->GetNodeRenderer() : nullptr;
    if (Entities::NodeRendererMaterialModel* material = renderer ? MaterialOf(*renderer) : nullptr) material->DamageFlash();
}

} // namespace Cindral::Dungeon::Timelines
