#pragma once

#include "framework/rendering/occluders/OccludeRenderable.h"
#include "platform/render/CameraEvent.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <memory>
#include <string>
#include <vector>

namespace Brasswick::Engine {
class Camera;
class CommandBuffer;
class Material;
class RenderTexture;
} // namespace Brasswick::Engine

namespace Brasswick::Rendering {

// On a camera: draws the registered occluders and occluded objects each into an off-screen
// image of its own, through two side cameras and their command buffers, and composes both
// into the camera's picture with the buffer shader. What hides what is the shaders' business
// (content); this keeps the registrations, the side cameras and the shader inputs.
// A missing shader is logged at start and leaves the effect doing nothing.
class OccluderEffect : public Engine::Component {
public:
    static constexpr const char* kOccluderShader = "Brasswick.OccludedObjects.Occluder";
    static constexpr const char* kOccludedObjectShader = "Brasswick.OccludedObjects.OccludedObject";
    static constexpr const char* kBufferShader = "Brasswick.OccludedObjects.Buffer";
    static constexpr const char* kBufferName = "Occluder Effect";

    Engine::ObjectRef<Engine::Camera> refCamera;
    Engine::ObjectRef<Engine::Camera> occluderCamera;
    Engine::ObjectRef<Engine::Camera> occludedObjectCamera;
    std::vector<OccludeRenderable> occluders;
    std::vector<OccludeRenderable> occludedObjects;
    std::shared_ptr<Engine::RenderTexture> sourceTexture;
    std::shared_ptr<Engine::RenderTexture> destinationTexture;
    std::shared_ptr<Engine::RenderTexture> occluderTexture;
    std::shared_ptr<Engine::RenderTexture> occludedObjectTexture;
    std::shared_ptr<Engine::CommandBuffer> occluderBuffer;
    std::shared_ptr<Engine::CommandBuffer> occludedObjectBuffer;
    Engine::CameraEvent bufferEvent = Engine::CameraEvent::BeforeImageEffects;
    std::shared_ptr<Engine::Material> occluderMaterial;
    std::string occluderShader;
    std::shared_ptr<Engine::Material> occludedObjectMaterial;
    std::string occludedObjectShader;
    std::shared_ptr<Engine::Material> bufferMaterial;
    std::string bufferShader;

    OccluderEffect();
    ~OccluderEffect() override;

    // Every effect on the cameras enabled now.
    static std::vector<OccluderEffect*> Gets();
    // Each entry joins the occluders or occluded objects of every effect (once). Null: nothing.
    static void Add(const std::vector<OccludeRenderable>* renderables);
    // Each entry leaves both sets of every effect. Null: nothing.
    static void Remove(const std::vector<OccludeRenderable>* renderables);

    // The camera on its object, looked up again when gone.
    Engine::Camera* RefCamera();
    // Releases the off-screen images and takes the command buffers off the side cameras.
    void Clear();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    bool LoadShaders();
    Engine::Camera* MakeSideCamera(const char* name, const std::shared_ptr<Engine::RenderTexture>& target);
    void OnPreRender();
    void OnPostRender();
    static void Draw(Engine::CommandBuffer& buffer, const OccludeRenderable& entry,
                     const std::shared_ptr<Engine::Material>& material);

    Engine::ObjectRef<Engine::Camera> listenedCamera;
    int preRenderListener = 0;
    int postRenderListener = 0;
};

} // namespace Brasswick::Rendering
