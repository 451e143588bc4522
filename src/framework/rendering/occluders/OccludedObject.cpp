/*
 * Rebuilds the renderer list and the occlusion entries in one pass, so both hold the same
 * renderers in the same order.
 */
#include "framework/rendering/occluders/OccludedObject.h"

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Rendering {

void OccludedObject::RefreshRenderers()
{
    renderers.clear();
    occludeRenderables.clear();
    for (Engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<Engine::Renderer>(true)) {
        renderers.emplace_back(renderer);
        occludeRenderables.emplace_back(renderer, this);
    }
}

} // namespace Brasswick::Rendering
