/*
 * Counts one commander's statistics from static game events. Listen binds a unit and subscribes
 * the five handlers, Unlisten and the destructor take them off again, and Wire holds the single
 * list of subscriptions for both directions. The events are raised for units in general, so the
 * handlers pass the nodes they are given through IsMine before they change a counter. Clone and
 * Serialize carry the counters alone, not the binding.
 */
#include "hub/ForgewrightStatsContainer.h"

#include "actions/ActionINodeDestroyableDamage.h"
#include "actions/ActionINodeDestroyableRepairCindra.h"
#include "entities/INodeDestroyable.h"
#include "entities/NodeForgewright.h"
#include "entities/NodeUtils.h"
#include "grid/HitInfoValues.h"
#include "grid/IHitInfo.h"
#include "grid/TargetDestroyableInfo.h"
#include "hub/StatsContainer.h"
#include "platform/serialization/Archive.h"
#include "tasks/buffs/TaskINodeTacticalPointCollect.h"
#include "tasks/unitturn/TaskINodeSkillableKill.h"
#include "tasks/unitturn/TaskINodeSkillableMove.h"

#include <cmath>

namespace Cindral::Hub {

ForgewrightStatsContainer::~ForgewrightStatsContainer()
{
    Unlisten();
}

// The subscriptions belong to the sheet and not to the unit, so a call while already subscribed
// only swaps the pointer. Counting then moves to the new unit and the totals go on from where they
// were.
void ForgewrightStatsContainer::Listen(Dungeon::Entities::NodeForgewright* listened)
{
    unit = listened;
    if (listening) return;
    listening = true;
    Wire(true);
}

void ForgewrightStatsContainer::Unlisten()
{
    // The flag pairs each removal with an earlier subscription, so this can be called twice or on
    // a sheet that never listened.
    if (listening) Wire(false);
    listening = false;
    unit = nullptr;
}

// Both directions build each delegate from the same object and method, which is what lets a
// removal match its subscription. A handler added to this list is therefore also removed by it.
void ForgewrightStatsContainer::Wire(bool add)
{
    using Brasswick::Delegates::Delegate;
    using namespace Dungeon;
    using Entities::INodeDestroyable;
    using Grids::IHitInfo;
    Actions::ActionINodeDestroyableDamage::OnUnitDamaged.Wire(
        add, Delegate<int, INodeDestroyable*, const IHitInfo*>(this, &ForgewrightStatsContainer::OnUnitDamaged));
    UnitTurn::Tasks::TaskINodeSkillableKill::OnExecute.Wire(add, Delegate<const IHitInfo&>(this, &ForgewrightStatsContainer::OnKill));
    UnitTurn::Tasks::TaskINodeSkillableMove::OnMove.Wire(
        add, Delegate<Entities::INodeSkillable*, float>(this, &ForgewrightStatsContainer::OnMove));
    Actions::ActionINodeDestroyableRepairCindra::OnRepair.Wire(
        add, Delegate<INodeDestroyable*, const IHitInfo*>(this, &ForgewrightStatsContainer::OnHeal));
    Buffs::Tasks::TaskINodeTacticalPointCollect::OnCognitionCollected.Wire(
        add, Delegate<Entities::INodeHacker*, Entities::INodeTacticalPointCollectable*, int>(
                 this, &ForgewrightStatsContainer::AddCognitionCollected));
}

bool ForgewrightStatsContainer::IsMine(const Dungeon::Entities::INode* node) const
{
    if (!unit || !Dungeon::Entities::INodeExtensions::IsForgewright(node)) return false;
    // Commanders are told apart by address, so another commander of the same team is refused.
    return dynamic_cast<const Dungeon::Entities::NodeForgewright*>(node) == unit;
}

void ForgewrightStatsContainer::OnUnitDamaged(int total, Dungeon::Entities::INodeDestroyable* target, const Dungeon::Grids::IHitInfo* hit)
{
    if (!hit) return;
    using HIT_TYPE = Dungeon::Grids::DamageConstant::HIT_TYPE;
    // Target and source are tested separately, so one hit can move counters on both sides. With a
    // total of 12 on a critical hit by the bound unit against an enemy, damage dealt grows by 12
    // and critical attacks by 1; as the target of that hit it would gain 12 damage suffered
    // instead.
    if (IsMine(target)) {
        if (hit->GetHitType() == HIT_TYPE::DODGE) {
            ++statDodgeAttack;
        } else {
            statDamageSuffered += total;
        }
    }
    const auto& info = hit->GetInfo();
    if (info && IsMine(info->Source())) {
        statDamageDealt += total;
        if (hit->GetHitType() == HIT_TYPE::HIT_CRITICAL) ++statCriticalAttacks;
    }
}

void ForgewrightStatsContainer::OnKill(const Dungeon::Grids::IHitInfo& hit)
{
    const auto& info = hit.GetInfo();
    if (!info) return;
    // A commander that is its own hit's source (a trap, a damage over time) killed nobody.
    const bool byItself = static_cast<const Dungeon::Entities::INode*>(info->Source()) == info->GetTarget();
    if (!byItself && IsMine(info->Source()) && StatsContainer::CheckKill(info->GetTarget())) ++statEnemiesKilled;
    // A death counts whoever caused it, the commander itself included.
    if (IsMine(info->GetTarget())) ++statDeath;
}

void ForgewrightStatsContainer::OnMove(Dungeon::Entities::INodeSkillable* mover, float distance)
{
    if (IsMine(mover)) statFoot += distance;
}

void ForgewrightStatsContainer::OnHeal(Dungeon::Entities::INodeDestroyable* target, const Dungeon::Grids::IHitInfo* hit)
{
    if (hit && IsMine(target)) statPointsRepaired += hit->GetClampedValues().Total();
}

void ForgewrightStatsContainer::AddCognitionCollected(Dungeon::Entities::INodeHacker* collector,
                                                      Dungeon::Entities::INodeTacticalPointCollectable*, int amount)
{
    // The collector arrives as another interface, so it is cast across to the node type that
    // IsMine compares.
    if (IsMine(dynamic_cast<const Dungeon::Entities::INode*>(collector))) statCPExtracted += amount;
}

// The copy constructor is deleted, so each counter is copied by hand and a new one has to be added
// here as well as in Serialize.
std::shared_ptr<ForgewrightStatsContainer> ForgewrightStatsContainer::Clone() const
{
    auto copy = std::make_shared<ForgewrightStatsContainer>();
    copy->statDamageDealt = statDamageDealt;
    copy->statCriticalAttacks = statCriticalAttacks;
    copy->statEnemiesKilled = statEnemiesKilled;
    copy->statFoot = statFoot;
    copy->statDamageSuffered = statDamageSuffered;
    copy->statDeath = statDeath;
    copy->statCPExtracted = statCPExtracted;
    copy->statEnemiesScanned = statEnemiesScanned;
    copy->statDodgeAttack = statDodgeAttack;
    copy->statArmorBroken = statArmorBroken;
    copy->statDeployments = statDeployments;
    copy->statAugmentEquiped = statAugmentEquiped;
    copy->statPointsRepaired = statPointsRepaired;
    return copy;
}

void ForgewrightStatsContainer::Serialize(Brasswick::Engine::Archive& archive)
{
    const auto counter = [&](const char* name, int& value) { archive.Field(name, value); };
    counter("statDamageDealt", statDamageDealt);
    counter("statCriticalAttacks", statCriticalAttacks);
    counter("statEnemiesKilled", statEnemiesKilled);
    archive.Field("statFoot", statFoot);
    // Checked on reading because a NaN or an infinity would survive every later addition in
    // OnMove.
    if (archive.IsReading() && !std::isfinite(statFoot)) archive.Fail("invalid value of statFoot");
    counter("statDamageSuffered", statDamageSuffered);
    counter("statDeath", statDeath);
    counter("statCPExtracted", statCPExtracted);
    counter("statEnemiesScanned", statEnemiesScanned);
    counter("statDodgeAttack", statDodgeAttack);
    counter("statArmorBroken", statArmorBroken);
    counter("statDeployments", statDeployments);
    counter("statAugmentEquiped", statAugmentEquiped);
    counter("statPointsRepaired", statPointsRepaired);
}

} // namespace Cindral::Hub
