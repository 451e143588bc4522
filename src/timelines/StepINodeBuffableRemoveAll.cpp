/*
 * Clears the unit's buff marks through the quiet lookup, so a unit without them neither logs
 * anything nor delays the step's end.
 */
#include "timelines/StepINodeBuffableRemoveAll.h"

#include "timelines/StepINodeBuffableElements.h"
#include "ui/hud/HUDBuff.h"

namespace Cindral::Dungeon::Timelines {

StepINodeBuffableRemoveAll::StepINodeBuffableRemoveAll(Entities::INodeBuffable* nodeBuffable) : StepINodeBuffable(nodeBuffable) {}

void StepINodeBuffableRemoveAll::Start()
{
    if (UI::HUDBuff* marks = FindQuietly<UI::HUDBuff>()) marks->RemoveAll();
}

} // namespace Cindral::Dungeon::Timelines
