/*
 * Finds the bleeding-target mark through Expect and shows it if present. A missing mark is handled
 * inside Expect, which leaves the inherited Update to delay the end by a frame.
 */
#include "timelines/StepINodeBuffableRaggantBleedingTargetShow.h"

#include "timelines/StepINodeBuffableElements.h"
#include "ui/hud/HUDRaggantBleedingTarget.h"

namespace Cindral::Dungeon::Timelines {

StepINodeBuffableRaggantBleedingTargetShow::StepINodeBuffableRaggantBleedingTargetShow(Entities::INodeBuffable* nodeBuffable) : StepINodeBuffable(nodeBuffable) {}

void StepINodeBuffableRaggantBleedingTargetShow::Start()
{
    if (UI::HUDRaggantBleedingTarget* mark = Expect<UI::HUDRaggantBleedingTarget>("bleeding-target mark")) mark->Show();
}

} // namespace Cindral::Dungeon::Timelines
