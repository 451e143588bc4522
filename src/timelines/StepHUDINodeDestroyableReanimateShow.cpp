/*
 * Puts a countdown number on the revive mark of a unit's HUD at start, reaching the unit through a
 * held reference and not through the raw pointer.
 */
#include "timelines/StepHUDINodeDestroyableReanimateShow.h"

#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "helpers/NodeName.h"
#include "ui/hud/HUDReanimate.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableReanimateShow::StepHUDINodeDestroyableReanimateShow(Entities::INodeDestroyable* node, int countdownValue)
    : node(node), held(NodeOf(node)), nodeName(Config::NodeName::Of(node)), countdownValue(countdownValue)
{
}

void StepHUDINodeDestroyableReanimateShow::Start()
{
    Entities::NodeHUD* hud = UnitHud(held, nodeName);
    UI::HUDReanimate* mark = hud ? hud->GetHud<UI::HUDReanimate>() : nullptr;
    if (!mark) {
        // Only a HUD that lacks the mark is reported here; when UnitHud gives no HUD at all, Start
        // leaves without a message of its own.
        if (hud) Missing("HUDReanimate of '" + nodeName + "'");
        return;
    }
    mark->Show(countdownValue);
}

} // namespace Cindral::Dungeon::Timelines
