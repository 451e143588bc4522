/*
 * Runs the reactions to one battle event, chosen by a state and a payload that a setter stores
 * before Execute. Execute switches on the state and yields private routines, which gather a unit's
 * hook buffs through Triggers, fill in each hook's task through Prepared and run those tasks one
 * by one. Hit, kill, repair, spawn and revive all pass through RefreshLifeDependentInfos, which
 * brings the objectives up to date. The after-action pass ignores the payload and takes its units
 * from the battle's managers and search factories.
 */
#include "tasks/battle/TaskBattleGlobalRefresh.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepWait.h"
#include "blackbox/TaskConfig.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/Buff.h"
#include "data/BuffContainer.h"
#include "data/BuffPlayerVexilReviveAccelerated.h"
#include "data/IBuffTriggerDie.h"
#include "data/IBuffTriggerHit.h"
#include "data/IBuffTriggerKill.h"
#include "data/IBuffTriggerRefreshLife.h"
#include "data/IBuffTriggerSpawn.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeDestroyableExtensions.h"
#include "entities/INodeSkillable.h"
#include "entities/NodePlayer.h"
#include "entities/NodePlayerData.h"
#include "entities/NodeVexilLordAshbarad.h"
#include "entities/NodeVexilLordSethnar.h"
#include "entities/NodeVexilLordTirzhel.h"
#include "entities/NodeVexilOrrivax.h"
#include "entities/NodeVexilProps.h"
#include "entities/NodeVexilRaggant.h"
#include "entities/NodeVexilSepulchanShield.h"
#include "gameeffects/GameEffectBattleDestroyedVexilPropsClear.h"
#include "gameeffects/GameEffectNodeVexilLordSethnarHasBeenHit.h"
#include "gameeffects/GameEffectNodeVexilLordTirzhelSetDeadRaggant.h"
#include "grid/IHitInfo.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/util/Color.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/TaskBattleObjectivesRefresh.h"
#include "tasks/battle/TaskOrrivaxUpdateBattlefield.h"
#include "tasks/battle/TaskRaggantBleedingTargetRefresh.h"
#include "tasks/battle/TaskSepulchanShieldBerserk.h"
#include "tasks/buffs/ITaskBuff.h"
#include "tasks/buffs/ITaskBuffHit.h"
#include "tasks/buffs/ITaskBuffKill.h"
#include "tasks/enemy/TaskSkillLordAshbaradPillarEffect.h"
#include "tasks/enemy/TaskSkillLordTirzhelHeal.h"
#include "tasks/exploration/DungeonManager.h"
#include "tasks/interactive/TaskNodeVexilPropsDisintegrate.h"
#include "tasks/unitturn/TaskINodeDestroyableRevive.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

#include <set>
#include <utility>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

// The hook buffs of one kind the unit holds, in its container's order. Read once, first: a
// hook's task may change the container.
template <class Trigger>
std::vector<std::shared_ptr<Trigger>> Triggers(Entities::INodeBuffable* unit)
{
    // The list shares ownership of the hooks, so a buff removed by an earlier hook's task stays
    // alive until the caller's loop is done with it, and its task still runs.
    std::vector<std::shared_ptr<Trigger>> found;
    Data::BuffContainer* buffs = unit ? unit->FindBuffs() : nullptr;
    // A null unit, such as a failed cast in the caller, ends here with an empty list, so callers
    // loop without a check of their own.
    if (!buffs) return found;
    for (const auto& trigger : buffs->Gets<Trigger>()) {
        if (trigger) found.push_back(trigger);
    }
    return found;
}

// The hook's task, given its unit and its buff; null when the hook has none.
template <class TaskType, class Trigger>
std::shared_ptr<TaskType> Prepared(const std::shared_ptr<Trigger>& trigger, Entities::INodeBuffable* unit)
{
    std::shared_ptr<TaskType> task = trigger->GetTask();
    if (!task) return nullptr;
    task->SetNodeBuffable(unit);
    // The hook interface is cast across to Buff and shares ownership with the trigger; the task
    // gets a null buff if the hook is not a Buff. Unit and buff are set here, so callers add only
    // what is special to their event, such as the source or the target.
    task->SetBuff(std::dynamic_pointer_cast<Data::Buff>(trigger));
    return task;
}

// The side-wide target of the Raggants, when it is a destroyable.
Entities::INodeDestroyable* RaggantsTarget()
{
    // Null at any stage (no side, no record, no target, or a target that cannot be destroyed)
    // comes out as null, which SpawnNode and Revive take as nothing being marked.
    const Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
    const auto record = side ? side->GetNodePlayerData() : nullptr;
    return record ? dynamic_cast<Entities::INodeDestroyable*>(record->RaggantsTarget()) : nullptr;
}

} // namespace

// Overwrites state, source, target and hit together, so nothing from an earlier setter lingers in
// a field the new event leaves null. The spawned list is not touched, as only the SPAWN state
// reads it.
TaskBattleGlobalRefresh& TaskBattleGlobalRefresh::Store(STATE value, Entities::INodeSkillable* passSource,
                                                        Entities::INodeDestroyable* passTarget,
                                                        std::shared_ptr<const Grids::IHitInfo> passHit)
{
    state = value;
    source = passSource;
    target = passTarget;
    hitInfo = std::move(passHit);
    return *this;
}

TaskBattleGlobalRefresh& TaskBattleGlobalRefresh::SetHit(Entities::INodeSkillable* hitSource,
                                                         Entities::INodeDestroyable* hitTarget,
                                                         std::shared_ptr<const Grids::IHitInfo> hit)
{
    return Store(STATE::HIT, hitSource, hitTarget, std::move(hit));
}

TaskBattleGlobalRefresh& TaskBattleGlobalRefresh::SetKill(Entities::INodeSkillable* killSource,
                                                          Entities::INodeDestroyable* killTarget)
{
    // A kill carries no hit info: only the hit reactions read it.
    return Store(STATE::KILL, killSource, killTarget, nullptr);
}

TaskBattleGlobalRefresh& TaskBattleGlobalRefresh::SetRepair(Entities::INodeDestroyable* repaired)
{
    return Store(STATE::REPAIR, nullptr, repaired, nullptr);
}

TaskBattleGlobalRefresh& TaskBattleGlobalRefresh::SetRevive(Entities::INodeDestroyable* revived)
{
    return Store(STATE::REVIVE, nullptr, revived, nullptr);
}

// Bypasses Store, so source, target and hit info keep their former values; this is harmless
// because the SPAWN branch reads nothing but the list.
TaskBattleGlobalRefresh& TaskBattleGlobalRefresh::SetSpawn(std::vector<Entities::INode*> nodes)
{
    state = STATE::SPAWN;
    spawned = std::move(nodes);
    return *this;
}

// Sets the state alone, since AfterAction looks up its units when it runs.
TaskBattleGlobalRefresh& TaskBattleGlobalRefresh::SetAfterAction()
{
    state = STATE::AFTER_ACTION;
    return *this;
}

Brasswick::Engine::Routine TaskBattleGlobalRefresh::Execute()
{
    switch (state) {
    // The target's buffs react first and the life-dependent refresh comes last, so it sees the
    // result of the reactions before it.
    case STATE::HIT:
        co_yield HitNodeBuffable();
        co_yield HitNodeDestroyable();
        co_yield RefreshLifeDependentInfos(target);
        break;
    // The dying unit's own hooks run before the killer's, so a kill hook meets whatever the death
    // hooks have left behind.
    case STATE::KILL:
        co_yield NodeDie();
        co_yield KillNodeDestroyable();
        co_yield RefreshLifeDependentInfos(target);
        break;
    case STATE::REPAIR: co_yield RefreshLifeDependentInfos(target); break;
    case STATE::SPAWN: {
        // Copied: a reaction may spawn again through another pass.
        const std::vector<Entities::INode*> nodes = spawned;
        for (Entities::INode* node : nodes) co_yield SpawnNode(node);
        // Runs once for the whole batch and without a unit: three spawned nodes give three
        // SpawnNode calls but one objectives refresh, and no life-refresh hooks.
        co_yield RefreshLifeDependentInfos(nullptr);
        break;
    }
    // Life-dependent state is refreshed before the bleeding mark is dealt with, so the mark's task
    // finds the unit's own refresh already done.
    case STATE::REVIVE:
        co_yield RefreshLifeDependentInfos(target);
        co_yield Revive();
        break;
    case STATE::AFTER_ACTION: co_yield AfterAction(); break;
    // Accepted as a state, but it triggers no reaction here.
    case STATE::TURN_BEGIN: break;
    }
}

Brasswick::Engine::Routine TaskBattleGlobalRefresh::HitNodeBuffable()
{
    // A cast across from destroyable to buffable: a target that holds no buffs becomes null and
    // yields no hooks.
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(target);
    for (const auto& trigger : Triggers<Data::IBuffTriggerHit>(buffable)) {
        auto task = Prepared<Buffs::Tasks::ITaskBuffHit>(trigger, buffable);
        if (!task) continue;
        task->SetSource(source);
        co_yield Task::Execute(task);
    }
}

Brasswick::Engine::Routine TaskBattleGlobalRefresh::HitNodeDestroyable()
{
    // Only a normal attack refreshes the bleeding target; a hit stored without info or with
    // another attack type skips this.
    if (hitInfo && hitInfo->GetAttackType() == Blackbox::Tasks::TaskConfig::TASK_ATTACK_TYPE::NORMAL) {
        co_yield Task::Execute(std::make_shared<TaskRaggantBleedingTargetRefresh>(source, target, false));
    }
    // Stands outside the attack-type test, so this lord registers hits of every type.
    if (auto* lord = dynamic_cast<Entities::NodeVexilLordSethnar*>(target)) {
        Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilLordSethnarHasBeenHit>(lord));
    }
}

Brasswick::Engine::Routine TaskBattleGlobalRefresh::NodeDie()
{
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(target);
    for (const auto& trigger : Triggers<Data::IBuffTriggerDie>(buffable)) {
        if (auto task = Prepared<Buffs::Tasks::ITaskBuff>(trigger, buffable)) co_yield Task::Execute(task);
    }
}

Brasswick::Engine::Routine TaskBattleGlobalRefresh::KillNodeDestroyable()
{
    // The fallen Raggant is noted on the lord only while the search finds one; without him the
    // death leaves no such record.
    if (auto* raggant = dynamic_cast<Entities::NodeVexilRaggant*>(target)) {
        if (auto* lord = Config::SearchINodeDestroyableFactory::GetNodeLordTirzhel()) {
            Apply(std::make_shared<Blackbox::GameEffects::GameEffectNodeVexilLordTirzhelSetDeadRaggant>(lord, raggant));
        }
    }
    // The source is null here, whereas a hit passes the attacker: this refresh concerns the dead
    // unit only, whoever killed it.
    co_yield Task::Execute(std::make_shared<TaskRaggantBleedingTargetRefresh>(nullptr, target, false));
    // A kill without a source, or by one that holds no buffs, gives a null killer and so no kill
    // hooks.
    auto* killer = dynamic_cast<Entities::INodeBuffable*>(source);
    for (const auto& trigger : Triggers<Data::IBuffTriggerKill>(killer)) {
        auto task = Prepared<Buffs::Tasks::ITaskBuffKill>(trigger, killer);
        if (!task) continue;
        task->SetTarget(target);
        co_yield Task::Execute(task);
    }
}

Brasswick::Engine::Routine TaskBattleGlobalRefresh::SpawnNode(Entities::INode* node)
{
    if (!node) co_return;
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(node);
    // The mark is read again for each node, so a change made by one spawn's reactions counts for
    // the next. It is handled before the spawn hooks, which therefore run on a unit already
    // covered by it.
    if (Entities::INodeDestroyable* marked = RaggantsTarget(); marked && destroyable) {
        co_yield Task::Execute(std::make_shared<TaskRaggantBleedingTargetRefresh>(marked, destroyable, true));
    }
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(node);
    for (const auto& trigger : Triggers<Data::IBuffTriggerSpawn>(buffable)) {
        if (auto task = Prepared<Buffs::Tasks::ITaskBuff>(trigger, buffable)) co_yield Task::Execute(task);
    }
}

Brasswick::Engine::Routine TaskBattleGlobalRefresh::Revive()
{
    if (!target) co_return;
    // A revived unit gets the same mark refresh as a spawned one, with the same flag, but its
    // spawn hooks do not run again.
    if (Entities::INodeDestroyable* marked = RaggantsTarget()) {
        co_yield Task::Execute(std::make_shared<TaskRaggantBleedingTargetRefresh>(marked, target, true));
    }
}

Brasswick::Engine::Routine TaskBattleGlobalRefresh::RefreshLifeDependentInfos(Entities::INode* node)
{
    // The shield unit's berserk check precedes the objectives and the hooks; for any other node,
    // or null, the cast fails and it is skipped.
    if (auto* guard = dynamic_cast<Entities::NodeVexilSepulchanShield*>(node)) {
        co_yield Task::Execute(std::make_shared<TaskSepulchanShieldBerserk>(guard));
    }
    // Not tied to the node, so it also runs when the spawn branch passes null.
    co_yield Task::Execute(std::make_shared<TaskBattleObjectivesRefresh>());
    auto* buffable = dynamic_cast<Entities::INodeBuffable*>(node);
    for (const auto& trigger : Triggers<Data::IBuffTriggerRefreshLife>(buffable)) {
        if (auto task = Prepared<Buffs::Tasks::ITaskBuff>(trigger, buffable)) co_yield Task::Execute(task);
    }
}

Brasswick::Engine::Routine TaskBattleGlobalRefresh::AfterAction()
{
    // Copied: a disintegration may destroy further props.
    const std::set<Entities::NodeVexilProps*> props = BattleManager::GetDestroyedVexilProps();
    Entities::NodePlayer* cindral = Exploration::DungeonManager::GetCindral();
    for (Entities::NodeVexilProps* prop : props) {
        auto task = std::make_shared<Interactive::Tasks::TaskNodeVexilPropsDisintegrate>(prop);
        // The player's side is named as the source for every prop, whoever destroyed it.
        task->SetSource(cindral);
        co_yield Task::Execute(task);
    }
    // Emptied only after the loop, so the next after-action pass does not disintegrate the same
    // props again.
    Apply(std::make_shared<Blackbox::GameEffects::GameEffectBattleDestroyedVexilPropsClear>());

    // Revivals come before the boss rules below, so those rules work on a battlefield where the
    // revived units already stand.
    co_yield ReviveInstant();

    if (auto* tirzhel = Config::SearchINodeDestroyableFactory::GetNodeLordTirzhel()) {
        co_yield Task::Execute(std::make_shared<Enemy::Tasks::TaskSkillLordTirzhelHeal>(tirzhel));
    }
    if (auto* ashbarad = Config::SearchINodeDestroyableFactory::GetNodeLordAshbarad()) {
        co_yield Task::Execute(std::make_shared<Enemy::Tasks::TaskSkillLordAshbaradPillarEffect>(ashbarad));
    }
    // The search result serves only as a presence test; unlike the two tasks above, this one is
    // not given the node.
    if (Config::SearchINodeDestroyableFactory::GetNodeOrrivax()) {
        co_yield Task::Execute(std::make_shared<TaskOrrivaxUpdateBattlefield>(false));
    }
}

Brasswick::Engine::Routine TaskBattleGlobalRefresh::ReviveInstant()
{
    Entities::NodePlayer* vexil = Exploration::DungeonManager::GetVexil();
    const auto buff = vexil ? vexil->GetBuffs().Get<Data::BuffPlayerVexilReviveAccelerated>() : nullptr;
    // The buff also has other types; only the instant one revives units in this pass.
    if (!buff || buff->type != Data::BuffPlayerVexilReviveAccelerated::TYPE::INSTANT) co_return;
    Entities::NodePlayer* cindral = Exploration::DungeonManager::GetCindral();
    if (!cindral) co_return;

    const Brasswick::Engine::Color white{1.0f, 1.0f, 1.0f, 1.0f};
    for (Entities::INodeDestroyable* unit : Config::SearchINodeDestroyableFactory::GetAllEnemyActive(cindral->GetPlayer())) {
        // Keeps units that are both dead and reviveable: of a living unit, a dead one that cannot
        // return and a dead one that can, only the last goes on.
        if (!unit || !unit->IsReviveable() || Config::SearchAllConstraints::NotDead(unit)) continue;
        auto camera = std::make_shared<Blackbox::Steps::StepCameraCenter>(BattleManager::ContainerCamera(), unit->GetCenterPosition(),
                                                                          REVIVE_CAMERA_TOLERANCE);
        camera->SetWaitTime(REVIVE_CAMERA_MIN_TIME);
        // Camera and text are queued before the revive task is yielded, so the view is led to the
        // unit ahead of whatever that task appends.
        AppendStep(camera);
        auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(unit, REVIVE_TEXT_DURATION);
        text->SetLine1(Brasswick::Engine::LocalizationManager::Translate("HUD/ReanimationProtocol"), white);
        AppendStep(text);
        co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableRevive>(unit));
        // Only a scanned unit shows its health. The bar is taken down by its own hide step, with a
        // 2.0 second wait queued between show and hide.
        if (Entities::INodeDestroyableExtensions::IsScanned(unit)) {
            AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthShow>(unit, -1.0f));
            AppendStep(std::make_shared<Blackbox::Steps::StepWait>(REVIVE_HEALTH_DURATION));
            AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(unit));
        }
    }
    // Holds the pass until the queued steps have played, so the boss rules that follow in
    // AfterAction do not start over the revival. The early returns above skip this wait, as they
    // have queued nothing.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

} // namespace Cindral::Dungeon::Battle::Tasks
