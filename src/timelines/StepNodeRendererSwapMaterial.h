#pragma once

#include "platform/scene/ObjectRef.h"
#include "timelines/StepNodeRenderer3D.h"

#include <vector>

namespace Cindral::Dungeon::Entities {
class NodeRendererSwapMaterials;
}

namespace Cindral::Dungeon::Timelines {

// Switches the look of a unit's model: every swap part the renderer had when the step was made
// applies the material at the index (an index outside a part's list changes nothing); done in
// its first frame. Without a renderer or swap parts then, it does nothing; a part destroyed
// since is skipped.
class StepNodeRendererSwapMaterial : public StepNodeRenderer3D<Entities::NodeRendererSwapMaterials> {
public:
    StepNodeRendererSwapMaterial(Brasswick::Rendering::NodeRenderer3D* nodeRenderer, int indexMaterial);
    ~StepNodeRendererSwapMaterial() override;

    int GetIndexMaterial() const { return indexMaterial; }

protected:
    void Start(const std::vector<Entities::NodeRendererSwapMaterials*>& parts) override;
    bool Update(const std::vector<Entities::NodeRendererSwapMaterials*>&, float) override { return true; }
    void End(const std::vector<Entities::NodeRendererSwapMaterials*>&) override {}

private:
    int indexMaterial;
    // The same parts as the list of construction, read as null once destroyed.
    std::vector<Brasswick::Engine::ObjectRef<Entities::NodeRendererSwapMaterials>> liveParts;
};

} // namespace Cindral::Dungeon::Timelines
