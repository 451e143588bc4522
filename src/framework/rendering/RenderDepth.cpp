/*
 * Sets the depth-normals flag on the object's camera when the component is enabled; without a
 * camera nothing happens.
 */
#include "framework/rendering/RenderDepth.h"

#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Rendering {

void RenderDepth::OnEnable()
{
    if (Engine::Camera* camera = GetGameObject()->GetComponent<Engine::Camera>()) camera->depthNormals = true;
}

} // namespace Brasswick::Rendering
