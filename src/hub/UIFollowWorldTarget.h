#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <string>

namespace Brasswick::Engine {
class Camera;
class GameObject;
class RectTransform;
} // namespace Brasswick::Engine

namespace Cindral::Hub {

// Keeps an interface element over a 3D object of the hub's ship and scales it with the
// object's distance to the camera: at twice the distance it had at start, half the size.
// The followed camera is, in the ship's scene, the last root's first camera named
// `cameraTagName` (scene cameras carry no tag names: the name is their tag); none found, the
// main camera. Without a target or a camera it does nothing.
// Scene fields: "cameraTagName", "target" (path of the 3D object from a root of its scene: the
// element's own scene first, then the ship's).
class UIFollowWorldTarget : public Brasswick::Engine::Component {
public:
    static constexpr const char* kShipScene = "StarholdGlobal";
    // The nearest distance divided by: a target at the camera's eye keeps a finite scale.
    static constexpr float kMinDistance = 0.001f;

    std::string cameraTagName;
    std::string targetPath;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::GameObject> target;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::Camera> cameraAttached;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::RectTransform> canvasRectTransform;
    Brasswick::Engine::ObjectRef<Brasswick::Engine::RectTransform> rectTransform;
    float distanceFromCamera = 0.0f;

    void LoadFields(const Brasswick::Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    Brasswick::Engine::GameObject* FindTarget() const;
    float Distance() const;
};

} // namespace Cindral::Hub
