/*
 * Writes the pivot's local rotation once in Start, without a tween, so Update has nothing to wait
 * for unless Start reported a missing subject.
 */
#include "timelines/StepINodeSetLocalRotation.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Timelines {

StepINodeSetLocalRotation::StepINodeSetLocalRotation(Entities::INode* node, glm::vec3 eulerAngles)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::Node>(node ? node->Get() : nullptr)),
      eulerAngles(eulerAngles),
      unitName(Config::NodeName::Of(node))
{
}

void StepINodeSetLocalRotation::Start()
{
    Entities::Node* unit = item.Get();
    Brasswick::Engine::GameObject* pivot = unit ? unit->GetPivot() : nullptr;
    if (!pivot) {
        // The text tells the two cases apart: for a unit named X it reads "pivot of X" when the
        // unit lives and "unit X" when it is gone.
        missing.Report(*this, (unit ? "pivot of " : "unit ") + unitName);
        return;
    }
    pivot->GetTransform().SetLocalEulerAngles(eulerAngles);
}

bool StepINodeSetLocalRotation::Update(float)
{
    return missing.IsReported() ? missing.Done() : true;
}

} // namespace Cindral::Dungeon::Timelines
