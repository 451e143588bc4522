/*
 * Finds the buff list through Expect and shows it. When Expect returns null it has already set
 * what makes the inherited Update wait a frame.
 */
#include "timelines/StepINodeBuffableBuffListShow.h"

#include "timelines/StepINodeBuffableElements.h"
#include "ui/hud/HUDBuffList.h"

namespace Cindral::Dungeon::Timelines {

StepINodeBuffableBuffListShow::StepINodeBuffableBuffListShow(Entities::INodeBuffable* nodeBuffable) : StepINodeBuffable(nodeBuffable) {}

void StepINodeBuffableBuffListShow::Start()
{
    if (UI::HUDBuffList* list = Expect<UI::HUDBuffList>("buff list")) list->Show();
}

} // namespace Cindral::Dungeon::Timelines
