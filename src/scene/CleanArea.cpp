/*
 * Publishes this object's position to the shaders through one global, which all instances share.
 */
#include "scene/CleanArea.h"

#include "platform/render/ShaderGlobals.h"
#include "platform/scene/Transform.h"

#include <glm/vec4.hpp>

namespace Cindral::Scene {

void CleanArea::Update()
{
    Brasswick::Engine::ShaderGlobals::SetGlobalVector("_TargetPos", glm::vec4(GetTransform()->Position(), 0.0f));
}

} // namespace Cindral::Scene
