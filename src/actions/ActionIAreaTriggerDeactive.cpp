#include "actions/ActionIAreaTriggerDeactive.h"

#include "entities/AreaTriggerInfo.h"
#include "entities/IAreaTrigger.h"
#include "grid/GridBorderOutsideOutline.h"

namespace Cindral::Dungeon::Actions {

void ActionIAreaTriggerDeactive::ManageGameEffects()
{
    if (Interactive::AreaTriggerInfo* info = item ? item->GetInfo() : nullptr) info->outline.reset();
}

} // namespace Cindral::Dungeon::Actions
