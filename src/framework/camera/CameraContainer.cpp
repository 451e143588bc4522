/*
 * Drives a camera rig by letting callers set goals that LateUpdate works towards each frame.
 * ZoomTo and ZoomBy only store a target zoom and a duration, Follow stores a target function, and
 * CenterTo and the Rotate methods hand the motion to tweens unless asked to jump. Following and
 * the position tween both move this object, so starting one ends the other. The mode and the zoom
 * limits decide how goals are clamped, and hitCameraWall carries one wall test into the next zoom
 * step. Awake has to come first, as it resolves the child references and records the base pitch
 * and zoom limit.
 */
#include "framework/camera/CameraContainer.h"

#include "framework/Utils/IEnumerableVector3Extensions.h"
#include "framework/camera/CameraShake.h"
#include "framework/camera/IBoundable.h"
#include "framework/rendering/Engine3DLayer.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/input/InputSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/PostProcessVolume.h"
#include "platform/render/Ray.h"
#include "platform/render/ShaderGlobals.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Lifetime.h"
#include "platform/scene/Transform.h"
#include "platform/tweens/SmoothDamp.h"
#include "platform/tweens/Tween.h"
#include "platform/tweens/Tweens.h"
#include "platform/window/Screen.h"
#include "framework/rendering/LightFollowMainCamera.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Brasswick::Camera {

namespace {

constexpr float kListenerShare = 0.3f;
constexpr float kApertureWheelFactor = 4.0f;
constexpr float kApertureMax = 30.0f;
constexpr float kFloorSmoothTime = 0.3f;
constexpr float kBoundsMoveDuration = 0.2f;
constexpr float kLightIntensityMin = 0.5f;
constexpr float kLightIntensityMax = 1.5f;
constexpr float kFramingMargin = 3.0f;
constexpr float kFramingDiagonalMargin = 5.0f;
constexpr float kFramingZoomMin = -70.0f;
constexpr float kFramingZoomMax = -20.0f;
constexpr float kFramingRangeMin = -120.0f;
constexpr float kFramingRangeMax = -15.0f;
constexpr float kFramingZoomDuration = 1.0f;

// (value - from) / (to - from). An empty range (or a value that is not a number) gives 0, so
// nothing downstream ever sees a NaN.
float Ratio(float value, float from, float to)
{
    if (from == to) return 0.0f;
    const float t = (value - from) / (to - from);
    return std::isfinite(t) ? t : 0.0f;
}

// The ends may run downwards, as they do for zooms: -25 from -10 to -40 is -15 / -30 = 0.5.
// Results outside the range are cut to 0 or 1.
float Fraction(float value, float from, float to) { return std::clamp(Ratio(value, from, to), 0.0f, 1.0f); }

// std::clamp asks for lo <= hi; content may give a reversed range, which then pins to lo.
float ClampTo(float value, float lo, float hi) { return std::max(lo, std::min(value, hi)); }

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Names must match exactly, case included. Any other text goes to Fail, which must not return,
// since no value follows it.
CameraContainer::MOD ParseMod(const Engine::FieldReader& fields, CameraContainer::MOD fallback)
{
    if (!fields.Has("mod")) return fallback;
    const std::string name = fields.GetString("mod", "");
    if (name == "RESTRICTED") return CameraContainer::MOD::RESTRICTED;
    if (name == "FREE") return CameraContainer::MOD::FREE;
    if (name == "REINFORCEMENT") return CameraContainer::MOD::REINFORCEMENT;
    fields.Fail("mod", "expected RESTRICTED, FREE or REINFORCEMENT");
}

} // namespace

// Each field falls back to the member's present value, so content names only what it changes.
// Child paths are just stored here; ResolvePaths looks them up in Awake.
void CameraContainer::LoadFields(const Engine::FieldReader& fields)
{
    mod = ParseMod(fields, mod);
    zoomMin = fields.GetFloat("zoomMin", zoomMin);
    zoomMax = fields.GetFloat("zoomMax", zoomMax);
    zoomCinematic = fields.GetFloat("zoomCinematic", zoomCinematic);
    zoomCinematicToggler = fields.GetBool("zoomCinematicToggler", zoomCinematicToggler);
    xRotationZoom = fields.GetFloat("xRotationZoom", xRotationZoom);
    followSmoothDamp = fields.GetFloat("followSmoothDamp", followSmoothDamp);
    cinematicModActive = fields.GetBool("cinematicModActive", cinematicModActive);
    paths.pivot = fields.GetString("pivot", paths.pivot);
    paths.mainCamera = fields.GetString("mainCamera", paths.mainCamera);
    paths.lineCamera = fields.GetString("lineCamera", paths.lineCamera);
    paths.fmodListenerTarget = fields.GetString("fmodListenerTarget", paths.fmodListenerTarget);
    paths.shake = fields.GetString("shake", paths.shake);
    paths.globalPostProcessVolume = fields.GetString("globalPostProcessVolume", paths.globalPostProcessVolume);
}

void CameraContainer::ResolvePaths()
{
    Engine::GameObject* self = GetGameObject();
    const auto find = [self](const std::string& path) -> Engine::GameObject* {
        // An unset path is normal and passes without a warning. The reference then keeps whatever
        // it already held, as it does when the child is not found.
        if (path.empty()) return nullptr;
        Engine::GameObject* found = self->FindChild(path);
        if (!found) {
            std::string message = "CameraContainer: no child '";
            message.append(path).append("' under ").append(self->Name());
            Engine::Log::Warning(message);
        }
        return found;
    };
    if (auto* object = find(paths.pivot)) pivot = &object->GetTransform();
    if (auto* object = find(paths.mainCamera)) mainCamera = object->GetComponent<Engine::Camera>();
    if (auto* object = find(paths.lineCamera)) lineCamera = object->GetComponent<Engine::Camera>();
    if (auto* object = find(paths.fmodListenerTarget)) fmodListenerTarget = object;
    if (auto* object = find(paths.shake)) shake = object->GetComponent<CameraShake>();
    if (auto* object = find(paths.globalPostProcessVolume)) {
        globalPostProcessVolume = object->GetComponent<Engine::PostProcessVolume>();
    }
}

void CameraContainer::Awake()
{
    ResolvePaths();
    targetZoom = GetCurrentZoom();
    targetZoomDuration = 0.0f;
    twnPositionCamera = Engine::Tweens::Empty();
    twnRotateCameraEulerAngle = Engine::Tweens::Empty();
    twnRotateByCameraEulerAngle = Engine::Tweens::Empty();
    baseXRotation = pivot ? pivot->LocalEulerAngles().x : 0.0f;
    // Kept because CenterToViewPointsStart overwrites zoomMin; CenterToViewPointsEnd puts this
    // value back.
    baseZoomMin = zoomMin;
    cameraFollowLights.clear();
    if (Engine::PostProcessVolume* volume = globalPostProcessVolume.Get();
        volume && volume->Current().hasDepthOfField) {
        auto& depthOfField = volume->Profile().depthOfField;
        depthOfField.enabled = targetZoom == zoomCinematic;
        focalLength = depthOfField.focalLength;
    }
    WriteCameraZoom();
    if (Engine::Camera* camera = mainCamera.Get()) camera->keepStencil = true;
    Engine::ShaderGlobals::SetGlobalFloat("ToggleFaded", 1.0f);
}

void CameraContainer::Start() { WriteCameraZoom(); }

void CameraContainer::OnDestroy() { followTarget = nullptr; }

void CameraContainer::LateUpdate()
{
    // The order matters: following and zooming move the rig, the clamp corrects the result, and
    // the wall test needs the clamped position. UpdateZoom therefore works with the wall flag from
    // an earlier test. Ground height comes last and changes only y, so it cannot undo the x and z
    // clamp.
    UpdateListener();
    UpdateDepthOfField();
    UpdateFollow();
    UpdateZoom();
    GetTransform()->SetPosition(ApplyFloorBounds());
    TestCameraWall();
    UpdateGroundHeight();
}

// --- Modes -----------------------------------------------------------------------------

void CameraContainer::SetState(MOD value)
{
    if (value == mod) return;
    if (mod != MOD::REINFORCEMENT) {
        mod = value;
        ApplyState();
        return;
    }
    // The saved limits go back first, since GetAvgZoom and the clamp in ZoomTo both read them: -40
    // and -10 give a zoom of -25.
    zoomMin = oldZoomMinReinforcement;
    zoomMax = oldZoomMaxReinforcement;
    ZoomTo(GetAvgZoom(), kModeTweenDuration);
    RotateXTo(baseXRotation, kModeTweenDuration);
    zoomCinematicToggler = true;
    // The placement view stays reported until the field of view is back.
    TweenFieldOfView(kNormalFieldOfView, [this, life = LifetimeToken(), value] {
        // The tween can finish after this component has gone, so the token is checked before any
        // member is touched.
        if (!life->IsAlive()) return;
        mod = value;
        ApplyState();
    });
}

void CameraContainer::ApplyState()
{
    if (mod == MOD::FREE) return;
    const glm::vec3 position = GetTransform()->Position();
    const glm::vec3 clamped = ApplyFloorBounds(position);
    if (clamped != position) {
        KillTween(twnPositionCamera);
        auto move = Engine::Tweens::Move(*GetTransform(), clamped, kBoundsMoveDuration);
        move->SetEase(Engine::Ease::OutSine);
        twnPositionCamera = move;
    }
    if (mod != MOD::REINFORCEMENT) return;
    // Saved before being overwritten, as SetState restores them on the way out. The new limits
    // must stand before ZoomTo, which would otherwise clamp -25 to the old range.
    oldZoomMinReinforcement = zoomMin;
    oldZoomMaxReinforcement = zoomMax;
    zoomMin = kReinforcementZoomMin;
    zoomMax = kReinforcementZoomMax;
    ZoomTo(kReinforcementZoomMin, kModeTweenDuration);
    RotateXTo(kReinforcementPitch, kModeTweenDuration);
    TweenFieldOfView(kReinforcementFieldOfView, {});
    // Makes UpdateDepthOfField return early, leaving the effect as it is until SetState turns this
    // back on.
    zoomCinematicToggler = false;
}

void CameraContainer::TweenFieldOfView(float value, std::function<void()> onComplete)
{
    Engine::Camera* camera = mainCamera.Get();
    if (!camera) {
        if (onComplete) onComplete();
        return;
    }
    Engine::Tweens::KillByTarget(camera);
    Engine::Tweens::KillByTarget(camera->GetTransform());
    Engine::ObjectRef<Engine::Camera> ref = camera;
    auto tween = Engine::Tweens::To<float>([ref] { return ref ? ref->fieldOfView : 0.0f; },
                                           [ref](const float& v) {
                                               if (ref) ref->fieldOfView = v;
                                           },
                                           value, kModeTweenDuration);
    tween->SetTarget(camera);
    if (onComplete) tween->OnComplete(std::move(onComplete));
}

// --- Bounds and moves ------------------------------------------------------------------

void CameraContainer::SetBounds(IBoundable* bounds)
{
    floorBounds = bounds;
    trackedFloorBounds = bounds;
    // Only a scene component has a lifetime to watch. For other bounds, and for null, the token
    // stays null and LiveFloorBounds returns the pointer as given.
    const auto* component = dynamic_cast<const Engine::Component*>(bounds);
    floorBoundsLifetime = component ? component->LifetimeToken() : nullptr;
    cameraFollowLights.clear();
    for (auto* follower : Engine::GameObject::FindObjectsOfType<Cindral::Scene::LightFollowMainCamera>()) {
        // Only followers and lights active at this moment are gathered; ones enabled later are
        // picked up by the next SetBounds. ApplyZoomStep sets their intensity.
        if (!follower->IsActiveAndEnabled()) continue;
        for (Engine::Light* light : follower->GetGameObject()->GetComponentsInChildren<Engine::Light>()) {
            if (light->IsActiveAndEnabled()) cameraFollowLights.emplace_back(light);
        }
    }
}

IBoundable* CameraContainer::LiveFloorBounds() const
{
    // floorBounds is public and can be assigned directly. The token speaks only for the pointer
    // given to SetBounds, so it is ignored when the two differ.
    if (floorBounds && floorBounds == trackedFloorBounds && floorBoundsLifetime && !floorBoundsLifetime->IsAlive()) {
        return nullptr;
    }
    return floorBounds;
}

glm::vec3 CameraContainer::ApplyFloorBounds(glm::vec3 position) const
{
    const IBoundable* bounds = LiveFloorBounds();
    if (mod == MOD::FREE || !bounds) return position;
    const Engine::Bounds box = bounds->Get();
    const glm::vec3 lo = box.Min();
    const glm::vec3 hi = box.Max();
    position.x = ClampTo(position.x, lo.x, hi.x);
    position.z = ClampTo(position.z, lo.z, hi.z);
    return position;
}

glm::vec3 CameraContainer::ApplyFloorBounds() const { return ApplyFloorBounds(GetTransform()->Position()); }

// A speed of 0 or less jumps straight to the position, ignoring the tolerance. Otherwise the move
// stops at the edge of the tolerance, and forceCenter makes it go all the way.
float CameraContainer::CenterTo(glm::vec3 position, float speed, float tolerance, bool forceCenter,
                                std::function<void()> onComplete)
{
    KillTween(twnPositionCamera);
    StopFollow();
    if (mod != MOD::FREE) position = ApplyFloorBounds(position);
    Engine::Transform& transform = *GetTransform();
    if (speed <= 0.0f) {
        transform.SetPosition(position);
        if (onComplete) onComplete();
        return 0.0f;
    }
    KillTween(twnPositionCamera);
    const glm::vec3 from = transform.Position();
    const float distance = glm::distance(from, position);
    glm::vec3 goal = position;
    if (distance <= tolerance) {
        // Already near enough: no tween starts and onComplete is not called.
        if (!forceCenter) return 0.0f;
    } else if (!forceCenter && distance > 0.0f) {
        // Backs off from the target along the line of travel: from x = 0 to 10 with tolerance 2
        // the goal is 8, and at speed 4 the call returns 2 seconds.
        goal = position + (from - position) / distance * tolerance;
    }
    auto move = Engine::Tweens::Move(transform, goal, speed);
    move->SetEase(Engine::Ease::OutSine).SetSpeedBased();
    if (onComplete) move->OnComplete(std::move(onComplete));
    twnPositionCamera = move;
    return glm::distance(from, goal) / speed;
}

float CameraContainer::CenterToViewPointsStart(std::span<const glm::vec3> positions, float speed)
{
    KillTween(twnPositionCamera);
    StopFollow();
    const Engine::Camera* camera = mainCamera.Get();
    const float fieldOfView = camera ? camera->fieldOfView : kNormalFieldOfView;
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const auto width = static_cast<float>(Engine::Screen::Width());
    const auto height = static_cast<float>(Engine::Screen::Height());
    const float aspect = height > 0.0f && width > 0.0f ? width / height : 1.0f;
    const glm::vec3 centre = Utils::IEnumerableVector3Extensions::FindCentroid(positions);
    // The box starts at the world origin, so it always holds it.
    glm::vec3 lo{0.0f};
    glm::vec3 hi{0.0f};
    for (const glm::vec3& point : positions) {
        lo = glm::min(lo, point);
        hi = glm::max(hi, point);
    }
    lo.x -= kFramingMargin;
    lo.z -= kFramingMargin;
    hi.x += kFramingMargin;
    hi.z += kFramingMargin;
    const float diagonal = glm::distance(lo, hi);
    const glm::vec3 back = -CameraForward();
    // Half the padded diagonal, divided by the aspect and by the tangent of half the view angle,
    // gives the distance to stand back. A diagonal of 20, an aspect of 2 and a 30 degree field
    // give 12.5 / 2 / 0.268, about 23.3 units.
    const glm::vec3 viewPoint = centre + back * ((diagonal + kFramingDiagonalMargin) * 0.5f / aspect / halfHeight);
    const Engine::Transform* frame = pivot ? pivot.Get() : GetTransform();
    // In the pivot's space local z is the zoom, so the view point's z can be used directly, drawn
    // 3 further back.
    const float fitted = frame->InverseTransformPoint(viewPoint).z - kFramingMargin;
    // A field of view of 0 cannot frame anything: the farthest framing zoom stands in.
    const float zoom = std::isfinite(fitted) ? std::clamp(fitted, kFramingZoomMin, kFramingZoomMax) : kFramingZoomMin;
    // Set before ZoomTo, whose clamp would otherwise hold the fitted zoom to the ordinary limits.
    zoomMin = kFramingRangeMin;
    zoomMax = kFramingRangeMax;
    const float duration = CenterTo(centre, speed, 0.0f, false);
    ZoomTo(zoom, kFramingZoomDuration);
    return duration;
}

void CameraContainer::CenterToViewPointsEnd()
{
    zoomMin = baseZoomMin;
    // A target strictly inside the limits stays, and only the pitch is put back. One outside is
    // pulled in: with a base of -40, a framing zoom of -60 becomes -40. The zero duration leaves
    // UpdateZoom to choose the quickest step.
    if (baseZoomMin < targetZoom && targetZoom < zoomMax) {
        RotateXTo(baseXRotation, kModeTweenDuration);
    } else {
        ZoomTo(ClampTo(targetZoom, baseZoomMin, zoomMax), 0.0f);
    }
}

void CameraContainer::Follow(FollowTarget target, float tolerance)
{
    KillTween(twnPositionCamera);
    followTarget = std::move(target);
    followTargetTolerance = tolerance;
}

void CameraContainer::StopFollow()
{
    // Ends any move tween as well, so calling this halts a CenterTo in progress.
    KillTween(twnPositionCamera);
    followTarget = nullptr;
    followTargetTolerance = 0.0f;
}

void CameraContainer::Translate(glm::vec3 offset)
{
    KillTween(twnPositionCamera);
    StopFollow();
    Engine::Transform& transform = *GetTransform();
    transform.SetPosition(ApplyFloorBounds(transform.Position() + offset));
    // Tested again at once, so the camera distance and hitCameraWall fit the new position without
    // waiting for LateUpdate.
    TestCameraWall();
}

// --- Zoom ------------------------------------------------------------------------------

void CameraContainer::ZoomTo(float zoomValue, float duration)
{
    if (!std::isfinite(zoomValue)) {
        Engine::Log::Warning("CameraContainer: a zoom that is not a number is ignored");
        return;
    }
    targetZoomDuration = duration;
    // Clamped only at this moment: a later change of zoomMin or zoomMax does not move a target
    // already stored. FREE takes the value as it comes.
    targetZoom = mod == MOD::FREE ? zoomValue : ClampTo(zoomValue, zoomMin, zoomMax);
}

void CameraContainer::ZoomBy(float zoomValue, float duration)
{
    // Adding to the target, not to the current zoom, lets quick calls build up: two steps of -2
    // from -20 aim for -24.
    float base = targetZoom;
    if (hitCameraWall) {
        // The wall blocks zooming out. Zooming in starts from where the wall holds the camera:
        // with a target of -30 but the camera at -18, a step of 2 aims for -16, not -28.
        if (zoomValue < 0.0f) return;
        if (zoomValue > 0.0f) base = GetCurrentZoom();
    }
    ZoomTo(base + zoomValue, duration);
}

float CameraContainer::GetCurrentZoom() const
{
    const Engine::Camera* camera = mainCamera.Get();
    return camera ? camera->GetTransform()->LocalPosition().z : 0.0f;
}

float CameraContainer::GetZoomRatio() const
{
    // 1 at the farthest zoom, falling to a floor of 0.1 at the nearest: with limits -40 and -10 a
    // target of -25 gives 0.5. It follows the target, not the camera's present place.
    return std::max(0.1f, 1.0f - Ratio(targetZoom, zoomMin, zoomMax));
}

void CameraContainer::UpdateZoom()
{
    if (!mainCamera) return;
    const float current = GetCurrentZoom();
    if (targetZoom == current) return;
    const float delta = targetZoom - current;
    // The target stays stored, so the outward zoom resumes once the wall test comes back clear.
    if (delta < 0.0f && hitCameraWall) return;
    if (targetZoomDuration <= 0.0f) {
        // Held by a wall, an inward zoom with no time left is taken whole in this frame; away from
        // walls it is spread over a short step.
        if (hitCameraWall) {
            ApplyZoomStep(delta);
            return;
        }
        targetZoomDuration = kZoomStepDuration;
    }
    const float left = targetZoomDuration;
    const float dt = Engine::Time::DeltaTime();
    targetZoomDuration = left - dt;
    // Takes this frame's share of the time left, which keeps the speed even: 10 units with 0.5 s
    // left and a 0.1 s frame move 2, then 2 of the remaining 8. When the time runs out the whole
    // remainder is applied, landing on the target.
    ApplyZoomStep(targetZoomDuration > 0.0f ? delta * (dt / left) : delta);
}

void CameraContainer::ApplyZoomStep(float step)
{
    Engine::Transform& camera = *mainCamera->GetTransform();
    glm::vec3 local = camera.LocalPosition();
    local.z += step;
    camera.SetLocalPosition(local);
    // Distances are compared without their sign: with limits -40 and -10, z = -25 gives (25 - 10)
    // / 30 = 0.5 and an intensity of 1. The lights grow brighter as the camera draws back.
    const float t = Fraction(std::abs(local.z), std::abs(zoomMax), std::abs(zoomMin));
    const float intensity = kLightIntensityMin + (kLightIntensityMax - kLightIntensityMin) * t;
    for (const auto& light : cameraFollowLights) {
        if (light) light->intensity = intensity;
    }
    WriteCameraZoom();
}

void CameraContainer::WriteCameraZoom() const
{
    Engine::ShaderGlobals::SetGlobalFloat("CAMERA_ZOOM", Fraction(GetCurrentZoom(), zoomMax, zoomMin));
}

// --- Rotation --------------------------------------------------------------------------

void CameraContainer::KillTween(const std::shared_ptr<Engine::Tween>& tween)
{
    if (tween) tween->Kill();
}

// Gives back null both without a pivot and when the angle is set at once, so callers must test the
// result before using it. Pitch and yaw share one tween handle: starting a timed turn of either
// ends the other where it stands.
std::shared_ptr<Engine::Tween> CameraContainer::RotateAxisTo(int axis, float angle, float duration, Engine::Ease ease,
                                                             bool killRelative)
{
    if (!pivot) return nullptr;
    glm::vec3 euler = pivot->EulerAngles();
    euler[axis] = angle;
    if (duration <= 0.0f) {
        pivot->SetEulerAngles(euler);
        return nullptr;
    }
    KillTween(twnRotateCameraEulerAngle);
    if (killRelative) KillTween(twnRotateByCameraEulerAngle);
    twnRotateCameraEulerAngle = Engine::Tweens::Rotate(*pivot, euler, duration);
    twnRotateCameraEulerAngle->SetEase(ease);
    return twnRotateCameraEulerAngle;
}

std::shared_ptr<Engine::Tween> CameraContainer::RotateXTo(float angle, float duration)
{
    return RotateAxisTo(0, angle, duration, Engine::Ease::InSine, false);
}

std::shared_ptr<Engine::Tween> CameraContainer::RotateYTo(float angle, float duration)
{
    return RotateAxisTo(1, angle, duration, Engine::Ease::Linear, true);
}

std::shared_ptr<Engine::Tween> CameraContainer::RotateYBy(float angle, float speed)
{
    if (!pivot) return nullptr;
    if (speed <= 0.0f) {
        glm::vec3 euler = pivot->EulerAngles();
        euler.y += angle;
        pivot->SetEulerAngles(euler);
        return nullptr;
    }
    // A running relative turn is left alone: the new one adds to it.
    KillTween(twnRotateCameraEulerAngle);
    twnRotateByCameraEulerAngle = Engine::Tweens::RotateBy(*pivot, glm::vec3(0.0f, angle, 0.0f), speed);
    twnRotateByCameraEulerAngle->SetEase(Engine::Ease::Linear).SetSpeedBased();
    return twnRotateByCameraEulerAngle;
}

std::shared_ptr<Engine::Tween> CameraContainer::RotateTo(const glm::quat& rotation, float duration)
{
    if (!pivot) return nullptr;
    if (duration <= 0.0f) {
        pivot->SetRotation(rotation);
        return nullptr;
    }
    KillTween(twnRotateCameraEulerAngle);
    KillTween(twnRotateByCameraEulerAngle);
    twnRotateCameraEulerAngle = Engine::Tweens::Rotate(*pivot, Engine::Transform::QuatToEuler(rotation), duration,
                                                       Engine::RotateMode::Shortest);
    twnRotateCameraEulerAngle->SetEase(Engine::Ease::OutSine);
    return twnRotateCameraEulerAngle;
}

std::shared_ptr<Engine::Tween> CameraContainer::RotateBy(const glm::quat& rotation, float duration)
{
    if (!pivot) return nullptr;
    // Multiplying on the right turns about the pivot's own axes. It starts from the rotation held
    // now, so a call during a running turn adds to the angle reached, not to that turn's goal.
    return RotateTo(pivot->Rotation() * rotation, duration);
}

float CameraContainer::GetRotationY() const { return pivot ? pivot->LocalEulerAngles().y : 0.0f; }

// --- Shake -----------------------------------------------------------------------------

void CameraContainer::Shake(float trauma)
{
    if (CameraShake* component = shake.Get()) component->Shake(trauma);
}

void CameraContainer::ShakeBlock(float trauma)
{
    if (CameraShake* component = shake.Get()) component->ShakeBlock(trauma);
}

// --- Ground ----------------------------------------------------------------------------

glm::vec3 CameraContainer::CameraForward() const
{
    // Without a camera the view is taken to run along world +z, level with the ground, so a search
    // that hits nothing ends with the origin dropped to y = 0.
    const Engine::Camera* camera = mainCamera.Get();
    return camera ? camera->GetTransform()->TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f))
                  : glm::vec3(0.0f, 0.0f, 1.0f);
}

glm::vec3 CameraContainer::ScreenToWorldPointFloor(glm::vec2 screenPosition, bool checkGround)
{
    const Engine::Camera* camera = mainCamera.Get();
    if (!camera) return glm::vec3(0.0f);
    bool hitFloor = false;
    return GetWorldPointGround(camera->ScreenPointToRay(glm::vec3(screenPosition, 0.0f)), hitFloor, checkGround);
}

glm::vec3 CameraContainer::GetWorldPointGround(glm::vec3 position, bool checkGround)
{
    bool hitFloor = false;
    return GetWorldPointGround(Engine::Ray{position, CameraForward()}, hitFloor, checkGround);
}

// Hits are written into the shared hitInfosGround buffer, so each ground check reuses the space of
// the one before, and there is room for ten.
glm::vec3 CameraContainer::GetWorldPointGround(const Engine::Ray& ray, bool& hitFloor, bool checkGround)
{
    if (checkGround) {
        const int mask = Rendering::Engine3DLayer::GetLayerMask(Rendering::EngineConfig::groundLayer);
        const int count = Engine::Physics::RaycastNonAlloc(ray, hitInfosGround, Engine::Physics::kInfinity, mask);
        if (count > 0) {
            int nearest = 0;
            for (int i = 1; i < count; ++i) {
                if (hitInfosGround[i].distance < hitInfosGround[nearest].distance) nearest = i;
            }
            hitFloor = true;
            return hitInfosGround[nearest].point;
        }
    }
    hitFloor = false;
    const glm::vec3 dropped{ray.origin.x, 0.0f, ray.origin.z};
    const float length = glm::length(ray.direction);
    if (!(length > 0.0f) || !std::isfinite(length)) return dropped;
    const glm::vec3 direction = ray.direction / length;
    // Share of the direction that points straight down. From y = 8 along (0.6, -0.8, 0) it is 0.8,
    // so the ray travels 10 and lands 6 along x at y = 0.
    const float cosine = glm::dot(direction, glm::vec3(0.0f, -1.0f, 0.0f));
    // A ray along the ground never meets y = 0: the origin dropped onto it stands in.
    const glm::vec3 point = ray.origin + direction * (ray.origin.y / cosine);
    return Finite(point) ? point : dropped;
}

void CameraContainer::AddMainObject(Engine::Transform* transform) { mainObjects.emplace_back(transform); }

Engine::PostProcessVolume* CameraContainer::GetGlobalPostProcessVolume() const
{
    return globalPostProcessVolume.Get();
}

// --- Per-frame steps -------------------------------------------------------------------

void CameraContainer::UpdateListener()
{
    Engine::GameObject* target = fmodListenerTarget.Get();
    const Engine::Camera* camera = mainCamera.Get();
    if (!target || !camera) return;
    const Engine::Transform& view = *camera->GetTransform();
    const glm::vec3 forward = CameraForward();
    glm::vec3 position = view.Position();
    if (!cinematicModActive) {
        const float z = view.LocalPosition().z;
        // z is negative, so this is a step forwards: at z = -20 it is -6 + 20 = 14 units, leaving
        // the listener 6 from the pivot.
        position += forward * (kListenerShare * z - z);
    }
    target->GetTransform().SetPosition(position);
    if (Engine::AudioSystem* audio = Engine::AudioSystem::Current()) {
        audio->SetListener(position, forward, view.TransformDirection(glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}

void CameraContainer::UpdateDepthOfField()
{
    Engine::PostProcessVolume* volume = globalPostProcessVolume.Get();
    if (!volume || !zoomCinematicToggler || !volume->Current().hasDepthOfField) return;
    auto& depthOfField = volume->Profile().depthOfField;
    // Exact on purpose: only a zoom that landed on the cinematic value turns it on.
    depthOfField.enabled = targetZoom == zoomCinematic;
    if (!depthOfField.enabled) return;
    const Engine::InputSystem* input = Engine::InputSystem::Current();
    const float wheel = input ? input->GetMouse().ScrollWheel() : 0.0f;
    depthOfField.aperture = std::clamp(depthOfField.aperture + kApertureWheelFactor * wheel, 0.0f, kApertureMax);
}

void CameraContainer::UpdateFollow()
{
    if (!followTarget) return;
    try {
        const glm::vec3 target = followTarget();
        if (!Finite(target)) return;
        Engine::Transform& transform = *GetTransform();
        const glm::vec3 position = transform.Position();
        const float distance = glm::distance(position, target);
        if (distance <= followTargetTolerance || distance <= 0.0f) return;
        // Aims at the near edge of the tolerance: 10 away with tolerance 2 gives a goal 8 along
        // the line.
        const glm::vec3 goal = position + (target - position) / distance * (distance - followTargetTolerance);
        glm::vec3 velocity{0.0f};
        const glm::vec3 next =
            Engine::SmoothDamp::Step(position, goal, velocity, followSmoothDamp, Engine::Time::DeltaTime());
        // Height is left to UpdateGroundHeight, so a target on higher ground does not lift the rig
        // from here.
        transform.SetPosition({next.x, position.y, next.z});
    } catch (...) {
        // A target that is gone this frame (a dead handle throws): skip the frame, keep following.
    }
}

void CameraContainer::TestCameraWall()
{
    hitCameraWall = false;
    Engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    Engine::Transform& view = *camera->GetTransform();
    const int mask = Rendering::Engine3DLayer::GetLayerMask(Rendering::EngineConfig::ENVIRONMENT::CameraWall);
    if (!Engine::Physics::Linecast(GetTransform()->Position(), view.Position(), rayInfoCameraWall, mask)) return;
    glm::vec3 local = view.LocalPosition();
    // Puts the camera where the line met the wall: a hit 12 units out gives z = -12. targetZoom is
    // untouched, so the wanted zoom is not lost.
    local.z = -rayInfoCameraWall.distance;
    view.SetLocalPosition(local);
    hitCameraWall = true;
}

void CameraContainer::UpdateGroundHeight()
{
    const Engine::Camera* camera = mainCamera.Get();
    if (!camera) return;
    bool hitFloor = false;
    const glm::vec3 point =
        GetWorldPointGround(Engine::Ray{camera->GetTransform()->Position(), CameraForward()}, hitFloor, true);
    // Only a physics hit counts here. The y = 0 fallback leaves hitFloor false, and then the rig
    // keeps its height and no event is raised.
    if (!hitFloor) return;
    // Ground below zero counts as 0: a hit at y = -2 is reported and followed as 0.
    const float height = std::max(point.y, 0.0f);
    if (OnWorldPointFloorChanged.Count() > 0) OnWorldPointFloorChanged.Invoke({point.x, height, point.z});
    Engine::Transform& transform = *GetTransform();
    const glm::vec3 position = transform.Position();
    // velocityFloor is carried from frame to frame, so the smoothing continues the motion already
    // under way. Only the height differs between start and goal.
    transform.SetPosition(Engine::SmoothDamp::Step(position, {position.x, height, position.z}, velocityFloor,
                                                   kFloorSmoothTime, Engine::Time::DeltaTime()));
}

} // namespace Brasswick::Camera
