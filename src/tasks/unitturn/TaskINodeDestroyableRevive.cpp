/*
 * Stands a knocked-out unit up again between two waits for an empty timeline. The first keeps the
 * revive action behind whatever is already queued, and the second keeps the task from ending until
 * the timeline has drained again. In between, the action goes in first and the battle-wide refresh
 * last, after the unit's own refreshes.
 */
#include "tasks/unitturn/TaskINodeDestroyableRevive.h"

#include "actions/ActionINodeDestroyableRevive.h"
#include "blackbox/StepFmodEventInstanceStart.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/NodeVexilSpindrelRevenant.h"
#include "framework/sound/FmodEventInstance.h"
#include "tasks/battle/TaskBattleGlobalRefresh.h"
#include "tasks/buffs/TaskINodeTacticalPointRefresh.h"
#include "tasks/buffs/TaskNodeRefreshState.h"

#include <memory>
#include <typeinfo>

namespace Cindral::Dungeon::UnitTurn::Tasks {

Brasswick::Engine::Routine TaskINodeDestroyableRevive::Execute()
{
    if (!item) co_return;
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
    AddAction(std::make_shared<Actions::ActionINodeDestroyableRevive>(item, overrideLife));
    // Only this exact class has its sound started, not one derived from it; the match also means
    // that the cast below cannot yield null.
    if (typeid(*item) == typeid(Entities::NodeVexilSpindrelRevenant)) {
        auto* revenant = dynamic_cast<Entities::NodeVexilSpindrelRevenant*>(item);
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventInstanceStart>(revenant->sfxPresenceEvent.get(), 1.0f));
    }
    if (auto* collectable = dynamic_cast<Entities::INodeTacticalPointCollectable*>(item)) {
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeTacticalPointRefresh>(collectable));
    }
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeRefreshState>(item, true, true));
    auto refresh = std::make_shared<Battle::Tasks::TaskBattleGlobalRefresh>();
    // The refresh has to know the revived unit before it is run.
    refresh->SetRevive(item);
    co_yield Task::Execute(refresh);
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
