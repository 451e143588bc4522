/*
 * Builds and plays one story introduction around a unit. FromStory joins a library dialog to its
 * state in the save, the constructor reports through hasDialog whether it will play, and Execute
 * queues the camera, sound and text steps and suspends until the timeline has run them. Callers
 * run the popup first and call CameraReturn afterwards, which acts on the flag the constructor
 * raised.
 */
#include "tasks/battle/TaskBattleDialogPopup.h"

#include "blackbox/StepCameraCenter.h"
#include "blackbox/StepCameraRotateYTo.h"
#include "blackbox/StepCameraSetCinematicZoom.h"
#include "blackbox/StepCameraZoomTo.h"
#include "blackbox/StepFmodEventPlayOneShot.h"
#include "blackbox/WaitUntilTimelineEmpty.h"
#include "entities/INodeControllable.h"
#include "entities/INodeDestroyable.h"
#include "entities/Node.h"
#include "entities/NodeVexilSpindrelRevenant.h"
#include "entities/StoryLibrary.h"
#include "framework/camera/CameraContainer.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputManager.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "saves/SaveDataStarhold.h"
#include "saves/SaveManager.h"
#include "saves/SaveState.h"
#include "tasks/abilities/AbilitySteps.h"
#include "tasks/battle/BattleManager.h"
#include "timelines/StepHUDINodeTextInfoHide.h"
#include "timelines/StepUIStoryMainShow.h"
#include "ui/StoryDialog.h"

#include <cmath>
#include <string>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {
using Brasswick::Input::InputManager;
} // namespace

TaskBattleDialogPopup::TaskBattleDialogPopup(Entities::INodeControllable* nodeControllable, std::vector<Message> messages,
                                             State dialogState, bool& hasDialog)
    : unit(dynamic_cast<Brasswick::Engine::Component*>(nodeControllable)), messages(std::move(messages)), dialogState(std::move(dialogState))
{
    // Settled here because Execute marks the state ended, after which Plays() returns false. The
    // flag is raised but not cleared, so several popups can share it.
    if (Plays()) hasDialog = true;
}

std::shared_ptr<TaskBattleDialogPopup> TaskBattleDialogPopup::FromStory(Entities::INodeControllable* unit, Dialog dialog,
                                                                        SavedState state, const char* name, bool& hasDialog)
{
    const Saves::SaveState* save = Saves::SaveManager::Get();
    const auto& record = save && save->dataStarhold ? save->dataStarhold->battle : nullptr;
    if (!record) return nullptr;
    std::vector<Message> messages;
    if (const auto* found = Entities::StoryLibrary::DialogOrWarn(dialog, "[TaskBattleDialogPopup]", name, "; the introduction shows no text")) messages = found->messages;
    // The state is a pointer copied from the record, so Execute's write to isEnded reaches the
    // object the save holds.
    return std::make_shared<TaskBattleDialogPopup>(unit, std::move(messages), (*record).*state, hasDialog);
}

bool TaskBattleDialogPopup::Plays() const
{
    return dialogState && !dialogState->isEnded && !messages.empty();
}

float TaskBattleDialogPopup::ReturnYaw(float yaw)
{
    // A yaw of 100 gives ceil(1.11) = 2, so 180 + 45 = 225. An exact multiple stays put: 90 gives
    // 135. A negative yaw rounds towards zero: -30 gives 45.
    return std::ceil(yaw / 90.0f) * 90.0f + 45.0f;
}

void TaskBattleDialogPopup::CameraReturn(Blackbox::Tasks::Task& task, bool hasDialog)
{
    Brasswick::Camera::CameraContainer* camera = BattleManager::ContainerCamera();
    if (!hasDialog || !camera) return;
    task.AppendStep(std::make_shared<Blackbox::Steps::StepCameraRotateYTo>(camera, ReturnYaw(camera->GetRotationY()), 0.0f));
    task.AppendStep(std::make_shared<Blackbox::Steps::StepCameraZoomTo>(camera, camera->GetAvgZoom(), CAMERA_DURATION));
}

void TaskBattleDialogPopup::HoldInput() { input.Hold(); }

void TaskBattleDialogPopup::RestoreInput()
{
    input.Release();
}

Brasswick::Engine::Routine TaskBattleDialogPopup::Execute()
{
    if (!Plays()) co_return;
    // Ended before anything shows: a battle saved or left mid-dialog never plays it again.
    dialogState->isEnded = true;
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    // Resolved after the wait, as the unit may be gone by then. The state is already ended, so
    // stopping here still uses up the introduction.
    auto* node = dynamic_cast<Entities::INodeControllable*>(unit.Get());
    if (!node) co_return;
    const bool revenant = dynamic_cast<Entities::NodeVexilSpindrelRevenant*>(node) != nullptr;
    const bool destroyable = dynamic_cast<Entities::INodeDestroyable*>(node) != nullptr;
    Brasswick::Camera::CameraContainer* camera = BattleManager::ContainerCamera();
    // Read before the revenant's step below changes it, so the same value can be set again after
    // the dialog.
    const float cinematicZoom = camera ? camera->GetZoomCinematic() : 0.0f;

    AppendStep(std::make_shared<Blackbox::Steps::StepFmodEventPlayOneShot>(SOUND_ZOOM));
    if (camera) {
        if (revenant) AppendStep(std::make_shared<Blackbox::Steps::StepCameraSetCinematicZoom>(camera, REVENANT_ZOOM));
        auto center = std::make_shared<Blackbox::Steps::StepCameraCenter>(camera, node->GetCenterPosition(), 0.0f);
        center->SetInstant();
        AppendStep(center);
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraZoomTo>(camera, 0.0f, CAMERA_DURATION));
        Brasswick::Engine::GameObject* pivot = node->GetPivot();
        const float pivotYaw = pivot ? pivot->GetTransform().EulerAngles().y : 0.0f;
        AppendStep(std::make_shared<Blackbox::Steps::StepCameraRotateYTo>(camera, pivotYaw + CAMERA_TURN, CAMERA_DURATION));
    }
    if (destroyable) {
        AppendStep(Abilities::Tasks::AbilitySteps::WhiteText(node, -1.0f, dynamic_cast<Entities::INodeDestroyable*>(node)->GetName()));
    }
    auto story = std::make_shared<Timelines::StepUIStoryMainShow>(messages);
    const std::weak_ptr<TaskBattleDialogPopup*> me = self;
    // Input is held when the dialog step starts, not when it is queued.
    story->SetStepStarted([me] {
        if (const auto task = me.lock()) (*task)->HoldInput();
    });
    AppendStep(story);
    // Without this wait the label would be hidden and the input released while the steps above
    // were still pending.
    co_yield Blackbox::WaitUntilTimelineEmpty::Default;

    if (camera && revenant) AppendStep(std::make_shared<Blackbox::Steps::StepCameraSetCinematicZoom>(camera, cinematicZoom));
    if (destroyable) {
        // Resolved again because the unit may have disappeared during the dialog; the earlier node
        // pointer must not be reused here.
        if (auto* still = dynamic_cast<Entities::INodeControllable*>(unit.Get())) {
            AppendStep(std::make_shared<Timelines::StepHUDINodeTextInfoHide>(still));
        }
    }
    RestoreInput();
}

} // namespace Cindral::Dungeon::Battle::Tasks
