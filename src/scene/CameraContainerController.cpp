/*
 * Turns mouse and keyboard input into movements of the camera rig that Start takes from the 3D
 * engine on the same object. Update handles panning, turning, zooming, quarter turns, room
 * centring and focal length in that order, and does nothing while the rig or the input system is
 * absent. The order matters, because a quarter turn still playing can end the frame's handling
 * early.
 */
#include "scene/CameraContainerController.h"

#include "framework/camera/CameraContainer.h"
#include "framework/rendering/Engine3D.h"
#include "platform/input/InputSystem.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/Tween.h"
#include "platform/window/Cursor.h"
#include "scene/DecorationFields.h"

#include <algorithm>
#include <cmath>

namespace Cindral::Scene {

using Brasswick::Engine::KeyCode;

float CameraContainerController::TurnTarget(float yaw, bool toward)
{
    // nearbyint rounds halves to the even neighbour in the default rounding mode.
    if (toward) return 90.0f * std::nearbyint((yaw + 45.0f) / 90.0f) + 45.0f;
    // From yaw 45 this gives 90 x 0 - 45 = -45.
    return 90.0f * std::nearbyint((yaw - 45.0f) / 90.0f) - 45.0f;
}

void CameraContainerController::LoadFields(const Brasswick::Engine::FieldReader& fields)
{
    canMove = fields.GetBool("canMove", canMove);
    roomCoordinates = DecorationFields::Points(fields, "roomCoordinates");
    rotationSpeed = fields.GetFloat("rotationSpeed", rotationSpeed);
    zoomSpeed = fields.GetFloat("zoomSpeed", zoomSpeed);
}

void CameraContainerController::Start()
{
    auto* engine = GetGameObject()->GetComponent<Brasswick::Rendering::Engine3D>();
    if (engine) cameraContainer = engine->ContainerCamera();
    if (!cameraContainer) DecorationFields::WarnMissing(*GetGameObject(), "CameraContainerController", "camera rig");
}

void CameraContainerController::Update()
{
    Brasswick::Camera::CameraContainer* rig = cameraContainer.Get();
    Brasswick::Engine::InputSystem* input = Brasswick::Engine::InputSystem::Current();
    if (!rig || !input) return;
    const Brasswick::Engine::Mouse& mouse = input->GetMouse();
    const Brasswick::Engine::Keyboard& keys = input->GetKeyboard();

    if (canMove) {
        // The ground point grabbed is kept for the whole drag; the next block measures against it
        // in each frame the button is held.
        if (mouse.GetButtonDown(0)) leftClickButtonDownPoint = rig->ScreenToWorldPointFloor(mouse.Position(), true);
        if (mouse.GetButton(0)) {
            const glm::vec3 now = rig->ScreenToWorldPointFloor(mouse.Position(), true);
            // Moves the rig against the drift of the ground under the cursor: if x 3 was grabbed
            // and the cursor is now over x 5, the rig goes 2 back along x. In the frame of the
            // press the difference is zero.
            rig->CenterTo(rig->GetTransform()->Position() - (now - leftClickButtonDownPoint), kCenterSpeed,
                          kCenterTolerance, false);
        }
    }

    if (mouse.GetButtonDown(2)) {
        midClickButtonDownPoint = mouse.Position();
        Brasswick::Engine::Cursor::SetVisible(false);
    }
    if (mouse.GetButton(2)) {
        // Only the side the cursor moved to counts, not how far: each frame with sideways movement
        // turns by rotationSpeed. Storing the position afterwards makes the next comparison frame
        // to frame, so a resting mouse stops the turn.
        if (mouse.Position().x < midClickButtonDownPoint.x) rig->RotateYBy(-rotationSpeed, 0.0f);
        if (mouse.Position().x > midClickButtonDownPoint.x) rig->RotateYBy(rotationSpeed, 0.0f);
        midClickButtonDownPoint = mouse.Position();
    }
    // The cursor comes back only if the mouse was the last device used; otherwise it stays hidden.
    if (mouse.GetButtonUp(2) && input->LastUsedDevice() == Brasswick::Engine::InputDeviceKind::Mouse) {
        Brasswick::Engine::Cursor::SetVisible(true);
    }

    // The wheel's sign picks the direction; its size has no effect on the step.
    if (mouse.WheelDelta() > 0.0f) rig->ZoomBy(zoomSpeed, 0.0f);
    if (mouse.WheelDelta() < 0.0f) rig->ZoomBy(-zoomSpeed, 0.0f);

    const bool turnA = keys.GetKeyUp(KeyCode::A) || keys.GetKeyUp(KeyCode::Q);
    const bool turnE = keys.GetKeyUp(KeyCode::E);
    if (turnA || turnE) {
        // A turn already under way finishes first; this frame's other keys wait for it too.
        if (tweenCam && tweenCam->IsPlaying()) return;
        // The tween is kept so that later key releases can tell whether this turn is still
        // playing. If A or Q and E are released in the same frame, A's direction wins.
        tweenCam = rig->RotateYTo(TurnTarget(rig->GetRotationY(), turnA), kTurnDuration);
    }

    // Without room points there is nothing to centre.
    if (keys.GetKeyUp(KeyCode::Tab) && !roomCoordinates.empty()) {
        // The index advances before it is used, so with three points the first Tab goes to entry
        // 1, then 2, then 0.
        currentRoomCoordinatesIndex = (currentRoomCoordinatesIndex + 1) % static_cast<int>(roomCoordinates.size());
        rig->CenterTo(roomCoordinates[static_cast<std::size_t>(currentRoomCoordinatesIndex)], kCenterSpeed,
                      kCenterTolerance);
    }

    if (keys.GetKeyUp(KeyCode::KeypadPlus) || keys.GetKeyUp(KeyCode::Equals)) {
        // The clamp shortens the last step: 298 goes to 300, not 303.
        rig->focalLength = std::clamp(rig->focalLength + kFocalStep, 0.0f, kFocalMax);
    }
    if (keys.GetKeyUp(KeyCode::KeypadMinus) || keys.GetKeyUp(KeyCode::Minus)) {
        rig->focalLength = std::clamp(rig->focalLength - kFocalStep, 0.0f, kFocalMax);
    }
}

} // namespace Cindral::Scene
