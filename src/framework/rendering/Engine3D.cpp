/*
 * Resolves a scene's light, camera rig and run-time parent from child paths and hands out the
 * rig's cameras. LoadFields stores the paths, then Awake fills the layer tables and looks the
 * objects up; only ContainerCamera can do its lookup earlier.
 */
#include "framework/rendering/Engine3D.h"

#include "framework/camera/CameraContainer.h"
#include "framework/rendering/EngineConfig.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Rendering {

void Engine3D::LoadFields(const Engine::FieldReader& fields)
{
    mainLightPath = fields.GetString("mainLight", mainLightPath);
    containerCameraPath = fields.GetString("containerCamera", containerCameraPath);
    dynamicObjectsPath = fields.GetString("dynamicObjects", dynamicObjectsPath);
}

void Engine3D::Awake()
{
    EngineConfig::Initialize();
    Engine::GameObject* self = GetGameObject();
    // An empty path gives null, which leaves the matching reference as it was.
    const auto find = [self](const std::string& path) { return path.empty() ? nullptr : self->FindChild(path); };
    if (auto* object = find(mainLightPath)) mainLight = object->GetComponent<Engine::Light>();
    if (auto* object = find(containerCameraPath)) containerCamera = object->GetComponent<Camera::CameraContainer>();
    if (auto* object = find(dynamicObjectsPath)) dynamicObjects = object;
}

Camera::CameraContainer* Engine3D::ContainerCamera()
{
    // A successful lookup is kept; a failed one is tried again on the next call. The path must
    // have been loaded by then.
    if (!containerCamera && !containerCameraPath.empty()) {
        if (auto* object = GetGameObject()->FindChild(containerCameraPath)) {
            containerCamera = object->GetComponent<Camera::CameraContainer>();
        }
    }
    return containerCamera.Get();
}

Engine::Camera* Engine3D::MainCamera() const
{
    // Does no lookup of its own: before Awake this is null unless the rig was assigned or
    // ContainerCamera has already found it.
    const Camera::CameraContainer* rig = containerCamera.Get();
    return rig ? rig->mainCamera.Get() : nullptr;
}

Engine::Camera* Engine3D::LineCamera() const
{
    const Camera::CameraContainer* rig = containerCamera.Get();
    return rig ? rig->lineCamera.Get() : nullptr;
}

} // namespace Brasswick::Rendering
