#include "hub/ObjectiveGoToPosition.h"

#include "entities/IAreaTrigger.h"

namespace Cindral::Hub {

std::vector<Dungeon::Entities::IAreaTrigger*> ObjectiveGoToPosition::GetRemainingAreaTriggers() const
{
    std::vector<Dungeon::Entities::IAreaTrigger*> remaining;
    for (Dungeon::Entities::IAreaTrigger* trigger : areaTriggers) {
        if (trigger && !trigger->GetIsTriggered()) remaining.push_back(trigger);
    }
    return remaining;
}

} // namespace Cindral::Hub
