#include "timelines/StepNodeVexilsBlinkShiftingDeath.h"

#include "blackbox/StepWarnings.h"
#include "entities/Node.h"
#include "entities/renderers/NodeRendererMaterialVexil.h"
#include "framework/rendering/NodeRenderer3D.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilsBlinkShiftingDeath::StepNodeVexilsBlinkShiftingDeath(Entities::INode* unit, float seconds)
    : node(unit ? unit->Get() : nullptr), seconds(seconds)
{
    SetInstant();
}

void StepNodeVexilsBlinkShiftingDeath::Start()
{
    Entities::Node* unit = node.Get();
    Brasswick::Rendering::NodeRenderer3D* renderer = unit ? unit->GetNodeRenderer() : nullptr;
    const auto materials = renderer ? renderer->Gets<Entities::NodeRendererMaterialVexil>()
                                    : std::vector<Entities::NodeRendererMaterialVexil*>();
    if (materials.empty()) {
        Blackbox::Steps::StepWarnings::Missing(*this, "enemy material");
        return;
    }
    for (Entities::NodeRendererMaterialVexil* material : materials) material->BlinkShiftDeath(seconds);
}

} // namespace Cindral::Dungeon::Timelines
