/*
 * Points the owner at a target, puts an aggro mark on it that names the owner, then ends the
 * skill. The base execution runs before any gesture or mark, so the null-target exit has to come
 * ahead of it. Both exits yield the skill-end task, so a failed mark still closes the skill.
 */
#include "tasks/abilities/TaskSkillSpotLightSingleTargetExecute.h"

#include "data/Buff.h"
#include "data/BuffAggroTarget.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "platform/core/Log.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/ThreatLine.h"
#include "tasks/buffs/TaskINodeBuffableAdd.h"
#include "tasks/unitturn/TaskINodeSkillableSkillEnd.h"

#include <memory>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
constexpr float kCommandWait = 0.5f;
constexpr int kMarkTurns = 1;
constexpr float kEndWait = 3.0f;
} // namespace

Brasswick::Engine::Routine TaskSkillSpotLightSingleTargetExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    Data::ISkill* skill = GetSkill();
    if (!target) {
        Brasswick::Engine::Log::Warning("Skill \"" + AbilitySteps::SkillName(skill) +
                                        "\": the unit to mark holds no buffs; the mark ends unpaid");
        co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
        co_return;
    }
    co_yield TaskINodeSkillableSkillExecute::Execute();
    // Read once, before the steps: the turn of the owner and the start of the threat line share
    // this point.
    const glm::vec3 at = target->GetCenterPosition();
    AppendStep(AbilitySteps::LookAt(owner, at, false, false));
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Command));
    AppendStep(AbilitySteps::Wait(kCommandWait));

    auto mark = std::make_shared<Data::BuffAggroTarget>();
    mark->nbTurn = kMarkTurns;
    mark->decreaseBehaviour = Data::Buff::DECREASE_BEHAVIOUR::FULL_TURN;
    // The cast gives null for an owner that is not destroyable, and the mark is still added.
    mark->SetTarget(dynamic_cast<const Entities::INodeDestroyable*>(owner));
    co_yield Task::Execute(std::make_shared<Buffs::Tasks::TaskINodeBuffableAdd>(target, mark));

    // Without an owner both ends are the same point, giving a line of no length.
    AppendStep(ThreatLine::Between(at, owner ? owner->GetCenterPosition() : at));
    AppendStep(AbilitySteps::Wait(kEndWait));
    co_yield Task::Execute(std::make_shared<UnitTurn::Tasks::TaskINodeSkillableSkillEnd>(owner, skill));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
