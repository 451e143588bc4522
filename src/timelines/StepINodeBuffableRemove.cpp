/*
 * Removes one buff's marks through the quiet lookup.
 */
#include "timelines/StepINodeBuffableRemove.h"

#include "data/Buff.h"
#include "timelines/StepINodeBuffableElements.h"
#include "ui/hud/HUDBuff.h"

#include <utility>

namespace Cindral::Dungeon::Timelines {

StepINodeBuffableRemove::StepINodeBuffableRemove(Entities::INodeBuffable* nodeBuffable, std::shared_ptr<Data::Buff> buff)
    : StepINodeBuffable(nodeBuffable), buff(std::move(buff))
{
}

void StepINodeBuffableRemove::Start()
{
    // The buff is tested before the search because Remove takes it by reference: marks can be
    // non-null only when the buff is too.
    UI::HUDBuff* marks = buff ? FindQuietly<UI::HUDBuff>() : nullptr;
    if (marks) marks->Remove(*buff);
}

} // namespace Cindral::Dungeon::Timelines
