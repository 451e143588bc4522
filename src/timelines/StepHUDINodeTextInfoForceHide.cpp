/*
 * Clears the floating text over a unit at start as an instant step, and does nothing when there is
 * no panel.
 */
#include "timelines/StepHUDINodeTextInfoForceHide.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "platform/scene/GameObject.h"
#include "timelines/TextInfoPanel.h"
#include "ui/hud/HUDTextInfo.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeTextInfoForceHide::StepHUDINodeTextInfoForceHide(Entities::INode* node)
    : node(node), nodeComponent(node ? node->Get() : nullptr)
{
    Entities::Node* component = nodeComponent.Get();
    // A null or vanished unit, or one without a game object, is named "none".
    nodeName = component && component->GetGameObject() ? component->GetGameObject()->Name() : std::string("none");
    SetInstant();
}

void StepHUDINodeTextInfoForceHide::Start()
{
    // The raw pointer is passed on only while the reference still finds the unit, so a dangling
    // pointer never reaches the panel lookup.
    Entities::INode* live = nodeComponent.Get() ? node : nullptr;
    if (Cindral::Dungeon::UI::HUDTextInfo* panel = TextInfoPanel::Of(live)) panel->ForceHide();
}

} // namespace Cindral::Dungeon::Timelines
