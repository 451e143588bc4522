#pragma once

#include "framework/Delegates/Event.h"
#include "platform/physics/RaycastHit.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tweens/Ease.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <array>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Camera;
class GameObject;
class Lifetime;
class Light;
class PostProcessVolume;
class Transform;
class Tween;
struct Ray;
} // namespace Brasswick::Engine

namespace Brasswick::Camera {

class CameraShake;
class IBoundable;

// The tactical camera of the exploration and battle scenes, one per 3D scene. Three levels:
// this object (its position is the point looked at, kept on the ground), the pivot (pitch and
// yaw) and the main camera on the pivot's local z, which is the zoom: negative, so zoomMin is
// the farthest and zoomMax the nearest.
//
// Every frame after the ordinary updates (LateUpdate): the audio listener, the depth of field,
// following, the zoom step, the floor bounds and the camera-wall test, then the ground height.
//
// Content fields: mod ("RESTRICTED", "FREE", "REINFORCEMENT"), zoomMin, zoomMax, zoomCinematic,
// zoomCinematicToggler, xRotationZoom, followSmoothDamp, cinematicModActive, and child paths
// from this object for pivot, mainCamera, lineCamera, fmodListenerTarget, shake and
// globalPostProcessVolume.
class CameraContainer : public Engine::Component {
public:
    enum class MOD { RESTRICTED = 0, FREE = 1, REINFORCEMENT = 2 };
    using FollowTarget = std::function<glm::vec3()>;

    static constexpr int kGroundHits = 10;
    // The shortest timed zoom step, used when a zoom is asked for at once away from any wall.
    static constexpr float kZoomStepDuration = 0.03f;
    static constexpr float kReinforcementZoomMin = -25.0f;
    static constexpr float kReinforcementZoomMax = -15.0f;
    static constexpr float kReinforcementPitch = 90.0f;
    static constexpr float kReinforcementFieldOfView = 50.0f;
    static constexpr float kNormalFieldOfView = 30.0f;
    static constexpr float kModeTweenDuration = 0.5f;

    MOD mod = MOD::RESTRICTED;
    Engine::ObjectRef<Engine::Camera> mainCamera;
    Engine::ObjectRef<Engine::Camera> lineCamera;
    Engine::ObjectRef<Engine::GameObject> fmodListenerTarget;
    float focalLength = 0.0f;
    Engine::ObjectRef<Engine::PostProcessVolume> globalPostProcessVolume;
    // Not owned: whoever sets it clears it (SetBounds(nullptr)) before it goes. Bounds that are
    // a scene component are also dropped once that component is destroyed.
    IBoundable* floorBounds = nullptr;
    Engine::ObjectRef<Engine::Transform> pivot;
    float zoomMin = -40.0f;
    float zoomMax = -10.0f;
    float zoomCinematic = -10.0f;
    bool zoomCinematicToggler = true;
    float xRotationZoom = 0.0f;
    float followSmoothDamp = 0.1f;
    float baseXRotation = 0.0f;
    float targetZoom = 0.0f;
    float targetZoomDuration = 0.0f;
    std::shared_ptr<Engine::Tween> twnRotateCameraEulerAngle;
    std::shared_ptr<Engine::Tween> twnRotateByCameraEulerAngle;
    std::shared_ptr<Engine::Tween> twnPositionCamera;
    FollowTarget followTarget;
    float followTargetTolerance = 0.0f;
    std::array<Engine::RaycastHit, kGroundHits> hitInfosGround{};
    Engine::RaycastHit rayInfoCameraWall;
    bool hitCameraWall = false;
    std::vector<Engine::ObjectRef<Engine::Transform>> mainObjects;
    Engine::ObjectRef<CameraShake> shake;
    bool cinematicModActive = false;
    float oldZoomMinReinforcement = 0.0f;
    float oldZoomMaxReinforcement = 0.0f;
    float baseZoomMin = 0.0f;
    glm::vec3 velocityFloor{0.0f};
    std::vector<Engine::ObjectRef<Engine::Light>> cameraFollowLights;

    // Raised with the ground point under the view in every frame the view ray meets the ground.
    static inline Delegates::Event<glm::vec3> OnWorldPointFloorChanged;

    void SetState(MOD value);
    void SetBounds(IBoundable* bounds);
    // x and z clamped into the floor bounds, unless FREE or without bounds; y never changes.
    glm::vec3 ApplyFloorBounds(glm::vec3 position) const;
    glm::vec3 ApplyFloorBounds() const;
    // Seconds the move takes; 0 when it jumps or does not move.
    float CenterTo(glm::vec3 position, float speed, float tolerance = 0.0f, bool forceCenter = false,
                   std::function<void()> onComplete = {});
    float CenterToViewPointsStart(std::span<const glm::vec3> positions, float speed);
    void CenterToViewPointsEnd();
    void Follow(FollowTarget target, float tolerance);
    void StopFollow();
    bool HasFollow() const { return static_cast<bool>(followTarget); }
    void Translate(glm::vec3 offset);
    void ZoomTo(float zoomValue, float duration);
    void ZoomBy(float zoomValue, float duration);
    float GetCurrentZoom() const;
    float GetAvgZoom() const { return (zoomMin + zoomMax) * 0.5f; }
    float GetZoomRatio() const;
    void SetZoomCinematic(float value) { zoomCinematic = value; }
    float GetZoomCinematic() const { return zoomCinematic; }
    std::shared_ptr<Engine::Tween> RotateXTo(float angle, float duration);
    std::shared_ptr<Engine::Tween> RotateYTo(float angle, float duration);
    // Degrees per second; calls made one after another add up.
    std::shared_ptr<Engine::Tween> RotateYBy(float angle, float speed);
    std::shared_ptr<Engine::Tween> RotateTo(const glm::quat& rotation, float duration);
    std::shared_ptr<Engine::Tween> RotateBy(const glm::quat& rotation, float duration);
    float GetRotationY() const;
    void Shake(float trauma);
    void ShakeBlock(float trauma);
    glm::vec3 ScreenToWorldPointFloor(glm::vec2 screenPosition, bool checkGround);
    // The nearest ground hit of the ray, else its meeting with the plane y = 0 (hitFloor false).
    glm::vec3 GetWorldPointGround(const Engine::Ray& ray, bool& hitFloor, bool checkGround);
    // Along the main camera's forward from the position.
    glm::vec3 GetWorldPointGround(glm::vec3 position, bool checkGround);
    Engine::PostProcessVolume* GetGlobalPostProcessVolume() const;
    void AddMainObject(Engine::Transform* transform);
    void ClearMainObjects() { mainObjects.clear(); }

    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void ResolvePaths();
    // floorBounds, or null when it is a component that has been destroyed since SetBounds.
    IBoundable* LiveFloorBounds() const;
    void ApplyState();
    // Pitch (axis 0) or yaw (axis 1) of the pivot's world rotation, the other angles kept.
    std::shared_ptr<Engine::Tween> RotateAxisTo(int axis, float angle, float duration, Engine::Ease ease,
                                                bool killRelative);
    void TweenFieldOfView(float value, std::function<void()> onComplete);
    void UpdateListener();
    void UpdateDepthOfField();
    void UpdateFollow();
    void UpdateZoom();
    void ApplyZoomStep(float step);
    void TestCameraWall();
    void UpdateGroundHeight();
    void WriteCameraZoom() const;
    glm::vec3 CameraForward() const;
    static void KillTween(const std::shared_ptr<Engine::Tween>& tween);

    // Child paths from the content, resolved when the rig is made.
    struct Paths {
        std::string pivot;
        std::string mainCamera;
        std::string lineCamera;
        std::string fmodListenerTarget;
        std::string shake;
        std::string globalPostProcessVolume;
    };
    Paths paths;
    const IBoundable* trackedFloorBounds = nullptr;
    std::shared_ptr<const Engine::Lifetime> floorBoundsLifetime;
};

} // namespace Brasswick::Camera
