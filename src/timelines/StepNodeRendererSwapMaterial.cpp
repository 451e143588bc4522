/*
 * Takes a handle to each swap part at construction and, when the step starts, calls Swap with the
 * stored index on those still alive.
 */
#include "timelines/StepNodeRendererSwapMaterial.h"

#include "entities/renderers/NodeRendererSwapMaterials.h"

namespace Cindral::Dungeon::Timelines {

StepNodeRendererSwapMaterial::StepNodeRendererSwapMaterial(Brasswick::Rendering::NodeRenderer3D* nodeRenderer, int indexMaterial)
    : StepNodeRenderer3D(nodeRenderer), indexMaterial(indexMaterial)
{
    // Without a renderer the base holds no list, so this check must come before the dereference;
    // liveParts then stays empty.
    if (nodeRenderersType) {
        for (Entities::NodeRendererSwapMaterials* part : *nodeRenderersType) liveParts.emplace_back(part);
    }
}

StepNodeRendererSwapMaterial::~StepNodeRendererSwapMaterial() = default;

void StepNodeRendererSwapMaterial::Start(const std::vector<Entities::NodeRendererSwapMaterials*>&)
{
    // The raw list of construction may hold parts destroyed since; the handles know.
    for (const auto& held : liveParts) {
        if (Entities::NodeRendererSwapMaterials* part = held.Get()) part->Swap(indexMaterial);
    }
}

} // namespace Cindral::Dungeon::Timelines
