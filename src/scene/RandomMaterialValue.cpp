/*
 * Writes one random value into a renderer's property block at start. The work is in a static
 * function that takes any renderer, so other components can share it and pass their own name for
 * the warning.
 */
#include "scene/RandomMaterialValue.h"

#include "platform/core/PresentationRandom.h"
#include "platform/render/MaterialProperties.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "scene/DecorationFields.h"

namespace Cindral::Scene {

void RandomMaterialValue::SetRandomBlock(Brasswick::Engine::Renderer* renderer,
                                         const Brasswick::Engine::GameObject& owner, const char* component)
{
    if (!renderer) {
        DecorationFields::WarnMissing(owner, component, "renderer");
        return;
    }
    Brasswick::Engine::MaterialProperties block;
    // Begins with the block the renderer already has, so that properties set earlier are written
    // back along with the new one and not replaced by an empty block.
    renderer->GetPropertyBlock(block);
    block.Set("_random", Brasswick::Engine::PresentationRandom::Value());
    renderer->SetPropertyBlock(block);
}

void RandomMaterialValue::Start()
{
    SetRandomBlock(GetGameObject()->GetComponent<Brasswick::Engine::Renderer>(), *GetGameObject(),
                   "RandomMaterialValue");
}

} // namespace Cindral::Scene
