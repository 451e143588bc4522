#include "tasks/abilities/TaskSkillTallowainHealPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepGameContext.h"
#include "blackbox/TaskConfig.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillable.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "grid/DamageConstant.h"
#include "helpers/SearchINodeDestroyableConstraints.h"
#include "helpers/SearchINodeDestroyableFactory.h"
#include "tasks/abilities/AbilityInput.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/TaskSkillTallowainHealExecute.h"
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
constexpr const char* kTermRepair = "HUD/RepairValue";
} // namespace

TaskSkillTallowainHealPrepare::~TaskSkillTallowainHealPrepare()
{
    Subscribe(false);
}

Brasswick::Engine::Routine TaskSkillTallowainHealPrepare::Execute()
{
    co_yield TaskINodeSkillableSkillPrepare::Execute();
}

Brasswick::Engine::Routine TaskSkillTallowainHealPrepare::Initialize()
{
    targets.clear();
    if (item) {
        for (Entities::INodeDestroyable* unit : Config::SearchINodeDestroyableFactory::GetAllActiveAlive(item->GetPlayer())) {
            if (!Config::SearchINodeDestroyableConstraints::HasMaxHpHealth(unit)) targets.push_back(unit);
        }
    }
    // The heal is fixed, whatever the skill's values.
    healValue = HEAL_VALUE;
    selectedTarget = AbilitySteps::NearestToCamera(targets);
    co_return;
}

void TaskSkillTallowainHealPrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(UI::GameContextBattleSkillCleanse::Instance(), GameContextIndex::SUB1));
    Subscribe(true);
    Blackbox::BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(item));
    for (Entities::INodeDestroyable* unit : targets) AppendStep(std::make_shared<Timelines::StepHUDINodeSelectOrbdrone>(unit));
}

void TaskSkillTallowainHealPrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Brasswick::GameSystems::Contexts::GameContextNone::Instance(),
                                                                  GameContextIndex::SUB1));
    Subscribe(false);
    for (Entities::INodeDestroyable* unit : {lastNodeHovered, selectedTarget}) {
        if (!unit) continue;
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(unit));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(unit));
    }
    for (Entities::INodeDestroyable* unit : targets) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelectOrbdrone>(unit));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(unit));
    }
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(item));
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

bool TaskSkillTallowainHealPrepare::IsTarget(const Entities::INodeDestroyable* node) const
{
    return node && std::find(targets.begin(), targets.end(), node) != targets.end();
}

void TaskSkillTallowainHealPrepare::OnSelected(Entities::INodeControllable* node)
{
    auto* unit = dynamic_cast<Entities::INodeDestroyable*>(node);
    if (!unit) return;
    if (!IsTarget(unit)) {
        AddStepError();
        return;
    }
    OnHovered(unit);
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateShow>());
}

void TaskSkillTallowainHealPrepare::OnHovered(Entities::INodeDestroyable* node)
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
    ShowTarget(node);
}

void TaskSkillTallowainHealPrepare::ShowTarget(Entities::INodeDestroyable* node)
{
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(node));
    auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(node, kUntilHidden);
    text->SetLineDamage(AbilitySteps::Term(kTermRepair, {healValue}), Grids::DamageConstant::DAMAGE_TYPE::HEALTH);
    AppendStep(text);
}

void TaskSkillTallowainHealPrepare::Validate()
{
    if (!lastNodeHovered) {
        // A validation after a cancel (a queued button, a pad submit): nobody to heal.
        AddStepError();
        return;
    }
    AbilitySteps::PlayUseSound(GetSkill());
    auto execution = std::make_shared<TaskSkillTallowainHealExecute>(item, GetSkill(), lastNodeHovered, healValue);
    StartBlackboxRoutine(Task::Execute(execution));
}

void TaskSkillTallowainHealPrepare::DoCancel()
{
    OnHovered(nullptr);
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

void TaskSkillTallowainHealPrepare::Subscribe(bool add)
{
    if (add == subscribed) return;
    auto* units = AbilityInput::SkillInterpreter<UI::InputInterpreterINodeControllable>();
    auto* buttons = AbilityInput::SkillInterpreter<UI::InputInterpreterUIBtnTouch>();
    const Brasswick::Delegates::Delegate<Entities::INodeControllable*> selected{this, &TaskSkillTallowainHealPrepare::OnSelected};
    const Brasswick::Delegates::Delegate<> validate{this, &TaskSkillTallowainHealPrepare::Validate};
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
