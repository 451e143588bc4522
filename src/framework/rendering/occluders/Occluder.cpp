/*
 * Rebuilds the entries of an occluder; passing `this` as the owner is what makes
 * OccluderEffect::Add file them as occluders.
 */
#include "framework/rendering/occluders/Occluder.h"

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace Brasswick::Rendering {

void Occluder::RefreshRenderers()
{
    occludeRenderables.clear();
    for (Engine::Renderer* renderer : GetGameObject()->GetComponentsInChildren<Engine::Renderer>(false)) {
        occludeRenderables.emplace_back(renderer, this);
    }
}

} // namespace Brasswick::Rendering
