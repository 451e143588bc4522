#include "timelines/StepHUDINodeTextInfoForceHide.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"
#include "timelines/TextInfoPanel.h"
#include "ui/HUDTextInfo.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeTextInfoForceHide::StepHUDINodeTextInfoForceHide(Entities::INode* node)
    : node(node), nodeComponent(node ? node->Get() : nullptr)
{
    Entities::Node* component = nodeComponent.Get();
    nodeName = component && component->GetGameObject() ? component->GetGameObject()->Name() : std::string("none");
    SetInstant();
}

void StepHUDINodeTextInfoForceHide::Start()
{
    if (Cindral::UI::HUDTextInfo* panel = TextInfoPanel::Of(nodeComponent.Get() ? node : nullptr)) panel->ForceHide();
}

} // namespace Cindral::Dungeon::Timelines
