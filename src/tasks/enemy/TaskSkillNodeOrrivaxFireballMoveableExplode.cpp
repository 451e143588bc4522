/*
 * Runs a fireball's burst in fixed stages: payment, target search, self-kill, explosion effect,
 * then the hits. The search comes before the kill, so the list of targets is a snapshot taken
 * while the fireball still stands, and it is carried unchanged to OrrivaxFireballAreaHits. The
 * timeline is emptied after the kill, so the explosion follows the death, and once more at the
 * end.
 */
#include "tasks/enemy/TaskSkillNodeOrrivaxFireballMoveableExplode.h"

#include "blackbox/WaitUntilTimelineEmpty.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTarget.h"
#include "data/SkillBehaviourTargetInfo.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeConfig.h"
#include "entities/NodePlayer.h"
#include "framework/Libraries/VFXLibrary.h"
#include "grid/DamageConstant.h"
#include "grid/HitInfoDamage.h"
#include "grid/HitInfoFlatDamage.h"
#include "grid/TargetDestroyableInfo.h"
#include "grid/TargetDestroyableSearch.h"
#include "platform/core/Log.h"
#include "tasks/enemy/OrrivaxFireballAreaHits.h"
#include "tasks/exploration/DungeonManager.h"
#include <string>
#include "tasks/unitturn/TaskINodeSkillableKill.h"
#include "timelines/StepNodeTriggerEvent.h"
#include "timelines/StepVFXPlay.h"
#include "vfx/VFX.h"

#include <memory>
#include <vector>

namespace Cindral::Dungeon::Enemy::Tasks {

Brasswick::Engine::Routine TaskSkillNodeOrrivaxFireballMoveableExplode::Execute()
{
    co_yield TaskINodeSkillableSkillExecute::Execute();
    Entities::INodeSkillable* fireball = item;
    // A null owner also casts to null, so it leaves by the same branch as an owner that cannot be
    // destroyed. The base execution has already run by then.
    auto* self = dynamic_cast<Entities::INodeDestroyable*>(fireball);
    if (!self) {
        Brasswick::Engine::Log::Warning("[TaskSkillNodeOrrivaxFireballMoveableExplode] the owner cannot be destroyed; no burst");
        co_return;
    }
    Data::ISkill* skill = GetSkill();
    // A null skill, a missing targeting behaviour and a missing default info all end in a null
    // rule. The list of targets then stays empty, but the fireball still dies and its effect still
    // plays.
    const auto targeting = skill ? skill->Get<Data::SkillBehaviourTarget>() : nullptr;
    const auto rule = targeting ? targeting->GetDefaultInfo() : nullptr;
    std::vector<std::shared_ptr<Grids::TargetDestroyableInfo>> targets;
    if (rule) {
        Grids::TargetDestroyableSearch search(fireball, rule);
        search.SearchTarget(false);
        targets = search.GetTargets();
    } else {
        Brasswick::Engine::Log::Error("[TaskSkillNodeOrrivaxFireballMoveableExplode] the explosion skill has no targeting rule; "
                                      "the burst strikes nothing");
    }

    // The fireball is both source and target of this hit. Its damage range has equal ends, so
    // there is nothing to roll, and as SELF_DAMAGE is the largest 32-bit int, adding to it would
    // overflow.
    auto selfInfo = std::make_shared<Grids::TargetDestroyableInfo>(fireball, self);
    std::vector<std::shared_ptr<const Grids::IHitInfoDamage>> damages{
        std::make_shared<Grids::HitInfoDamage>(SELF_DAMAGE, SELF_DAMAGE, Grids::DamageConstant::DAMAGE_TYPE::HEALTH)};
    selfInfo->OverrideDamages(std::move(damages));
    std::shared_ptr<const Grids::IHitInfo> selfHit = std::make_shared<Grids::HitInfoFlatDamage>(std::move(selfInfo));
    // Raised ahead of the kill task's own steps, so a wait on Death_End among them does not depend
    // on an animation to send it.
    AppendStep(std::make_shared<Timelines::StepNodeTriggerEvent>(fireball, Entities::NodeConfig::EVENT::Death_End));
    // The burst counts as the player's side's kill.
    Entities::NodePlayer* side = Exploration::DungeonManager::GetCindral();
    auto kill = std::make_shared<UnitTurn::Tasks::TaskINodeSkillableKill>(side, std::move(selfHit));
    kill->SetForceSkill();
    std::shared_ptr<Blackbox::Tasks::ITask> killTask = std::move(kill);
    co_yield Task::Execute(std::move(killTask));
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    const auto* library = Brasswick::Libraries::VFXLibrary::Instance();
    const std::string effect = library ? library->orrivaxFireballMoveableExplode : std::string();
    // The fireball's node is still read here and in the hits below, after its death, so it must
    // stay in existence until this routine ends.
    AppendStep(std::make_shared<Blackbox::Steps::StepVFXPlay<Effects::VFX>>(effect, self->GetCenterPosition()));
    co_yield OrrivaxFireballAreaHits::Run(*this, fireball, skill, targets);
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;
}

} // namespace Cindral::Dungeon::Enemy::Tasks
