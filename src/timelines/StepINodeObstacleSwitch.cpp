/*
 * Switches the unit's obstacle colliders once in Start, reaching them through its renderer, while
 * Update just tells when the step ends. If the unit or its renderer is missing, Start reports it
 * and Update leaves the ending to `missing`.
 */
#include "timelines/StepINodeObstacleSwitch.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "framework/rendering/Engine3DLayer.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "framework/rendering/NodeRenderer3DCollider.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

StepINodeObstacleSwitch::StepINodeObstacleSwitch(Entities::INode* node, bool enable)
    : StepItem(node ? node->Get() : nullptr), unitName(Config::NodeName::Of(node)), enable(enable)
{
}

void StepINodeObstacleSwitch::Start()
{
    Entities::Node* unit = item.Get();
    // A unit that is gone and one without a renderer both end up null here and share one error.
    Brasswick::Rendering::NodeRenderer3D* renderer = unit ? unit->GetNodeRenderer() : nullptr;
    if (!renderer) {
        missing.Report(*this, "renderer of unit " + unitName);
        return;
    }
    for (Brasswick::Rendering::NodeRenderer3DCollider* part : renderer->Gets<Brasswick::Rendering::NodeRenderer3DCollider>()) {
        const Brasswick::Engine::GameObject* object = part->GetGameObject();
        // A part without an object has no layer to test, so it is skipped.
        if (object && Brasswick::Rendering::Engine3DLayer::LayerIsObstacle(object->Layer())) part->SetEnabled(enable);
    }
}

bool StepINodeObstacleSwitch::Update(float)
{
    return missing.IsReported() ? missing.Done() : true;
}

} // namespace Cindral::Dungeon::Timelines
