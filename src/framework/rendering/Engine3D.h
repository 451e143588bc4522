#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class Camera;
class GameObject;
class Light;
} // namespace Brasswick::Engine

namespace Brasswick::Camera {
class CameraContainer;
}

namespace Brasswick::Rendering {

// The root of a 3D scene: hands out its cameras (through the camera rig), its main light and
// the parent of objects made at run time. Being made fills the layer name tables, so every
// layer lookup of the run must come after the first one.
// Content fields: child paths from this object for mainLight, containerCamera, dynamicObjects.
class Engine3D : public Engine::Component {
public:
    Engine::ObjectRef<Engine::Light> mainLight;
    Engine::ObjectRef<Camera::CameraContainer> containerCamera;
    Engine::ObjectRef<Engine::GameObject> dynamicObjects;

    // The camera rig, found through its path even before this object has woken: the battle's
    // set-up drives the rig while its scene is still held hidden. Null without one.
    Camera::CameraContainer* ContainerCamera();
    // The rig's cameras; null without a rig or camera.
    Engine::Camera* MainCamera() const;
    Engine::Camera* LineCamera() const;

    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    void Awake() override;

private:
    std::string mainLightPath;
    std::string containerCameraPath;
    std::string dynamicObjectsPath;
};

} // namespace Brasswick::Rendering
