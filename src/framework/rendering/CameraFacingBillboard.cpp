/*
 * Turns an object to match the orientation of a camera and scales it on request from screen
 * positions. The camera path is read from the fields, resolved in Start, and used by Update and
 * Scale, which both do nothing while there is no camera.
 */
#include "framework/rendering/CameraFacingBillboard.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/scene/FieldReader.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

#include <glm/geometric.hpp>

namespace Brasswick::Rendering {

namespace {
// The on-screen distance that adds one whole base scale: at 800 the object is twice its base size.
constexpr float kScaleDistance = 800.0f;
}

void CameraFacingBillboard::LoadFields(const Engine::FieldReader& fields)
{
    refCameraPath = fields.GetString("refCamera", refCameraPath);
}

// Scale multiplies this stored value rather than the current scale, so repeated calls do not
// compound.
void CameraFacingBillboard::Awake() { baseScale = GetTransform()->LocalScale(); }

void CameraFacingBillboard::Start()
{
    // Looked up once the whole scene is there; the first segment names a root of this scene.
    if (refCamera || refCameraPath.empty() || !GetGameObject()->GetScene()) return;
    // "Rig/Main/Eye" gives the root "Rig" and the child path "Main/Eye"; without a slash the root
    // itself must carry the camera.
    const std::size_t slash = refCameraPath.find('/');
    const std::string rootName = refCameraPath.substr(0, slash);
    for (Engine::GameObject* root : GetGameObject()->GetScene()->GetRootGameObjects()) {
        if (root->Name() != rootName) continue;
        Engine::GameObject* object =
            slash == std::string::npos ? root : root->FindChild(refCameraPath.substr(slash + 1));
        if (object) refCamera = object->GetComponent<Engine::Camera>();
        // Several roots may share the name, so the search goes on until one yields a camera.
        if (refCamera) return;
    }
    std::string message = "CameraFacingBillboard: no camera at '";
    message.append(refCameraPath).append("'");
    Engine::Log::Warning(message);
}

void CameraFacingBillboard::Update()
{
    const Engine::Camera* camera = refCamera.Get();
    if (!camera) return;
    Engine::Transform& transform = *GetTransform();
    const glm::quat rotation = camera->GetTransform()->Rotation();
    const glm::vec3 forward = rotation * glm::vec3(0.0f, 0.0f, 1.0f);
    // Looks along the camera's forward direction, not towards the camera, so its place on screen
    // does not turn it. Passing the camera's up vector makes it follow camera roll too.
    transform.LookAt(transform.Position() + forward, rotation * glm::vec3(0.0f, 1.0f, 0.0f));
}

void CameraFacingBillboard::Scale(glm::vec3 centerTarget)
{
    const Engine::Camera* camera = refCamera.Get();
    if (!camera) return;
    Engine::Transform& transform = *GetTransform();
    const glm::vec3 s1 = camera->WorldToScreenPoint(centerTarget);
    // Takes the local height off the world position: at world y 5 and local y 2, the foot is at y
    // 3.
    const glm::vec3 foot = transform.Position() - glm::vec3(0.0f, transform.LocalPosition().y, 0.0f);
    const glm::vec3 s2 = camera->WorldToScreenPoint(foot);
    if (s2.y - s1.y < 0.0f) {
        transform.SetLocalScale(baseScale);
        return;
    }
    // With x zeroed, sideways offset has no effect. Screen heights 100 and 500 at equal depth give
    // 400, so the scale is 1.5 times the base.
    const float distance = glm::distance(glm::vec3(0.0f, s1.y, s1.z), glm::vec3(0.0f, s2.y, s2.z));
    transform.SetLocalScale(baseScale * (1.0f + distance / kScaleDistance));
}

} // namespace Brasswick::Rendering
