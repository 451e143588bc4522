/*
 * Moves one shared virtual cursor with the left stick and keeps track of the battle cell beneath
 * it. A position code goes to LeftStick, which turns the stored axes into a ground step, stores
 * the bounded position, tells the current interpreters, then records the cell and starts the
 * delayed snap. SnapToGridNode later puts the cursor on that cell's centre and raises both events
 * again. Since the state is static, a Reset, CleanEvents or destruction of one instance cancels
 * the snap for all of them.
 */
#include "ui/input/InputInterpreterGamepadCamera.h"

#include "framework/camera/CameraContainer.h"
#include "framework/input/InputContext.h"
#include "framework/input/InputManager.h"
#include "grid/Grid.h"
#include "grid/GridManager.h"
#include "grid/GridNode.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "tasks/battle/BattleManager.h"

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace Cindral::Dungeon::UI {

using RAW = Brasswick::Input::InputEnum::RAW;
using Brasswick::Camera::CameraContainer;

namespace {

// The walking grid of the battle in progress, or none.
Grids::Grid* BattleGrid()
{
    Grids::GridManager* manager = Battle::BattleManager::gridManager;
    return manager ? manager->GetGrid(Grids::GridManager::GRID::Grid_1x1) : nullptr;
}

glm::vec3 RigPosition(const CameraContainer& rig)
{
    const Brasswick::Engine::Transform* transform = rig.GetTransform();
    return transform ? transform->Position() : glm::vec3(0.0f);
}

// The rotation of the rig's main camera, else of the rig itself.
glm::quat ViewRotation(const CameraContainer& rig)
{
    if (const Brasswick::Engine::Camera* camera = rig.mainCamera.Get()) {
        if (const Brasswick::Engine::Transform* transform = camera->GetTransform()) {
            return transform->Rotation();
        }
    }
    const Brasswick::Engine::Transform* transform = rig.GetTransform();
    // The constructor takes w first, so this is the identity rotation.
    return transform ? transform->Rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

// A stick axis that is not a number leaves the stored axis as it was.
void StoreAxis(float& axis, float value)
{
    if (std::isfinite(value)) {
        axis = value;
    }
}

} // namespace

InputInterpreterGamepadCamera::~InputInterpreterGamepadCamera()
{
    KillSnap();
}

std::vector<InputInterpreterGamepadCamera*> InputInterpreterGamepadCamera::CurrentInterpreters(
    InputInterpreterGamepadCamera* self)
{
    std::vector<InputInterpreterGamepadCamera*> found;
    for (Brasswick::Input::InputContext* context : Brasswick::Input::InputManager::GetAllContexts()) {
        if (!context || !context->Has<InputInterpreterGamepadCamera>()) {
            continue;
        }
        auto* interpreter = context->Get<InputInterpreterGamepadCamera>();
        // A context in two slots counts once.
        if (std::find(found.begin(), found.end(), interpreter) == found.end()) {
            found.push_back(interpreter);
        }
    }
    // An instance outside the current contexts still gets its own move raised, so its subscribers
    // are not skipped.
    if (self && std::find(found.begin(), found.end(), self) == found.end()) {
        found.push_back(self);
    }
    return found;
}

void InputInterpreterGamepadCamera::ResetVirtualPosition()
{
    CameraContainer* rig = cameraContainer.Get();
    if (!rig) {
        return;
    }
    const glm::vec3 position = RigPosition(*rig);
    // Stored before the events, so a subscriber that calls GetVirtualPosition gets the new point.
    virtualPosition = position;
    for (InputInterpreterGamepadCamera* interpreter : CurrentInterpreters(nullptr)) {
        interpreter->OnVirtualPositionUpdate.Invoke(position);
    }
}

glm::vec3 InputInterpreterGamepadCamera::GetVirtualPosition()
{
    if (!virtualPosition) {
        CameraContainer* rig = cameraContainer.Get();
        if (!rig) {
            if (!warnedWithoutRig) {
                warnedWithoutRig = true;
                Brasswick::Engine::Log::Warning(
                    "[InputInterpreterGamepadCamera] The virtual cursor is read before the camera rig is set "
                    "(cameraContainer); it stays at the origin");
            }
            // The origin is returned but not stored, so the first read after a rig is set still
            // starts on the rig.
            return glm::vec3(0.0f);
        }
        warnedWithoutRig = false;
        virtualPosition = RigPosition(*rig);
    }
    return *virtualPosition;
}

Grids::GridNode* InputInterpreterGamepadCamera::GetGridNode()
{
    if (!gridNode) {
        return nullptr;
    }
    // Compared by address only: the cell is not touched unless the battle's grid still has it.
    const Grids::Grid* grid = BattleGrid();
    if (!grid || grid != gridNodeGrid || grid->GetNode(gridNodeX, gridNodeY, gridNodeZ) != gridNode) {
        SetGridNode(nullptr);
    }
    return gridNode;
}

void InputInterpreterGamepadCamera::SetGridNode(Grids::GridNode* node)
{
    gridNode = node;
    gridNodeGrid = node ? BattleGrid() : nullptr;
    // The place is copied while the cell is at hand; GetGridNode later looks it up by these
    // numbers without reading the cell.
    gridNodeX = node ? node->x : 0;
    gridNodeY = node ? node->y : 0;
    gridNodeZ = node ? node->z : 0;
}

void InputInterpreterGamepadCamera::CleanEvents()
{
    OnLeftStickAxis.Clear();
    OnRightStickAxis.Clear();
    OnVirtualPositionUpdate.Clear();
    OnGridNodeUpdate.Clear();
    KillSnap();
}

void InputInterpreterGamepadCamera::SetupBindings()
{
    AddRangeCallback(RAW::LEFT_STICK_POSITION_HORIZONTAL, [](float x) { StoreAxis(leftStickAxis.x, x); });
    AddRangeCallback(RAW::LEFT_STICK_POSITION_VERTICAL, [](float y) { StoreAxis(leftStickAxis.y, y); });
    AddActionCallback(RAW::LEFT_STICK_POSITION, [this] { LeftStick(); });
    AddRangeCallback(RAW::RIGHT_STICK_POSITION_HORIZONTAL, [](float x) { StoreAxis(rightStickAxis.x, x); });
    AddRangeCallback(RAW::RIGHT_STICK_POSITION_VERTICAL, [](float y) { StoreAxis(rightStickAxis.y, y); });
    AddActionCallback(RAW::RIGHT_STICK_POSITION, [this] { OnRightStickAxis.Invoke(rightStickAxis); });
}

void InputInterpreterGamepadCamera::Reset()
{
    leftStickAxis = glm::vec2(0.0f);
    rightStickAxis = glm::vec2(0.0f);
    // Emptied rather than zeroed, so the next read starts from the rig again.
    virtualPosition.reset();
    // The emptied cursor may be read without a rig again: that is worth a warning again.
    warnedWithoutRig = false;
    SetGridNode(nullptr);
    KillSnap();
}

// The stick moves the cursor along the ground as the camera sees it: the cubed axes give fine
// control near the centre and speed at the rim.
void InputInterpreterGamepadCamera::LeftStick()
{
    // Raised before the checks, so subscribers hear the stick even when the cursor is disabled,
    // has no rig or has already moved this frame.
    OnLeftStickAxis.Invoke(leftStickAxis);
    CameraContainer* rig = cameraContainer.Get();
    // The limit is on the squared length: (0.3, 0) gives 0.09 and is ignored, (0.3, 0.2) gives
    // 0.13 and moves.
    if (cameraDisabled || !rig || glm::dot(leftStickAxis, leftStickAxis) < kStickDeadZoneSquared) {
        return;
    }
    const std::int64_t frame = Brasswick::Engine::Time::FrameCount();
    if (movedFrame == frame) {
        return;
    }
    // Marked only after the checks above, so an ignored call does not use up the frame's one move.
    movedFrame = frame;
    const glm::vec2 axis = leftStickAxis;
    // An odd power keeps the sign: with a speed of 8, an axis of -0.5 gives -0.125 times 8, or -1
    // unit per second.
    glm::vec3 step(axis.x * axis.x * axis.x * gamepadVirtualPositionSpeed.x,
                   axis.y * axis.y * axis.y * gamepadVirtualPositionSpeed.y, 0.0f);
    step *= Brasswick::Engine::Time::DeltaTime();
    step = ViewRotation(*rig) * step;
    // The height part is dropped and the rest is not stretched, so with the camera pitched 30
    // degrees down a vertical push keeps half its length on the ground.
    step.y = 0.0f;
    const glm::vec3 position = rig->ApplyFloorBounds(GetVirtualPosition() + step);
    virtualPosition = position;
    const std::vector<InputInterpreterGamepadCamera*> listeners = CurrentInterpreters(this);
    for (InputInterpreterGamepadCamera* interpreter : listeners) {
        interpreter->OnVirtualPositionUpdate.Invoke(position);
    }

    Grids::Grid* grid = BattleGrid();
    Grids::GridNode* node = grid ? grid->GetNode(position) : nullptr;
    // Without a battle grid the cursor still moves; only the cell events and the snap are left
    // out.
    if (!node) {
        return;
    }
    SetGridNode(node);
    for (InputInterpreterGamepadCamera* interpreter : listeners) {
        interpreter->OnGridNodeUpdate.Invoke(node);
    }
    // Each move restarts the wait: moves at 0.00 and 0.05 seconds give one snap at about 0.15.
    KillSnap();
    if (isSnapping) {
        // The tween changes nothing and serves as a timer; its callback is static, so it holds no
        // instance.
        twnGamepadSnapGrid = Brasswick::Engine::Tweens::To<float>([] { return 0.0f; }, [](const float&) {}, 1.0f,
                                                                  kSnapDelay);
        twnGamepadSnapGrid->OnComplete(&InputInterpreterGamepadCamera::SnapToGridNode);
    }
}

void InputInterpreterGamepadCamera::SnapToGridNode()
{
    // Looked up again through GetGridNode, because the battle's grid may have gone during the
    // delay.
    Grids::GridNode* node = GetGridNode();
    if (!node) {
        return;
    }
    glm::vec3 position = node->Position();
    position.y = 0.0f;
    virtualPosition = position;
    const std::vector<InputInterpreterGamepadCamera*> listeners = CurrentInterpreters(nullptr);
    for (InputInterpreterGamepadCamera* interpreter : listeners) {
        interpreter->OnVirtualPositionUpdate.Invoke(position);
    }
    for (InputInterpreterGamepadCamera* interpreter : listeners) {
        interpreter->OnGridNodeUpdate.Invoke(node);
    }
}

void InputInterpreterGamepadCamera::KillSnap()
{
    if (twnGamepadSnapGrid) {
        twnGamepadSnapGrid->Kill();
        // Releasing the handle makes a second call do nothing.
        twnGamepadSnapGrid.reset();
    }
}

} // namespace Cindral::Dungeon::UI
