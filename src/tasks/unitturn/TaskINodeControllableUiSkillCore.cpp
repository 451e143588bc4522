/*
 * Turns input on the skill bar into tasks, sounds and queued interface steps. Activate wires the
 * handlers to two input contexts and Deactivate unwires them, while Execute only takes the hover
 * rings and ends. A click asks the skill for its aiming or execution task, which gets this task's
 * lane and starts a frame later; a second click or a cancel clears the routine stack and begins a
 * new control pass. Hovering the turn strip keeps the last unit plus a reference telling whether
 * it still exists, and that state is cleared before the rings are given up.
 */
#include "tasks/unitturn/TaskINodeControllableUiSkillCore.h"

#include "blackbox/BlackboxConfig.h"
#include "blackbox/BlackboxManager.h"
#include "blackbox/ITaskFactory.h"
#include "blackbox/StepCallback.h"
#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/StepGameObjectHide.h"
#include "blackbox/StepGameObjectShow.h"
#include "data/ActionErrorConfig.h"
#include "data/ISkill.h"
#include "data/ISkillInfo.h"
#include "data/SkillBehaviourInfoDisplay.h"
#include "data/SkillBehaviourSound.h"
#include "data/SkillBehaviourTacticalPointCost.h"
#include "data/SkillBehaviourTask.h"
#include "data/SkillSoundExtension.h"
#include "entities/ColorConstant.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/INodeSkillableExtension.h"
#include "entities/Node.h"
#include "entities/NodeUtils.h"
#include "entities/StoryLibrary.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/Libraries/VFXLibrary.h"
#include "framework/Utils/CustomWaitForNextFrame.h"
#include "framework/camera/CameraContainer.h"
#include "framework/input/InputManager.h"
#include "framework/rendering/Engine3D.h"
#include "framework/sound/FmodEventInstance.h"
#include "platform/core/Random.h"
#include "platform/localization/LocalizationManager.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "tasks/attacks/TaskSkillAttackConeAreaTargetsPrepare.h"
#include "tasks/attacks/TaskSkillAttackLineThroughtTargetsPrepare.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetChainConeAreaPrepare.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetCircleAreaPrepare.h"
#include "tasks/attacks/TaskSkillAttackSingleTargetPrepare.h"
#include "tasks/battle/BattleManager.h"
#include "tasks/battle/ITurnEntity.h"
#include "tasks/battle/TurnEntityControllable.h"
#include "tasks/battle/TurnManager.h"
#include "tasks/exploration/Room.h"
#include "tasks/unitturn/ITaskNodeSkillable.h"
#include "tasks/unitturn/ITaskNodeSkillableExecute.h"
#include "tasks/unitturn/ITaskNodeSkillablePrepare.h"
#include "tasks/unitturn/TaskINodeControllableControl.h"
#include "tasks/unitturn/TaskINodeSkillableSkillMovePrepare.h"
#include "tasks/unitturn/TaskINodeSkillableSkillPrepare.h"
#include "timelines/StepHUDINodeDestroyableHealthHide.h"
#include "timelines/StepHUDINodeDestroyableHealthShow.h"
#include "timelines/StepHUDINodeTextInfoForceHide.h"
#include "timelines/StepHUDINodeTextInfoShow.h"
#include "timelines/StepUIBtnTurnEndHoldStop.h"
#include "timelines/StepUICognitionPointsPreview.h"
#include "timelines/StepUIErrorMessageShow.h"
#include "timelines/StepUISkillBlur.h"
#include "timelines/StepUISkillFocus.h"
#include "timelines/StepUISkillInfoHide.h"
#include "timelines/StepUISkillInfoShow.h"
#include "timelines/StepUISkillsRefreshSkills.h"
#include "timelines/StepUISkillsStartShining.h"
#include "timelines/StepUISkillsStopShining.h"
#include "ui/contexts/GameContextBattleControlMe.h"
#include "ui/battle/UISkills.h"
#include "ui/mission/UIManager.h"
#include "ui/battle/IBtnEquipment.h"
#include "ui/input/ControllerManager.h"
#include "ui/input/InputContextControlSkill.h"
#include "ui/input/InputContextControlUnit.h"
#include "ui/input/InputInterpreterUINodeControllableAction.h"
#include "vfx/VFX.h"
#include "vfx/VFXManager.h"

#include <glm/vec3.hpp>

#include <string>
#include <utility>
#include <vector>

namespace Cindral::Dungeon::UnitTurn::Tasks {

namespace {

using Blackbox::BlackboxManager;
using ERROR = Data::ActionErrorConfig::ERROR;
using SUBTASK_TYPE = Blackbox::Tasks::TaskConfig::SUBTASK_TYPE;

// How long a refused click's message and the commander's line stay up.
constexpr float ERROR_MESSAGE_DURATION = 1.3f;
constexpr float FORBIDDEN_LINE_DURATION = 2.0f;
// The previous selection sound fades out under the new one.
constexpr float SELECTION_SOUND_FADE_OUT = 1.0f;

// The selection sound fading out; kept until the next selection, so its fade can land.
std::unique_ptr<Brasswick::Sound::FmodEventInstance> fadingPreparedSound;

// A term without a translation comes back as itself, so the player would see the key, for example
// "UI/ErrorNoTargetToHeal", instead of an empty message.
std::string Translate(const char* term)
{
    return Brasswick::Engine::LocalizationManager::GetTranslation(term).value_or(std::string(term));
}

// The battle's room is the tutorial's first fight.
bool InTutorialFirstFight()
{
    const Entities::StoryLibrary* library = Entities::StoryLibrary::Instance();
    const Exploration::Room* room = Battle::BattleManager::room;
    // The library's own entry is tested first, so a room without data cannot match an unset
    // tutorial room.
    return library && library->tutorialFirstFight && room && room->roomData == library->tutorialFirstFight;
}

// The aiming kinds of attacks, for which the bar leaves the information panel closed.
bool IsAttackAiming(const Blackbox::Tasks::ITask* task)
{
    using namespace Attacks::Tasks;
    // A new attack aiming class must be added to this list, otherwise its click opens the
    // information panel like any other skill.
    return dynamic_cast<const TaskSkillAttackSingleTargetPrepare*>(task) ||
           dynamic_cast<const TaskSkillAttackSingleTargetCircleAreaPrepare*>(task) ||
           dynamic_cast<const TaskSkillAttackSingleTargetChainConeAreaPrepare*>(task) ||
           dynamic_cast<const TaskSkillAttackLineThroughtTargetsPrepare*>(task) ||
           dynamic_cast<const TaskSkillAttackConeAreaTargetsPrepare*>(task);
}

// An active sub-task of exactly the class of the task (the second-click test).
bool SameClassActive(const Blackbox::Tasks::ITask* task)
{
    // Dereferencing inside typeid gives the dynamic class, so the lookup uses the concrete task
    // and not the ITask interface. A null task counts as not active.
    return task && BlackboxManager::GetSubTask(typeid(*task)) != nullptr;
}

Brasswick::Camera::CameraContainer* BattleCameraRig()
{
    Brasswick::Rendering::Engine3D* view = Battle::BattleManager::engine3D;
    return view ? view->containerCamera.Get() : nullptr;
}

Effects::VFX* TakeRing(const std::string& templatePath)
{
    // A library without the ring's template has no ring to show.
    if (templatePath.empty()) return nullptr;
    Effects::VFX* ring = Effects::VFXManager::Get<Effects::VFX>(templatePath);
    // Rings start inactive; TurnEntityHover places one and queues the step that shows it.
    if (ring) ring->GetGameObject()->SetActive(false);
    return ring;
}

// Runs the task one frame later. Static: the bar may be gone by then (a main task that
// replaced the control layer in that frame), and the task already holds its lane.
Brasswick::Engine::Routine RunNextFrame(std::shared_ptr<Blackbox::Tasks::ITask> task)
{
    co_yield Brasswick::Utils::CustomWaitForNextFrame();
    // A factory is asked for its real task only now, after the frame has passed, so the task is
    // built from the state at that moment. Other tasks go straight to the manager.
    if (auto factory = std::dynamic_pointer_cast<Blackbox::Tasks::ITaskFactory>(task)) {
        co_yield factory->Execute(factory->GetTask());
        co_return;
    }
    co_yield BlackboxManager::Execute(std::move(task));
}

} // namespace

std::unique_ptr<Brasswick::Sound::FmodEventInstance> TaskINodeControllableUiSkillCore::lastPreparedSound;

// Construction neither wires handlers nor takes rings; Activate and Execute do that, so an unused
// bar has nothing to undo.
TaskINodeControllableUiSkillCore::TaskINodeControllableUiSkillCore(Entities::INodeControllable* unit)
    : TaskINodeControllableUiSkill(unit)
{
}

TaskINodeControllableUiSkillCore::~TaskINodeControllableUiSkillCore()
{
    // A bar dropped without its last Deactivate must not leave its handlers behind.
    if (subscribed) Subscribe(false);
}

// Finishes at once. The bar does its work through the handlers wired between Activate and
// Deactivate, not through this routine.
Brasswick::Engine::Routine TaskINodeControllableUiSkillCore::Execute()
{
    TakeRings();
    // From here on Activate takes the rings itself, because Deactivate gives them up and this
    // routine does not run again for the same pass.
    executed = true;
    co_return;
}

void TaskINodeControllableUiSkillCore::TakeRings()
{
    const Brasswick::Libraries::VFXLibrary* library = Brasswick::Libraries::VFXLibrary::Instance();
    if (!library) return;
    // Only an empty reference is filled, so calling this again while a ring exists does not take a
    // second one.
    if (!vfxTurnEntityHoverRed) vfxTurnEntityHoverRed = TakeRing(library->highlightGridNodeRed);
    if (!vfxTurnEntityHoverBlue) vfxTurnEntityHoverBlue = TakeRing(library->highlightGridNodeBlue);
}

// The callback captures copies of the references, not this task, so it still works when the bar is
// gone by the time it plays. A ring destroyed earlier resolves to null and is skipped.
void TaskINodeControllableUiSkillCore::DestroyRings()
{
    if (!vfxTurnEntityHoverRed && !vfxTurnEntityHoverBlue) return;
    AppendStep(std::make_shared<Blackbox::Steps::StepCallback>(
        [red = vfxTurnEntityHoverRed, blue = vfxTurnEntityHoverBlue] {
            if (Effects::VFX* ring = red.Get()) ring->Destroy();
            if (Effects::VFX* ring = blue.Get()) ring->Destroy();
        }));
    // The members are emptied at once while the destruction waits in the queue, so a later
    // TakeRings fetches new rings instead of keeping ones about to vanish.
    vfxTurnEntityHoverRed.Reset();
    vfxTurnEntityHoverBlue.Reset();
}

// One list serves both adding and removing, which keeps the two in step: a handler added here is
// also removed here. The delegates hold a raw pointer to this task, so they must be unwired before
// it dies.
void TaskINodeControllableUiSkillCore::Subscribe(bool add)
{
    subscribed = add;
    using Brasswick::Input::InputManager;
    if (!InputManager::IsInitialized()) return;
    using Bar = UI::InputInterpreterUINodeControllableAction;
    // The bar's interpreter exists in the unit context and in the skill aiming context. Both are
    // wired, so clicks and cancels reach this task in either one, and a context without an
    // interpreter is skipped.
    for (Bar* bar : {InputManager::Get<UI::InputContextControlUnit, Bar>(), InputManager::Get<UI::InputContextControlSkill, Bar>()}) {
        if (!bar) continue;
        using Self = TaskINodeControllableUiSkillCore;
        bar->OnTimelineTurnEntityPointerEnter.Wire(add,
             Brasswick::Delegates::Delegate<Battle::ITurnEntity*>(this, &Self::OnTimelineTurnEntityPointerEnter));
        bar->OnTimelineTurnEntityPointerExit.Wire(add,
             Brasswick::Delegates::Delegate<Battle::ITurnEntity*>(this, &Self::OnTimelineTurnEntityPointerExit));
        bar->OnBtnSkillPointerEnter.Wire(add, Brasswick::Delegates::Delegate<Data::ISkill*>(this, &Self::OnBtnSkillPointerEnter));
        bar->OnBtnSkillPointerExit.Wire(add, Brasswick::Delegates::Delegate<Data::ISkill*>(this, &Self::OnBtnSkillPointerExit));
        bar->OnBtnSkillPrepareClicked.Wire(add,
             Brasswick::Delegates::Delegate<Data::ISkill*, bool>(this, &Self::OnBtnSkillPrepareClicked));
        bar->OnBtnSkillExecuteClicked.Wire(add,
             Brasswick::Delegates::Delegate<Data::ISkill*, bool>(this, &Self::OnBtnSkillExecuteClicked));
        bar->OnActionSkill.Wire(add, Brasswick::Delegates::Delegate<int>(this, &Self::OnActionSkill));
        bar->OnCancel.Wire(add, Brasswick::Delegates::Delegate<>(this, &Self::OnCancel));
    }
}

void TaskINodeControllableUiSkillCore::Activate()
{
    // Execute runs once per pass; a return from a suspension takes new rings for those that
    // the suspension destroyed.
    if (executed) TakeRings();
    // The flag keeps a repeated Activate from wiring each handler twice, which would make one
    // click act twice.
    if (!subscribed) Subscribe(true);
    if (InTutorialFirstFight()) {
        AppendStep(std::make_shared<Timelines::StepUISkillsStartShining>(Entities::INodeSkillableExtension::GetExecutableSkills(item)));
    }
    AppendStep(std::make_shared<Timelines::StepUISkillsRefreshSkills>());
}

// The order matters for the rings: TurnEntityUnHover queues hide steps that need the ring
// references, and DestroyRings then queues the destruction behind them and empties those
// references.
void TaskINodeControllableUiSkillCore::Deactivate()
{
    if (subscribed) Subscribe(false);
    AppendStep(std::make_shared<Timelines::StepUISkillInfoHide>());
    AppendStep(std::make_shared<Timelines::StepUIBtnTurnEndHoldStop>());
    TurnEntityUnHover();
    if (InTutorialFirstFight()) AppendStep(std::make_shared<Timelines::StepUISkillsStopShining>());
    // Every pass takes its own rings, so they go with it.
    DestroyRings();
}

// Works key by key, so a task keeps the parameters it already has and receives only those it
// lacks. If this task holds two keys and the other already has one of them, just the second is
// copied. The same task is returned, changed in place.
std::shared_ptr<Blackbox::Tasks::ITask> TaskINodeControllableUiSkillCore::WithLane(std::shared_ptr<Blackbox::Tasks::ITask> task)
{
    if (!task) return task;
    for (Blackbox::BlackboxConfig::PARAMS key : Blackbox::BlackboxConfig::ALL_PARAMS) {
        const auto own = GetCustoParams().find(key);
        if (own != GetCustoParams().end() && !task->GetCustoParams().contains(key)) task->AddParam(key, own->second);
    }
    return task;
}

// Not a coroutine itself: the lane is copied during the call, while this task surely exists, and
// the returned routine no longer refers to it. Making this a coroutine would put off WithLane
// until the routine runs.
Brasswick::Engine::Routine TaskINodeControllableUiSkillCore::DelayedExecute(std::shared_ptr<Blackbox::Tasks::ITask> task)
{
    return RunNextFrame(WithLane(std::move(task)));
}

// Takes the same route as the click handlers: it starts the routine and returns without waiting
// for the task.
void TaskINodeControllableUiSkillCore::ExecuteSkill(std::shared_ptr<Blackbox::Tasks::ITask> task)
{
    Task::StartBlackboxRoutine(DelayedExecute(std::move(task)));
}

std::shared_ptr<Blackbox::Tasks::ITask> TaskINodeControllableUiSkillCore::GetDefaultTask() const
{
    return std::make_shared<TaskINodeControllableControl>(item);
}

// The stack is cleared first, since clearing after the start would also drop the new control pass.
// Unlike DelayedExecute this does not wait a frame, and the lane is not copied.
void TaskINodeControllableUiSkillCore::Restart()
{
    BlackboxManager::ClearBlackboxRoutine();
    Task::StartBlackboxRoutine(Task::Execute(GetDefaultTask()));
}

// Two slots hand the sound over. With selections A, B and C, choosing B fades A and moves it to
// the fading slot; choosing C fades B, which takes that slot and releases A.
void TaskINodeControllableUiSkillCore::PlaySelectionSound(Data::ISkill* skill)
{
    const auto path = Data::SkillSoundExtension::GetSelectionSound(skill->GetRefSkill());
    // A skill without a selection sound leaves the previous one playing.
    if (!path || path->empty()) return;
    if (lastPreparedSound) lastPreparedSound->Stop(SELECTION_SOUND_FADE_OUT);
    // The stopped instance is moved, not dropped, because the next line would otherwise destroy it
    // before its fade has run.
    fadingPreparedSound = std::move(lastPreparedSound);
    lastPreparedSound = std::make_unique<Brasswick::Sound::FmodEventInstance>(*path);
    lastPreparedSound->Start(0.0f);
}

// A refused button only explains itself. Otherwise the first click starts the aiming and a second
// click on it cancels back to the control pass.
void TaskINodeControllableUiSkillCore::OnBtnSkillPrepareClicked(Data::ISkill* skill, bool interactable)
{
    if (!skill) return;
    if (!interactable) {
        ShowRefusal(skill);
        return;
    }
    const Data::SkillBehaviourTask* behaviour = skill->GetBehaviourTask();
    std::shared_ptr<Blackbox::Tasks::ITask> aiming = behaviour ? behaviour->GetTaskPrepare() : nullptr;
    // GetTaskPrepare's result is compared with what is already running: on the first click nothing
    // of its class is active and the aiming starts, on the second the earlier one is found and the
    // click becomes a cancel.
    if (SameClassActive(aiming.get())) {
        // The cancel sound is looked up in the active SKILL sub-tasks, so it is queued before the
        // routine stack is cleared.
        TryPlayCancelSfx();
        BlackboxManager::ClearBlackboxRoutine();
        // Goes through DelayedExecute, so this control pass starts a frame later and with the
        // lane, where Restart would start it at once.
        Task::StartBlackboxRoutine(DelayedExecute(GetDefaultTask()));
        return;
    }
    PlaySelectionSound(skill);
    AppendStep(std::make_shared<Timelines::StepUISkillBlur>());
    AppendStep(std::make_shared<Timelines::StepUISkillFocus>(skill));
    if (aiming && IsAttackAiming(aiming.get())) {
        AppendStep(std::make_shared<Timelines::StepUISkillInfoHide>());
    } else {
        AppendStep(std::make_shared<Timelines::StepUISkillInfoShow>(skill, false));
    }
    // A skill without an aiming task still gets its sound, focus and panel, but no routine starts.
    if (aiming) Task::StartBlackboxRoutine(DelayedExecute(std::move(aiming)));
}

// Three of the error codes have a message of their own. Any other code, or a skill without info,
// which counts as NONE, shows no message but still gets the error step.
void TaskINodeControllableUiSkillCore::ShowRefusal(Data::ISkill* skill)
{
    const Data::ISkillInfo* info = skill->GetInfo();
    // Asked anew for each message, as the panel's rules ask it.
    const auto code = [info] { return info ? info->CanExecute(false) : ERROR::NONE; };
    if (code() == ERROR::ALREADY_USED_IN_BATTLE) {
        AppendStep(std::make_shared<Timelines::StepUIErrorMessageShow>(Translate("DlcSchismar/UI_ErrorAlreadyUsedInBattle"),
                                                                       ERROR_MESSAGE_DURATION));
    }
    if (code() == ERROR::NOT_ENOUGHT_TACTICAL_POINT) {
        AppendStep(std::make_shared<Timelines::StepUIErrorMessageShow>(Translate("UI/ErrorNotEnoughCognition"),
                                                                       ERROR_MESSAGE_DURATION));
    }
    if (code() == ERROR::CANT_REPAIR) {
        AppendStep(std::make_shared<Timelines::StepUIErrorMessageShow>(Translate("UI/ErrorNoTargetToHeal"),
                                                                       ERROR_MESSAGE_DURATION));
    }
    AddStepError();
    // Only this unit adds a spoken line over its head, whichever code caused the refusal.
    if (Entities::INodeExtensions::IsForgewright(item)) {
        const std::vector<std::string> lines{Translate("Battle_Dialog/Forgewright_NotEnoughCP_1")};
        // With a single line the index is not drawn at random; further lines in the list bring the
        // random choice into play.
        const std::string& line = lines.size() == 1 ? lines.front() : lines[static_cast<std::size_t>(Brasswick::Engine::Random::Range(0, static_cast<int>(lines.size())))];
        auto text = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(item, FORBIDDEN_LINE_DURATION);
        text->SetLine1(line, Entities::ColorConstant::msgActionForbidden);
        text->SetInstant();
        AppendStep(text);
    }
}

// Starts the execution. The repeat-click test and the selection sound apply only without an aiming
// stage, since OnBtnSkillPrepareClicked covers both for skills that have one.
void TaskINodeControllableUiSkillCore::OnBtnSkillExecuteClicked(Data::ISkill* skill, bool hasPrepare)
{
    if (!skill) return;
    const Data::SkillBehaviourTask* behaviour = skill->GetBehaviourTask();
    std::shared_ptr<Blackbox::Tasks::ITask> execution = behaviour ? behaviour->GetTaskExecute() : nullptr;
    if (!hasPrepare) {
        if (SameClassActive(execution.get())) {
            TryPlayCancelSfx();
            // TryPlayCancelSfx ran first because it reads the active sub-tasks; Restart then
            // clears the stack and begins the next pass without a frame's delay.
            Restart();
            return;
        }
        PlaySelectionSound(skill);
    }
    AppendStep(std::make_shared<Timelines::StepUISkillInfoHide>());
    if (execution) Task::StartBlackboxRoutine(DelayedExecute(std::move(execution)));
}

// Decides by input device whether a cancel means anything now. On a gamepad it is dropped while
// the control context holds slot 0; on other devices only a move aiming without a chosen path
// drops it. Every other cancel restarts the control pass.
void TaskINodeControllableUiSkillCore::OnCancel()
{
    if (UI::ControllerManager::GetControllerType() == UI::ControllerManager::CONTROLLER_TYPE::GAMEPAD) {
        // Only while another control context (the aiming one) holds the base slot.
        UI::GameContextBattleControlMe* control = UI::GameContextBattleControlMe::Instance();
        if (control && Brasswick::GameSystems::Contexts::GameContextSystem::HasContext(control, 0)) return;
    } else {
        // The bare move aiming ignores a cancel; with a path chosen it drops the path.
        const auto move = BlackboxManager::GetSubTask<TaskINodeSkillableSkillMovePrepare>(false);
        // With no move aiming active, or one whose path is chosen, the cancel goes on.
        if (move && !move->hasMoveSelected) return;
    }
    TryPlayCancelSfx();
    Restart();
    AppendStep(std::make_shared<Timelines::StepUISkillBlur>());
}

// Queues at most one sound, from the first active SKILL sub-task that is an aiming with a cancel
// event. Sub-tasks without a skill, a sound behaviour or an event are passed over, and silence is
// a normal result.
void TaskINodeControllableUiSkillCore::TryPlayCancelSfx()
{
    const auto* aimings = BlackboxManager::GetSubTasks(SUBTASK_TYPE::SKILL);
    if (!aimings) return;
    for (const auto& sub : *aimings) {
        const auto aiming = std::dynamic_pointer_cast<TaskINodeSkillableSkillPrepare>(sub);
        const Data::ISkill* skill = aiming ? aiming->GetSkill() : nullptr;
        const auto sound = skill ? skill->Get<Data::SkillBehaviourSound>() : nullptr;
        if (!sound || sound->GetCancelEvent().empty()) continue;
        AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(sound->GetCancelEvent(), 0.0f));
        return;
    }
}

// Looks at the front sub-task only; later ones do not count. An empty list, or a front task that
// carries no skill, gives null.
Data::ISkill* TaskINodeControllableUiSkillCore::HasSkillActivated() const
{
    const auto* aimings = BlackboxManager::GetSubTasks(SUBTASK_TYPE::SKILL);
    if (!aimings || aimings->empty() || !aimings->front()) return nullptr;
    const auto& first = aimings->front();
    // The exact class is compared, so the move aiming reads as no skill aimed and the panel stays
    // free to follow the pointer.
    if (typeid(*first) == typeid(TaskINodeSkillableSkillMovePrepare)) return nullptr;
    const auto skillTask = std::dynamic_pointer_cast<ITaskNodeSkillable>(first);
    return skillTask ? skillTask->GetSkill() : nullptr;
}

// True only when the aimed skill has display data with displayUse set. Both pointer handlers ask
// it and return early, so neither the panel nor the point preview changes while it holds.
bool TaskINodeControllableUiSkillCore::AimedSkillHoldsPanel() const
{
    const Data::ISkill* aimed = HasSkillActivated();
    const auto display = aimed ? aimed->Get<Data::SkillBehaviourInfoDisplay>() : nullptr;
    return display && display->displayUse;
}

void TaskINodeControllableUiSkillCore::OnBtnSkillPointerEnter(Data::ISkill* skill)
{
    if (!skill || AimedSkillHoldsPanel()) return;
    AppendStep(std::make_shared<Timelines::StepUISkillInfoShow>(skill, true));
    // Skills without a tactical point cost show their panel but leave the preview untouched.
    if (const auto cost = skill->Get<Data::SkillBehaviourTacticalPointCost>()) {
        AppendStep(std::make_shared<Timelines::StepUICognitionPointsPreview>(item->GetNodePlayer(), cost->GetCost()));
    }
}

void TaskINodeControllableUiSkillCore::OnBtnSkillPointerExit(Data::ISkill* skill)
{
    if (!skill || AimedSkillHoldsPanel()) return;
    AppendStep(std::make_shared<Timelines::StepUISkillInfoHide>());
    // Runs after the hide step is queued, so an aiming still in progress can put its own
    // information back once the pointer leaves.
    if (const auto aiming = BlackboxManager::GetSubTask<TaskINodeSkillableSkillPrepare>(false)) aiming->ShowInfo();
    // A cost of 0 clears the preview. It is sent for every skill, so leaving one without a cost
    // does no harm to the display.
    AppendStep(std::make_shared<Timelines::StepUICognitionPointsPreview>(item->GetNodePlayer(), 0));
}

// A hotkey presses the button in that slot instead of starting a task here. A missing turn entry,
// bar, button or skill ends it quietly.
void TaskINodeControllableUiSkillCore::OnActionSkill(int index)
{
    const Battle::TurnManager* turns = Battle::BattleManager::turnManager;
    const auto entry = turns ? std::dynamic_pointer_cast<Battle::TurnEntityControllable>(turns->GetCurrentTurnEntity()) : nullptr;
    Entities::INodeControllable* unit = entry ? entry->NodeControllable() : nullptr;
    if (!unit) return;
    UI::UISkills* bar = UI::UIManager::GetUI<UI::UISkills>();
    UI::IBtnEquipment* button = bar ? bar->GetBtnEquipment(index) : nullptr;
    const Data::ISkill* skill = button ? button->GetSkill() : nullptr;
    // Compares the skill's owner with the unit whose turn it is, so a bar still showing another
    // unit's skills does not react. The cast brings both pointers to the same base type for the
    // comparison.
    if (!skill || skill->GetNodeSkillable() != static_cast<Entities::INodeSkillable*>(unit)) return;
    button->Trigger();
}

// Entries that are not controllable units are ignored and leave the current hover as it is.
void TaskINodeControllableUiSkillCore::OnTimelineTurnEntityPointerEnter(Battle::ITurnEntity* turnEntity)
{
    const auto* entry = dynamic_cast<const Battle::TurnEntityControllable*>(turnEntity);
    if (!entry || !entry->NodeControllable()) return;
    // Clears the previous unit first, because the next call overwrites the only record of whose
    // bar and name are showing.
    TurnEntityUnHover();
    TurnEntityHover(entry->NodeControllable());
}

void TaskINodeControllableUiSkillCore::OnTimelineTurnEntityPointerExit(Battle::ITurnEntity*)
{
    TurnEntityUnHover();
}

// The raw pointer is handed out only while the node reference resolves, so callers get null and
// not a dangling pointer once the unit is destroyed.
Entities::INodeControllable* TaskINodeControllableUiSkillCore::GetLastNodeTurnEntityHover() const
{
    return lastHoverNode ? lastNodeTurnEntityHover : nullptr;
}

// Jumps the camera to the unit, marks it with a ring and shows its health and name. The unit is
// recorded last, and TurnEntityUnHover relies on that record to undo the display.
void TaskINodeControllableUiSkillCore::TurnEntityHover(Entities::INodeControllable* unit)
{
    if (!unit) return;
    const glm::vec3 centre = unit->GetCenterPosition();
    if (Brasswick::Camera::CameraContainer* rig = BattleCameraRig()) {
        auto camera = std::make_shared<Blackbox::Steps::StepCameraCenter>(rig, centre, 0.0f);
        camera->SetInstant();
        AppendStep(camera);
    }
    // Blue marks a Cindral unit and red any other. A missing ring only skips the marking.
    Effects::VFX* ring = Entities::INodeExtensions::IsCindral(unit) ? vfxTurnEntityHoverBlue.Get() : vfxTurnEntityHoverRed.Get();
    if (ring) {
        Brasswick::Engine::Transform& transform = ring->GetGameObject()->GetTransform();
        transform.SetPosition(centre);
        // The ring grows with the unit on all three axes: a size of 2 gives a scale of (2, 2, 2).
        transform.SetLocalScale(glm::vec3(static_cast<float>(unit->GetSize())));
        AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectShow>(ring->GetGameObject()));
    }
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(unit);
    // The unit under control gets the camera and the ring but no extra bar or name.
    // TurnEntityUnHover repeats this test so that it hides only what was shown here.
    if (destroyable && unit != item) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthShow>(destroyable, -1.0f));
        auto name = std::make_shared<Timelines::StepHUDINodeTextInfoShow>(unit, -1.0f);
        name->SetLine1(destroyable->GetName(), Entities::ColorConstant::msgActionStandard);
        AppendStep(name);
    }
    lastNodeTurnEntityHover = unit;
    // Keeps a reference to the node beside the raw pointer; it is what GetLastNodeTurnEntityHover
    // checks later.
    lastHoverNode = unit->Get();
}

// Hides what TurnEntityHover showed and forgets the unit, but does not move the camera back.
// Without a recorded hover it does nothing, so repeated calls are harmless.
void TaskINodeControllableUiSkillCore::TurnEntityUnHover()
{
    if (!lastNodeTurnEntityHover) return;
    // Both rings are hidden without asking which was used, so the colour need not be remembered
    // and the unit need not exist any more.
    if (Effects::VFX* red = vfxTurnEntityHoverRed.Get()) {
        AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectHide>(red->GetGameObject()));
    }
    if (Effects::VFX* blue = vfxTurnEntityHoverBlue.Get()) {
        AppendStep(std::make_shared<Blackbox::Steps::StepGameObjectHide>(blue->GetGameObject()));
    }
    // A unit gone meanwhile has no bar or name left to hide.
    Entities::INodeControllable* unit = GetLastNodeTurnEntityHover();
    auto* destroyable = dynamic_cast<Entities::INodeDestroyable*>(unit);
    if (destroyable && unit != item) {
        AppendStep(std::make_shared<Timelines::StepHUDINodeDestroyableHealthHide>(destroyable));
        AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoForceHide>(unit));
    }
    // Both fields are cleared together; the pointer says that a hover is recorded, the reference
    // whether its unit lives.
    lastNodeTurnEntityHover = nullptr;
    lastHoverNode.Reset();
}

} // namespace Cindral::Dungeon::UnitTurn::Tasks
