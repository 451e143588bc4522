/*
 * Finds a skill of the acting unit and decides whether it may be used before the derived action's
 * task starts. OnStart looks the skill up, OnUpdate runs the checks, then the inherited update
 * takes over. Derived actions that need a plan call BindPlan from their LoadFields and read it
 * through Plan.
 */
#include "ai/ActionINodeControllableSkill.h"

#include "ai/SkillTagField.h"
#include "data/ActionErrorConfig.h"
#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "data/SkillContainer.h"
#include "entities/INodeSkillable.h"
#include "grid/TargetAction.h"
#include "helpers/SearchAllConstraints.h"
#include "platform/behaviour/BehaviourFieldReader.h"

namespace Cindral::Dungeon::AI {

using Brasswick::Engine::TaskStatus;

ActionINodeControllableSkill::ActionINodeControllableSkill() = default;
ActionINodeControllableSkill::~ActionINodeControllableSkill() = default;

void ActionINodeControllableSkill::LoadFields(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    ActionINodeSkillable::LoadFields(fields);
    skillTag = SkillTagField::Read(fields, "skillTag");
    ignoreCantDoActionError = fields.Fields().GetBool("ignoreCantDoActionError", false);
    ignoreAggroMelee = fields.Fields().GetBool("ignoreAggroMelee", false);
}

void ActionINodeControllableSkill::BindPlan(const Brasswick::Engine::BehaviourFieldReader& fields)
{
    fields.Bind("sharedTargetAction", sharedTargetAction);
}

std::shared_ptr<Grids::TargetAction> ActionINodeControllableSkill::Plan() const
{
    return sharedTargetAction ? sharedTargetAction->Value() : nullptr;
}

void ActionINodeControllableSkill::OnStart()
{
    ActionINodeSkillable::OnStart();
    // Cleared first so that a re-run which finds no unit or no skill container can't keep the
    // skill of the run before.
    skill = nullptr;
    if (auto* unit = nodeSkillable.Get()) {
        if (auto* skills = unit->FindSkills()) skill = skills->Get(skillTag);
    }
}

bool ActionINodeControllableSkill::CanExecuteSKill() const
{
    const Data::ISkillInfo* info = skill ? skill->GetInfo() : nullptr;
    if (!info) return false;
    using ERROR = Data::ActionErrorConfig::ERROR;
    const ERROR error = info->CanExecute(ignoreAggroMelee);
    // With CANT_ACTION the result is true if ignoreCantDoActionError is set and false if not;
    // other errors refuse whatever the flag says.
    return error == ERROR::NONE || (error == ERROR::CANT_ACTION && ignoreCantDoActionError);
}

TaskStatus ActionINodeControllableSkill::OnUpdate()
{
    // Once the task runs the checks are skipped, so a change in the unit or skill can't fail the
    // node midway.
    if (taskStarted) return ActionINodeSkillable::OnUpdate();
    if (!skill) return TaskStatus::Failure;
    if (Cindral::Config::SearchAllConstraints::Dead(nodeSkillable.Get())) return TaskStatus::Failure;
    if (!CanExecuteSKill()) return TaskStatus::Failure;
    // The action's own IsFailure, then the task.
    return ActionINodeSkillable::OnUpdate();
}

} // namespace Cindral::Dungeon::AI
