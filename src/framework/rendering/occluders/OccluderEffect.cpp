/*
 * Keeps two sets of renderers per effect and draws them into two off-screen images, which the
 * buffer material composes into the camera's picture. The static Add and Remove reach the effects
 * through the camera list and edit their sets. Start creates the images, side cameras and command
 * buffers and hooks two listeners to the main camera. From then on the pre-render listener records
 * both buffers anew from the sets, and the post-render listener hands both images to the buffer
 * material.
 */
#include "framework/rendering/occluders/OccluderEffect.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/CommandBuffer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Renderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/GameObject.h"

#include <algorithm>

namespace Brasswick::Rendering {

namespace {

const Engine::Color kTransparentBlack{0, 0, 0, 0};

// Equality covers the renderer key and the owner, so one renderer registered by two owners counts
// as two entries.
bool Contains(const std::vector<OccludeRenderable>& set, const OccludeRenderable& entry)
{
    return std::find(set.begin(), set.end(), entry) != set.end();
}

} // namespace

OccluderEffect::OccluderEffect() = default;
OccluderEffect::~OccluderEffect() = default;

std::vector<OccluderEffect*> OccluderEffect::Gets()
{
    std::vector<OccluderEffect*> effects;
    for (Engine::Camera* camera : Engine::Camera::AllCameras()) {
        for (OccluderEffect* effect : camera->GetGameObject()->GetComponents<OccluderEffect>()) {
            // An object with two cameras would otherwise report its effects twice.
            if (std::find(effects.begin(), effects.end(), effect) == effects.end()) effects.push_back(effect);
        }
    }
    return effects;
}

// The entry's owner decides which set it joins. Only effects that Gets finds at this moment are
// reached; adding the same three entries again leaves a set at three.
void OccluderEffect::Add(const std::vector<OccludeRenderable>* renderables)
{
    if (!renderables) return;
    for (OccluderEffect* effect : Gets()) {
        for (const OccludeRenderable& entry : *renderables) {
            if (entry.GetOccluder() && !Contains(effect->occluders, entry)) effect->occluders.push_back(entry);
            if (entry.GetOccludedObject() && !Contains(effect->occludedObjects, entry)) {
                effect->occludedObjects.push_back(entry);
            }
        }
    }
}

void OccluderEffect::Remove(const std::vector<OccludeRenderable>* renderables)
{
    if (!renderables) return;
    for (OccluderEffect* effect : Gets()) {
        for (const OccludeRenderable& entry : *renderables) {
            // Both sets are tried without asking for the owner; erasing an entry that is not there
            // changes nothing.
            std::erase(effect->occluders, entry);
            std::erase(effect->occludedObjects, entry);
        }
    }
}

Engine::Camera* OccluderEffect::RefCamera()
{
    if (!refCamera) refCamera = GetGameObject()->GetComponent<Engine::Camera>();
    return refCamera.Get();
}

// The loop goes through all three names before giving up, so one start logs each missing shader.
// No material is created unless all three exist.
bool OccluderEffect::LoadShaders()
{
    bool ok = true;
    for (const char* shader : {kOccluderShader, kOccludedObjectShader, kBufferShader}) {
        if (Engine::Shader::Exists(shader)) continue;
        Engine::Log::Error(std::string("OccluderEffect: shader '") + shader + "' not found; the effect does nothing");
        ok = false;
    }
    if (!ok) return false;
    occluderShader = kOccluderShader;
    occludedObjectShader = kOccludedObjectShader;
    bufferShader = kBufferShader;
    const auto make = [](const std::string& shader) {
        auto material = Engine::Material::Create(shader);
        material->name = shader;
        return material;
    };
    occluderMaterial = make(occluderShader);
    occludedObjectMaterial = make(occludedObjectShader);
    bufferMaterial = make(bufferShader);
    return true;
}

// Each step checks for null, so this also works before anything was built and when called twice.
// The side cameras stay alive, and a later Start uses them again.
void OccluderEffect::Clear()
{
    // Released explicitly, because resetting a shared pointer frees nothing while another holder
    // remains.
    if (occluderTexture) occluderTexture->Release();
    if (occludedObjectTexture) occludedObjectTexture->Release();
    occluderTexture.reset();
    occludedObjectTexture.reset();
    // Must come before the buffers are reset: the camera needs the same event and buffer to find
    // what to remove.
    if (Engine::Camera* camera = occluderCamera.Get(); camera && occluderBuffer) {
        camera->RemoveCommandBuffer(bufferEvent, occluderBuffer);
    }
    if (Engine::Camera* camera = occludedObjectCamera.Get(); camera && occludedObjectBuffer) {
        camera->RemoveCommandBuffer(bufferEvent, occludedObjectBuffer);
    }
    occluderBuffer.reset();
    occludedObjectBuffer.reset();
}

// Dereferences refCamera, so RefCamera must have found a camera first, as Start ensures.
Engine::Camera* OccluderEffect::MakeSideCamera(const char* name, const std::shared_ptr<Engine::RenderTexture>& target)
{
    Engine::Camera& source = *refCamera;
    Engine::GameObject* object = source.GetGameObject()->CreateChild(name);
    object->GetTransform().SetLocalPosition(glm::vec3(0.0f));
    // glm takes w first, so this is the identity rotation: the child sits exactly on the source
    // camera and follows it.
    object->GetTransform().SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    auto* camera = object->AddComponent<Engine::Camera>();
    // The copy comes first because the lines below override some of the copied settings.
    camera->CopyFrom(source);
    camera->SetEnabled(true);
    camera->allowMsaa = true;
    camera->forwardRendering = true;
    camera->clearColor = true;
    camera->backgroundColor = kTransparentBlack;
    camera->rect = {0.0f, 0.0f, 1.0f, 1.0f};
    // An empty mask selects no layers, which leaves the image to what the command buffer draws.
    camera->cullingMask = 0;
    camera->targetTexture = target;
    return camera;
}

void OccluderEffect::Start()
{
    bufferEvent = Engine::CameraEvent::BeforeImageEffects;
    if (!LoadShaders()) return;
    Clear();
    Engine::Camera* camera = RefCamera();
    if (!camera) {
        Engine::Log::Error("OccluderEffect on '" + GetGameObject()->Name() + "': no camera on its object");
        return;
    }
    camera->depthNormals = true;

    const auto makeImage = [camera] {
        auto image = std::make_shared<Engine::RenderTexture>(camera->PixelWidth(), camera->PixelHeight(), 0,
                                                             Engine::RenderTexture::Format::ARGBHalf);
        image->sRGB = true;
        image->antiAliasing = 8;
        return image;
    };
    occluderTexture = makeImage();
    occludedObjectTexture = makeImage();
    // An existing side camera is kept and may still point at the previous image; OnPreRender gives
    // it the new one.
    if (!occluderCamera) occluderCamera = MakeSideCamera("Occluder Camera", occluderTexture);
    if (!occludedObjectCamera) occludedObjectCamera = MakeSideCamera("Occluded Object Camera", occludedObjectTexture);

    occluderBuffer = std::make_shared<Engine::CommandBuffer>(kBufferName);
    occludedObjectBuffer = std::make_shared<Engine::CommandBuffer>(kBufferName);
    occluderCamera->AddCommandBuffer(bufferEvent, occluderBuffer);
    occludedObjectCamera->AddCommandBuffer(bufferEvent, occludedObjectBuffer);

    // The composition is the camera's copy through the buffer material after it renders.
    camera->postRenderCopy = bufferMaterial;
    // Without this a second Start on the same camera would leave both pairs of listeners running.
    // The ids belong to the camera that issued them, hence the separate reference to it.
    if (Engine::Camera* old = listenedCamera.Get()) {
        old->RemoveRenderListener(preRenderListener);
        old->RemoveRenderListener(postRenderListener);
    }
    listenedCamera = camera;
    // The lambdas hold `this`, so OnDestroy has to remove them before the effect goes away.
    preRenderListener = camera->AddPreRenderListener([this] { OnPreRender(); });
    postRenderListener = camera->AddPostRenderListener([this] { OnPostRender(); });
}

// The mesh is needed only for its submesh count; a mesh with three gives draws 0, 1 and 2, all
// with the same material. A MeshFilter takes precedence over a skinned renderer, and an entry with
// a destroyed renderer or no mesh is skipped.
void OccluderEffect::Draw(Engine::CommandBuffer& buffer, const OccludeRenderable& entry,
                          const std::shared_ptr<Engine::Material>& material)
{
    Engine::Renderer* renderer = entry.GetRenderer();
    if (!renderer) return;
    const Engine::GameObject* object = renderer->GetGameObject();
    const Engine::Mesh* mesh = nullptr;
    if (const auto* filter = object->GetComponent<Engine::MeshFilter>()) {
        mesh = filter->SharedMesh().get();
    } else if (const auto* skinned = object->GetComponent<Engine::SkinnedMeshRenderer>()) {
        mesh = skinned->sharedMesh.get();
    }
    if (!mesh) return;
    for (int sub = 0; sub < mesh->SubMeshCount(); ++sub) buffer.DrawRenderer(renderer, material, sub);
}

void OccluderEffect::OnPreRender()
{
    // After Clear both buffers are null, and they are dereferenced below.
    if (!IsActiveAndEnabled() || !occluderBuffer || !occludedObjectBuffer) return;
    const auto prepare = [](Engine::Camera* camera, Engine::CommandBuffer& buffer,
                            const std::shared_ptr<Engine::RenderTexture>& image) {
        if (camera) camera->targetTexture = image;
        // Recorded commands stay in the buffer, so without clearing it the draws of earlier frames
        // would pile up. The target is set before the clear so that the clear hits this image.
        buffer.Clear();
        buffer.SetRenderTarget(image);
        buffer.ClearRenderTarget(true, true, kTransparentBlack);
    };
    prepare(occludedObjectCamera.Get(), *occludedObjectBuffer, occludedObjectTexture);
    prepare(occluderCamera.Get(), *occluderBuffer, occluderTexture);
    for (const OccludeRenderable& entry : occludedObjects) Draw(*occludedObjectBuffer, entry, occludedObjectMaterial);
    for (const OccludeRenderable& entry : occluders) Draw(*occluderBuffer, entry, occluderMaterial);
}

void OccluderEffect::OnPostRender()
{
    if (!IsActiveAndEnabled() || !bufferMaterial) return;
    Engine::Camera* camera = RefCamera();
    // The camera's picture goes back to its own output through the buffer material.
    sourceTexture = camera ? camera->targetTexture : nullptr;
    destinationTexture = sourceTexture;
    // Set again after each render, since a later Start replaces the images while the material
    // needs the current ones.
    bufferMaterial->SetTexture("_OccluderRender", occluderTexture);
    bufferMaterial->SetTexture("_OccludedObjectRender", occludedObjectTexture);
}

void OccluderEffect::OnDestroy()
{
    if (Engine::Camera* camera = listenedCamera.Get()) {
        camera->RemoveRenderListener(preRenderListener);
        camera->RemoveRenderListener(postRenderListener);
        // Taken off only if it is still this effect's material, so that a copy material set by
        // someone else stays.
        if (camera->postRenderCopy == bufferMaterial) camera->postRenderCopy.reset();
    }
    Clear();
}

} // namespace Brasswick::Rendering
