/*
 * Ends the hunt in three passes: the bleeding marks come off, then the Raggants' movement buffs,
 * then the side's recorded target is cleared. Each pass looks up its own units and does not depend
 * on what the one before found, so running it with no hunt on removes nothing and just clears the
 * target again.
 */
#include "tasks/battle/TaskRaggantBleedingTargetRemove.h"

#include "data/BuffContainer.h"
#include "data/BuffRaggantBleedingTarget.h"
#include "data/BuffRaggantMovement.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodePlayer.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "tasks/battle/ActionNodePlayerRaggantsTargetSet.h"
#include "tasks/battle/TaskRaggantBleedingTargetRefresh.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepINodeBuffableRaggantBleedingTargetHide.h"

#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

// Gives null for a null unit, a unit without buffs or one lacking this buff, so the loops can pass
// in the result of a cast directly.
template <class B>
std::shared_ptr<Data::Buff> Held(Entities::INodeBuffable* unit)
{
    Data::BuffContainer* buffs = unit ? unit->FindBuffs() : nullptr;
    return buffs ? std::shared_ptr<Data::Buff>(buffs->Get<B>()) : nullptr;
}

} // namespace

Brasswick::Engine::Routine TaskRaggantBleedingTargetRemove::Execute()
{
    using Exploration::DungeonManager;
    Entities::NodePlayer* enemy = DungeonManager::GetVexil();
    if (const auto enemyAsset = enemy ? enemy->GetPlayer() : nullptr) {
        // The query starts from the Vexil side, so its enemies are the units a Raggant can hunt.
        // All of them are searched instead of trusting the recorded target, which clears stray
        // marks as well.
        for (Entities::INodeDestroyable* unit : Config::SearchINodeDestroyableFactory::GetAllEnemyActiveAlive(enemyAsset)) {
            auto* buffable = dynamic_cast<Entities::INodeBuffable*>(unit);
            const std::shared_ptr<Data::Buff> mark = Held<Data::BuffRaggantBleedingTarget>(buffable);
            if (!mark) continue;
            AppendStep(std::make_shared<Timelines::StepINodeBuffableRaggantBleedingTargetHide>(buffable));
            // The removal is given the buff found on the unit together with its instance number,
            // not the configuration's template.
            std::shared_ptr<Blackbox::Tasks::ITask> remove =
                std::make_shared<Buffs::Tasks::TaskINodeBuffableRemove>(buffable, mark, mark->instanceNumber);
            co_yield Task::Execute(std::move(remove));
        }
    }
    for (Entities::INodeControllable* raggant : TaskRaggantBleedingTargetRefresh::GetRaggants()) {
        auto* buffable = dynamic_cast<Entities::INodeBuffable*>(raggant);
        const std::shared_ptr<Data::Buff> movement = Held<Data::BuffRaggantMovement>(buffable);
        if (!movement) continue;
        std::shared_ptr<Blackbox::Tasks::ITask> remove =
            std::make_shared<Buffs::Tasks::TaskINodeBuffableRemove>(buffable, movement, movement->instanceNumber);
        co_yield Task::Execute(std::move(remove));
    }
    if (Entities::NodePlayer* side = DungeonManager::GetCindral()) {
        // The null target is what later lets a refresh by the same unit pass its already-hunted
        // test.
        AddAction(std::make_shared<Actions::ActionNodePlayerRaggantsTargetSet>(side, nullptr));
    }
}

} // namespace Cindral::Dungeon::Battle::Tasks
