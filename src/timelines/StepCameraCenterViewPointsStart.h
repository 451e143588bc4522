#pragma once

#include "blackbox/StepCamera.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Cindral::Dungeon::Blackbox::Steps {

// Frames every point with the rig and lasts as long as the rig says the framing takes (done
// once the elapsed time is strictly greater). On a gamepad or touch device the player's camera
// moves are switched off for the framing; the framing end switches them on again. It sits with
// the game's floor because it asks the input-device manager which device is in use.
class StepCameraCenterViewPointsStart : public StepCamera {
public:
    StepCameraCenterViewPointsStart(Brasswick::Camera::CameraContainer* camera, std::vector<glm::vec3> positions,
                                    float speed);

    // The attack choreography calls it when it frames; it changes nothing.
    StepCameraCenterViewPointsStart& DisableControlCamera() { return *this; }

    const std::vector<glm::vec3>& GetPositions() const { return positions; }
    float GetSpeed() const { return speed; }

protected:
    void Start() override;
    bool Update(float deltaTime) override;

private:
    std::vector<glm::vec3> positions;
    float speed;
    float duration = 0.0f;
    float elapsedTime = 0.0f;
};

} // namespace Cindral::Dungeon::Blackbox::Steps
