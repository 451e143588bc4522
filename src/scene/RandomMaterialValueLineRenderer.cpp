/*
 * Looks up the line renderer on its object and leaves the rest, including the warning when there
 * is none, to RandomMaterialValue::SetRandomBlock.
 */
#include "scene/RandomMaterialValueLineRenderer.h"

#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"
#include "scene/RandomMaterialValue.h"

namespace Cindral::Scene {

void RandomMaterialValueLineRenderer::Start()
{
    RandomMaterialValue::SetRandomBlock(GetGameObject()->GetComponent<Brasswick::Engine::LineRenderer>(),
                                        *GetGameObject(), "RandomMaterialValueLineRenderer");
}

} // namespace Cindral::Scene
