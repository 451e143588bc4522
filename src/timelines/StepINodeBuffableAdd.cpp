/*
 * Hands a buff to the unit's HUD marks when the step plays; the inherited Update then finishes it
 * in the same pass. A null buff, missing marks or a dead unit leaves nothing to do.
 */
#include "timelines/StepINodeBuffableAdd.h"

#include "data/Buff.h"
#include "timelines/StepINodeBuffableElements.h"
#include "ui/hud/HUDBuff.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepINodeBuffableAdd::StepINodeBuffableAdd(Entities::INodeBuffable* nodeBuffable, std::shared_ptr<Data::Buff> buff)
    : StepINodeBuffable(nodeBuffable), buff(std::move(buff))
{
}

void StepINodeBuffableAdd::Start()
{
    if (!buff) return;
    UI::HUDBuff* marks = FindQuietly<UI::HUDBuff>();
    Entities::INodeBuffable* unit = NodeBuffable();
    if (marks && unit) marks->Add(unit, buff);
}

} // namespace Cindral::Dungeon::Timelines
