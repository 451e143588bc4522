/*
 * Switches a unit's scene object off in Start, so Update has only the ending to decide. A unit
 * without a scene object is reported like one that is gone, under the name stored at construction.
 */
#include "timelines/StepINodeHide.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

StepINodeHide::StepINodeHide(Entities::INode* node)
    : StepItem(node ? node->Get() : nullptr), unitName(Config::NodeName::Of(node))
{
}

void StepINodeHide::Start()
{
    Entities::Node* unit = item.Get();
    Brasswick::Engine::GameObject* object = unit ? unit->GetGameObject() : nullptr;
    if (!object) {
        missing.Report(*this, "unit " + unitName);
        return;
    }
    object->SetActive(false);
}

bool StepINodeHide::Update(float)
{
    return missing.IsReported() ? missing.Done() : true;
}

} // namespace Cindral::Dungeon::Timelines
