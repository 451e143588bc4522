/*
 * Keeps one current choice, lastNodeHovered, that hovers, clicks, cancel and validation all work
 * on. Initialize collects the candidates and pre-chooses the first; Activate then installs the
 * input context and the listeners and marks the candidates. OnHovered moves the choice and its
 * text, OnSelected goes through it and adds the validate button, and Validate starts the execution
 * on whatever the choice is then. Deactivate undoes the context, the listeners and the marks.
 */
#include "tasks/abilities/TaskSkillStimulateSelectPrepare.h"

#include "blackbox/BlackboxManager.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepGameContext.h"
#include "blackbox/TaskConfig.h"
#include "entities/INodeControllable.h"
#include "framework/GameSystems/Contexts/GameContextIndex.h"
#include "framework/GameSystems/Contexts/GameContextNone.h"
#include "tasks/abilities/AbilityInput.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/abilities/TaskSkillStimulateSelectExecute.h"
#include "tasks/battle/BattleManager.h"
#include "timelines/StepHUDINodeSelect.h"
#include "timelines/StepHUDINodeSelectOrbdrone.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepHUDINodeUnSelect.h"
#include "timelines/StepHUDINodeUnSelectOrbdrone.h"
#include "timelines/StepUIBtnTouchValidateHide.h"
#include "timelines/StepUIBtnTouchValidateShow.h"
#include "timelines/StepUIErrorMessageHide.h"
#include "ui/contexts/GameContextBattleSkillStimulateSelectPrepare.h"
#include "ui/input/InputInterpreterGamepadCamera.h"

#include <algorithm>

namespace Cindral::Dungeon::Abilities::Tasks {

namespace {

using Brasswick::GameSystems::Contexts::GameContextIndex;

constexpr float kUntilHidden = -1.0f;
constexpr float kCameraTolerance = 0.0f;
constexpr float kCameraSpeed = 20.0f;

// Put back on what the camera now centres once the move is over.
void ResetGamepadCursor()
{
    UI::InputInterpreterGamepadCamera::ResetVirtualPosition();
}

} // namespace

TaskSkillStimulateSelectPrepare::~TaskSkillStimulateSelectPrepare()
{
    // Covers a task destroyed while still listening; after Deactivate it does nothing.
    Subscribe(false);
}

Brasswick::Engine::Routine TaskSkillStimulateSelectPrepare::Execute()
{
    co_yield TaskINodeSkillableSkillPrepare::Execute();
}

Brasswick::Engine::Routine TaskSkillStimulateSelectPrepare::Initialize()
{
    targets = StimulateGains::Candidates(item);
    gains = StimulateGains::Read(GetSkill(), StimulateGains::READ::AIM);
    // Guards front(), which is undefined on an empty vector. With no candidate there is no choice,
    // no camera move and no text, and Validate refuses.
    if (targets.empty()) co_return;
    lastNodeHovered = targets.front();
    auto camera = std::make_shared<Blackbox::Steps::StepCameraCenter>(
        Battle::BattleManager::ContainerCamera(), lastNodeHovered->GetCenterPosition(), kCameraTolerance, kCameraSpeed,
        &ResetGamepadCursor);
    // Set before the step is appended, so the opening view jumps to the first candidate.
    camera->SetInstant();
    AppendStep(camera);
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(lastNodeHovered));
    if (auto text = gains.Text(lastNodeHovered, kUntilHidden)) AppendStep(text);
    AppendStep(std::make_shared<Timelines::StepUIErrorMessageHide>());
}

void TaskSkillStimulateSelectPrepare::Activate()
{
    TaskINodeSkillableSkillPrepare::Activate();
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(UI::GameContextBattleSkillStimulateSelectPrepare::Instance(),
                                                                  GameContextIndex::SUB1));
    Subscribe(true);
    Blackbox::BlackboxManager::Deactivate(Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::INTERACT);
    AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(item));
    ShowUi();
}

void TaskSkillStimulateSelectPrepare::Deactivate()
{
    TaskINodeSkillableSkillPrepare::Deactivate();
    // Empties the same SUB1 slot that Activate filled; the two indices must stay equal.
    AppendStep(std::make_shared<Blackbox::Steps::StepGameContext>(Brasswick::GameSystems::Contexts::GameContextNone::Instance(),
                                                                  GameContextIndex::SUB1));
    Subscribe(false);
    if (lastNodeHovered) {
        // HideUi removes marks but no texts, so the text of the current choice has to be hidden
        // here.
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(lastNodeHovered));
        AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(lastNodeHovered));
    }
    HideUi();
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(item));
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

void TaskSkillStimulateSelectPrepare::ShowUi()
{
    for (Entities::INodeControllable* unit : targets) AppendStep(std::make_shared<Timelines::StepHUDINodeSelectOrbdrone>(unit));
}

void TaskSkillStimulateSelectPrepare::HideUi()
{
    for (Entities::INodeControllable* unit : targets) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelectOrbdrone>(unit));
        AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(unit));
    }
}

bool TaskSkillStimulateSelectPrepare::IsTarget(const Entities::INodeControllable* node) const
{
    // Compares by address with the candidates found at initialisation; units that join the side
    // later are not accepted.
    return node && std::find(targets.begin(), targets.end(), node) != targets.end();
}

void TaskSkillStimulateSelectPrepare::OnHovered(Entities::INodeControllable* node)
{
    // The previous choice is cleared before the new node is looked at, so two texts never stand
    // together. With A chosen, hovering B hides A's text, then selects B and shows its own.
    // Hovering A again clears and redraws it.
    if (lastNodeHovered) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(lastNodeHovered));
        AppendStep(std::make_shared<Timelines::StepHUDINodeUnSelect>(lastNodeHovered));
    }
    if (!node) {
        // Null drops the choice itself, which is how DoCancel empties it.
        lastNodeHovered = nullptr;
        return;
    }
    if (!IsTarget(node)) return;
    lastNodeHovered = node;
    AppendStep(std::make_shared<Timelines::StepHUDINodeSelect>(node));
    if (auto text = gains.Text(node, kUntilHidden)) AppendStep(text);
}

void TaskSkillStimulateSelectPrepare::OnSelected(Entities::INodeControllable* node)
{
    if (!IsTarget(node)) {
        AddStepError();
        return;
    }
    // Makes the clicked node the choice even when no hover came before the click, so Validate acts
    // on it.
    OnHovered(node);
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateShow>());
}

void TaskSkillStimulateSelectPrepare::Validate()
{
    if (!lastNodeHovered) {
        // Nothing chosen (a cancel came first): there is no commander to stimulate.
        AddStepError();
        return;
    }
    AbilitySteps::PlayUseSound(GetSkill());
    // Takes the choice as it stands now: a candidate hovered after the last click is the one
    // stimulated.
    auto execution = std::make_shared<TaskSkillStimulateSelectExecute>(item, GetSkill(), lastNodeHovered);
    StartBlackboxRoutine(Task::Execute(execution));
}

// Drops the choice but leaves the listeners and the candidate marks in place, so another candidate
// can still be picked.
void TaskSkillStimulateSelectPrepare::DoCancel()
{
    OnHovered(nullptr);
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchValidateHide>());
}

void TaskSkillStimulateSelectPrepare::Subscribe(bool add)
{
    // Makes repeated calls harmless, as Deactivate and the destructor both unsubscribe.
    if (add == subscribed) return;
    AbilityInput::ListenToPick(this, add);
    subscribed = add;
}

} // namespace Cindral::Dungeon::Abilities::Tasks
