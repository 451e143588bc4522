#include "tasks/battle/TaskBattleTurnEntityTimelineBuffPlayer.h"

#include "data/BuffPlayer.h"
#include "entities/Faction.h"
#include "platform/core/Log.h"
#include "tasks/battle/TaskBattleTurnEntityTimelineBuff.h"
#include "tasks/battle/TurnEntityTimelineBuffPlayer.h"
#include "tasks/buffs/TaskNodePlayerBuffRemove.h"
#include "tasks/exploration/DungeonManager.h"

#include <memory>
#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleTurnEntityTimelineBuffPlayer::Execute()
{
    if (!turnEntity || !turnEntity->CanExecute(0)) co_return;
    Entities::NodePlayer* side = Exploration::DungeonManager::GetPlayer(turnEntity->faction);
    const std::shared_ptr<Data::BuffPlayer>& buff = turnEntity->GetBuff();
    if (!side || !buff) {
        // As for a unit that is gone: nothing is taken off and the entry stays.
        Brasswick::Engine::Log::Warning(std::string("[TaskBattleTurnEntityTimelineBuffPlayer] ")
                                        + (buff ? "no side node of the entry's faction" : "the entry holds no buff")
                                        + "; the expired entry stays in the turn order");
        co_return;
    }
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodePlayerBuffRemove>(side, buff));
    // Off the stack now: wait rather than end, so the new loop's top is not taken for this task.
    if (TaskBattleTurnEntityTimelineBuff::LeaveOrderAndRestart(*this, turnEntity, "TaskBattleTurnEntityTimelineBuffPlayer")) {
        co_yield nullptr;
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
