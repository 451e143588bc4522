/*
 * Limits the requested points to the gauge, then either runs the gain task or queues a spend. The
 * amount is settled before the line is built, so the line shows the limited figure and not the
 * requested one.
 */
#include "tasks/events/TaskEventActionRewardCognitionPoint.h"

#include <algorithm>
#include "actions/ActionNodePlayerTacticalPointSpend.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveDataStarholdTech.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/buffs/TaskNodePlayerTacticalPointAdd.h"
#include "timelines/StepUIDungeonEventDialogAddRewardCognition.h"

namespace Cindral::Dungeon::Exploration::Tasks {

Brasswick::Engine::Routine TaskEventActionRewardCognitionPoint::Execute()
{
    co_yield TaskEventActionReward::Execute();
    Entities::NodePlayer* side = RequirePlayer("TaskEventActionRewardCognitionPoint");
    if (!side) co_return;
    const Saves::SaveState* state = Saves::SaveManager::Get();
    const auto* tech = state && state->dataStarhold ? state->dataStarhold->tech.get() : nullptr;
    const int size = tech ? tech->GetCognitionGaugeSize() : 0;
    // A request of 5 on a gauge of 3 becomes 3, and a negative one becomes 0. The inner max keeps
    // the upper bound from falling below 0, which std::clamp requires. With no campaign tech data
    // the size is 0, and so is the amount.
    int amount = std::clamp(pointCollected, 0, std::max(size, 0));
    if (type == TYPE::ADD) {
        auto gain = std::make_shared<Buffs::Tasks::TaskNodePlayerTacticalPointAdd>(side, amount);
        co_yield Task::Execute(gain);
    } else {
        const auto record = side->GetNodePlayerData();
        // A loss is also held to what the player has: 3 asked with 1 held takes 1, and no record
        // takes 0.
        amount = std::clamp(amount, 0, std::max(record ? record->tacticalPoint : 0, 0));
        AddAction(std::make_shared<Actions::ActionNodePlayerTacticalPointSpend>(side, nullptr, amount, true));
    }
    AppendLine(std::make_shared<Timelines::StepUIDungeonEventDialogAddRewardCognition>(amount, type == TYPE::SUBSTRACT));
}

} // namespace Cindral::Dungeon::Exploration::Tasks
