#include "tasks/battle/TaskBattleStart.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodePlayable.h"
#include "entities/Node.h"
#include "helpers/SearchNodeFactory.h"
#include "tasks/battle/ActionBattleStart.h"
#include "tasks/battle/BattleEvents.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleTurnEntityNext.h"
#include "tasks/battle/TaskUnitsLookAtClosestEnemies.h"
#include "tasks/buffs/TaskNodeBattleStart.h"
#include "tasks/exploration/DungeonManager.h"

#include <memory>
#include <unordered_set>
#include <vector>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

constexpr float kLookAtDegreesPerSecond = 180.0f;

} // namespace

Brasswick::Engine::Routine TaskBattleStart::Execute()
{
    if (const BattleEvents* events = BattleManager::Events()) {
        co_yield events->OnStart([this](std::shared_ptr<Blackbox::Tasks::ITask> task) { return Task::Execute(std::move(task)); });
    }
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AddAction(std::make_shared<Actions::ActionBattleStart>());

    std::unordered_set<Entities::Node*> started;
    for (Entities::Node* node : Config::SearchNodeFactory::GetAllActive()) {
        started.insert(node);
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeBattleStart>(node));
    }
    // The troops left in reserve start the battle too; a unit on the field has started already
    // and its start-of-battle effects must not act twice.
    for (Entities::INodePlayable* unit : Exploration::DungeonManager::GetAllCindralPlayableNotDead().ToVector()) {
        Entities::Node* node = unit ? unit->Get() : nullptr;
        if (!node || !started.insert(node).second) continue;
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeBattleStart>(node));
    }

    co_yield Task::Execute(std::make_shared<TaskUnitsLookAtClosestEnemies>(kLookAtDegreesPerSecond));
    // The launch chain ends here: the stack is emptied under this routine, which must not end
    // (its end would remove the new stack's top).
    TaskBattleTurnEntityNext::Restart();
    co_yield nullptr;
}

} // namespace Cindral::Dungeon::Battle::Tasks
