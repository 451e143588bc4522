/*
 * Finds the buff list through Expect and hides it. When Expect returns null it has already set
 * what makes the inherited Update wait a frame.
 */
#include "timelines/StepINodeBuffableBuffListHide.h"

#include "timelines/StepINodeBuffableElements.h"
#include "ui/hud/HUDBuffList.h"

namespace Cindral::Dungeon::Timelines {

StepINodeBuffableBuffListHide::StepINodeBuffableBuffListHide(Entities::INodeBuffable* nodeBuffable) : StepINodeBuffable(nodeBuffable) {}

void StepINodeBuffableBuffListHide::Start()
{
    if (UI::HUDBuffList* list = Expect<UI::HUDBuffList>("buff list")) list->Hide();
}

} // namespace Cindral::Dungeon::Timelines
