/*
 * Keeps a reference and the name of the unit from queuing on, so Start can find its HUD, or name
 * the unit in an error, without touching the raw node pointer.
 */
#include "timelines/StepHUDGainTacticalPoint.h"

#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeHUD.h"
#include "helpers/NodeName.h"
#include "ui/hud/HUDTacticalPointGain.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepHUDGainTacticalPoint::StepHUDGainTacticalPoint(Entities::INodeSkillable* node, int number)
    : node(node), held(NodeOf(node)), nodeName(Config::NodeName::Of(node)), number(number)
{
}

void StepHUDGainTacticalPoint::Start()
{
    Entities::NodeHUD* hud = UnitHud(held, nodeName);
    UI::HUDTacticalPointGain* mark = hud ? hud->GetHud<UI::HUDTacticalPointGain>() : nullptr;
    if (!mark) {
        if (hud) Missing("HUDTacticalPointGain of '" + nodeName + "'");
        return;
    }
    mark->Show(number);
    // Set only after a successful show; until then GetHud returns null.
    used = mark;
}

} // namespace Cindral::Dungeon::Timelines
