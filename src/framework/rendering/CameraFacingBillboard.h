#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"

#include <glm/vec3.hpp>

#include <string>

namespace Brasswick::Engine {
class Camera;
}

namespace Brasswick::Rendering {

// Faces the same way as its camera every frame, and can grow with its on-screen height.
// Content field: refCamera, the path of the camera's object in this scene ("Root/Child").
class CameraFacingBillboard : public Engine::Component {
public:
    glm::vec3 baseScale{1.0f};
    Engine::ObjectRef<Engine::Camera> refCamera;

    // Grows by 1 + d / 800, d the on-screen distance (height and depth only) from the target to
    // the object's foot; back to baseScale when the foot is below the target on screen.
    void Scale(glm::vec3 centerTarget);

    void LoadFields(const Engine::FieldReader& fields) override;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::string refCameraPath;
};

} // namespace Brasswick::Rendering
