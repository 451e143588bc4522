/*
 * Supplies the unit list aim with its targets, its preview and its execution. Initialize fills the
 * list and fixes the amount, which ShowPreview displays and StartExecution hands on, so the number
 * shown is the number healed with.
 */
#include "tasks/abilities/TaskSkillTallowainHealPrepare.h"

#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "grid/DamageConstant.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/TaskSkillTallowainHealExecute.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
constexpr float kUntilHidden = -1.0f;
constexpr const char* kTermRepair = "HUD/RepairValue";
} // namespace

Brasswick::Engine::Routine TaskSkillTallowainHealPrepare::Initialize()
{
    targets.clear();
    // Without an owner there is no side to search, and the list stays empty.
    if (item) {
        for (Entities::INodeDestroyable* unit : Config::SearchINodeDestroyableFactory::GetAllActiveAlive(item->GetPlayer())) {
            // Units already at full health are left out, so they cannot be offered a heal.
            if (!Config::SearchINodeDestroyableConstraints::HasMaxHpHealth(unit)) targets.push_back(unit);
        }
    }
    // The heal is fixed, whatever the skill's values.
    healValue = HEAL_VALUE;
    selectedTarget = AbilitySteps::NearestToCamera(targets);
    // Nothing is awaited here; the co_return is what makes this function a coroutine.
    co_return;
}

void TaskSkillTallowainHealPrepare::ShowPreview(Entities::INodeDestroyable* node)
{
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(node, kUntilHidden);
    // The amount fills the term's parameter, so with HEAL_VALUE the text receives 3.
    text->SetLineDamage(AbilitySteps::Term(kTermRepair, {healValue}), Grids::DamageConstant::DAMAGE_TYPE::HEALTH);
    AppendStep(text);
}

void TaskSkillTallowainHealPrepare::StartExecution(Entities::INodeDestroyable* target)
{
    auto execution = std::make_shared<TaskSkillTallowainHealExecute>(item, GetSkill(), target, healValue);
    StartBlackboxRoutine(Task::Execute(execution));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
