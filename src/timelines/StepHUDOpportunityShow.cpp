/*
 * Play shows the HUDOpportunity on the unit's HUD; false means none was found.
 */
#include "timelines/StepHUDOpportunityShow.h"

#include "entities/INodeSkillable.h"
#include "timelines/HUDElementOf.h"
#include "ui/hud/HUDOpportunity.h"

namespace Cindral::Dungeon::Timelines {

// Needs the full INodeSkillable type to convert the pointer for the base.
StepHUDOpportunityShow::StepHUDOpportunityShow(Entities::INodeSkillable* unit) : StepHUDINodeMark(unit, "HUDOpportunity") {}

bool StepHUDOpportunityShow::Play(Entities::NodeHUD& hud)
{
    auto* mark = HUDElementOf<UI::HUDOpportunity>(hud);
    if (!mark) return false;
    mark->Show();
    return true;
}

} // namespace Cindral::Dungeon::Timelines
