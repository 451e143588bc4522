#include "timelines/StepNodeSarcuophagusOpen.h"

#include "entities/renderers/NodeRenderer3DModelSarcophagus.h"

namespace Cindral::Dungeon::Timelines {

StepNodeSarcuophagusOpen::StepNodeSarcuophagusOpen(Entities::NodeRenderer3DModelSarcophagus* model) : model(model) {}

void StepNodeSarcuophagusOpen::Start()
{
    Entities::NodeRenderer3DModelSarcophagus* live = model.Get();
    if (!live) {
        *opened = true;
        return;
    }
    // The flag is shared: the coffin may report after the step is gone.
    std::shared_ptr<bool> flag = opened;
    live->Open([flag] { *flag = true; });
}

bool StepNodeSarcuophagusOpen::Update(float /*deltaTime*/)
{
    return *opened || !model.Get();
}

} // namespace Cindral::Dungeon::Timelines
