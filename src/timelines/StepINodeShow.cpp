/*
 * Activates the unit's scene object in Start, and Update then ends the step or, after an error,
 * leaves the ending to `missing`.
 */
#include "timelines/StepINodeShow.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "helpers/NodeName.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

// The name is stored now because the error in Start needs it when the unit is gone.
StepINodeShow::StepINodeShow(Entities::INode* node)
    : StepItem(node ? node->Get() : nullptr), unitName(Config::NodeName::Of(node))
{
}

void StepINodeShow::Start()
{
    Entities::Node* unit = item.Get();
    Brasswick::Engine::GameObject* object = unit ? unit->GetGameObject() : nullptr;
    if (!object) {
        missing.Report(*this, "unit " + unitName);
        return;
    }
    object->SetActive(true);
}

bool StepINodeShow::Update(float)
{
    return missing.IsReported() ? missing.Done() : true;
}

} // namespace Cindral::Dungeon::Timelines
