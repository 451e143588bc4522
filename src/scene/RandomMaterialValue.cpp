#include "scene/RandomMaterialValue.h"

#include "platform/core/Random.h"
#include "platform/render/Renderer.h"
#include "platform/render/MaterialProperties.h"
#include "platform/scene/GameObject.h"
#include "scene/DecorationFields.h"

namespace Cindral::Scene {

void RandomMaterialValue::Start()
{
    auto* renderer = GetGameObject()->GetComponent<Brasswick::Engine::Renderer>();
    if (!renderer) {
        DecorationFields::WarnMissing(*GetGameObject(), "RandomMaterialValue", "renderer");
        return;
    }
    Brasswick::Engine::MaterialProperties block;
    renderer->GetPropertyBlock(block);
    block.Set("_random", Brasswick::Engine::Random::Value());
    renderer->SetPropertyBlock(block);
}

} // namespace Cindral::Scene
