/*
 * Hides the first HUDAimTarget found on the unit's node HUD, and quietly does nothing when the
 * unit, HUD or aim target is absent.
 */
#include "timelines/StepHUDINodeUnAimTarget.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "helpers/NodeName.h"
#include "ui/hud/HUDAimTarget.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeUnAimTarget::StepHUDINodeUnAimTarget(Entities::INode* node)
    : node(node), held(node ? node->Get() : nullptr), nodeName(Config::NodeName::Of(node))
{
    SetInstant();
}

void StepHUDINodeUnAimTarget::Start()
{
    // Start goes through held, not the raw node pointer, which may dangle by now.
    Entities::Node* live = held.Get();
    Entities::NodeHUD* hud = live ? live->GetHud() : nullptr;
    if (!hud) return;
    for (UI::HUDAimTarget* aim : hud->GetHuds<UI::HUDAimTarget>()) {
        aim->Hide();
        return;
    }
}

} // namespace Cindral::Dungeon::Timelines
