/*
 * Queues the hide steps for a zone's marks, forming their ids with the drawing action's own
 * functions and constants so that both sides agree.
 */
#include "actions/ActionIAreaTriggerDeactive.h"

#include "actions/ActionIAreaTriggerActive.h"
#include "entities/AreaTriggerInfo.h"
#include "entities/IAreaTrigger.h"
#include "grid/GridBorderOutsideOutline.h"
#include "timelines/StepHUDLineHide.h"
#include "timelines/StepHUDShapeHide.h"

#include <memory>

namespace Cindral::Dungeon::Actions {

void ActionIAreaTriggerDeactive::ManageSteps()
{
    const Interactive::AreaTriggerInfo* info = item ? item->GetInfo() : nullptr;
    if (!info) return;
    using Active = ActionIAreaTriggerActive;
    // Comes before the outline check, so it is queued even for a zone that has no outline.
    AppendStep(std::make_shared<Timelines::StepHUDShapeHide>(Active::MarkId(item, Active::FIRST_LINE)));
    if (!info->outline) return;
    // An outline of two lines gives four hide steps here, five with the shape.
    for (std::size_t i = 0; i < info->outline->GetLines().size(); ++i) {
        AppendStep(std::make_shared<Timelines::StepHUDLineHide>(Active::MarkId(item, Active::FIRST_LINE, i)));
        AppendStep(std::make_shared<Timelines::StepHUDLineHide>(Active::MarkId(item, Active::SECOND_LINE, i)));
    }
}

} // namespace Cindral::Dungeon::Actions
