/*
 * Pays for the skill through the base execution, then clears the counters on the target's protocol
 * skills and appends a camera move, an owner trigger and a closing wait. The target has to be
 * handed over through AddTargetInfo before Execute gets past the payment, because neither
 * constructor sets it. The reset writes straight into the skill data when the routine resumes,
 * whereas the visible part goes through appended steps.
 */
#include "tasks/abilities/TaskSkillUlmarothAlgorithmExecute.h"

#include "blackbox/StepCameraCenter.h"
#include "data/ISkill.h"
#include "data/SkillBehaviourTag.h"
#include "data/SkillContainer.h"
#include "data/SkillData.h"
#include "entities/INodeSkillable.h"
#include "entities/NodeUlmarothRobot.h"
#include "grid/TargetDestroyableInfo.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/battle/BattleManager.h"

#include <typeinfo>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using TRIGGER = Entities::NodeConfig::TRIGGER;
constexpr float kCameraTolerance = 2.0f;
constexpr float kEndWait = 1.0f;
} // namespace

TaskSkillUlmarothAlgorithmExecute::TaskSkillUlmarothAlgorithmExecute() = default;
TaskSkillUlmarothAlgorithmExecute::TaskSkillUlmarothAlgorithmExecute(Entities::INodeSkillable* owner, Data::ISkill* skill)
    : TaskINodeSkillableSkillExecute(owner, skill)
{
}
TaskSkillUlmarothAlgorithmExecute::~TaskSkillUlmarothAlgorithmExecute() = default;

void TaskSkillUlmarothAlgorithmExecute::AddTargetInfo(std::shared_ptr<Grids::TargetDestroyableInfo> targetInfo)
{
    target = std::move(targetInfo);
}

void TaskSkillUlmarothAlgorithmExecute::ResetProtocols()
{
    // A missing target info and an info without a unit both end as null here, since dynamic_cast
    // of null gives null, so the check below covers both.
    auto* robot = target ? dynamic_cast<Entities::NodeUlmarothRobot*>(target->GetTarget()) : nullptr;
    // Only a battle robot itself; a kind derived from it is not one.
    if (!robot || typeid(*robot) != typeid(Entities::NodeUlmarothRobot)) return;
    for (const auto& skill : robot->GetSkills().GetAllSkills()) {
        const Data::SkillBehaviourTag* tags = skill ? skill->GetBehaviourTag() : nullptr;
        Data::SkillData* counters = skill ? skill->GetData() : nullptr;
        // A tagged skill at cooldown 3 with 1 use this turn goes to 0 and 0; an untagged one keeps
        // 3 and 1.
        if (!tags || !counters || !tags->Has(Data::SkillBehaviourTag::TAG::ULMAROTH_PROTOCOL)) continue;
        counters->cooldown = 0;
        counters->nbUseInTurn = 0;
    }
}

Brasswick::Engine::Routine TaskSkillUlmarothAlgorithmExecute::Execute()
{
    Entities::INodeSkillable* owner = item;
    co_yield TaskINodeSkillableSkillExecute::Execute();
    // Placed after the payment has been yielded, so the counters are not touched before the use is
    // paid.
    ResetProtocols();
    AppendStep(std::make_shared<Blackbox::Steps::StepCameraCenter>(Battle::BattleManager::ContainerCamera(),
                                                                   owner ? owner->GetCenterPosition() : glm::vec3(0.0f),
                                                                   kCameraTolerance));
    AppendStep(AbilitySteps::Trigger(owner, TRIGGER::Interract));
    AppendStep(AbilitySteps::Wait(kEndWait));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
