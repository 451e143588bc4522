/*
 * Starts hiding the floating text over a unit, or reports that its panel is missing. Start records
 * a miss in missingPanel, which Update reads to decide when the step is done.
 */
#include "timelines/StepHUDINodeTextInfoHide.h"

#include "entities/INode.h"
#include "entities/Node.h"
#include "helpers/NodeName.h"
#include "timelines/TextInfoPanel.h"
#include "ui/hud/HUDTextInfo.h"

namespace Cindral::Dungeon::Timelines {

StepHUDINodeTextInfoHide::StepHUDINodeTextInfoHide(Entities::INode* node)
    : node(node), nodeComponent(node ? node->Get() : nullptr), nodeName(Config::NodeName::Of(node))
{
}

void StepHUDINodeTextInfoHide::Start()
{
    // A unit that is gone is looked up as null, so it ends as a missing panel and not as a
    // dangling pointer.
    Entities::INode* live = nodeComponent.Get() ? node : nullptr;
    Cindral::Dungeon::UI::HUDTextInfo* panel = TextInfoPanel::Of(live);
    if (!panel) {
        TextInfoPanel::ReportMissing(*this, nodeName);
        missingPanel = true;
        return;
    }
    panel->Hide();
}

bool StepHUDINodeTextInfoHide::Update(float)
{
    // After a miss the first Update clears the flag and returns false, and the second returns
    // true.
    if (!missingPanel) return true;
    missingPanel = false;
    return false;
}

} // namespace Cindral::Dungeon::Timelines
