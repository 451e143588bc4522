/*
 * Projects a followed point through a camera and writes the result as a position on the enclosing
 * canvas. Both SetTarget overloads replace the object, the fixed point and the camera, then place
 * at once; later calls to UpdatePosition repeat the same path through Place. Place settles the
 * draw-order key before it looks for the canvas, so the key follows the depth even when there is
 * no canvas to be placed on.
 */
#include "ui/mission/UIHud.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <cmath>
#include <exception>
#include <string>

namespace Cindral::Dungeon::UI {

namespace {

// Far outside any canvas: where a point level with or behind the camera is sent.
constexpr float kOffCanvas = 1000000.0f;

bool Finite(glm::vec3 value)
{
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z);
}

// The defaults matter: with nothing to follow, Place uses them as they are, and a viewport of (0,
// 0) becomes the canvas corner.
struct Projection {
    glm::vec2 viewport{0.0f};
    float depth = 0.0f;
    bool behind = false;
};

// False when the camera gives no usable point for it. A point level with or behind the camera
// only needs its depth: it is sent off the canvas.
bool Project(const Brasswick::Engine::Camera& camera, glm::vec3 world, Projection& out)
{
    const Brasswick::Engine::Transform* eye = camera.GetTransform();
    const glm::vec3 forward = eye->TransformDirection(glm::vec3(0.0f, 0.0f, 1.0f));
    // The signed distance along the view direction: zero is level with the camera, negative is
    // behind it.
    const float facing = glm::dot(forward, world - eye->Position());
    // The screen point's depth is the viewport point's: one projection gives both.
    const glm::vec3 viewport = camera.WorldToViewportPoint(world);
    const float depth = viewport.z;
    const bool behind = facing <= 0.0f;
    // A point level with the camera can project to infinite x and y, so these are checked only for
    // points in front. The depth must be finite in both cases, since it becomes the draw-order
    // key.
    if (!std::isfinite(facing) || !std::isfinite(depth) || (!behind && !Finite(viewport))) return false;
    out.viewport = glm::vec2(viewport);
    out.depth = depth;
    out.behind = out.behind || behind;
    return true;
}

} // namespace

void UIHud::SetTarget(Brasswick::Engine::GameObject* transform, Brasswick::Engine::Camera* camera)
{
    target = transform;
    followsTarget = transform != nullptr;
    position.reset();
    linkedCamera = camera;
    UpdatePosition();
}

void UIHud::SetTarget(glm::vec3 worldPosition, Brasswick::Engine::Camera* camera)
{
    target.Reset();
    followsTarget = false;
    position = worldPosition;
    linkedCamera = camera;
    UpdatePosition();
}

void UIHud::SetZIndex(float value)
{
    // Place calls this on every update, so the flag is what keeps an overridden key from being
    // replaced by the depth.
    if (!zIndexOverrided) zIndex = value;
}

void UIHud::OverrideZIndex(float value)
{
    zIndex = value;
    zIndexOverrided = true;
}

void UIHud::UpdatePosition()
{
    try {
        Place();
    } catch (const std::exception&) {
        // A placing that throws leaves the anchor where it was.
    }
}

void UIHud::Place()
{
    const Brasswick::Engine::Camera* camera = linkedCamera.Get();
    if (!camera) return;
    Projection projection;
    if (followsTarget) {
        const Brasswick::Engine::GameObject* followed = target.Get();
        // Leaves before the key or the position is touched, so a destroyed object freezes both at
        // their last values.
        if (!followed) return;
        if (!Project(*camera, followed->GetTransform().Position(), projection)) return;
    }
    if (position && !Project(*camera, *position, projection)) return;
    if (followsTarget || position) SetZIndex(projection.depth);
    if (projection.behind) projection.viewport = glm::vec2(kOffCanvas);

    Brasswick::Engine::RectTransform* canvas = CanvasRect();
    if (!canvas) return;
    const glm::vec2 size = canvas->RectSize();
    // Moves the origin from the corner to the centre: a viewport x of 0.75 on a width of 1920
    // gives 1440 - 960 = 480.
    const glm::vec3 placed(std::round(projection.viewport.x * size.x - size.x * 0.5f),
                           std::round(projection.viewport.y * size.y - size.y * 0.5f), 0.0f);
    if (auto* rect = GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>()) {
        // Writes only when the rounded position differs, so a point that stays on the same pixel
        // causes no change to the rect.
        if (rect->AnchoredPosition3D() != placed) rect->SetAnchoredPosition3D(placed);
    } else {
        GetTransform()->SetLocalPosition(placed);
    }
}

Brasswick::Engine::RectTransform* UIHud::CanvasRect()
{
    // The cache is a handle, so once the canvas is destroyed it reads as null and the search below
    // runs again. That search starts at the parent, never at the anchor itself.
    if (Brasswick::Engine::RectTransform* cached = canvasRectTransform.Get()) return cached;
    const Brasswick::Engine::GameObject* parent = GetGameObject()->Parent();
    const auto* scaler = parent ? parent->GetComponentInParent<Brasswick::Engine::CanvasScaler>(true) : nullptr;
    auto* rect = scaler ? scaler->GetGameObject()->GetComponent<Brasswick::Engine::RectTransform>() : nullptr;
    if (!rect) {
        // This is reached on every placement while the canvas is missing, so the flag limits the
        // warning to one per anchor.
        if (!canvasMissingReported) {
            Brasswick::Engine::Log::Warning("[UIHud] \"" + GetGameObject()->Name() +
                                            "\": no canvas scaler with a rect transform above it; it is not placed");
            canvasMissingReported = true;
        }
        return nullptr;
    }
    canvasRectTransform = rect;
    return rect;
}

void UIHud::Show()
{
    if (GetGameObject()) GetGameObject()->SetActive(true);
}

void UIHud::Hide()
{
    if (GetGameObject()) GetGameObject()->SetActive(false);
}

bool UIHud::IsShown() const
{
    // Reads the anchor's own flag only: one under an inactive parent still counts as shown.
    return GetGameObject() && GetGameObject()->ActiveSelf();
}

} // namespace Cindral::Dungeon::UI
