#include "timelines/StepHUDINodeTextInfoForceHide.h"

#include "blackbox/StandInCalls.h"
#include "entities/INode.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeTextInfoForceHide::StepHUDINodeTextInfoForceHide(Entities::INode* node)
{
    Entities::Node* component = node ? node->Get() : nullptr;
    nodeName = component && component->GetGameObject() ? component->GetGameObject()->Name() : std::string("none");
    SetInstant();
}

void StepHUDINodeTextInfoForceHide::Start()
{
    Blackbox::StandInCalls::Note("StepHUDINodeTextInfoForceHide " + nodeName);
}

} // namespace Cindral::Dungeon::Timelines
