#pragma once

#include <glm/vec2.hpp>

#include "blackbox/ITaskSubSingle.h"
#include "blackbox/Task.h"
#include "ui/battle/HUDGamepadCursor.h"

namespace Brasswick::Camera {
class CameraContainer;
}

namespace Cindral::Dungeon::Battle::Tasks {

// Lets the player move the camera rig while active. The input handling comes with the battle
// flow; here it keeps its rig and its switches.
class TaskCameraControl : public Blackbox::Tasks::Task, public Blackbox::Tasks::ITaskSubSingle {
public:
    explicit TaskCameraControl(Brasswick::Camera::CameraContainer* camera) : camera(camera) {}

    using Task::Execute;
    Brasswick::Engine::Routine Execute() override;
    Blackbox::Tasks::TaskConfig::SUBTASK_TYPE GetSubTaskType() const override
    {
        return Blackbox::Tasks::TaskConfig::SUBTASK_TYPE::CAMERA;
    }
    void Activate() override { active = true; }
    void Deactivate() override { active = false; }
    void SetActiveMove(bool value) { activeMove = value; }
    TaskCameraControl& SetActiveZoom(bool value)
    {
        activeZoom = value;
        return *this;
    }
    TaskCameraControl& SetActiveRotation(bool value)
    {
        activeRotation = value;
        return *this;
    }
    TaskCameraControl& SetGamepadVirtualPositionSpeed(glm::vec2 value)
    {
        gamepadVirtualPositionSpeed = value;
        return *this;
    }
    // The stick's camera move on the gamepad; the input side holds the switch that matters
    // (the gamepad camera interpreter's flag), so the task itself keeps nothing of it.
    TaskCameraControl& SetActiveMoveGamepad(bool) { return *this; }
    // Whether aiming wants a gamepad cursor drawn; only the flag is kept, not the cursor state.
    void SetShowGamepadCursor(bool show, ::Cindral::Dungeon::UI::HUDGamepadCursor::STATE) { showGamepadCursor = show; }
    bool IsShowGamepadCursor() const { return showGamepadCursor; }

    Brasswick::Camera::CameraContainer* GetCamera() const { return camera; }
    bool IsActive() const { return active; }
    bool IsActiveMove() const { return activeMove; }

private:
    Brasswick::Camera::CameraContainer* camera;
    bool active = false;
    bool activeMove = true;
    bool activeZoom = true;
    bool activeRotation = true;
    glm::vec2 gamepadVirtualPositionSpeed{0.0f};
    bool showGamepadCursor = false;
};

} // namespace Cindral::Dungeon::Battle::Tasks
