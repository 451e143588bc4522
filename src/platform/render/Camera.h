#pragma once

#include "platform/render/CameraEvent.h"
#include "platform/render/Plane.h"
#include "platform/render/Ray.h"
#include "platform/scene/Component.h"
#include "platform/util/Color.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {

class CommandBuffer;
class Material;
class RenderTexture;

// A perspective camera on its object's transform, looking along +Z.
// Screen points are pixels from the bottom-left of the screen (or of the target texture),
// y up, z the distance in front of the camera in world units; viewport points are 0..1 over
// the camera's rectangle, same axes.
// Content fields: fieldOfView, near, far, depth, cullingMask, clearColor [r, g, b, a],
// clear (bool), rect [x, y, w, h], main (bool).
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // Normalised viewport rectangle: x, y, width, height.
    glm::vec4 rect{0.0f, 0.0f, 1.0f, 1.0f};
    // Cameras draw in increasing depth order.
    float depth = 0.0f;
    // Bit n set: objects on layer n are drawn.
    int cullingMask = ~0;
    Color backgroundColor{0.1f, 0.1f, 0.12f, 1.0f};
    bool clearColor = true;
    bool isMain = false;
    std::shared_ptr<RenderTexture> targetTexture;

    // Recorded in the draw list only: the software pipeline has no depth or stencil buffers.
    bool depthNormals = false;
    std::string replacementShader;
    std::string replacementTag;
    bool keepStencil = false;
    std::vector<std::string> commandLists;
    // Image anti-aliasing of its post-processing layer: 0 none, 3 temporal.
    int antialiasingMode = 0;
    // A copy of the camera's picture through this material after it renders.
    std::shared_ptr<Material> postRenderCopy;
    // Recorded only, like the fields above.
    bool allowMsaa = true;
    bool forwardRendering = false;

    // Command buffers run at their point of this camera's rendering, in the order added.
    struct AttachedCommandBuffer {
        CameraEvent when;
        std::shared_ptr<CommandBuffer> buffer;
    };
    void AddCommandBuffer(CameraEvent when, std::shared_ptr<CommandBuffer> buffer);
    void RemoveCommandBuffer(CameraEvent when, const std::shared_ptr<CommandBuffer>& buffer);
    void RemoveCommandBuffers(CameraEvent when);
    const std::vector<AttachedCommandBuffer>& CommandBuffers() const { return commandBuffers; }

    // Called by the frame pipeline just before this camera's view is built and just after.
    using RenderListener = std::function<void()>;
    int AddPreRenderListener(RenderListener listener);
    int AddPostRenderListener(RenderListener listener);
    void RemoveRenderListener(int id);
    void NotifyPreRender() { Notify(preRender); }
    void NotifyPostRender() { Notify(postRender); }

    // The first enabled camera marked main, or null.
    static Camera* Main();
    // Every enabled camera, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras() { return enabledCameras; }

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    glm::mat4 WorldToCameraMatrix() const;
    glm::mat4 ProjectionMatrix() const;
    glm::vec3 Position() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
    // From the near plane through the point.
    Ray ViewportPointToRay(const glm::vec3& viewport) const;
    Ray ScreenPointToRay(const glm::vec3& screen) const;
    // Left, right, bottom, top, near, far; normals point inside.
    std::array<Plane, 6> FrustumPlanes() const;

    // Every setting of `other` (not its transform, not the main flag).
    void CopyFrom(const Camera& other);
    void LoadFields(const FieldReader& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float TargetWidth() const;
    float TargetHeight() const;
    static void Notify(const std::vector<std::pair<int, RenderListener>>& listeners);

    std::vector<AttachedCommandBuffer> commandBuffers;
    std::vector<std::pair<int, RenderListener>> preRender;
    std::vector<std::pair<int, RenderListener>> postRender;
    int nextListener = 1;

    static inline std::vector<Camera*> enabledCameras;
};

} // namespace Brasswick::Engine
