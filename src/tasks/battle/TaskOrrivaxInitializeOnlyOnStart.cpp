/*
 * Goes once over all the room's pickups and queues the same actions, effect and steps for each,
 * without yielding to another task.
 */
#include "tasks/battle/TaskOrrivaxInitializeOnlyOnStart.h"

#include "entities/INodeTacticalPointCollectable.h"
#include "gameeffects/ActionINodeTacticalPointCollectableCollect.h"
#include "gameeffects/ActionINodeTacticalPointCollectableDisable.h"
#include "gameeffects/GameEffectINodeTacticalPointCollectableActive.h"
#include "helpers/SearchINodeTacticalPointCollectableFactory.h"
#include "timelines/StepHUDTacticalPointBarHide.h"
#include "timelines/StepHUDTacticalPointBarShow.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskOrrivaxInitializeOnlyOnStart::Execute()
{
    for (Entities::INodeTacticalPointCollectable* pickup : Config::SearchINodeTacticalPointCollectableFactory::GetAllProps()) {
        if (!pickup) continue;
        // The amount is the pickup's maximum, so what it holds at the moment need not be read.
        AddAction(std::make_shared<Blackbox::Actions::ActionINodeTacticalPointCollectableCollect>(pickup, pickup->GetTacticalPointMax()));
        AddAction(std::make_shared<Blackbox::Actions::ActionINodeTacticalPointCollectableDisable>(pickup));
        // TaskOrrivaxInitializeBattle later applies this same effect with true to the pickups it
        // finds deactivated.
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectINodeTacticalPointCollectableActive>(pickup, false));
        AppendStep(std::make_shared<Timelines::StepHUDTacticalPointBarShow>(pickup));
        AppendStep(std::make_shared<Timelines::StepHUDTacticalPointBarHide>(pickup));
    }
    // The body yields nothing, so this co_return is what makes the function a coroutine; without
    // it there would be no Routine to return.
    co_return;
}

} // namespace Cindral::Dungeon::Battle::Tasks
