/*
 * Asks the unit's buff marks to refresh, using the quiet lookup, so missing marks neither log
 * anything nor delay the step's end.
 */
#include "timelines/StepINodeBuffableRefresh.h"

#include "timelines/StepINodeBuffableElements.h"
#include "ui/hud/HUDBuff.h"

namespace Cindral::Dungeon::Timelines {

StepINodeBuffableRefresh::StepINodeBuffableRefresh(Entities::INodeBuffable* nodeBuffable) : StepINodeBuffable(nodeBuffable) {}

void StepINodeBuffableRefresh::Start()
{
    if (UI::HUDBuff* marks = FindQuietly<UI::HUDBuff>()) marks->Refresh();
}

} // namespace Cindral::Dungeon::Timelines
