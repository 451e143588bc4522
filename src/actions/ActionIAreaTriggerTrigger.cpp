/*
 * Sets the triggered flag straight on the zone, with no game effect object in between; a null zone
 * is skipped.
 */
#include "actions/ActionIAreaTriggerTrigger.h"

#include "entities/IAreaTrigger.h"

namespace Cindral::Dungeon::Actions {

void ActionIAreaTriggerTrigger::ManageGameEffects()
{
    if (item) item->SetIsTriggered(true);
}

} // namespace Cindral::Dungeon::Actions
