/*
 * Finds the bleeding-target mark through Expect and hides it if present. A missing mark is handled
 * inside Expect, which leaves the inherited Update to delay the end by a frame.
 */
#include "timelines/StepINodeBuffableRaggantBleedingTargetHide.h"

#include "timelines/StepINodeBuffableElements.h"
#include "ui/hud/HUDRaggantBleedingTarget.h"

namespace Cindral::Dungeon::Timelines {

StepINodeBuffableRaggantBleedingTargetHide::StepINodeBuffableRaggantBleedingTargetHide(Entities::INodeBuffable* nodeBuffable) : StepINodeBuffable(nodeBuffable) {}

void StepINodeBuffableRaggantBleedingTargetHide::Start()
{
    if (UI::HUDRaggantBleedingTarget* mark = Expect<UI::HUDRaggantBleedingTarget>("bleeding-target mark")) mark->Hide();
}

} // namespace Cindral::Dungeon::Timelines
