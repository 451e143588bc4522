/*
 * Moves the unit by writing its world position once in Start, with no tween, and Update ends the
 * step unless a missing unit was reported.
 */
#include "timelines/StepINodeTeleport.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Cindral::Dungeon::Timelines {

// Accepts a null unit, which then shows up in Start as a missing one.
StepINodeTeleport::StepINodeTeleport(Entities::INode* unit, glm::vec3 destination)
    : node(unit ? unit->Get() : nullptr), destination(destination), unitName(Config::NodeName::Of(unit))
{
}

void StepINodeTeleport::Start()
{
    if (Entities::Node* unit = node.Get()) {
        unit->GetGameObject()->GetTransform().SetPosition(destination);
    } else {
        missing.Report(*this, "unit " + unitName);
    }
}

bool StepINodeTeleport::Update(float)
{
    return missing.IsReported() ? missing.Done() : true;
}

} // namespace Cindral::Dungeon::Timelines
