#include "tasks/abilities/TaskSkillCleansePrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepGameContext.h"
#include "blackbox/TaskConfig.h"
#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "entities/ColorConstant.h"
#include "entities/INodeBuffable.h"
#include "entities/INodeControllable.h"
#include "entities/INodeSkillable.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "helpers/SearchINodeBuffableFactory.h"
#include "tasks/abilities/AbilityInput.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/TaskSkillCleanseExecute.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeSelectOrbdrone.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepHUDINodeUnSelectOrbdrone.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "ui/GameContextBattleSkillCleanse.h"
#include "ui/input/InputInterpreterINodeControllable.h"
#include "ui/input/InputInterpreterUIBtnTouch.h"

#include <algorithm>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {
using Brasswick::GameSystems::Contexts::GameContextIndex;
constexpr float kUntilHidden = -1.0f;
constexpr const char* kTermTarget = "Update1/Effects_HUD_Cleanse_Target";
} // namespace

TaskSkillCleansePrepare::~TaskSkillCleansePrepare()
{
    Subscribe(false);
}

Brasswick::Engine::Routine TaskSkillCleansePrepare::Execute()
{
    co_yield TaskINodeSkillableSkillPrepare::Execute();
}

Brasswick::Engine::Routine TaskSkillCleansePrepare::Initialize()
{
    targets.clear();
    const Data::ISkill* skill = GetSkill();
    const Data::ISkillInfo* info = skill ? skill->GetInfo() : nullptr;
    if (item && info) {
        for (Entities::INodeBuffable* unit : Config::SearchINodeBuffableFactory::GetAllActive(item->GetNodePlayer())) {
            if (info->CanTarget(unit) == Data::ActionErrorConfig::ERROR::NONE) targets.push_back(unit);
        }
    }
    selectedTarget = AbilitySteps::NearestToCamera(targets);
    co_return;
}

void TaskSkillCleansePrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(UI::GameContextBattleSkillCleanse::Instance(), GameContextIndex::SUB1));
    Subscribe(true);
    Blackbox::BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(item));
    for (Entities::INodeBuffable* unit : targets) AppendStep(std::make_shared<Timelines::StepHUDINodeSelectOrbdrone>(unit));
}

void TaskSkillCleansePrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Brasswick::GameSystems::Contexts::GameContextNone::Instance(),
                                                                  GameContextIndex::SUB1));
    Subscribe(false);
    for (Entities::INodeBuffable* unit : {lastNodeHovered, selectedTarget}) {
        if (!unit) continue;
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(unit));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(unit));
    }
    for (Entities::INodeBuffable* unit : targets) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelectOrbdrone>(unit));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(unit));
    }
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(item));
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

bool TaskSkillCleansePrepare::IsTarget(const Entities::INodeBuffable* node) const
{
    return node && std::find(targets.begin(), targets.end(), node) != targets.end();
}

void TaskSkillCleansePrepare::OnSelected(Entities::INodeControllable* node)
{
    auto* unit = dynamic_cast<Entities::INodeBuffable*>(node);
    if (!unit) return;
    if (!IsTarget(unit)) {
        AddStepError();
        return;
    }
    OnHovered(unit);
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateShow>());
}

void TaskSkillCleansePrepare::OnHovered(Entities::INodeBuffable* node)
{
    if (lastNodeHovered) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(lastNodeHovered));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(lastNodeHovered));
    }
    if (!node) {
        lastNodeHovered = nullptr;
        return;
    }
    if (!IsTarget(node)) return;
    lastNodeHovered = node;
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(node));
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(node, kUntilHidden);
    text->SetLine1(AbilitySteps::Term(kTermTarget), Entities::ColorConstant::upData);
    AppendStep(text);
}

void TaskSkillCleansePrepare::Validate()
{
    if (!lastNodeHovered) {
        // A validation after a cancel (a queued button, a pad submit): nobody to cleanse.
        AddStepError();
        return;
    }
    AbilitySteps::PlayUseSound(GetSkill());
    auto execution = std::make_shared<TaskSkillCleanseExecute>(item, GetSkill());
    execution->SetTarget(lastNodeHovered);
    StartBlackboxRoutine(Task::Execute(execution));
}

void TaskSkillCleansePrepare::DoCancel()
{
    OnHovered(nullptr);
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

void TaskSkillCleansePrepare::Subscribe(bool add)
{
    if (add == subscribed) return;
    auto* units = AbilityInput::SkillInterpreter<UI::InputInterpreterINodeControllable>();
    auto* buttons = AbilityInput::SkillInterpreter<UI::InputInterpreterUIBtnTouch>();
    const Brasswick::Delegates::Delegate<Entities::INodeControllable*> selected{this, &TaskSkillCleansePrepare::OnSelected};
    const Brasswick::Delegates::Delegate<> validate{this, &TaskSkillCleansePrepare::Validate};
    if (add) {
        if (buttons) buttons->OnValidate.Add(validate);
        if (units) units->OnSelected.Add(selected);
    } else {
        if (buttons) buttons->OnValidate.Remove(validate);
        if (units) units->OnSelected.Remove(selected);
    }
    subscribed = add;
}

} // namespace Cindral::Dungeon::Abilities::Tasks
