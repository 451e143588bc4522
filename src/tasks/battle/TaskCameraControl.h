#pragma once

#include "blackbox/ITaskSubSingle.h"
#include "blackbox/Task.h"
#include "ui/battle/HUDGamepadCursor.h"
#include "ui/input/ControllerManager.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <optional>

namespace Brasswick::Camera {
class CameraContainer;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Lets the player move the tactical camera rig during a mission: drag to pan with momentum,
// pinch or wheel to zoom, the rotate buttons and keys to turn the view, the pan keys to move
// it. The task manager keeps one and switches it on and off directly; while on it works only
// through the input events it listens to, and its routine ends at once.
class TaskCameraControl : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskSubSingle {
public:
    // Seconds of movement the drag's momentum builds up over (the ramp's ceiling).
    static constexpr float INERTIA_DELAY_MIN = 0.25f;
    static constexpr float INERTIA_DELAY_MAX = 0.5f;
    // Floor units a frame the momentum pushes at most.
    static constexpr float INERTIA_DISTANCE_MAX = 0.1f;
    // Zoom units of one wheel step, whatever its size, and the seconds it takes.
    static constexpr float kWheelZoom = 2.0f;
    static constexpr float kWheelZoomDuration = 0.1f;
    // Seconds drags stay off after two fingers were on the screen.
    static constexpr float kPinchCooldown = 0.1f;
    // Zoom units per pixel the fingers come closer.
    static constexpr float kPinchZoomPerPixel = -0.125f;
    static constexpr float kQuarterTurn = 90.0f;
    // Degrees per second of the turns.
    static constexpr float kRotateSpeed = 360.0f;
    // Floor units per second of the pan keys.
    static constexpr float kPanSpeed = 20.0f;

    explicit TaskCameraControl(Brasswick::Camera::CameraContainer* camera);
    ~TaskCameraControl() override;

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Blackbox::Tasks::TaskConfig::SUBTASK_TYPE GetSubTaskType() const override
    {
        return Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::CAMERA;
    }
    void Activate() override;
    void Deactivate() override;

    TaskCameraControl& SetActiveMove(bool value);
    TaskCameraControl& SetActiveRotation(bool value);
    TaskCameraControl& SetActiveZoom(bool value);
    TaskCameraControl& SetGamepadVirtualPositionSpeed(glm::vec2 speed);
    // The stick's camera move on the gamepad; the input side holds the switch that matters
    // (the gamepad camera interpreter's flag), so the task itself keeps nothing of it.
    TaskCameraControl& SetActiveMoveGamepad(bool) { return *this; }
    // Whether aiming wants a gamepad cursor drawn; only the flag is kept, not the cursor state.
    TaskCameraControl& SetShowGamepadCursor(bool show, ::Cindral::Dungeon::UI::HUDGamepadCursor::STATE);

    Brasswick::Camera::CameraContainer* GetCamera() const { return cameraContainer; }
    bool IsActive() const { return active; }
    bool IsActiveMove() const { return !disableMove; }
    bool IsActiveRotation() const { return !disableRotation; }
    bool IsActiveZoom() const { return !disableZoom; }
    bool IsShowGamepadCursor() const { return showGamepadCursor; }
    bool IsDragging() const { return isDragging; }
    float GetInertiaRamp() const { return inertiaRamp; }
    glm::vec2 GetGamepadVirtualPositionSpeed() const { return gamepadVirtualPositionSpeed; }

    // The input handlers, each heard from its interpreter while the task is active.
    void EnableControlCamera();
    void DisableControlCamera();
    void OnDraggingMove(glm::vec2 current, glm::vec2 previous);
    void OnUpdate();
    void OnBtnRotateCameraClicked(float angle);
    void OnRotateNegative();
    void OnRotatePositive();
    void OnUpArrowDown();
    void OnDownArrowDown();
    void OnRightArrowDown();
    void OnLeftArrowDown();
    void OnScroll(float amount);
    void OnControllerTypeChange(UI::ControllerManager::CONTROLLER_TYPE) {}

    // The gamepad hooks: nothing to do for the camera.
    void ShowGamepadCursor() {}
    void HideGamepadCursor() {}
    void MoveGamepadCursor() {}
    void OnVirtualPositionUpdate(glm::vec3) {}
    void OnRightStickAxis(glm::vec2) {}

private:
    void Subscribe(bool add);
    void SubscribeDragging(bool add);
    void Rotate(float angle);
    void Pan(glm::vec2 direction);
    // Two fingers zoom the rig; true when this frame's update is theirs.
    bool UpdatePinch();

    Brasswick::Camera::CameraContainer* cameraContainer;
    bool active = false;
    bool subscribed = false;
    bool draggingSubscribed = false;
    bool disableMove = false;
    bool disableRotation = false;
    bool disableZoom = false;
    bool isDragging = false;
    float inertiaMaxCurrent = INERTIA_DELAY_MIN;
    glm::vec2 cursorPos{0.0f};
    glm::vec2 lastCursorPos{0.0f};
    std::optional<glm::vec3> cursorPosWorld;
    std::optional<glm::vec3> lastCursorPosWorld;
    bool recalculateWorldPositions = false;
    bool showGamepadCursor = false;
    float inertiaRamp = 0.0f;
    glm::vec2 gamepadVirtualPositionSpeed{0.0f};
    std::optional<float> firstDistance;
    float startTargetZoom = 0.0f;
};

} // namespace Cindral::Dungeon::Battle::Tasks
