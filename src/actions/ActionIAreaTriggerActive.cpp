#include "actions/ActionIAreaTriggerActive.h"

#include "entities/AreaTriggerInfo.h"
#include "entities/IAreaTrigger.h"
#include "grid/GridBorderOutsideOutline.h"
#include "grid/GridNode.h"

#include <unordered_set>

namespace Cindral::Dungeon::Actions {

void ActionIAreaTriggerActive::ManageGameEffects()
{
    Interactive::AreaTriggerInfo* info = item ? item->GetInfo() : nullptr;
    if (!info || !item->IsShown()) return;
    std::unordered_set<Grids::GridNode*> walkable;
    for (Grids::GridNode* cell : item->GetGridNodes()) {
        if (cell && cell->Walkable()) walkable.insert(cell);
    }
    info->outline = std::make_shared<Grids::GridBorderOutsideOutline>(&walkable, nullptr, 0.0f, true, nullptr);
}

} // namespace Cindral::Dungeon::Actions
