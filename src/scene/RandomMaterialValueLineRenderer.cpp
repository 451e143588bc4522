#include "scene/RandomMaterialValueLineRenderer.h"

#include "platform/core/Random.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MaterialProperties.h"
#include "platform/scene/GameObject.h"
#include "scene/DecorationFields.h"

namespace Cindral::Scene {

void RandomMaterialValueLineRenderer::Start()
{
    auto* renderer = GetGameObject()->GetComponent<Brasswick::Engine::LineRenderer>();
    if (!renderer) {
        DecorationFields::WarnMissing(*GetGameObject(), "RandomMaterialValueLineRenderer", "line renderer");
        return;
    }
    Brasswick::Engine::MaterialProperties block;
    renderer->GetPropertyBlock(block);
    block.Set("_random", Brasswick::Engine::Random::Value());
    renderer->SetPropertyBlock(block);
}

} // namespace Cindral::Scene
