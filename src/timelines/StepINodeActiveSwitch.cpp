/*
 * Sets the active state of a unit's scene object at start, with the unit looked up again at that
 * moment.
 */
#include "timelines/StepINodeActiveSwitch.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

// The name is stored now so that the error can still name a unit that is gone; a null node ends in
// that same error.
StepINodeActiveSwitch::StepINodeActiveSwitch(Entities::INode* node, bool active)
    : StepItem(node ? node->Get() : nullptr), unitName(Config::NodeName::Of(node)), active(active)
{
}

void StepINodeActiveSwitch::Start()
{
    Entities::Node* unit = item.Get();
    Brasswick::Engine::GameObject* object = unit ? unit->GetGameObject() : nullptr;
    if (!object) {
        missing.Report(*this, "unit " + unitName);
        return;
    }
    object->SetActive(active);
}

bool StepINodeActiveSwitch::Update(float)
{
    return missing.IsReported() ? missing.Done() : true;
}

} // namespace Cindral::Dungeon::Timelines
