#pragma once

#include "blackbox/StepCamera.h"

#include <glm/vec3.hpp>

#include <functional>
#include <optional>

namespace Cindral::Dungeon::Blackbox::Steps {

// Moves the rig to look at a point and lasts as long as the rig says the move takes: done once
// the elapsed time is strictly greater than that duration. Without a speed it moves at 10, or
// faster for a point farther than 10 when the step is built, so a far move takes about as long
// as a move of 10.
class StepCameraCenter : public StepCamera {
public:
    static constexpr float DEFAULT_SPEED = 10.0f;

    StepCameraCenter(Brasswick::Camera::CameraContainer* camera, glm::vec3 position, float tolerance,
                     std::optional<float> speed = std::nullopt, std::function<void()> onCompleteOrKill = {});

    // The player's camera control is off for the move and back on at its end.
    StepCameraCenter& DisableControlCamera();

    float GetSpeed() const { return speed; }
    glm::vec3 GetPosition() const { return position; }
    float GetTolerance() const { return tolerance; }
    bool GetDisableControlCamera() const { return disableControlCamera; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;
    void End() override;

private:
    glm::vec3 position;
    float tolerance;
    std::function<void()> onCompleteOrKill;
    float speed;
    float duration = 0.0f;
    float elapsedTime = 0.0f;
    bool disableControlCamera = false;
    // Set when Start switched the control off, so End switches back only what it switched.
    bool controlSwitchedOff = false;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
