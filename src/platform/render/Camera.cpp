/*
 * Converts between world, viewport and screen space for one view, and holds the settings, command
 * buffers and listeners attached to it. Every conversion builds on the view matrix from the
 * transform and the projection from the lens fields, both worked out anew on each call. Viewport
 * coordinates run from 0 to 1 across `rect`, which is itself a fraction of the target texture or,
 * without one, the screen. Enabled cameras sit in a shared list that Main searches.
 */
#include "platform/render/Camera.h"

#include "platform/render/CommandBuffer.h"
#include "platform/render/RenderFields.h"
#include "platform/render/RenderTexture.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/window/Screen.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/matrix.hpp>

#include <algorithm>

namespace Brasswick::Engine {

Camera* Camera::Main()
{
    // The list is in enabling order, so among several main cameras the one enabled earliest wins.
    for (Camera* camera : enabledCameras) {
        if (camera->isMain) return camera;
    }
    return nullptr;
}

void Camera::OnEnable() { enabledCameras.push_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras, this); }

float Camera::TargetWidth() const
{
    return static_cast<float>(targetTexture ? targetTexture->Width() : Screen::Width());
}

float Camera::TargetHeight() const
{
    return static_cast<float>(targetTexture ? targetTexture->Height() : Screen::Height());
}

// At least one pixel, so a tiny rect or target cannot make Aspect divide by zero. A rect width of
// 0.5 on a 1920 wide target gives 960.
int Camera::PixelWidth() const { return std::max(1, static_cast<int>(rect.z * TargetWidth())); }
int Camera::PixelHeight() const { return std::max(1, static_cast<int>(rect.w * TargetHeight())); }
float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight()); }

glm::vec3 Camera::Position() const { return GetTransform()->Position(); }

glm::mat4 Camera::WorldToCameraMatrix() const
{
    const Transform& t = *GetTransform();
    // Leaves out the object's scale, so scaling the camera's object does not distort the view or
    // its depths.
    const glm::mat4 pose = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation());
    return glm::inverse(pose);
}

glm::mat4 Camera::ProjectionMatrix() const
{
    // Keeps 0 < near < far whatever the fields hold, as equal planes would divide by zero: near
    // 0.1 with far 0.05 uses far 0.1001.
    const float near = std::max(nearClipPlane, 1e-4f);
    const float far = std::max(farClipPlane, near * 1.001f);
    // Left-handed with depth from -1 to 1: the camera looks along +z, and ViewportPointToRay
    // depends on those two depth values.
    return glm::perspectiveLH_NO(glm::radians(std::clamp(fieldOfView, 0.01f, 179.0f)), Aspect(), near, far);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const
{
    const glm::vec4 view = WorldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    const float w = clip.w != 0.0f ? clip.w : 1e-6f;
    // z is the distance along the view direction, not a 0 to 1 depth. It is negative behind the
    // camera, where x and y come out mirrored, so check its sign before using them.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& v) const
{
    // With rect x 0.5, width 0.5 and a 1000 wide target, viewport x 0.5 lands on pixel (0.5 +
    // 0.25) * 1000 = 750.
    return {(rect.x + v.x * rect.z) * TargetWidth(), (rect.y + v.y * rect.w) * TargetHeight(), v.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const
{
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& s) const
{
    // Undoes ViewportToScreenPoint, so pixel 750 in that example returns to 0.5. The rect's width
    // and height must not be zero.
    return {(s.x / TargetWidth() - rect.x) / rect.z, (s.y / TargetHeight() - rect.y) / rect.w, s.z};
}

Ray Camera::ViewportPointToRay(const glm::vec3& v) const
{
    const glm::mat4 inverse = glm::inverse(ProjectionMatrix() * WorldToCameraMatrix());
    const float x = v.x * 2.0f - 1.0f, y = v.y * 2.0f - 1.0f;
    // Takes the same viewport spot back to the world on the near and far planes. The ray therefore
    // starts on the near plane, not at the camera, and v.z is ignored.
    glm::vec4 nearPoint = inverse * glm::vec4(x, y, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(x, y, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    return {glm::vec3(nearPoint), glm::normalize(glm::vec3(farPoint - nearPoint))};
}

Ray Camera::ScreenPointToRay(const glm::vec3& screen) const
{
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

std::array<Plane, 6> Camera::FrustumPlanes() const
{
    // GLM indexes matrices by column, so transposing lets m[i] read row i.
    const glm::mat4 m = glm::transpose(ProjectionMatrix() * WorldToCameraMatrix());
    const glm::vec4 rows[4] = {m[0], m[1], m[2], m[3]};
    // A point is in view when -w <= x, y, z <= w in clip space; each sum or difference of rows is
    // one of those tests, positive inside. The order is left, right, bottom, top, near, far.
    const glm::vec4 raw[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    std::array<Plane, 6> planes;
    for (int i = 0; i < 6; ++i) {
        const float length = glm::length(glm::vec3(raw[i]));
        // Dividing all four terms by the normal's length makes the plane equation give true world
        // distances.
        planes[static_cast<std::size_t>(i)] = {glm::vec3(raw[i]) / length, raw[i].w / length};
    }
    return planes;
}

void Camera::CopyFrom(const Camera& other)
{
    // Copies view and rendering settings only; the main flag, command buffers and listeners stay
    // as they were.
    fieldOfView = other.fieldOfView;
    nearClipPlane = other.nearClipPlane;
    farClipPlane = other.farClipPlane;
    rect = other.rect;
    depth = other.depth;
    cullingMask = other.cullingMask;
    backgroundColor = other.backgroundColor;
    clearColor = other.clearColor;
    targetTexture = other.targetTexture;
    depthNormals = other.depthNormals;
    replacementShader = other.replacementShader;
    replacementTag = other.replacementTag;
    keepStencil = other.keepStencil;
    antialiasingMode = other.antialiasingMode;
    allowMsaa = other.allowMsaa;
    forwardRendering = other.forwardRendering;
}

void Camera::AddCommandBuffer(CameraEvent when, std::shared_ptr<CommandBuffer> buffer)
{
    if (buffer) commandBuffers.push_back({when, std::move(buffer)});
}

void Camera::RemoveCommandBuffer(CameraEvent when, const std::shared_ptr<CommandBuffer>& buffer)
{
    std::erase_if(commandBuffers, [&](const AttachedCommandBuffer& a) { return a.when == when && a.buffer == buffer; });
}

void Camera::RemoveCommandBuffers(CameraEvent when)
{
    std::erase_if(commandBuffers, [when](const AttachedCommandBuffer& a) { return a.when == when; });
}

int Camera::AddPreRenderListener(RenderListener listener)
{
    // Both lists draw ids from one counter, so an id names a single listener and
    // RemoveRenderListener can search both.
    preRender.emplace_back(nextListener, std::move(listener));
    return nextListener++;
}

int Camera::AddPostRenderListener(RenderListener listener)
{
    postRender.emplace_back(nextListener, std::move(listener));
    return nextListener++;
}

void Camera::RemoveRenderListener(int id)
{
    const auto same = [id](const auto& entry) { return entry.first == id; };
    std::erase_if(preRender, same);
    std::erase_if(postRender, same);
}

void Camera::Notify(const std::vector<std::pair<int, RenderListener>>& listeners)
{
    // A copy: a listener may remove itself.
    const auto current = listeners;
    // A listener removed by an earlier one during this loop still gets this call.
    for (const auto& [id, listener] : current) listener();
}

void Camera::LoadFields(const FieldReader& fields)
{
    fieldOfView = fields.GetFloat("fieldOfView", fieldOfView);
    nearClipPlane = fields.GetFloat("near", nearClipPlane);
    farClipPlane = fields.GetFloat("far", farClipPlane);
    // Checked after both reads, since content may set only one of the two. The negated comparisons
    // also catch NaN.
    if (!(nearClipPlane > 0.0f) || !(farClipPlane > nearClipPlane)) fields.Fail("far", "needs 0 < near < far");
    depth = fields.GetFloat("depth", depth);
    cullingMask = fields.GetInt("cullingMask", cullingMask);
    clearColor = fields.GetBool("clear", clearColor);
    isMain = fields.GetBool("main", isMain);
    backgroundColor = RenderFields::ReadColor(fields, "clearColor", backgroundColor);
    rect = RenderFields::Vec4(fields, "rect", rect);
    if (!(rect.z > 0.0f) || !(rect.w > 0.0f)) fields.Fail("rect", "width and height must be above 0");
}

} // namespace Brasswick::Engine
