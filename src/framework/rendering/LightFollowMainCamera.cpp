/*
 * Copies the main camera's rotation but not its position; without a main camera the object keeps
 * its last rotation.
 */
#include "framework/rendering/LightFollowMainCamera.h"

#include "platform/render/Camera.h"
#include "platform/scene/Transform.h"

namespace Cindral::Scene {

void LightFollowMainCamera::Update()
{
    const Brasswick::Engine::Camera* camera = Brasswick::Engine::Camera::Main();
    if (!camera) return;
    GetTransform()->SetRotation(camera->GetTransform()->Rotation());
}

} // namespace Cindral::Scene
