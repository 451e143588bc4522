/*
 * Clears two separate things: the HUDSelectableOrbdrone on the unit's own HUD through Play, and a
 * line on the world HUD through Start.
 */
#include "timelines/StepHUDINodeUnSelectOrbdrone.h"

#include "entities/NodeHUD.h"
#include "timelines/StepHUDINodeSelectOrbdrone.h"
#include "ui/hud/HUDLines.h"
#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDManager.h"
#include "ui/hud/HUDSelectableOrbdrone.h"

namespace Cindral::Dungeon::Timelines {

// The id comes from the select step's MarkId, so both steps name the same outline.
StepHUDINodeUnSelectOrbdrone::StepHUDINodeUnSelectOrbdrone(Entities::INode* node)
    : StepHUDINodeMark(node, "HUDSelectableOrbdrone", true), id(StepHUDINodeSelectOrbdrone::MarkId(node))
{
}

bool StepHUDINodeUnSelectOrbdrone::Play(Entities::NodeHUD& hud)
{
    auto* mark = HUDElementOf<UI::HUDSelectableOrbdrone>(hud);
    if (!mark) return false;
    mark->Hide();
    return true;
}

void StepHUDINodeUnSelectOrbdrone::Start()
{
    StepHUDINodeMark::Start();
    // Runs whatever Play found; without a world HUD or HUDLines it is skipped.
    Entities::NodeHUD* world = UI::HUDManager::HUDWorld();
    if (UI::HUDLines* outlines = world ? world->GetHud<UI::HUDLines>() : nullptr) outlines->HideLine(id);
}

} // namespace Cindral::Dungeon::Timelines
