#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <vector>

namespace Brasswick::Camera {
class CameraContainer;
}
namespace Brasswick::Engine {
class Tween;
}

namespace Cindral::Scene {

// A free camera for looking round a scene with mouse and keyboard, on the 3D engine object:
// drag with the left button to pan (the ground point grabbed stays under the cursor), hold the
// middle button and move sideways to turn, wheel to zoom, A or Q and E to turn a quarter to
// the next diagonal, Tab to centre the next of `roomCoordinates`, Plus and Minus to change the
// focal length within 0 to 300.
// Fields: canMove (true), roomCoordinates ([[x, y, z], ...]), rotationSpeed (3), zoomSpeed (1).
class CameraContainerController : public Brasswick::Engine::Component {
public:
    static constexpr float kTurnDuration = 0.25f;
    static constexpr float kCenterSpeed = 10.0f;
    static constexpr float kCenterTolerance = 2.0f;
    static constexpr float kFocalStep = 5.0f;
    static constexpr float kFocalMax = 300.0f;

    bool canMove = true;
    std::vector<glm::vec3> roomCoordinates;
    float rotationSpeed = 3.0f;
    float zoomSpeed = 1.0f;
    Brasswick::Engine::ObjectRef<Brasswick::Camera::CameraContainer> cameraContainer;
    int currentRoomCoordinatesIndex = 0;
    std::shared_ptr<Brasswick::Engine::Tween> tweenCam;
    glm::vec2 midClickButtonDownPoint{0.0f};
    glm::vec3 leftClickButtonDownPoint{0.0f};

    // The yaw a quarter turn from `yaw` lands on: 90 n + 45 (A) or 90 n - 45 (E), n rounded
    // to the nearest whole number with halves to the even one.
    static float TurnTarget(float yaw, bool toward);

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Start() override;
    void Update() override;
};

} // namespace Cindral::Scene
