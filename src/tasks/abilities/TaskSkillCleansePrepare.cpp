/*
 * Gathers the units a cleanse may be used on, proposes the one nearest the camera, shows a text
 * over a picked unit and hands that unit to a TaskSkillCleanseExecute.
 */
#include "tasks/abilities/TaskSkillCleansePrepare.h"

#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "entities/ColorConstant.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeSkillable.h"
#include "helpers/SearchINodeBuffableFactory.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/TaskSkillCleanseExecute.h"
#include "timelines/StepHUDINodeTextInfoShow.h"

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
constexpr float kUntilHidden = -1.0f;
constexpr const char* kTermTarget = "Update1/Effects_HUD_Cleanse_Target";
} // namespace

Brasswick::Engine::Routine TaskSkillCleansePrepare::Initialize()
{
    targets.clear();
    const Data::ISkill* skill = GetSkill();
    const Data::ISkillInfo* info = skill ? skill->GetInfo() : nullptr;
    // Without an owner or skill info the list stays empty; it was cleared above, so a second start
    // keeps nothing of the first.
    if (item && info) {
        for (Entities::INodeBuffable* unit : Config::SearchINodeBuffableFactory::GetAllActive(item->GetNodePlayer())) {
            // The skill's own rule decides: a unit is kept only when it reports no error.
            if (info->CanTarget(unit) == Data::ActionErrorConfig::ERROR::NONE) targets.push_back(unit);
        }
    }
    selectedTarget = AbilitySteps::NearestToCamera(targets);
    co_return;
}

void TaskSkillCleansePrepare::ShowPreview(Entities::INodeBuffable* node)
{
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(node, kUntilHidden);
    text->SetLine1(AbilitySteps::Term(kTermTarget), Entities::ColorConstant::upData);
    AppendStep(text);
}

void TaskSkillCleansePrepare::StartExecution(Entities::INodeBuffable* target)
{
    auto execution = std::make_shared<TaskSkillCleanseExecute>(item, GetSkill());
    // The constructor takes no target, so it must be set before the routine starts, or the
    // execution would end without doing anything.
    execution->SetTarget(target);
    StartBlackboxRoutine(Task::Execute(execution));
}

} // namespace Cindral::Dungeon::Abilities::Tasks
