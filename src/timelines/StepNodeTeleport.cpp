/*
 * Finds the material controller under the unit's renderer and calls its Teleport, without waiting
 * for the effect to finish.
 */
#include "timelines/StepNodeTeleport.h"

#include "entities/INodePlayable.h"
#include "entities/Node.h"
#include "entities/renderers/NodeRendererMaterialCindral.h"
#include "framework/rendering/NodeRenderer3D.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

// A null unit is accepted: the handle then starts empty and Start reports the unit missing.
StepNodeTeleport::StepNodeTeleport(Entities::INodePlayable* unit)
    : StepItem(Brasswick::Engine::ObjectRef<Entities::Node>(unit ? unit->Get() : nullptr)),
      unitName(Config::NodeName::Of(unit))
{
}

void StepNodeTeleport::Start()
{
    Entities::Node* unit = item.Get();
    if (!unit) {
        missing.Report(*this, "unit " + unitName);
        return;
    }
    Brasswick::Rendering::NodeRenderer3D* renderer = unit->GetNodeRenderer();
    Brasswick::Engine::GameObject* object = renderer ? renderer->GetGameObject() : nullptr;
    // A live unit with no renderer or game object is not reported as missing, so Update ends the
    // step in its first frame.
    if (!object) return;
    if (auto* material = object->GetComponentInChildren<Entities::NodeRendererMaterialCindral>(true)) material->Teleport();
}

bool StepNodeTeleport::Update(float)
{
    return missing.IsReported() ? missing.Done() : true;
}

} // namespace Cindral::Dungeon::Timelines
