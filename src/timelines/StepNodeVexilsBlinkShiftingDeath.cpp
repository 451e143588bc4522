#include "timelines/StepNodeVexilsBlinkShiftingDeath.h"

#include "blackbox/StepWarnings.h"
#include "entities/Node.h"
#include "entities/renderers/NodeRendererMaterialVexil.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

StepNodeVexilsBlinkShiftingDeath::StepNodeVexilsBlinkShiftingDeath(Entities::INode* unit, float seconds)
    : node(unit ? unit->Get() : nullptr),
      seconds(seconds)
{
    SetInstant();
}

StepNodeVexilsBlinkShiftingDeath::StepNodeVexilsBlinkShiftingDeath(Brasswick::Engine::GameObject* member, float seconds)
    : model(member),
      seconds(seconds)
{
    SetInstant();
}

void StepNodeVexilsBlinkShiftingDeath::Start()
{
    std::vector<Entities::NodeRendererMaterialVexil*> materials;
    if (Brasswick::Engine::GameObject* member = model.Get()) {
        materials = member->GetComponentsInChildren<Entities::NodeRendererMaterialVexil>(true);
    } else {
        Entities::Node* unit = node.Get();
        Brasswick::Rendering::NodeRenderer3D* renderer = unit ? unit->GetNodeRenderer() : nullptr;
        if (renderer) materials = renderer->Gets<Entities::NodeRendererMaterialVexil>();
    }
    if (materials.empty()) {
        Blackbox::Steps::StepWarnings::Missing(*this, "enemy material");
        return;
    }
    for (Entities::NodeRendererMaterialVexil* material : materials) material->BlinkShiftDeath(seconds);
}

} // namespace Cindral::Dungeon::Timelines
