/*
 * Start asks the coffin to open and hands it a callback that sets a shared flag; Update polls that
 * flag and ends the step once it is set or the model is gone.
 */
#include "timelines/StepNodeSarcuophagusOpen.h"

#include "entities/renderers/NodeRenderer3DModelSarcophagus.h"
#include "platform/core/Log.h"

namespace Cindral::Dungeon::Timelines {

StepNodeSarcuophagusOpen::StepNodeSarcuophagusOpen(Entities::NodeRenderer3DModelSarcophagus* model) : model(model) {}

void StepNodeSarcuophagusOpen::Start()
{
    Entities::NodeRenderer3DModelSarcophagus* live = model.Get();
    if (!live) {
        Brasswick::Engine::Log::Warning("StepNodeSarcuophagusOpen: the sarcophagus has no model; it is not shown opening");
        isEnded = true;
        return;
    }
    // The flag is shared: the coffin may report after the step is gone.
    std::shared_ptr<bool> flag = opened;
    live->Open([flag] { *flag = true; });
}

bool StepNodeSarcuophagusOpen::Update(float /*deltaTime*/)
{
    // Tested before the model lookup, so a coffin destroyed after it reported open ends the step
    // without a warning.
    if (isEnded || *opened) return true;
    if (!model.Get()) {
        Brasswick::Engine::Log::Warning("StepNodeSarcuophagusOpen: the sarcophagus's model was destroyed while opening");
        isEnded = true;
    }
    return isEnded;
}

} // namespace Cindral::Dungeon::Timelines
