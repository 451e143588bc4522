/*
 * Decides whether a hit, death, spawn or revival changes the hunt, then rebuilds it from nothing.
 * Execute splits on the source: without one DeadTarget may end the hunt, with one the unit becomes
 * the new target. Both paths first run TaskRaggantBleedingTargetRemove, so old marks, movement
 * buffs and the recorded target are cleared before anything new is given. The side's record is the
 * shared state, read here to tell who is hunted and written again last, from the timeline.
 */
#include "tasks/battle/TaskRaggantBleedingTargetRefresh.h"

#include "blackbox/StepCallback.h"
#include "data/BuffContainer.h"
#include "data/BuffRaggantBleedingTarget.h"
#include "data/BuffRaggantMovement.h"
#include "entities/EntityConfig.h"
#include "entities/EntityDataBase.h"
#include "entities/Faction.h"
#include "entities/IEntity.h"
#include "entities/INode.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSaveable.h"
#include "entities/Node.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "helpers/SearchINodeControllableFactory.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/core/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "tasks/battle/ActionNodePlayerRaggantsTargetSet.h"
#include "tasks/battle/TaskRaggantBleedingTargetRemove.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "tasks/buffs/TaskINodeBuffableRemove.h"
#include "tasks/exploration/DungeonManager.h"
#include "timelines/StepINodeBuffableRaggantBleedingTargetHide.h"

#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

using Exploration::DungeonManager;

// A missing side and a side without an asset both give null, so callers have one test to make.
std::shared_ptr<Entities::Player> SideAsset(Entities::NodePlayer* side) { return side ? side->GetPlayer() : nullptr; }

} // namespace

// Callers have to allow for null: Execute then leaves out the mark but still gives the movement
// buff, and the other way round for GetBuffMovement().
std::shared_ptr<Data::BuffRaggantBleedingTarget> TaskRaggantBleedingTargetRefresh::GetBuff()
{
    const Entities::EntityConfig* config = Entities::EntityConfig::Current();
    if (config && config->buffRaggantBleedingTarget) return config->buffRaggantBleedingTarget;
    Brasswick::Engine::Log::Warning("[TaskRaggantBleedingTargetRefresh] EntityConfig.buffRaggantBleedingTarget is not set");
    return nullptr;
}

std::shared_ptr<Data::BuffRaggantMovement> TaskRaggantBleedingTargetRefresh::GetBuffMovement()
{
    const Entities::EntityConfig* config = Entities::EntityConfig::Current();
    if (config && config->buffRaggantMovement) return config->buffRaggantMovement;
    Brasswick::Engine::Log::Warning("[TaskRaggantBleedingTargetRefresh] EntityConfig.buffRaggantMovement is not set");
    return nullptr;
}

// A null node, or one that is not saveable or has no entity, counts as no Raggant, so callers may
// pass pointers unchecked.
bool TaskRaggantBleedingTargetRefresh::IsRaggant(Entities::INode* node)
{
    const auto* saveable = dynamic_cast<const Entities::INodeSaveable*>(node);
    const Entities::IEntity* entity = saveable ? saveable->GetEntity() : nullptr;
    return entity && entity->GetEntityType() == Entities::EntityDataBase::TYPE::VEXIL_RAGGANT;
}

std::vector<Entities::INodeControllable*> TaskRaggantBleedingTargetRefresh::GetRaggants()
{
    std::vector<Entities::INodeControllable*> raggants;
    const auto side = SideAsset(DungeonManager::GetCindral());
    if (!side) return raggants;
    // The query is made from the player's side, so its enemies are the units hostile to that side.
    // Without that side the list is empty.
    for (Entities::INodeControllable* unit : Config::SearchINodeControllableFactory::GetAllEnemyActiveAlive(side)) {
        if (IsRaggant(unit)) raggants.push_back(unit);
    }
    return raggants;
}

// The hunted unit is read from the record before the removal runs, because the removal clears that
// record.
Brasswick::Engine::Routine TaskRaggantBleedingTargetRefresh::DeadTarget()
{
    const Entities::NodePlayer* side = DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    Entities::INodeBuffable* hunted = record ? record->RaggantsTarget() : nullptr;
    // The record holds the unit as INodeBuffable and the task as INodeDestroyable. Pointers to two
    // bases of one object can differ, so both are turned into INode before they are compared.
    if (!hunted || dynamic_cast<Entities::INode*>(hunted) != static_cast<Entities::INode*>(target)) co_return;
    std::shared_ptr<Blackbox::Tasks::ITask> remove = std::make_shared<TaskRaggantBleedingTargetRemove>();
    co_yield Task::Execute(std::move(remove));
    // The removal passes over the dead; the fallen target's own mark goes with the hunt, so a
    // revival does not bring it back marked.
    Data::BuffContainer* buffs = hunted->FindBuffs();
    const std::shared_ptr<Data::Buff> mark = buffs ? std::shared_ptr<Data::Buff>(buffs->Get<Data::BuffRaggantBleedingTarget>()) : nullptr;
    // No mark here means the unit never held one or the removal already took it, and there is
    // nothing left to hide.
    if (!mark) co_return;
    AppendStep(std::make_shared<Timelines::StepINodeBuffableRaggantBleedingTargetHide>(hunted));
    std::shared_ptr<Blackbox::Tasks::ITask> unmark = std::make_shared<Buffs::Tasks::TaskINodeBuffableRemove>(hunted, mark, mark->instanceNumber);
    co_yield Task::Execute(std::move(unmark));
}

Brasswick::Engine::Routine TaskRaggantBleedingTargetRefresh::Execute()
{
    if (!source) {
        if (target) co_yield DeadTarget();
        co_return;
    }
    auto* hunter = dynamic_cast<Entities::INodeBuffable*>(source);
    Entities::NodePlayer* owner = hunter ? hunter->GetNodePlayer() : nullptr;
    // Only a buffable unit of the player's faction can become the target; this and the next test
    // hold for a forced refresh too.
    if (!owner || owner->GetFactionType() != Entities::Faction::TYPE::CINDRAL) co_return;
    if (!IsRaggant(target)) co_return;

    Entities::NodePlayer* side = DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    // Must come before the removal, or each further hit by the hunted unit would strip and give
    // back every buff. When forced, the same unit goes through the whole sequence, and that is how
    // a Raggant that has just joined gets its movement buff.
    if (!forceRefresh && record && record->RaggantsTarget() == hunter) co_return;

    {
        std::shared_ptr<Blackbox::Tasks::ITask> remove = std::make_shared<TaskRaggantBleedingTargetRemove>();
        co_yield Task::Execute(std::move(remove));
    }

    // Marks the removal above left (on units no longer alive, say) come off too.
    const auto enemy = SideAsset(DungeonManager::GetVexil());
    if (enemy) {
        for (Entities::INodeDestroyable* unit : Config::SearchINodeDestroyableFactory::GetAllEnemyActive(enemy)) {
            auto* buffable = dynamic_cast<Entities::INodeBuffable*>(unit);
            Data::BuffContainer* buffs = buffable ? buffable->FindBuffs() : nullptr;
            std::shared_ptr<Data::Buff> mark = buffs ? buffs->Get<Data::BuffRaggantBleedingTarget>() : nullptr;
            // The list was taken from all active units, so most hold no mark after the first
            // removal and are passed over.
            if (!mark) continue;
            std::shared_ptr<Blackbox::Tasks::ITask> remove =
                std::make_shared<Buffs::Tasks::TaskINodeBuffableRemove>(buffable, mark, mark->instanceNumber);
            co_yield Task::Execute(std::move(remove));
        }
    }

    Data::BuffContainer* own = hunter->FindBuffs();
    // The new mark and the movement buffs go together: a hunter still holding its mark at this
    // point gets neither. In a forced refresh the old mark has just been taken off, so the unit
    // qualifies again.
    if (!own || !own->Has<Data::BuffRaggantBleedingTarget>()) {
        if (const std::shared_ptr<Data::Buff> mark = GetBuff()) {
            std::shared_ptr<Blackbox::Tasks::ITask> add = std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(hunter, mark);
            co_yield Task::Execute(std::move(add));
        }
        if (const std::shared_ptr<Data::Buff> movement = GetBuffMovement()) {
            // The removal took the movement buff from this same group beforehand, so giving it to
            // each member does not pile a second one on the first.
            for (Entities::INodeControllable* raggant : GetRaggants()) {
                auto* buffable = dynamic_cast<Entities::INodeBuffable*>(raggant);
                if (!buffable) continue;
                std::shared_ptr<Blackbox::Tasks::ITask> add = std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(buffable, movement);
                co_yield Task::Execute(std::move(add));
            }
        }
    }

    // Recorded when the presentation gets there, through handles: either may be gone by then.
    const Brasswick::Engine::ObjectRef<Entities::NodePlayer> sideRef(side);
    // The handle is kept on the unit's Component side and cast back to INodeBuffable inside the
    // callback.
    const Brasswick::Engine::ObjectRef<Brasswick::Engine::Component> sourceRef(dynamic_cast<Brasswick::Engine::Component*>(hunter));
    // The callback holds only the two handles and nothing of this task, which may have ended by
    // then. If the side is gone nothing is recorded; if only the unit is gone the cast gives null
    // and the side is left with no target. The action is carried out directly here instead of
    // being queued with AddAction.
    AppendStep(std::make_shared<Blackbox::Steps::StepCallback>([sideRef, sourceRef] {
        Entities::NodePlayer* player = sideRef.Get();
        if (!player) return;
        auto* marked = dynamic_cast<Entities::INodeBuffable*>(sourceRef.Get());
        Actions::ActionNodePlayerRaggantsTargetSet(player, marked).ManageGameEffects();
    }));
}

} // namespace Cindral::Dungeon::Battle::Tasks
