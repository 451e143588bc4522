/*
 * Closes a battle in a fixed sequence: steps are queued on this task's timeline, while child tasks
 * are yielded one at a time. The victory flag chosen at construction decides only whether pickups
 * are collected; the clean-up after it runs for a defeat too.
 */
#include "tasks/battle/TaskBattleEnd.h"

#include "blackbox/StepGameContextReset.h"
#include "blackbox/TimelineConfig.h"
#include "entities/INodeTacticalPointCollectable.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "helpers/SearchINodeTacticalPointCollectableFactory.h"
#include "helpers/SearchNodeFactory.h"
#include "tasks/battle/ActionBattleEnd.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskCanticleDeactivate.h"
#include "tasks/battle/TaskRaggantBleedingTargetRemove.h"
#include "tasks/buffs/TaskINodeTacticalPointCollect.h"
#include "tasks/buffs/TaskNodeBattleEnd.h"
#include "tasks/exploration/BattleData.h"
#include "tasks/exploration/DungeonManager.h"

namespace Cindral::Dungeon::Battle::Tasks {

Brasswick::Engine::Routine TaskBattleEnd::Execute()
{
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContextReset>());
    if (victory) {
        Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
        const auto pickups = Config::SearchINodeTacticalPointCollectableFactory::GetAllCollectable();
        for (std::size_t i = 0; i < pickups.size(); ++i) {
            // The pickup's own point value is read here and handed over as the amount, so the
            // collection is for its full value.
            auto collect = std::make_shared<Buffs::Tasks::TaskINodeTacticalPointCollect>(pickups[i], side,
                                                                                        pickups[i]->GetTacticalPoint());
            // Each pickup gets the lane of its index, so three pickups use the lanes for 0, 1 and
            // 2; on one shared lane their steps would have to queue.
            collect->SetStepLayer(Blackbox::Timelines::TimelineConfig::GetInteractiveLayer(static_cast<int>(i)));
            co_yield Task::Execute(std::move(collect));
        }
    }
    co_yield Task::Execute(std::make_shared<TaskRaggantBleedingTargetRemove>());
    for (Entities::Node* node : Config::SearchNodeFactory::GetAllActive()) {
        co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskNodeBattleEnd>(node));
    }
    // Each deactivation takes its canticle out of the record's list, hence the walk from the end.
    if (const auto& record = BattleManager::battleData) {
        // With three canticles, i runs 3, 2, 1 and reads indices 2, 1, 0. Stopping at i > 0 and
        // reading i - 1 keeps the unsigned counter from wrapping, and an empty list skips the
        // loop.
        for (std::size_t i = record->canticles.size(); i > 0; --i) {
            // Guards against a deactivation that removes more than one entry: if the list shrinks
            // from 3 to 1, i = 2 is passed over and i = 1 reads index 0.
            if (i > record->canticles.size()) continue;
            co_yield Task::Execute(std::make_shared<TaskCanticleDeactivate>(record->canticles[i - 1]));
        }
    }
    AddAction(std::make_shared<Actions::ActionBattleEnd>());
    if (OnExecute.Count() > 0) OnExecute.Invoke();
}

} // namespace Cindral::Dungeon::Battle::Tasks
