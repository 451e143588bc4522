/*
 * Forwards to the barrier's own Disable in an instant step, so the step does not wait for the
 * effects.
 */
#include "timelines/StepNodeBarrierDisable.h"

#include "entities/NodeBarrier.h"
#include "platform/core/Log.h"

#include <string>

namespace Cindral::Dungeon::Timelines {

StepNodeBarrierDisable::StepNodeBarrierDisable(Entities::NodeBarrier* node) : node(node)
{
    SetInstant();
}

void StepNodeBarrierDisable::Start()
{
    // Looked up at start, as the barrier may have gone since construction.
    Entities::NodeBarrier* live = node.Get();
    if (!live) {
        Brasswick::Engine::Log::Error("StepNodeBarrierDisable: the NodeBarrier is gone; nothing is shown");
        return;
    }
    live->Disable();
}

} // namespace Cindral::Dungeon::Timelines
