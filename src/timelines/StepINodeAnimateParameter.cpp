/*
 * Writes one float into the animators of a unit's models at start. The unit is held as a reference
 * and looked up then; if it is gone, the miss is reported and Update leaves the finish to
 * `missing`.
 */
#include "timelines/StepINodeAnimateParameter.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "framework/Utils/AnimatorExtensions.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DModel.h"
#include "helpers/NodeName.h"
#include "platform/animation/Animator.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

using Brasswick::Rendering::NodeRenderer3DModel;

// The name is taken while the unit is at hand, because Start needs it for the error once the unit
// no longer resolves.
StepINodeAnimateParameter::StepINodeAnimateParameter(Entities::INode* unit, std::string parameter, float value)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::Node>(unit ? unit->Get() : nullptr)),
      parameter(std::move(parameter)),
      value(value),
      unitName(Config::NodeName::Of(unit))
{
}

std::string StepINodeAnimateParameter::ToString() const
{
    return Step::ToString() + " Parameter: " + parameter;
}

void StepINodeAnimateParameter::Start()
{
    Entities::Node* unit = item.Get();
    if (!unit) {
        missing.Report(*this, "unit " + unitName);
        return;
    }
    Brasswick::Rendering::NodeRenderer3D* renderer = unit->GetNodeRenderer();
    // A unit without a renderer is no error: there is nothing to set and the step finishes
    // normally.
    if (!renderer) return;
    for (NodeRenderer3DModel* model : renderer->Gets<NodeRenderer3DModel>()) {
        Brasswick::Engine::Animator* animator = model->Animator();
        // Models of one unit can have different controllers, so each is asked first and those
        // without the parameter are skipped.
        if (Brasswick::Utils::AnimatorExtensions::HasParameter(animator, parameter)) animator->SetFloat(parameter, value);
    }
}

bool StepINodeAnimateParameter::Update(float)
{
    return missing.IsReported() ? missing.Done() : true;
}

} // namespace Cindral::Dungeon::Timelines
