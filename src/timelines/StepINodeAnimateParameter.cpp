#include "timelines/StepINodeAnimateParameter.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "platform/animation/Animator.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepINodeAnimateParameter::StepINodeAnimateParameter(Entities::INode* unit, std::string parameter, float value)
    : node(unit ? unit->Get() : nullptr), parameter(std::move(parameter)), value(value)
{
    SetInstant(true);
}

void StepINodeAnimateParameter::Start()
{
    Entities::Node* unit = node.Get();
    Brasswick::Rendering::NodeRenderer3D* renderer = unit ? unit->GetNodeRenderer() : nullptr;
    if (!renderer) return;
    for (Brasswick::Rendering::NodeRenderer3DModel* model : renderer->GetModels()) {
        Brasswick::Engine::Animator* animator = model ? model->Animator() : nullptr;
        if (animator && animator->HasParameter(parameter)) animator->SetFloat(parameter, value);
    }
}

} // namespace Cindral::Dungeon::Timelines
