/*
 * Hides the distance display on the HUD of the unit. The lookup has two stages, the HUD and then
 * its display, and each can come back null.
 */
#include "timelines/StepHUDINodeDestroyableFOVDistanceHide.h"

#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "helpers/NodeName.h"
#include "ui/hud/HUDFOVDistance.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDINodeDestroyableFOVDistanceHide::StepHUDINodeDestroyableFOVDistanceHide(Entities::INodeDestroyable* node)
    : node(node), held(NodeOf(node)), nodeName(Config::NodeName::Of(node))
{
}

void StepHUDINodeDestroyableFOVDistanceHide::Start()
{
    Entities::NodeHUD* hud = UnitHud(held, nodeName);
    UI::HUDFOVDistance* mark = hud ? hud->GetHud<UI::HUDFOVDistance>() : nullptr;
    if (!mark) {
        // Only the second stage is reported here, so a unit without a HUD does not also produce a
        // message about its display.
        if (hud) Missing("HUDFOVDistance of '" + nodeName + "'");
        return;
    }
    mark->Hide();
}

} // namespace Cindral::Dungeon::Timelines
