/*
 * Strikes one main target and lets the hit spread to the other results, with further bolts to
 * cells around them. Entry 0 of the target results is left to the main strike, while entries from
 * 1 on are the chain, each on its own character lane. Those lanes are queued early and stand
 * waiting for Attack_Hit; the routine behind the main hit's callback raises that event on the
 * chained units and so sets them going. Bolts and impacts come from hooks that produce nothing by
 * default, so derived attacks supply the visuals while the order stays here.
 */
#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaExecute.h"

#include "actions/ActionHitInfo.h"
#include "blackbox/Step.h"
#include "blackbox/StepWait.h"
#include "blackbox/StepWaitLastStepLayer.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/ISkill.h"
#include "data/Skill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodePlayer.h"
#include "entities/INodeSkillable.h"
#include "entities/Node.h"
#include "entities/NodeConfig.h"
#include "framework/Utils/ListExtensions.h"
#include "grid/AreaRangeCone.h"
#include "grid/GridNode.h"
#include "grid/HitInfo.h"
#include "grid/HitInfoBasicAttack.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "helpers/SearchAllConstraints.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Ease.h"
#include "tasks/attacks/FreeCells.h"
#include "tasks/unitturn/TaskINodeDestroyableDisintegrate.h"
#include "tasks/unitturn/TaskINodeSkillableHitFactory.h"
#include "timelines/StepINodeAnimateStateFactory.h"
#include "timelines/StepINodeLookAt.h"
#include "timelines/StepNodeTriggerEvent.h"
#include "timelines/StepWaitForNodeEvent.h"

#include <algorithm>
#include <tuple>
#include <vector>

namespace Cindral::Dungeon::Attacks::Tasks {

namespace {

using EVENT = Entities::NodeConfig::EVENT;
using TRIGGER = Entities::NodeConfig::TRIGGER;
using SUB_LAYER = Blackbox::Timelines::TimelineConfig::SUB_LAYER;
using TimelineConfig = Blackbox::Timelines::TimelineConfig;

Entities::Node* NodeOf(Entities::INode* node)
{
    return node ? node->Get() : nullptr;
}

// Aims above the centre of a corpse. Main and chained corpses share this helper, so bolts leave
// from and arrive at the same relative height. The unit must not be null.
glm::vec3 CorpseAim(Entities::INodeDestroyable* unit)
{
    return unit->GetCenterPosition() + glm::vec3(0.0f, TaskSkillAttackSingleTargetChainConeAreaExecute::CORPSE_AIM_HEIGHT, 0.0f);
}

} // namespace

TaskSkillAttackSingleTargetChainConeAreaExecute::TaskSkillAttackSingleTargetChainConeAreaExecute() = default;

TaskSkillAttackSingleTargetChainConeAreaExecute::TaskSkillAttackSingleTargetChainConeAreaExecute(Entities::INodeSkillable* owner,
                                                                                                 Data::ISkill* skill)
    : TaskINodeSkillableSkillTargetDestroyableExecute(owner, skill)
{
}

TaskSkillAttackSingleTargetChainConeAreaExecute::~TaskSkillAttackSingleTargetChainConeAreaExecute() = default;

bool TaskSkillAttackSingleTargetChainConeAreaExecute::CanAttack() const
{
    return TaskINodeSkillableSkillTargetDestroyableExecute::CanAttack() && MainTargetTargetable();
}

// Makes sure a search exists before the strike when it can be built. An existing search is kept,
// and without a main target, an owner or a chain rule with a cone the strike goes on with none.
Brasswick::Engine::Routine TaskSkillAttackSingleTargetChainConeAreaExecute::StartAttack()
{
    Entities::INodeDestroyable* main = defaultTargetDestroyableInfo ? defaultTargetDestroyableInfo->GetTarget() : nullptr;
    Data::ISkill* skill = GetSkill();
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetInfo(CHAIN_RULE) : nullptr;
    // Built with the main target alone (a counter-attack, a command to fire): the chain's cells
    // come from a search of its own, which keeps the melee rule and the main target.
    if (!search && main && item && rule && dynamic_cast<const Grids::AreaRangeCone*>(rule->GetAreaRange())) {
        search = std::make_shared<Grids::TargetDestroyableSearch>(item, rule);
        search->SetOrigin(static_cast<const Entities::INode*>(main));
        const glm::vec3 centre = main->GetCenterPosition();
        // Mirrors the owner through the main target so that the cone opens behind it, away from
        // the owner. With the owner at x = 1 and the target at x = 4, the look-at point is x = 7.
        search->SetLookAt(centre + (centre - item->GetCenterPosition()));
        // The origin and the look-at point have to be set before this call, since they place the
        // cone that is searched. The target results are not touched here; StrayBolts later reads
        // the search's nodes.
        search->SearchTarget(true);
    }
    co_yield AttackMainTarget();
}

Brasswick::Engine::Routine TaskSkillAttackSingleTargetChainConeAreaExecute::AfterCounterAttack()
{
    co_yield TaskINodeSkillableSkillTargetDestroyableExecute::AfterCounterAttack();
}

// The base test comes first, and when it fails the target info is not dereferenced at all.
bool TaskSkillAttackSingleTargetChainConeAreaExecute::CanStrikeMainTarget() const
{
    return TaskINodeSkillableSkillTargetDestroyableExecute::CanStrikeMainTarget() &&
           Config::SearchINodeDestroyableConstraints::Targetable(defaultTargetDestroyableInfo->GetTarget());
}

// Queues the chain's lanes at this point; they stay idle until HitCallback raises Attack_Hit on
// their units.
Brasswick::Engine::Routine TaskSkillAttackSingleTargetChainConeAreaExecute::BeforeMainHit()
{
    co_yield Hit();
}

TaskSkillAttackSingleTargetChainConeAreaExecute::MainHitCallback TaskSkillAttackSingleTargetChainConeAreaExecute::GetMainHitCallback()
{
    // The lambda is a plain function that calls a member coroutine, so the returned routine
    // depends on the task and not on the lambda object. It captures this, so the task must outlive
    // the callback.
    return [this](Entities::INodeDestroyable* unit, LAYER lane) { return HitCallback(unit, lane); };
}

// Raises Attack_Hit on each chained unit, on the lane it is given. With four results that is three
// events, for entries 1 to 3. The struck unit is ignored, which is why DisintegrateMainTarget can
// pass null.
Brasswick::Engine::Routine TaskSkillAttackSingleTargetChainConeAreaExecute::HitCallback(Entities::INodeDestroyable* /*unit*/,
                                                                                        LAYER layer)
{
    for (std::size_t i = 1; i < targetDestroyableInfos.size(); ++i) {
        Entities::INodeDestroyable* chained = targetDestroyableInfos[i] ? targetDestroyableInfos[i]->GetTarget() : nullptr;
        if (chained) AppendStep(std::make_shared<Timelines::StepNodeTriggerEvent>(chained, EVENT::Attack_Hit), layer);
    }
    co_return;
}

// Chooses where the chain starts: above the centre for a dead main target, otherwise the point
// that was aimed at.
Brasswick::Engine::Routine TaskSkillAttackSingleTargetChainConeAreaExecute::Hit()
{
    Entities::INodeDestroyable* target = defaultTargetDestroyableInfo->GetTarget();
    const glm::vec3 position =
        Config::SearchAllConstraints::Dead(target) ? CorpseAim(target) : defaultTargetDestroyableInfo->GetTargetPoint();
    co_yield Hit(position);
}

// Builds one lane per chained result and then the stray bolts. Lane numbers follow the list index,
// so an empty entry leaves its lane unused and the others keep theirs.
Brasswick::Engine::Routine TaskSkillAttackSingleTargetChainConeAreaExecute::Hit(glm::vec3 hitPosition)
{
    Entities::INodeDestroyable* main = defaultTargetDestroyableInfo->GetTarget();
    auto* killer = dynamic_cast<Entities::INodePlayer*>(item);
    for (std::size_t i = 1; i < targetDestroyableInfos.size(); ++i) {
        const TargetInfoPtr& info = targetDestroyableInfos[i];
        Entities::INodeDestroyable* unit = info ? info->GetTarget() : nullptr;
        if (!unit) continue;
        const LAYER lane = TimelineConfig::GetCharacterLayer(static_cast<int>(i));
        // The lane waits until the chain reaches the unit.
        AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(NodeOf(unit), EVENT::Attack_Hit), lane);
        // Tested after the wait is queued, so a unit that can no longer be targeted gets that wait
        // on its lane but no bolt, hit or buff.
        if (!Config::SearchINodeDestroyableConstraints::Targetable(unit)) continue;

        if (Config::SearchAllConstraints::Dead(unit)) {
            // Worked out once and used both as the bolt's end and as the impact point, so the
            // effect appears where the bolt arrives.
            const glm::vec3 impact = CorpseAim(unit);
            if (const StepPtr bolt = GetChainVfxStep(info, hitPosition, impact)) {
                bolt->SetInstant();
                AppendStep(bolt, lane);
            }
            // A corpse's lane holds two waits for Attack_Hit: one ahead of the bolt and this one,
            // which keeps the impact and the disintegration behind the bolt.
            AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(NodeOf(unit), EVENT::Attack_Hit), lane);
            co_yield ChainImpact(unit, impact, lane);
            auto disintegrate = std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableDisintegrate>(unit, killer);
            disintegrate->SetStepLayer(lane);
            co_yield Task::Execute(disintegrate);
            continue;
        }

        // A chained unit turns toward the main target, not toward the owner, because the chain
        // reaches it from there.
        auto turn = std::make_shared<Timelines::StepINodeLookAt>(unit, main->GetCenterPosition(), LOOK_AT_SPEED,
                                                                 Brasswick::Engine::Ease::InSine);
        turn->SetIsTarget();
        turn->SetInstant();
        AppendStep(turn, lane);
        // Made per unit, so a chained target does not share the main target's hit result.
        const HitInfoPtr hitInfo = std::make_shared<Grids::HitInfoBasicAttack>(info, attackType);
        // No end point is passed for a living unit; the hook has to find it from the target info,
        // while a corpse gets an explicit one.
        if (const StepPtr bolt = GetChainVfxStep(info, hitPosition, std::nullopt)) {
            bolt->SetInstant();
            AppendStep(bolt, lane);
        }
        auto hit = std::make_shared<UnitTurn::Tasks::TaskINodeSkillableHitFactory>(
            unit, killer, hitInfo, GetSkill(), EVENT::Attack_Hit,
            [this](Entities::INodeDestroyable* struck, LAYER onLane) { return ChainImpact(struck, onLane); }, EVENT::Attack_Hit_End);
        hit->SetStepLayer(lane);
        co_yield Task::Execute(hit);
        co_yield ApplyBuffs(unit, std::nullopt);
        // Queued without a lane argument, unlike the steps above: the chain lane is what is waited
        // for, not where the wait is placed.
        AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(lane, SUB_LAYER::DEFAULT));
    }
    StrayBolts(hitPosition);
}

// Sends bolts to cells of the search in shuffled order, so which cells are hit varies. Nothing
// happens without a search or when the maximum is zero or less.
void TaskSkillAttackSingleTargetChainConeAreaExecute::StrayBolts(glm::vec3 hitPosition)
{
    const int most = GetMaxProjectilesOnEmptyNodes();
    if (most <= 0 || !search) return;
    const auto& nodes = search->GetNodes();
    const std::vector<Grids::GridNode*> cells = FreeCells::Shuffled(nodes);
    // The smallest of the three limits keeps the index inside the cell list: with 12 nodes, 5
    // cells and a maximum of 8, five bolts are queued.
    const int count = std::min({static_cast<int>(nodes.size()), static_cast<int>(cells.size()), most});
    Entities::Node* main = NodeOf(defaultTargetDestroyableInfo->GetTarget());
    for (int k = 0; k < count; ++k) {
        // Stray bolts use the interactive lanes, so they do not share a lane with the chained
        // units on the character lanes.
        const LAYER lane = TimelineConfig::GetInteractiveLayer(k);
        // Waits on the main target, not on a chained unit, because a bare cell has no unit that
        // could receive the event.
        AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(main, EVENT::Attack_Hit), lane);
        if (const StepPtr bolt = GetChainVfxFloorStep(hitPosition, cells[static_cast<std::size_t>(k)]->Position())) {
            bolt->SetInstant();
            AppendStep(bolt, lane);
        }
    }
}

// A null step means that there is no bolt. The callers test for it and go on with the hit, so the
// chain's damage does not depend on a visual.
TaskSkillAttackSingleTargetChainConeAreaExecute::StepPtr TaskSkillAttackSingleTargetChainConeAreaExecute::GetChainVfxStep(
    const TargetInfoPtr& /*target*/, std::optional<glm::vec3> /*start*/, std::optional<glm::vec3> /*end*/)
{
    return nullptr;
}

// Both points are required here, since a cell has no target info from which a missing one could be
// found.
TaskSkillAttackSingleTargetChainConeAreaExecute::StepPtr TaskSkillAttackSingleTargetChainConeAreaExecute::GetChainVfxFloorStep(
    glm::vec3 /*start*/, glm::vec3 /*end*/)
{
    return nullptr;
}

// Finds the impact point when the caller has none: the unit's default hit point, else its centre,
// else the world origin for a null unit. It then passes on to the overload that takes a point.
Brasswick::Engine::Routine TaskSkillAttackSingleTargetChainConeAreaExecute::ChainImpact(Entities::INodeDestroyable* unit, LAYER layer)
{
    const Brasswick::Engine::GameObject* point = unit ? unit->GetDefaultHitPoint() : nullptr;
    const glm::vec3 impact = point ? point->GetTransform().Position() : (unit ? unit->GetCenterPosition() : glm::vec3(0.0f));
    co_yield ChainImpact(unit, impact, layer);
}

// Does nothing by itself. Both the corpse path and the living path end in this overload, so an
// effect added here covers both.
Brasswick::Engine::Routine TaskSkillAttackSingleTargetChainConeAreaExecute::ChainImpact(Entities::INodeDestroyable* /*unit*/,
                                                                                        glm::vec3 /*impactPoint*/, LAYER /*layer*/)
{
    co_return;
}

// No main hit task runs for a corpse, so its callback cannot set the chain off; this routine
// queues the lanes through Hit and raises the events itself after the main target's Attack_Hit.
// With three results the loop runs twice and queues four event steps, two for each chained unit.
Brasswick::Engine::Routine TaskSkillAttackSingleTargetChainConeAreaExecute::DisintegrateMainTarget(LAYER layer)
{
    Entities::INodeDestroyable* target = defaultTargetDestroyableInfo->GetTarget();
    // The empty hit stands in for a roll, and the shot goes to the same raised point from which
    // Hit starts the chain.
    QueueAttackAction(CorpseAim(target), Grids::HitInfo::EmptyHit());
    co_yield Hit();
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(NodeOf(target), EVENT::Attack_Hit), layer);
    // Once per chained result: each run raises Attack_Hit on every chained unit.
    for (std::size_t i = 1; i < targetDestroyableInfos.size(); ++i) co_yield HitCallback(nullptr, layer);
    auto disintegrate =
        std::make_shared<UnitTurn::Tasks::TaskINodeDestroyableDisintegrate>(target, dynamic_cast<Entities::INodePlayer*>(item));
    disintegrate->SetStepLayer(layer);
    co_yield Task::Execute(disintegrate);
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(HIT_WAIT), layer);
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(layer, SUB_LAYER::DEFAULT));
}

// Queues the missed shot and the dodge around it. The routine neither builds chain lanes nor
// raises events on chained units.
Brasswick::Engine::Routine TaskSkillAttackSingleTargetChainConeAreaExecute::DodgeMainTarget(LAYER layer, HitInfoPtr hitInfo)
{
    Entities::INodeDestroyable* target = defaultTargetDestroyableInfo->GetTarget();
    // Taken before the dodge and the shot are queued, and handed to the attack action as its
    // explicit aim.
    const glm::vec3 missPoint = MissPoint();
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(target, TRIGGER::Dodge, true), layer);
    QueueAttackAction(missPoint, hitInfo);
    AppendStep(std::make_shared<Blackbox::Steps::StepWait>(DODGE_WAIT), layer);
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitForNodeEvent>(NodeOf(target), EVENT::Attack_Hit), layer);
    // Ends the dodge only after both the short wait and the target's Attack_Hit, so the unit does
    // not return to its stance before the shot has gone by.
    AppendStep(std::make_shared<Timelines::StepINodeAnimateStateFactory>(target, TRIGGER::Dodge_End, false), layer);
    AppendStep(std::make_shared<Blackbox::Steps::StepWaitLastStepLayer>(layer, SUB_LAYER::DEFAULT));
    co_return;
}

} // namespace Cindral::Dungeon::Attacks::Tasks
