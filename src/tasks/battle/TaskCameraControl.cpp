/*
 * Turns input events into moves of the camera container. Activate hooks the handlers to the
 * interpreters of the camera's input context and Deactivate unhooks them; the dragging handler is
 * hooked separately, from a drag's start to its end. Drag events merely record pointer positions
 * and a flag, and OnUpdate turns these into a translation once a frame, adding momentum. Rotation,
 * key panning and the wheel act on the container directly. The zoom cooldown is a static of the
 * mouse interpreter, so it is shared outside this task.
 */
#include "tasks/battle/TaskCameraControl.h"

#include "blackbox/StepInputContext.h"
#include "framework/GameSystems/Contexts/GameContextSystem.h"
#include "framework/camera/CameraContainer.h"
#include "framework/input/InputContextNone.h"
#include "framework/input/InputInterpreterUpdate.h"
#include "framework/input/InputManager.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/input/Keyboard.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "tasks/battle/BattleManager.h"
#include "timelines/StepUIBtnTouchCameraHide.h"
#include "timelines/StepUIBtnTouchCameraShow.h"
#include "ui/contexts/GameContextExplorationIdle.h"
#include "ui/input/InputContextControlCamera.h"
#include "ui/input/InputInterpreterCameraDragAndDrop.h"
#include "ui/input/InputInterpreterGamepadCamera.h"
#include "ui/input/InputInterpreterMouse.h"
#include "ui/input/InputInterpreterUICamera.h"
#include "ui/input/InputProviderComputer.h"

#include <glm/geometric.hpp>
#include <glm/gtc/epsilon.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cstdint>
#include <memory>

namespace Cindral::Dungeon::Battle::Tasks {

namespace {

// The slot the camera's input context takes beside the phase's own.
constexpr std::int32_t kCameraInputSlot = 1;
constexpr float kApproximatelyZero = 1e-6f;

using Brasswick::Input::InputManager;
using Self = TaskCameraControl;

template <class TInterpreter>
TInterpreter* CameraInterpreter()
{
    // The interpreter is asked for only once the manager is initialized and holds the camera
    // context; otherwise callers get null and skip their hooks.
    if (!InputManager::IsInitialized() || !InputManager::Get<UI::InputContextControlCamera>()) return nullptr;
    return InputManager::Get<UI::InputContextControlCamera, TInterpreter>();
}

// Adding and removing each build a new delegate from the same object and method, so removal has to
// find the handler by equality, not identity.
template <class E, class D>
void Hook(E& event, D handler, bool add)
{
    if (add) {
        event.Add(std::move(handler));
    } else {
        event.Remove(handler);
    }
}

bool ShiftHeld()
{
    const Brasswick::Engine::InputSystem* input = Brasswick::Engine::InputSystem::Current();
    if (!input) return false;
    using Brasswick::Engine::KeyCode;
    return input->GetKeyboard().GetKey(KeyCode::LeftShift) || input->GetKeyboard().GetKey(KeyCode::RightShift);
}

} // namespace

Self::TaskCameraControl(Brasswick::Camera::CameraContainer* camera) : cameraContainer(camera) {}

Self::~TaskCameraControl()
{
    // A task dropped while on must not leave its handlers behind.
    if (subscribed) Subscribe(false);
    // Tracked by its own flag because this handler is hooked only while a drag lasts.
    if (draggingSubscribed) SubscribeDragging(false);
}

Brasswick::Engine::Routine Self::Execute()
{
    co_return;
}

// The switches are stored inverted, so a new task allows everything. This one is read when a drag
// starts and on each key pan; a drag already under way carries on.
Self& Self::SetActiveMove(bool value)
{
    disableMove = !value;
    return *this;
}

Self& Self::SetActiveRotation(bool value)
{
    disableRotation = !value;
    return *this;
}

Self& Self::SetActiveZoom(bool value)
{
    disableZoom = !value;
    return *this;
}

// Activate copies this value to the gamepad interpreter, so a change made while the task is on
// takes effect at the next activation.
Self& Self::SetGamepadVirtualPositionSpeed(glm::vec2 speed)
{
    gamepadVirtualPositionSpeed = speed;
    return *this;
}

Self& Self::SetShowGamepadCursor(bool show, UI::HUDGamepadCursor::STATE)
{
    showGamepadCursor = show;
    return *this;
}

void Self::Activate()
{
    Brasswick::Engine::Log::Info("Activate");
    active = true;
    AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<UI::InputContextControlCamera>>(kCameraInputSlot));
    UI::InputInterpreterGamepadCamera::cameraContainer = cameraContainer;
    UI::InputInterpreterGamepadCamera::gamepadVirtualPositionSpeed = gamepadVirtualPositionSpeed;
    // Activating twice listens once; a context whose events were cleaned is heard again.
    Subscribe(false);
    Subscribe(true);
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchCameraShow>());
}

void Self::Deactivate()
{
    active = false;
    AppendStep(std::make_shared<Blackbox::Steps::StepInputContext<Brasswick::Input::InputContextNone>>(kCameraInputSlot));
    if (subscribed) Subscribe(false);
    // Ends a drag still in progress, which also unhooks the dragging handler that Subscribe does
    // not cover.
    DisableControlCamera();
    AppendStep(std::make_shared<Timelines::StepUIBtnTouchCameraHide>());
    // Clears the shared cooldown, so a pinch just before switching off does not hold back the next
    // activation.
    UI::InputInterpreterMouse::endZoomCooldown = 0.0f;
}

void Self::Subscribe(bool add)
{
    subscribed = add;
    UI::ControllerManager::ChangeHandler change(this, &Self::OnControllerTypeChange);
    if (add) {
        UI::ControllerManager::AddControllerTypeChangeEvent(change);
    } else {
        UI::ControllerManager::RemoveControllerTypeChangeEvent(change);
    }
    // Each interpreter is looked up again on every call and may be absent; its hooks are then
    // skipped while the others are still handled.
    if (auto* drag = CameraInterpreter<UI::InputInterpreterCameraDragAndDrop>()) {
        Hook(drag->OnDragStarted, Brasswick::Delegates::Delegate<>(this, &Self::EnableControlCamera), add);
        Hook(drag->OnDragEnded, Brasswick::Delegates::Delegate<>(this, &Self::DisableControlCamera), add);
    }
    if (auto* update = CameraInterpreter<Brasswick::Input::InputInterpreterUpdate>()) {
        const Brasswick::Input::InputEvent<>::Handler handler(this, &Self::OnUpdate);
        if (add) {
            update->OnUpdate.Listen(handler);
        } else {
            update->OnUpdate.Unlisten(handler);
        }
    }
    if (auto* ui = CameraInterpreter<UI::InputInterpreterUICamera>()) {
        using Plain = Brasswick::Delegates::Delegate<>;
        using Amount = Brasswick::Delegates::Delegate<float>;
        Hook(ui->OnBtnRotateCameraClicked, Amount(this, &Self::OnBtnRotateCameraClicked), add);
        Hook(ui->OnRotateNegative, Plain(this, &Self::OnRotateNegative), add);
        Hook(ui->OnRotatePositive, Plain(this, &Self::OnRotatePositive), add);
        Hook(ui->OnUpArrowDown, Plain(this, &Self::OnUpArrowDown), add);
        Hook(ui->OnDownArrowDown, Plain(this, &Self::OnDownArrowDown), add);
        Hook(ui->OnRightArrowDown, Plain(this, &Self::OnRightArrowDown), add);
        Hook(ui->OnLeftArrowDown, Plain(this, &Self::OnLeftArrowDown), add);
        Hook(ui->OnScroll, Amount(this, &Self::OnScroll), add);
    }
}

void Self::SubscribeDragging(bool add)
{
    draggingSubscribed = add;
    if (auto* drag = CameraInterpreter<UI::InputInterpreterCameraDragAndDrop>()) {
        Hook(drag->OnDragging, Brasswick::Delegates::Delegate<glm::vec2, glm::vec2>(this, &Self::OnDraggingMove), add);
    }
}

void Self::EnableControlCamera()
{
    if (disableMove) return;
    using Brasswick::GameSystems::Contexts::GameContextSystem;
    const bool idle = GameContextSystem::HasContext(Contexts::GameContextExplorationIdle::Instance());
    // Outside a battle, a drag is accepted only while the exploration idle context is present.
    if (!BattleManager::InBattle() && !idle) return;
    Brasswick::Engine::Log::Info("EnableControlCamera");
    isDragging = true;
    if (!draggingSubscribed) SubscribeDragging(true);
    // Each drag builds its momentum from zero, dropping what was left of the previous glide.
    inertiaRamp = 0.0f;
    inertiaMaxCurrent = INERTIA_DELAY_MIN;
}

void Self::OnDraggingMove(glm::vec2 current, glm::vec2 previous)
{
    // An event repeating both positions clears the flag, so a pointer held still lets the momentum
    // fade in OnUpdate.
    recalculateWorldPositions = current != cursorPos || previous != lastCursorPos;
    cursorPos = current;
    lastCursorPos = previous;
}

void Self::DisableControlCamera()
{
    // The world positions are left alone: their difference still gives the glide its direction
    // after release.
    cursorPos = UI::InputProviderComputer::PointerPosition();
    lastCursorPos = cursorPos;
    Brasswick::Engine::Log::Info("DisableControlCamera");
    isDragging = false;
    if (draggingSubscribed) SubscribeDragging(false);
}

bool Self::UpdatePinch()
{
    const Brasswick::Engine::InputSystem* input = Brasswick::Engine::InputSystem::Current();
    if (!input) return false;
    const Brasswick::Engine::Touchscreen& screen = input->GetTouchscreen();
    if (screen.TouchCount() != 2) {
        // Forgetting the distance makes the next two-finger touch start from its own spread and
        // the zoom of that moment.
        firstDistance.reset();
        return false;
    }
    UI::InputInterpreterMouse::endZoomCooldown = kPinchCooldown;
    const float distance = glm::distance(screen.GetTouch(0).position, screen.GetTouch(1).position);
    if (!firstDistance) {
        firstDistance = distance;
        startTargetZoom = cameraContainer ? cameraContainer->GetCurrentZoom() : 0.0f;
    }
    // Measured from the pinch's start, not the last frame, so errors do not add up. Fingers going
    // from 200 to 240 pixels apart give (200 - 240) * -0.125 = +5 zoom units.
    if (cameraContainer) cameraContainer->ZoomTo(startTargetZoom + (*firstDistance - distance) * kPinchZoomPerPixel, 0.0f);
    return true;
}

void Self::OnUpdate()
{
    const float deltaTime = Brasswick::Engine::Time::DeltaTime();
    float& cooldown = UI::InputInterpreterMouse::endZoomCooldown;
    if (cooldown > 0.0f) cooldown -= deltaTime;
    if (UpdatePinch()) return;
    // Returning here leaves the ramp and the recalculation flag as they are until the cooldown has
    // run out.
    if (cooldown > 0.0f) return;

    // The ramp grows by frame time while the drag moves and shrinks at the same rate otherwise,
    // which makes the glide after release.
    if (isDragging && recalculateWorldPositions) {
        inertiaRamp = std::clamp(inertiaRamp + deltaTime, 0.0f, inertiaMaxCurrent);
    } else {
        inertiaRamp = std::max(0.0f, inertiaRamp - deltaTime);
    }
    if (!cameraContainer) return;

    glm::vec3 directMove(0.0f);
    if (recalculateWorldPositions) {
        cursorPosWorld = cameraContainer->ScreenToWorldPointFloor(cursorPos, false);
        lastCursorPosWorld = cameraContainer->ScreenToWorldPointFloor(lastCursorPos, false);
        // Previous minus current: the rig moves against the pointer, so the floor appears to
        // follow it.
        directMove = *lastCursorPosWorld - *cursorPosWorld;
    }
    // Empty until a first drag has been measured; after that the last pair is kept.
    if (!cursorPosWorld || !lastCursorPosWorld) return;

    // Two screen points on one floor point give no direction to push along.
    const glm::vec3 along = *lastCursorPosWorld - *cursorPosWorld;
    glm::vec3 inertia(0.0f);
    // The dot product is a squared length, hence the squared threshold; normalizing a zero vector
    // would give NaN. With the ramp at 0.125 of 0.25, the push is half of 0.1, or 0.05 units this
    // frame.
    if (glm::dot(along, along) > kApproximatelyZero * kApproximatelyZero && inertiaMaxCurrent > 0.0f) {
        inertia = glm::normalize(along) * (inertiaRamp / inertiaMaxCurrent * INERTIA_DISTANCE_MAX);
    }
    const glm::vec3 translation = directMove + inertia;
    if (!glm::all(glm::epsilonEqual(translation, glm::vec3(0.0f), kApproximatelyZero))) {
        cameraContainer->Translate(translation);
    }
    // Each pointer move is applied directly once; later frames add momentum alone until another
    // move arrives.
    recalculateWorldPositions = false;
}

void Self::Rotate(float angle)
{
    if (disableRotation || !cameraContainer) return;
    // A quarter turn at 360 degrees per second takes 0.25 seconds.
    cameraContainer->RotateYBy(angle, kRotateSpeed);
}

void Self::OnBtnRotateCameraClicked(float angle) { Rotate(angle); }
void Self::OnRotateNegative() { Rotate(-kQuarterTurn); }
void Self::OnRotatePositive() { Rotate(kQuarterTurn); }

void Self::Pan(glm::vec2 direction)
{
    if (disableMove || isDragging || !cameraContainer) return;
    glm::vec3 move = glm::vec3(direction, 0.0f) * (kPanSpeed * Brasswick::Engine::Time::DeltaTime());
    if (const Brasswick::Engine::Camera* camera = cameraContainer->mainCamera.Get()) {
        // Turns the screen direction into the camera's view, so the up key moves away from the
        // viewer whichever way the rig faces.
        move = camera->GetTransform()->Rotation() * move;
    }
    // Dropping the height keeps the pan level. It also shortens up and down moves on a tilted
    // camera: looking 30 degrees below the horizon, they keep half their length.
    cameraContainer->Translate(glm::vec3(move.x, 0.0f, move.z));
}

void Self::OnUpArrowDown() { Pan({0.0f, 1.0f}); }
void Self::OnDownArrowDown() { Pan({0.0f, -1.0f}); }
void Self::OnRightArrowDown() { Pan({1.0f, 0.0f}); }
void Self::OnLeftArrowDown() { Pan({-1.0f, 0.0f}); }

void Self::OnScroll(float amount)
{
    if (!cameraContainer || disableZoom) return;
    // In the container's cinematic mode, the wheel with Shift held does not zoom here.
    if (cameraContainer->cinematicModActive && ShiftHeld()) return;
    constexpr float multiplier = 1.0f;
    // Only the sign counts: -0.1 and -3 both give -2 zoom units.
    cameraContainer->ZoomBy((amount < 0.0f ? -kWheelZoom : kWheelZoom) * multiplier, kWheelZoomDuration);
}

} // namespace Cindral::Dungeon::Battle::Tasks
